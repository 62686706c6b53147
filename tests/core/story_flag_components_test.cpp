/*
 * Runs the components that show, hide, reset or set things by the story flags and named integers
 * held in GlobalGameState. Story tests first replace those shared lists with SetStory, then spawn
 * a component whose fields a lambda fills in, and read back objects, events, logs or the lists.
 * The setting tests instead drive input axes frame by frame against a toggle and a drop-down. They
 * share OpenDropdownOwner::object, a global slot naming the object whose list is open.
 */
#include "core/story_flag_components.h"

#include <limits>
#include <set>

#include "core/event_bus.h"
#include "core/config.h"
#include "core/global_game_state.h"
#include "core/options_panel.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Flags = std::vector<StoryFlagEntry>;
using Ints = std::vector<NamedIntEntry>;

class StoryComponents : public WorldTest {
 protected:
  // Replaces the three global lists, so entries of an earlier case cannot leak into the next; a
  // list left out becomes empty rather than null.
  static void SetStory(Flags a, Flags b = {}, Ints ints = {}) {
    GlobalGameState::storyFlagsA = std::make_shared<Flags>(std::move(a));
    GlobalGameState::storyFlagsB = std::make_shared<Flags>(std::move(b));
    GlobalGameState::namedInts = std::make_shared<Ints>(std::move(ints));
  }
  static Ref<GameObject> Hidden(std::string name) {
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    object->SetActive(false);
    return object;
  }
};

TEST_F(StoryComponents, ObjectActivatorHidesOnAFalseEntryOfListAThenOfListB) {
  struct Case {
    Flags a;
    Flags b;
    bool quiet;
    bool hidden;
    int shortcuts;
  };
  // In the third case the name is first true and then false, and one false entry is enough to
  // hide. "Door" in the fourth does not match "door": case counts.
  const Case cases[] = {
      {{{"door", true}}, {{"door", false}}, false, true, 1},
      {{{"door", false}}, {{"door", true}}, true, true, 0},
      {{{"door", true}, {"door", false}}, {}, false, true, 1},
      {{{"other", false}}, {{"Door", false}}, false, false, 0},
      {{{"door", true}}, {{"door", true}}, false, false, 0},
  };
  for (const Case& entry : cases) {
    SetStory(entry.a, entry.b);
    // The recorder has to exist before the spawn, because the activator acts and raises its
    // shortcut event before Spawn returns.
    EventRecorder<OnShortcutM> shortcuts;
    const Ref<GameObject> shown = Hidden("Shown");
    const auto activator = Spawn<StoryFlagObjectActivator>("Activator", [&](StoryFlagObjectActivator& it) {
      it.storyFlagName = "door";
      it.quiet = entry.quiet;
      it.objectsToShow = {shown};
    });
    EXPECT_EQ(activator->gameObject().activeSelf(), !entry.hidden);
    EXPECT_EQ(shown->activeSelf(), !entry.hidden);
    EXPECT_EQ(shortcuts.count(), entry.shortcuts);
  }
  EXPECT_EQ(log.Count("door is false"), 1) << "entries of list B are logged as they are read";
  // The second case also has a true entry in list B, but list A has already hidden the object by
  // then, so list B goes unread and only the last case logs this.
  EXPECT_EQ(log.Count("door is true"), 1);
}

TEST_F(StoryComponents, ConditionActivatorShowsByTheLastEntryOfEachKey) {
  struct Case {
    Flags a;
    Flags b;
    bool alwaysShow;
    bool shown;
  };
  // The object shows when the last value of key1 equals expected1 and that of key2 differs from
  // expected2; a missing key reads as false. In the fifth case "key" ends at the expected false
  // and the missing "lock" differs from true: shown. In the sixth "lock" is true, as expected, and
  // hides it. Two empty lists hide it too, although one unrelated entry, as in the last case, is
  // enough to show it.
  const Case cases[] = {
      {{{"key", true}}, {}, false, false},
      {{}, {{"key", true}}, false, false},
      {{}, {}, false, false},
      {{}, {}, true, true},
      {{{"key", true}}, {{"key", false}}, false, true},
      {{{"key", false}, {"lock", true}}, {}, false, false},
      {{{"other", true}}, {}, false, true},
  };
  for (const Case& entry : cases) {
    SetStory(entry.a, entry.b);
    const auto activator = Spawn<StoryConditionActivator>("Condition", [&](StoryConditionActivator& it) {
      it.key1 = "key";
      it.expected1 = false;
      it.key2 = "lock";
      it.expected2 = true;
      it.alwaysShow = entry.alwaysShow;
    });
    activator->Evaluate();
    EXPECT_EQ(activator->gameObject().activeSelf(), entry.shown);
  }
}

