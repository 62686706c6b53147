/*
 * Checks how a character turns head and eyes to a target, and how a rig is put on a new model. The
 * weight tests step frames of a chosen length, so that a fade can be worked out by hand. The rig
 * tests look up bones by name in a small skeleton with gaps, an inactive part or far too many
 * transforms. The mover tests raise highlight and target events, step frames, and read the focus,
 * the lock, the tweens and the weights that reach the solver.
 */
#include <cmath>

#include "control/character_rig_setup.h"
#include "control/look_at_driver.h"
#include "control/look_target_mover.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/rendering/renderer.h"
#include "engine/tween/tween.h"
#include "tests/support/character_test.h"
#include "tests/support/event_recorder.h"

namespace {

using namespace engine;

Ref<Transform> Point(Vector3 position, std::string name = "Point", Ref<Transform> parent = {}) {
  Transform& point = GameObject::Create(std::move(name), parent)->transform();
  point.SetPosition(position);
  return &point;
}

/// A direction in the horizontal plane, `degrees` to the right of +Z.
Vector3 Bearing(float degrees, float length = 1) {
  // Angles count from +Z, so sine gives x and cosine gives z: Bearing(90) is about (1, 0, 0). The
  // work is done in double because the range test has to tell 45 from 45.01 degrees.
  const double radians = degrees * std::numbers::pi / 180;
  return {static_cast<float>(std::sin(radians) * length), 0, static_cast<float>(std::cos(radians) * length)};
}

// Length plays no part, so (1, 0, 1) and (3, 0, 3) both give 45. A zero vector has no direction
// and must give 0; a NaN would make a check such as angle <= limit false.
TEST(AngleTest, MeasuresDegreesAndGivesZeroForAZeroVector) {
  struct Case {
    Vector3 a, b;
    float degrees;
  };
  for (const Case& c : {Case{kForward, {1, 0, 1}, 45}, Case{kForward, {3, 0, 3}, 45}, Case{kForward, kRight, 90},
                        Case{kForward, -kForward, 180}, Case{kForward, kForward * 5.0f, 0},
                        Case{{}, kForward, 0}, Case{kForward, {}, 0}}) {
    const float angle = Angle(c.a, c.b);
    EXPECT_FALSE(std::isnan(angle));
    EXPECT_NEAR(angle, c.degrees, 1e-4f);
  }
  EXPECT_EQ(Angle(kForward, {1, 0, 1}), 45.0f) << "exact where the inputs are, for inclusive limits";
}

class LookAtDriverTest : public WorldTest {
 protected:
  LookAtDriverTest() {
    rig = Spawn<BipedIk>("Rig");
    driver = Spawn<LookAtDriver>("Driver", [&](LookAtDriver& d) {
      d.head = Point({}, "Head");
      // Head and eye origin share one transform at the origin, so the distance and angle to a
      // target follow straight from its position.
      d.eyeOrigin = d.head;
      d.lookTarget = Point({0, 0, 5}, "Target");
      d.bipedIk = rig;
    });
  }
  Ref<BipedIk> rig;
  Ref<LookAtDriver> driver;
};

TEST_F(LookAtDriverTest, FadesInFromTheFreshWeightAndPassesTheFactoredWeights) {
  Step(1, 0.1f);
  EXPECT_FLOAT_EQ(driver->weight, 0.1f);
  EXPECT_FLOAT_EQ(driver->eyesWeight, 0.19f) << "from the new weight, not its own";
  EXPECT_FLOAT_EQ(rig->lookAt.positionWeight(), 0.1f);
  EXPECT_FLOAT_EQ(rig->lookAt.bodyWeight(), 0.025f);
  EXPECT_FLOAT_EQ(rig->lookAt.headWeight(), 0.05f);
  EXPECT_FLOAT_EQ(rig->lookAt.eyesWeight(), 0.19f);

  // Behind the head both fall by a share of what is left: 0.5 * (1 - 0.05) = 0.475, then 0.475 *
  // (1 - 0.4) = 0.285 for the eyes.
  driver->weight = 0.5f;
  driver->lookTarget->SetPosition({0, 0, -5});
  Step(1, 0.1f);
  EXPECT_FLOAT_EQ(driver->weight, 0.5f - 0.5f * 0.05f) << "out at half the rate";
  EXPECT_FLOAT_EQ(driver->eyesWeight, driver->weight * 0.6f) << "the eyes four times as fast";
}

// The limits are 45 degrees and 10 units. The first target sits on both, as 7.0710678 is 10 /
// sqrt(2). The last one coincides with the head, where the angle counts as 0.
TEST_F(LookAtDriverTest, RangesAreInclusive) {
  struct Case {
    Vector3 target;
    bool inRange;
  };
  for (const Case& c : {Case{{7.0710678f, 0, 7.0710678f}, true}, Case{Bearing(45, 5), true},
                        Case{Bearing(45.01f, 5), false}, Case{{0, 0, 10}, true}, Case{{0, 0, 10.001f}, false},
                        Case{{}, true}}) {
    // Reset for each case: from 0.5 the weight goes up in range and down to 0.475 outside, so one
    // comparison tells which way it went.
    driver->weight = 0.5f;
    driver->lookTarget->SetPosition(c.target);
    Step(1, 0.1f);
    EXPECT_EQ(driver->weight > 0.5f, c.inRange) << c.target.x << ", " << c.target.z;
  }
}

// Both faders rise by 2 per second, so two frames of 0.25 s give 0.5 and then 1. After that they
// must leave the solvers alone, or the 0.3 set from outside would be overwritten.
TEST_F(WorldTest, FadersRampToOneAndThenStopWriting) {
  const Ref<GrounderIk> grounder = Spawn<GrounderIk>("Grounder");
  const Ref<BipedIk> rig = Spawn<BipedIk>("Rig");
  const Ref<IkWeightFader> fader = Spawn<IkWeightFader>("Fader", [&](IkWeightFader& f) { f.ikComponent = grounder; });
  Spawn<LookAtWeightFader>("LookFader", [&](LookAtWeightFader& f) { f.bipedIk = rig; });
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(grounder->weight(), 0.5f);
  EXPECT_FLOAT_EQ(rig->lookAt.positionWeight(), 0.5f);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(fader->weight, 1);
  grounder->SetWeight(0.3f);
  rig->lookAt.SetLookAtWeight(0.3f);
  Step(3, 0.25f);
  EXPECT_FLOAT_EQ(grounder->weight(), 0.3f) << "no more writes once at 1";
  EXPECT_FLOAT_EQ(rig->lookAt.positionWeight(), 0.3f);
}

TEST(IkSolverTest, WeightsClampToTheUnitRange) {
  IkLookAtSolver look;
  // The arguments are the position, body, head and eyes weights, in that order. NaN needs care,
  // since a clamp made of plain less-than and greater-than tests lets it through.
  look.SetLookAtWeight(2, -1, std::nanf(""), 0.5f);
  EXPECT_EQ(look.positionWeight(), 1);
  EXPECT_EQ(look.bodyWeight(), 0);
  EXPECT_EQ(look.headWeight(), 0);
  EXPECT_EQ(look.eyesWeight(), 0.5f);
  IkLimbSolver limb;
  limb.SetRotationWeight(7);
  limb.SetPositionWeight(-3);
  EXPECT_EQ(limb.rotationWeight(), 1);
  EXPECT_EQ(limb.positionWeight(), 0);
}

class RigSetupTest : public CharacterTest {
 protected:
  RigSetupTest() {
    model = GameObject::Create("NewModel");
    model->transform().SetPosition({2, 0, 0});
    const Ref<Transform> hips = Point({}, "Hips", &model->transform());
    Point({}, "Head", Point({}, "Spine1", hips));
    Point({}, "LeftEye", Point({}, "Face", hips));
    const Ref<Transform> hidden = Point({}, "Sleeve", hips);
    Point({}, "RightHand", hidden);
    // RightHand itself stays active; it is the inactive parent that must hide it from the bone
    // search.
    hidden->gameObject().SetActive(false);
    body = Point({}, "Body", &model->transform())->gameObject().AddComponent<Renderer>();
    second = GameObject::Create("OldModel");
    materialA = CreateAsset<Material>();
    setup = Spawn<CharacterRigSetup>("Setup", [&](CharacterRigSetup& s) {
      s.newModel = model;
      s.secondModel = second;
      s.navigator = navigator;
      s.animatorController = MakeController(R"({"states": [{"name": "Idle"}]})");
      s.pelvisBoneName = "Hips";
      s.headBoneName = "Head";
      s.rightHandBoneName = "RightHand";
      s.spineBoneNames = {"Spine1", "Missing"};
      s.eyeBoneNames = {"LeftEye", "RightEye"};
      s.partNames = {"Body"};
      s.materialA = materialA;
    });
  }
  Ref<GameObject> model, second;
  Ref<Renderer> body;
  Ref<Material> materialA;
  Ref<CharacterRigSetup> setup;
};

// setupPending is a one-shot request: the next frame does the swap and clears it. Afterwards the
// navigator's animator, rig, agent and character belong to the new model, while modelTransform
// points to the second one.
TEST_F(RigSetupTest, SwapsThePlayerOntoTheNewModelOnceWhenPending) {
  Step();
  EXPECT_FALSE(model->GetComponent<BipedIk>()) << "nothing until asked";
  setup->setupPending = true;
  Step();
  EXPECT_FALSE(setup->setupPending);
  const Ref<BipedIk> rig = model->GetComponent<BipedIk>();
  ASSERT_TRUE(rig);
  EXPECT_EQ(setup->rigIk, rig);
  EXPECT_EQ(rig->references.pelvis->name(), "Hips");
  EXPECT_EQ(rig->references.head->name(), "Head");
  EXPECT_FALSE(rig->references.rightHand) << "under an inactive object";
  // The list has four entries for two names, and a name without a bone leaves its own entry null,
  // so a reader of the spine has to check for that.
  ASSERT_EQ(rig->references.spine.size(), 4u);
  EXPECT_EQ(rig->references.spine[0]->name(), "Spine1");
  EXPECT_FALSE(rig->references.spine[1]);
  ASSERT_EQ(rig->references.eyes.size(), 2u);
  EXPECT_TRUE(rig->references.eyes[0]);
  EXPECT_FALSE(rig->references.eyes[1]);
  for (const IkSolver* solver : std::initializer_list<const IkSolver*>{
           &rig->leftFoot, &rig->rightFoot, &rig->leftHand, &rig->rightHand, &rig->spine, &rig->aim, &rig->lookAt}) {
    EXPECT_EQ(solver->positionWeight(), 0);
  }
  EXPECT_EQ(rig->leftHand.rotationWeight(), 0);
  EXPECT_EQ(body->sharedMaterials.front(), materialA);
  EXPECT_TRUE(model->GetComponent<NavMeshAgent>());
  EXPECT_EQ(model->GetComponent<Animator>()->controller, setup->animatorController);
  EXPECT_EQ(navigator->animator, model->GetComponent<Animator>());
  EXPECT_EQ(navigator->bipedIk, rig);
  EXPECT_EQ(navigator->modelTransform, &second->transform());
  EXPECT_EQ(navigator->character, model);
  EXPECT_EQ(navigator->agent, model->GetComponent<NavMeshAgent>());
}

// Visits are capped, so their number matters. Starting over in each subtree of a 200-link chain
// would take about 200 * 201 / 2 = 20100 visits for a single name, well past the 10001 at which
// the setup stops.
TEST_F(RigSetupTest, VisitsEachTransformOnceSoADeepRigStillCompletes) {
  Ref<Transform> tip = &model->transform();
  for (int depth = 0; depth < 200; ++depth) tip = Point({}, "Link", tip);
  Point({}, "DeepBone", tip);
  setup->leftFootBoneName = "DeepBone";
  setup->SetupRig();
  EXPECT_EQ(setup->rigIk->references.leftFoot->name(), "DeepBone");
  EXPECT_LT(CharacterRigSetup::searchCount(), 10001);
  EXPECT_EQ(navigator->character, model);
}

// The 10010 leaves exceed the cap, and the search ends in an unhandled error at visit 10001.
// Nothing is rolled back: the model keeps its animator controller, while the navigator has not
// received the new character. Clearing setupPending all the same keeps the error from coming back
// every frame.
TEST_F(RigSetupTest, ARigPastTheSearchCapStopsTheSetupWhereItIs) {
  for (int leaf = 0; leaf < 10010; ++leaf) Point({}, "Leaf", &model->transform());
  setup->setupPending = true;
  Step();
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
  EXPECT_EQ(CharacterRigSetup::searchCount(), 10001);
  EXPECT_EQ(model->GetComponent<Animator>()->controller, setup->animatorController) << "what was done stays";
  EXPECT_NE(navigator->character, model) << "the rest is not done";
  EXPECT_FALSE(setup->setupPending) << "and not tried again";
}

class LookTargetMoverTest : public WorldTest {
 protected:
  LookTargetMoverTest() {
    character = GameObject::Create("Character");
    rig = Spawn<BipedIk>("Rig");
    mover = Spawn<LookTargetMover>("Pivot", [&](LookTargetMover& m) {
      m.character = character;
      m.bipedIk = rig;
      // The goal is not a child of the pivot here, so it stays at (0, 0, 4) while the pivot turns.
      m.goalTarget = Point({0, 0, 4}, "Goal");
      m.smoothTarget = Point({}, "Smooth");
    });
  }
  Ref<Hotspot> HotspotAt(float degrees) {
    const Ref<Hotspot> hotspot = Spawn<Hotspot>("Hotspot");
    hotspot->transform().SetPosition(Bearing(degrees, 3));
    return hotspot;
  }
  Ref<GameObject> character;
  Ref<BipedIk> rig;
  Ref<LookTargetMover> mover;
  EventRecorder<OnLookPoint> lookPoints;
};

// OnLookPoint goes out even for the hotspot at 80 degrees, but focus needs at most 75. Moving a
// focused hotspot to 120 degrees keeps the focus and lets the weight fall; it takes the highlight
// going off to release it.
TEST_F(LookTargetMoverTest, FocusesAHighlightedHotspotWithinTheAngleAndFadesTheWeight) {
  const Ref<Hotspot> wide = HotspotAt(80);
  EventBus<OnHotspotHighlightOn>::Raise(wide);
  EXPECT_EQ(lookPoints.count(), 1) << "announced before the angle test";
  EXPECT_FALSE(mover->focusedHotspot);

  const Ref<Hotspot> edge = HotspotAt(75);
  EventBus<OnHotspotHighlightOn>::Raise(edge);
  EXPECT_EQ(mover->focusedHotspot, edge) << "the limit is inclusive";
  StepSeconds(1);
  const float before = mover->lookWeight;
  Step();
  EXPECT_FLOAT_EQ(rig->lookAt.eyesWeight(), before) << "written before the weight moves on";
  EXPECT_GT(mover->lookWeight, 0.5f);
  EXPECT_NEAR(Angle(mover->transform().forward(), Bearing(75)), 0, 0.5f) << "the pivot turned its way";
  EXPECT_THAT(mover->smoothTarget->position(), IsNear(Vector3(0, 0, 4), 0.1f));

  const float focused = mover->lookWeight;
  edge->transform().SetPosition(Bearing(120, 3));
  StepSeconds(0.5f);
  EXPECT_EQ(mover->focusedHotspot, edge) << "still focused";
  EXPECT_LT(mover->lookWeight, focused);

  EventBus<OnHotspotHighlightOff>::Raise(edge);
  EXPECT_FALSE(mover->focusedHotspot);
  const float released = mover->lookWeight;
  StepSeconds(0.5f);
  EXPECT_LT(mover->lookWeight, released);
  EXPECT_NEAR(Angle(mover->transform().forward(), kForward), 0, 0.5f) << "turned back";
}

// A change of focus starts two tweens, one in the event handler and one in the next frame. The
// first hotspot accounts for two, and the second brings the count to 3 and then 4. Earlier tweens
// keep playing, so these counts hold just for the few frames stepped here.
TEST_F(LookTargetMoverTest, TurnsOnceOnTheFrameTheFocusChanges) {
  EventBus<OnHotspotHighlightOn>::Raise(HotspotAt(10));
  Step();
  const Ref<Hotspot> second = HotspotAt(-30);
  EventBus<OnHotspotHighlightOn>::Raise(second);
  EXPECT_EQ(mover->focusedHotspot, second);
  EXPECT_EQ(tween::PlayingCount(&mover->transform()), 3) << "one from the focus, none yet from the frame";
  Step();
  EXPECT_EQ(tween::PlayingCount(&mover->transform()), 4) << "the frame of the change";
  Step();
  EXPECT_EQ(tween::PlayingCount(&mover->transform()), 4);
}

// A target behind is refused at first and tested again 0.25 s later. Turning the character by 180
// degrees in between puts it ahead, and it is accepted; without the turn the second test fails
// too. The checks at 0.2 s and 0.3 s enclose that moment.
TEST_F(LookTargetMoverTest, AnExplicitTargetBehindIsTriedOnceMoreAfterAQuarterSecond) {
  struct Case {
    float turnTo;
    bool accepted;
  };
  for (const Case& c : {Case{180, true}, Case{0, false}}) {
    character->transform().SetRotation(Quaternion{});
    EventBus<OnLookTargetReset>::Raise();
    EXPECT_FALSE(mover->eyesLocked) << "the reset frees the eyes";
    const Ref<Transform> behind = Point({0, 0, -3}, "Behind");
    EventBus<OnLookTargetSet>::Raise(behind);
    EXPECT_FALSE(mover->eyesLocked);
    character->transform().SetRotation(Euler({0, c.turnTo, 0}));
    StepSeconds(0.2f);
    EXPECT_FALSE(mover->eyesLocked) << "not before 0.25 s";
    StepSeconds(0.1f);
    EXPECT_EQ(mover->eyesLocked, c.accepted);
    EXPECT_EQ(rig->lookAt.eyesWeight() == 1, c.accepted);
  }
}

// A target ahead locks the eyes at once at weight 1. While eyesLocked holds, the frame does not
// write lookWeight to the eyes. The reset sets them to 0 and hands them back to the frame.
TEST_F(LookTargetMoverTest, AnAcceptedTargetHoldsTheEyesUntilTheReset) {
  EventBus<OnLookTargetSet>::Raise(Point({0, 0, 3}, "Ahead"));
  EXPECT_TRUE(mover->eyesLocked);
  StepSeconds(0.5f);
  EXPECT_EQ(rig->lookAt.eyesWeight(), 1) << "the frame leaves the eyes alone";
  EventBus<OnLookTargetReset>::Raise();
  EXPECT_FALSE(mover->eyesLocked);
  EXPECT_EQ(rig->lookAt.eyesWeight(), 0);
  mover->lookWeight = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(rig->lookAt.eyesWeight(), 0.5f) << "written by the frame again";
}

}  // namespace
