/*
 * Checks the helpers that write to an Animator: parameter setters, a speed setter, a pair reset, a
 * bool switch, a random picker and a look-at. The fixture's tests share one animator, whose
 * controller has parameters of each kind. A helper either gets that animator through its fields or
 * finds it on its own object. Values are set to something recognisable beforehand, so that a
 * write, a reset and no action at all can be told apart.
 */
#include "scene/animator_helpers.h"

#include "tests/support/character_test.h"

namespace {

using namespace engine;

class AnimatorHelpers : public WorldTest {
 protected:
  AnimatorHelpers() {
    // The default of 5 for "Mood" shows whether a setter left it alone. "Active" exists as a bool
    // only, and two of the three layers run an IK pass.
    animator->controller = MakeController(R"({
      "parameters": [{"name": "Open", "type": "bool"}, {"name": "Wave", "type": "trigger"},
                     {"name": "Mood", "type": "integer", "default": 5}, {"name": "Pace", "type": "float"},
                     {"name": "Idle", "type": "bool"}, {"name": "Sit", "type": "bool"}, {"name": "Dig", "type": "bool"},
                     {"name": "Active", "type": "bool"}],
      "states": [{"name": "Stand"}],
      "layers": [{"name": "Base"}, {"name": "Head", "ikPass": true}, {"name": "Hands", "ikPass": true}]})");
  }

  // Initialised before the constructor's body runs, which is why the controller can be assigned
  // there.
  Ref<Animator> animator = Spawn<Animator>("Gardener");
};

TEST_F(AnimatorHelpers, TheSetterSetsTheKindItIsGiven) {
  struct Case {
    std::int32_t kind;
    std::string name;
    float number;
    std::function<void()> expect;
  };
  // Kinds 0 to 3 are bool, trigger, integer and float; 4 and -1 lie outside and write nothing.
  // Integers are cut towards zero: -1.7 gives -1 and 2.9 gives 2.
  const Case cases[] = {
      {0, "Open", 0, [&] { EXPECT_FALSE(animator->GetBool("Open")); }},
      {1, "Wave", 0, [&] { EXPECT_TRUE(animator->IsTriggerSet("Wave")); }},
      {2, "Mood", -1.7f, [&] { EXPECT_EQ(animator->GetInteger("Mood"), -1); }},
      {2, "Mood", 2.9f, [&] { EXPECT_EQ(animator->GetInteger("Mood"), 2); }},
      {3, "Pace", 0.25f, [&] { EXPECT_EQ(animator->GetFloat("Pace"), 0.25f); }},
      {4, "Mood", 9, [&] { EXPECT_EQ(animator->GetInteger("Mood"), 5); }},
      {-1, "Mood", 9, [&] { EXPECT_EQ(animator->GetInteger("Mood"), 5); }},
  };
  for (const Case& c : cases) {
    // Puts the parameters back to their defaults, so "Mood" is 5 again and no trigger from an
    // earlier case is left.
    animator->Rebind();
    // The setter writes false, which would not show if "Open" were false already.
    animator->SetBool("Open", true);
    const auto setter = Spawn<AnimatorParameterSetter>("Setter", [&](AnimatorParameterSetter& s) {
      s.Target = &animator->gameObject();
      s.Kind = c.kind;
      s.ParameterName = c.name;
      s.BoolValue = false;
      s.NumberValue = c.number;
    });
    setter->Apply();
    c.expect();
    EXPECT_EQ(setter->TargetAnimator, animator) << "the animator is taken whatever the kind";
  }
}

TEST_F(AnimatorHelpers, ByNameSetsTheBoolThenTheFloatThenTheTriggerOnItsOwnAnimator) {
  // Neither an animator nor a parameter name is given: the component takes the animator on its own
  // object and uses "Active" for all three writes.
  const auto byName = animator->gameObject().AddComponent<AnimatorParamByName>([](AnimatorParamByName& p) {
    p.SetBoolParameter = true;
    p.BoolValue = true;
    p.SetFloatParameter = true;
    p.FloatValue = 2;
    p.FireTrigger = true;
  });
  Step();
  EXPECT_EQ(byName->TargetAnimator, animator);
  EXPECT_TRUE(animator->GetBool("Active"));
  // No float and no trigger of that name: the engine warns of each.
  EXPECT_EQ(log.Count("has no parameter \"Active\""), 2);
}