TEST_F(StoryComponents, RefresherEvaluatesInactiveActivatorsBelowIt) {
  SetStory({{"key", true}});
  const Ref<GameObject> root = Hidden("Root");
  for (const char* name : {"First", "Second"}) {
    const Ref<GameObject> child = GameObject::Create(name, &root->transform());
    child->SetActive(false);
    child->AddComponent<StoryConditionActivator>([&](StoryConditionActivator& it) {
      it.key1 = "key";
      it.expected1 = true;
      // Without a key 2 its last value stays false, which must differ from the expected one.
      it.expected2 = true;
    });
  }
  // The children are inactive in their own right, so activating the root does not show them by
  // itself; the refresher has to reach them and have them evaluated.
  root->AddComponent<StoryConditionRefresher>();
  root->SetActive(true);
  for (const char* name : {"First", "Second"}) EXPECT_TRUE(GameObject::Find(name)) << name;
}

TEST_F(StoryComponents, ResetClearsEveryFlagAfterAMomentAndLeavesTheIntegers) {
  SetStory({{"a", true}, {"b", true}}, {{"c", true}}, {{"coins", 5}});
  Spawn<StoryStateReset>();
  EXPECT_TRUE(GlobalGameState::GetStoryFlag("a"));
  // The flags outlive the spawn itself and are gone 0.02 seconds later, the one in list B
  // included.
  StepSeconds(0.02f);
  for (const char* name : {"a", "b", "c"}) EXPECT_FALSE(GlobalGameState::GetStoryFlag(name)) << name;
  EXPECT_EQ(GlobalGameState::GetNamedInt("coins"), 5);
}

TEST_F(StoryComponents, IntSetterChangesEveryEntryOfItsName) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t mode;
    std::int32_t amount;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t start;
    std::int32_t expected;
  };
  // The bounds apply to random mode alone: 5 plus 2 gives 7 with both bounds at 0. Adding past the
  // largest value wraps to the smallest. Bounds of kMax twice must give kMax, which rules out a
  // 32-bit upper limit of kMax + 1. Reversed bounds give the minimum, and an unknown mode such as
  // 7 changes nothing.
  const Case cases[] = {
      {NamedIntSetter::kAdd, 2, 0, 0, 5, 7},
      {NamedIntSetter::kAdd, 1, 0, 0, kMax, kMin},
      {NamedIntSetter::kSet, -4, 0, 0, 5, -4},
      {NamedIntSetter::kRandom, 0, 3, 3, 5, 3},
      {NamedIntSetter::kRandom, 0, kMax, kMax, 5, kMax},
      {NamedIntSetter::kRandom, 0, 9, 2, 5, 9},
      {7, 1, 0, 0, 5, 5},
  };
  for (const Case& entry : cases) {
    SetStory({}, {}, {{"coins", entry.start}, {"keys", 1}, {"coins", entry.start}});
    Spawn<NamedIntSetter>("Setter", [&](NamedIntSetter& it) {
      it.name = "coins";
      it.mode = entry.mode;
      it.amount = entry.amount;
      it.minimum = entry.minimum;
      it.maximum = entry.maximum;
    });
    EXPECT_EQ(*GlobalGameState::namedInts,
              (Ints{{"coins", entry.expected}, {"keys", 1}, {"coins", entry.expected}}))
        << "mode " << entry.mode;
  }
}

TEST_F(StoryComponents, RandomIntSetterStaysWithinItsBoundsBothIncluded) {
  // The parentheses pick the vector constructor that makes 200 equal entries. The entries must not
  // share one draw, or a single value would be seen; with fair draws the chance of missing one of
  // the three is about 3 * (2/3)^200.
  SetStory({}, {}, Ints(200, {"roll", 0}));
  Spawn<NamedIntSetter>("Dice", [](NamedIntSetter& it) {
    it.name = "roll";
    it.mode = NamedIntSetter::kRandom;
    it.minimum = 1;
    it.maximum = 3;
  });
  std::set<std::int32_t> seen;
  for (const NamedIntEntry& entry : *GlobalGameState::namedInts) seen.insert(entry.value);
  EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2, 3}));
}

