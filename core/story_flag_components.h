#pragma once

// Components that make a scene follow the story flags and named integers without a chain. Each acts
// whenever its object becomes active (`OnEnable`), unless it says otherwise. Names compare exactly.

#include <cstdint>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"

class OptionsPanel;
class PlatformInput;

/// Shows its target on a named trigger of its key, and hides it again after a delay, if it has one.
class NamedTriggerActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void HandleTrigger(std::string key);

  engine::Ref<engine::GameObject> target;
  std::string key;
  /// Scaled seconds; 0 or less keeps the target shown. Another trigger meanwhile starts it afresh.
  float hideDelay = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Coroutine HideAfterDelay();

  Subscription listening_;
};

/// Hides its own object when its flag is false, else shows its objects. List A decides if it holds a
/// false entry of that name; otherwise list B, whose entries of that name are logged, does.
class StoryFlagObjectActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Apply();

  std::string storyFlagName{config::kDefaultStoryFlagName};
  /// Hides without raising `OnShortcutM`.
  bool quiet = false;
  std::vector<engine::Ref<engine::GameObject>> objectsToShow;

 private:
  void OnEnable() override { Apply(); }

  void Hide();
};

/// Shows its own object when flag 1 is as expected and flag 2 is not, by the last entry of each name
/// in list A and then list B. Evaluated by a `StoryConditionRefresher`.
class StoryConditionActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Evaluate();

  std::string key1;
  bool expected1 = false;
  /// What the last evaluation found.
  bool lastValue1 = false;
  std::string key2;
  bool expected2 = false;
  bool lastValue2 = false;
  bool shown = false;
  bool alwaysShow = false;
};

/// Evaluates every `StoryConditionActivator` on its object and below, inactive ones too, in
/// hierarchy order.
class StoryConditionRefresher : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Refresh();

 private:
  void OnEnable() override { Refresh(); }
};

/// A moment after it becomes active, sets every story flag of both lists to false. Named integers stay.
class StoryStateReset : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

 private:
  void OnEnable() override;

  engine::Coroutine ResetAfterDelay();
};

/// Changes every named integer of its name: adds the amount, sets it, or sets a random number from the
/// minimum to the maximum, both included, for each entry afresh.
class NamedIntSetter : public engine::Behaviour {
 public:
  enum Mode : std::int32_t { kAdd, kSet, kRandom };

  static void Describe(engine::TypeInfo& type);

  void Apply();

  std::string name{config::kDefaultNamedIntName};
  /// Any other mode changes nothing.
  std::int32_t mode = kAdd;
  /// Added in two's complement: past the largest integer it wraps round.
  std::int32_t amount = 1;
  /// A minimum above the maximum gives the minimum.
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;

 private:
  void OnEnable() override { Apply(); }
};

/// Works an options toggle and drop-down from a pad or keys while its options panel is open, stepping
/// at most once a repeat delay of real time, so that it works while the game is paused. It may show a
/// story flag on its toggle, but never writes the flag. Its list opens, steps and closes only while the
/// open-list slot is empty or its own.
class SettingToggle : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::Dropdown> dropdown;
  /// The one on the same object when not set.
  engine::Ref<OptionsPanel> panel;
  /// Above the threshold steps to the previous option, below its negative to the next.
  engine::Ref<PlatformInput> axisBinding;
  /// Flips the toggle; opens and closes the list.
  engine::Ref<PlatformInput> buttonBinding;
  float repeatDelay = 0.25f;
  /// Real seconds left before the next step.
  float repeatTimer = 0;
  /// Shows the story flag on the toggle when it becomes active.
  bool boundToStoryFlag = false;
  std::string storyFlagName;

 private:
  void OnEnable() override;
  void Update() override;

  [[nodiscard]] bool OwnsOpenList() const;
  /// Moves the choice by the step and waits the repeat delay with the list hidden.
  void StepList(std::int32_t step);
};