TEST_F(AnimatorHelpers, SpeedPairResetAndBoolSwitch) {
  const auto speed =
      Spawn<AnimatorSpeedSetter>("Speed", [&](AnimatorSpeedSetter& s) { s.TargetAnimator = animator; });
  // A speed of 3 is neither of the expected values. ResetSpeed later gives 1, not this earlier
  // speed.
  animator->speed = 3;
  Step();
  EXPECT_EQ(animator->speed, 0.65f);
  speed->ResetSpeed();
  EXPECT_EQ(animator->speed, 1);

  // Shares the controller but keeps parameter values of its own, so the two animators can end up
  // different.
  const auto other = Spawn<Animator>("Other", [&](Animator& a) { a.controller = animator->controller; });
  // A mark that only a rebind clears. The rebind has to come before "Idle" is set, or it would
  // wipe that value as well.
  animator->SetBool("Sit", true);
  const auto reset = Spawn<AnimatorPairReset>("Reset", [&](AnimatorPairReset& r) {
    r.AnimatorA = animator;
    r.AnimatorB = other;
    r.ValueB = false;
  });
  Step();
  EXPECT_FALSE(animator->GetBool("Sit")) << "rebound";
  EXPECT_TRUE(animator->GetBool("Idle"));
  EXPECT_FALSE(other->GetBool("Idle"));
  EXPECT_FALSE(reset->gameObject().activeSelf());

  const auto door =
      Spawn<AnimatorBoolSwitch>("Door", [&](AnimatorBoolSwitch& s) { s.TargetAnimator = animator; });
  door->SetOn();
  EXPECT_TRUE(animator->GetBool("Open"));
  door->SetOff();
  EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(AnimatorHelpers, RandomBoolsPickOneAtEachIntervalAndEveryFrameAtZero) {
  const std::vector<std::string> names{"Sit", "Dig", "Idle"};
  const auto bools = Spawn<RandomAnimatorBools>("Bools", [&](RandomAnimatorBools& b) {
    b.TargetAnimator = animator;
    b.ParameterNames = names;
    b.PickInterval = 2;
  });
  const auto trueCount = [&] {
    int count = 0;
    for (const std::string& name : names) count += animator->GetBool(name);
    return count;
  };
  // Stops one frame short of the interval: 127 frames pick nothing and the 128th picks.
  StepSeconds(2 - kFrameTime);
  EXPECT_EQ(trueCount(), 0);
  Step();
  EXPECT_EQ(trueCount(), 1);
  EXPECT_EQ(bools->Countdown, 2);
  // Clears the bools without touching the countdown, so the next pick still comes a full interval
  // after the last.
  bools->ClearAll();
  StepSeconds(2 - kFrameTime);
  EXPECT_EQ(trueCount(), 0);
  Step();
  EXPECT_EQ(trueCount(), 1);

  // Zero takes effect in the next frame, although the pick just made has set the countdown to 2
  // again. Clearing before each step proves that the one true bool is a new pick.
  bools->PickInterval = 0;
  for (int frame = 0; frame < 5; ++frame) {
    bools->ClearAll();
    Step();
    EXPECT_EQ(trueCount(), 1);
  }
  bools->ParameterNames.clear();
  Step(3);
  EXPECT_EQ(log.Count("does nothing: its list is empty"), 1);
}

TEST_F(AnimatorHelpers, TheLookAtActsInEachIkPassWhileActiveAndAimed) {
  const auto target = GameObject::Create("Rose");
  target->transform().SetPosition({1, 2, 3});
  const auto look = animator->gameObject().AddComponent<AnimatorLookAtIK>();
  // A mark to recognise: the weight stays at 0.3 until the look-at is both active and has a
  // target, and then becomes 1.
  animator->SetLookAtWeight(0.3f);
  Step();
  EXPECT_EQ(look->TargetAnimator, animator);
  EXPECT_EQ(animator->lookAtWeight(), 0.3f) << "not active";
  look->LookActive = true;
  Step();
  EXPECT_EQ(animator->lookAtWeight(), 0.3f) << "no target";
  look->LookTarget = &target->transform();
  Step();
  EXPECT_EQ(animator->lookAtWeight(), 1);
  EXPECT_EQ(animator->lookAtPosition(), Vector3(1, 2, 3));
}

}  // namespace