TEST_F(StoryComponents, TriggerActivatorShowsItsTargetAndHidesItAfterTheLatestTrigger) {
  const Ref<GameObject> target = Hidden("Sign");
  Spawn<NamedTriggerActivator>("Trigger", [&](NamedTriggerActivator& it) {
    it.target = target;
    it.key = "bell";
    it.hideDelay = 0.5f;
  });
  EventBus<OnNamedTrigger>::Raise("horn");
  EXPECT_FALSE(target->activeSelf());
  EventBus<OnNamedTrigger>::Raise("bell");
  EXPECT_TRUE(target->activeSelf());
  StepSeconds(0.25f);
  EventBus<OnNamedTrigger>::Raise("bell");
  // This brings the time since the first bell to 0.625 seconds, past the delay of 0.5, but the
  // time since the second to 0.375. The next wait makes that 0.625 as well and hides the target.
  StepSeconds(0.375f);
  EXPECT_TRUE(target->activeSelf()) << "the second trigger started the wait afresh";
  StepSeconds(0.25f);
  EXPECT_FALSE(target->activeSelf());
}

/// A setting on an open options panel, on the desktop, with a toggle and a drop-down of three options;
/// its button and axis are bound to engine axes of their own names.
class SettingToggleTest : public StoryComponents {
 protected:
  // The platform must be Windows, since Bind fills in windowsName and no other name. The panel
  // goes on the setting's own object, where the setting picks it up: tests reach it as
  // setting->panel, which nothing here assigns.
  SettingToggleTest() {
    engine::Application::platform = engine::Platform::Windows;
    for (const std::string_view name : {std::string_view("Press"), std::string_view("Flip"), std::string_view("List"), config::kSettingListAxis}) {
      engine::InputDevice::DefineAxis({std::string(name), {}, {}});
    }
    toggle = Spawn<engine::ui::Toggle>("Toggle");
    dropdown = Spawn<engine::ui::Dropdown>("Dropdown");
    dropdown->SetOptions({"a", "b", "c"});
    setting = Spawn<SettingToggle>("Setting", [this](SettingToggle& it) {
      it.gameObject().AddComponent<OptionsPanel>()->open = true;
      it.toggle = toggle;
      it.dropdown = dropdown;
      it.axisBinding = Bind("List");
      it.buttonBinding = Bind("Press");
    });
    Step();
  }

  static Ref<PlatformInput> Bind(const std::string& name) {
    const auto binding = engine::CreateAsset<PlatformInput>();
    binding->windowsName = name;
    return binding;
  }
  // The second step lets the setting see the button released; without it a following press would
  // count as the same one still held.
  void Press(const std::string& axis = "Press") {
    engine::InputDevice::SetAxis(axis, 1);
    Step();
    engine::InputDevice::SetAxis(axis, 0);
    Step();
  }
  [[nodiscard]] Ref<GameObject> Own() const { return &setting->gameObject(); }

  Ref<engine::ui::Toggle> toggle;
  Ref<engine::ui::Dropdown> dropdown;
  Ref<SettingToggle> setting;
};

TEST_F(SettingToggleTest, AClosedPanelTakesNoInputAndAHeldButtonFlipsOnceAndOpensTheList) {
  setting->panel->open = false;
  // With an open panel this would be enough to show the list, so the closed panel alone keeps it
  // shut.
  OpenDropdownOwner::object = Own();
  Press();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FALSE(dropdown->IsExpanded()) << "not even its own list is shown";

  OpenDropdownOwner::object = nullptr;
  setting->panel->open = true;
  engine::InputDevice::SetAxis("Press", 1);
  Step(3);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(OpenDropdownOwner::object, Own());
  EXPECT_TRUE(dropdown->IsExpanded());
  engine::InputDevice::SetAxis("Press", 0);
  Step();
  Press();  // Closes it again, and flips the toggle back.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FALSE(OpenDropdownOwner::object || dropdown->IsExpanded());
}

TEST_F(SettingToggleTest, TheRepeatDelayRunsOnRealTimeAlsoWhilePaused) {
  engine::Time::SetTimeScale(0);
  OpenDropdownOwner::object = Own();
  engine::InputDevice::SetAxis("List", -1);
  Step();
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_FALSE(dropdown->IsExpanded());
  // The first move of the list started a delay of 0.25 seconds, and this wait ends one frame short
  // of it, so the value holds at 1 until the next frame makes it 2. Counted in scaled time, the
  // delay would not run down at a time scale of 0.
  StepSeconds(0.25f - kFrameTime);
  EXPECT_EQ(dropdown->value(), 1);
  Step();
  EXPECT_EQ(dropdown->value(), 2);
  engine::InputDevice::SetAxis("List", 0);
  StepSeconds(0.25f);
  EXPECT_TRUE(dropdown->IsExpanded()) << "shown again once the delay is over, the slot still its own";
}

