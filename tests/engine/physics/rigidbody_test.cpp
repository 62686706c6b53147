/*
 * Steps a small world by hand to check when a rigidbody moves and how torques gather into spin,
 * and separately how the look-at weight is limited. Pusher writes a velocity in `FixedUpdate` and
 * keeps what it read back, which the test compares with where the body went. Frame lengths are
 * given in seconds, so a frame can be too short to hold a fixed step.
 */
#include "engine/physics/rigidbody.h"

#include "engine/characters/ik.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class Rigidbodies : public WorldTest {
 protected:
  /// Writes a velocity in each `FixedUpdate` and reads it back at once.
  struct Pusher : Behaviour {
    void FixedUpdate() override {
      body->velocity = {0, 0, 2};
      readBack = body->velocity;
    }
    Ref<Rigidbody> body;
    Vector3 readBack;
  };
};

TEST_F(Rigidbodies, MoveAfterFixedUpdateSoAWrittenVelocityReadsBackUnchanged) {
  const Ref<Rigidbody> body = Spawn<Rigidbody>("Crate");
  const Ref<Pusher> pusher = Spawn<Pusher>("Pusher", [&](Pusher& p) { p.body = body; });
  Step(1, 0.02f);
  EXPECT_EQ(pusher->readBack, Vector3(0, 0, 2));
  EXPECT_THAT(body->transform().position(), IsAt(0, 0, 0.04f));
  Step(1, 0.01f);
  EXPECT_THAT(body->transform().position(), IsAt(0, 0, 0.04f)) << "no fixed step in this frame";
  body->SetEnabled(false);
  // The 0.02 s frame held a fixed step, so this longer one does too: the disabling is what keeps
  // the body still.
  Step(1, 0.03f);
  EXPECT_THAT(body->transform().position(), IsAt(0, 0, 0.04f));
}

TEST_F(Rigidbodies, RelativeTorquesAddUpUntilTheStepAndTheSpinIsCapped) {
  const Ref<Rigidbody> body = Spawn<Rigidbody>("Top");
  body->transform().SetRotation(Euler({0, 90, 0}));
  body->AddRelativeTorque({10, 0, 0}, ForceMode::Acceleration);
  body->AddRelativeTorque({10, 0, 0}, ForceMode::Acceleration);
  EXPECT_EQ(body->angularVelocity, Vector3{});
  Step(1, 0.02f);
  // Two torques of 10 make 20 rad/s², which over 0.02 s gives 0.4 rad/s.
  EXPECT_THAT(body->angularVelocity, IsAt(0, 0, -0.4f)) << "the local X axis points along world -Z";
  body->maxAngularVelocity = 1;
  body->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
  Step(1, 0.02f);
  EXPECT_NEAR(Length(body->angularVelocity), 1, 1e-6f);
}

TEST(LookAtIkWeight, IsClampedToOne) {
  const World world;
  const Ref<LookAtIk> lookAt = GameObject::Create("Head")->AddComponent<LookAtIk>();
  // NAN is a case of its own because comparisons with it are false, so a plain clamp would let it
  // through.
  for (const auto& [given, kept] : {std::pair{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}}) {
    lookAt->SetWeight(given);
    EXPECT_EQ(lookAt->weight(), kept) << given;
  }
}

}  // namespace
