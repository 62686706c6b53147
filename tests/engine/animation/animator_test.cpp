/*
 * Drives an animator through small graphs written as JSON and checks its states, parameters, root
 * motion and IK messages. Tests set parameters and then step, because a transition is taken as a
 * frame runs, not when a parameter changes. Faulty graphs are refused while the controller is
 * made, before an animator gets them.
 */
#include "engine/animation/animator.h"

#include <limits>

#include "tests/support/character_test.h"

namespace {

using namespace engine;

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    animator->controller = MakeController(R"({
      "parameters": [{"name": "Wave", "type": "trigger"}, {"name": "Pace", "type": "float", "default": 0.5},
                     {"name": "Mood", "type": "integer"}, {"name": "Asleep", "type": "bool"}],
      "states": [{"name": "Stand"}, {"name": "Wave"}, {"name": "Sleep"},
                 {"name": "Walk", "velocity": [0, 0, 2], "velocityScale": "Pace"}],
      "transitions": [{"from": "Stand", "to": "Wave", "when": [{"parameter": "Wave"}]},
                      {"from": "Wave", "to": "Stand", "after": 1},
                      {"to": "Sleep", "when": [{"parameter": "Asleep"}]},
                      {"from": "Sleep", "to": "Stand", "after": 1},
                      {"to": "Walk", "when": [{"parameter": "Mood", "above": 1}, {"parameter": "Pace", "below": 9}]}]})");
  }

  Ref<Animator> animator = Spawn<Animator>();
};

TEST_F(AnimatorTest, TriggerWaitsForItsTransitionAndIsUsedUp) {
  animator->speed = 2;
  animator->SetTrigger("Wave");
  Step();
  EXPECT_EQ(animator->currentStateName(), "Wave");
  EXPECT_FALSE(animator->IsTriggerSet("Wave"));

  animator->SetTrigger("Wave");
  // At speed 2 the one second of Wave passes in half a second. No transition out of Wave asks for
  // the trigger, so it stays set until Stand can use it, one frame after arriving there.
  StepSeconds(0.5f);
  EXPECT_EQ(animator->currentStateName(), "Stand");
  Step();
  EXPECT_EQ(animator->currentStateName(), "Wave");
}

TEST_F(AnimatorTest, BoolFromAnyStateDoesNotRestartItsState) {
  animator->SetBool("Asleep", true);
  Step();
  EXPECT_EQ(animator->currentStateName(), "Sleep");
  // The bool still holds. If that entered Sleep afresh in each frame, its time would keep going
  // back to 0 and it would not reach the second after which it leaves for Stand.
  StepSeconds(1);
  EXPECT_EQ(animator->currentStateName(), "Stand");
}

TEST_F(AnimatorTest, RootMotionFollowsTheFacingAndIsAppliedOnlyOnRequest) {
  animator->transform().localRotation = Euler({0, 90, 0});
  animator->SetInteger("Mood", 2);
  Step();
  // Walk moves 2 along z, which a Pace of 0.5 scales to 1 unit per second; the turn of 90 degrees
  // about y points that along x.
  EXPECT_THAT(animator->deltaPosition(), IsAt(kFrameTime, 0, 0));
  EXPECT_THAT(animator->transform().position(), IsAt(0, 0, 0));

  animator->applyRootMotion = true;
  StepSeconds(1);
  // A Pace that is not a number must neither move the object nor spoil its position.
  animator->SetFloat("Pace", std::numeric_limits<float>::quiet_NaN());
  Step();
  EXPECT_THAT(animator->transform().position(), IsAt(1, 0, 0));
}

TEST_F(AnimatorTest, RebindOrAnotherControllerStartsAfresh) {
  // A float cannot hold this integer exactly, so reading it back unchanged shows that it does not
  // pass through one.
  animator->SetInteger("Mood", std::numeric_limits<std::int32_t>::max());
  animator->SetFloat("Pace", 3);
  Step();
  EXPECT_EQ(animator->GetInteger("Mood"), std::numeric_limits<std::int32_t>::max());
  animator->Rebind();
  EXPECT_EQ(animator->currentStateName(), "Stand");
  EXPECT_EQ(animator->GetFloat("Pace"), 0.5f);

  animator->SetInteger("Mood", 2);
  Step();
  animator->controller = MakeController(R"({"states": [{"name": "Only"}]})");
  // The new graph counts at once, with no frame in between.
  EXPECT_EQ(animator->currentStateName(), "Only");
  DestroyImmediate(animator->controller);
  Step();
  EXPECT_TRUE(animator->parameters().empty());
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterWarnsAndChangesNothing) {
  animator->SetBool("Fly", true);
  // Mood is an integer, so setting it as a float is refused just like an undeclared name.
  animator->SetFloat("Mood", 1e30f);
  EXPECT_EQ(log.Count("has no parameter"), 2);
  EXPECT_EQ(animator->GetInteger("Mood"), 0);
}

TEST_F(AnimatorTest, FaultyGraphIsRefusedWithItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"transitions": [{"to": "Nowhere"}]})", "\"Nowhere\" is not declared"},
      {R"({"states": [{"name": "A", "velocityScale": "Pace"}]})", "\"Pace\" is not declared"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "declared twice"},
      {R"({"parameters": [{"name": "P", "type": "integer", "default": 0.5}]})", "expected an integer"},
  };
  for (const auto& [graph, message] : cases) {
    // The loop variable is a structured binding, hence the capture by initializer; the extra
    // parentheses keep the commas from splitting the macro's argument.
    EXPECT_THAT(([&, &graph = graph] { MakeController(graph); }),
                testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

}  // namespace

namespace {

using namespace engine;

class PassRecorder : public Behaviour {
 public:
  std::vector<std::int32_t> passes;

 private:
  // Layers count from 0, so -1 cannot be mistaken for one.
  void OnAnimatorMove() override { passes.push_back(-1); }
  void OnAnimatorIK(std::int32_t layer) override { passes.push_back(layer); }
};

using AnimatorIk = WorldTest;

TEST_F(AnimatorIk, EachLayerWithItsPassOnGetsTheMessageAfterTheMoveAndTheLookAtIsKept) {
  const auto animator = Spawn<Animator>("Head", [](Animator& a) {
    a.controller = MakeController(R"({"states": [{"name": "Stand"}],
        "layers": [{"name": "Base"}, {"name": "Head", "ikPass": true}, {"name": "Arms"},
                   {"name": "Hands", "ikPass": true}]})");
  });
  const auto recorder = animator->gameObject().AddComponent<PassRecorder>();
  Step();
  // Head and Hands are layers 1 and 3; Base and Arms have no pass and are skipped.
  EXPECT_EQ(recorder->passes, (std::vector<std::int32_t>{-1, 1, 3}));

  EXPECT_EQ(animator->lookAtWeight(), 0);
  animator->SetLookAtWeight(7);
  animator->SetLookAtPosition({1, 2, 3});
  Step();
  EXPECT_EQ(animator->lookAtWeight(), 1) << "clamped";
  EXPECT_EQ(animator->lookAtPosition(), Vector3(1, 2, 3));
  EXPECT_THAT(([] { MakeController(R"({"layers": [{"name": "A"}, {"name": "A"}]})"); }),
              testing::ThrowsMessage<DataError>(testing::HasSubstr("declared twice")));
}

}  // namespace