TEST_F(SettingToggleTest, TheAxesStepTheOwnListWithinItsOptions) {
  struct Case {
    float binding;
    float fixedAxis;
    std::int32_t from;
    std::int32_t to;
    bool steps;
  };
  // The two axes work in opposite directions: a positive binding goes to the previous option, a
  // positive fixed axis to the next, so 0.5 on both cancels out at 1. A deflection of 0.2 is too
  // small to count. At either end the value stays put, yet the attempt still starts the repeat
  // delay, and the list is not shown while that runs.
  const Case cases[] = {
      {0.5f, 0, 1, 0, true},        {-0.5f, 0, 1, 2, true},      {0, -0.5f, 1, 0, true},
      {0, 0.5f, 1, 2, true},        {0.2f, 0.2f, 1, 1, false},   {-0.2f, -0.2f, 1, 1, false},
      {1, 0, 0, 0, true},           {-1, 0, 2, 2, true},         {0.5f, 0.5f, 1, 1, true},
  };
  for (const Case& c : cases) {
    dropdown->SetValueWithoutNotify(c.from);
    // A delay left over from the case before would swallow this one's input.
    setting->repeatTimer = 0;
    OpenDropdownOwner::object = Own();
    engine::InputDevice::SetAxis("List", c.binding);
    engine::InputDevice::SetAxis(config::kSettingListAxis, c.fixedAxis);
    Step();
    EXPECT_EQ(dropdown->value(), c.to) << c.binding << ", " << c.fixedAxis;
    EXPECT_EQ(setting->repeatTimer > 0, c.steps) << c.binding << ", " << c.fixedAxis;
    EXPECT_EQ(dropdown->IsExpanded(), !c.steps) << c.binding << ", " << c.fixedAxis;
    engine::InputDevice::SetAxis("List", 0);
    engine::InputDevice::SetAxis(config::kSettingListAxis, 0);
    Step();
  }
}

TEST_F(SettingToggleTest, AnotherObjectsOpenListIsNeitherShownNorSteppedAndAPressEmptiesTheSlot) {
  const Ref<GameObject> other = GameObject::Create("Other");
  OpenDropdownOwner::object = other;
  engine::InputDevice::SetAxis("List", -1);
  Step(3);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 0);
  engine::InputDevice::SetAxis("List", 0);
  // While another object's list is open, a press still flips the toggle, but it clears the slot
  // instead of claiming it for this setting.
  Press();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(OpenDropdownOwner::IsSet());
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(SettingToggleTest, ABoundToggleShowsTheStoryFlagOnEnableAndNeverWritesIt) {
  SetStory({{"lampLit", false}}, {{"lampLit", true}});
  const Ref<engine::ui::Toggle> shown = Spawn<engine::ui::Toggle>("Shown");
  // Turned off before the listener is attached, so the one report counted comes from the setting
  // as it is enabled.
  shown->SetIsOn(false);
  int reports = 0;
  shown->AddValueChangedListener([&](bool /*on*/) { ++reports; });
  const Ref<SettingToggle> bound = Spawn<SettingToggle>("Bound", [&](SettingToggle& it) {
    it.gameObject().AddComponent<OptionsPanel>()->open = true;
    it.toggle = shown;
    // It has a button of its own, because the fixture's setting is alive as well and listens to
    // "Press".
    it.buttonBinding = Bind("Flip");
    it.boundToStoryFlag = true;
    it.storyFlagName = "lampLit";
  });
  EXPECT_TRUE(shown->isOn()) << "the last entry of the name";
  EXPECT_EQ(reports, 1);

  Press("Flip");
  EXPECT_FALSE(shown->isOn());
  // The press changed the toggle alone; as the flag still says true, enabling the setting again
  // turns the toggle back on.
  EXPECT_EQ(*GlobalGameState::storyFlagsA, (Flags{{"lampLit", false}}));
  EXPECT_EQ(*GlobalGameState::storyFlagsB, (Flags{{"lampLit", true}}));
  bound->SetEnabled(false);
  bound->SetEnabled(true);
  EXPECT_TRUE(shown->isOn());

  bound->boundToStoryFlag = false;
  shown->SetIsOn(false);
  bound->SetEnabled(false);
  bound->SetEnabled(true);
  EXPECT_FALSE(shown->isOn());
}

}  // namespace
