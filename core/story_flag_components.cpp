/*
 * Connects scene objects with the flag and integer lists of `GlobalGameState` and with raised
 * events. The flag activators read the lists and show or hide objects, `StoryStateReset` and
 * `NamedIntSetter` write to them, and `SettingToggle` polls input each frame.
 * `StoryConditionActivator` has no enable hook of its own and relies on `StoryConditionRefresher`.
 * These flag readers do not listen for changes, so an object keeps its state until the component
 * in charge of it runs again.
 */
#include "core/story_flag_components.h"

#include <algorithm>

#include "core/event_bus.h"
#include "core/events.h"
#include "core/global_game_state.h"
#include "core/options_panel.h"
#include "core/platform_input.h"
#include "engine/maths/random.h"

namespace {

const engine::Register<NamedTriggerActivator> registerNamedTriggerActivator{
    "Shows its target on a named trigger of its key, and hides it again after a delay, if it has one."};
const engine::Register<StoryFlagObjectActivator> registerStoryFlagObjectActivator{
    "Hides its own object when its flag is false, else shows its objects."};
const engine::Register<StoryConditionActivator> registerStoryConditionActivator{
    "Shows its own object when flag 1 is as expected and flag 2 is not."};
const engine::Register<StoryConditionRefresher> registerStoryConditionRefresher{
    "Evaluates every `StoryConditionActivator` on its object and below, in hierarchy order."};
const engine::Register<StoryStateReset> registerStoryStateReset{
    "A moment after it becomes active, sets every story flag of both lists to false."};
const engine::Register<NamedIntSetter> registerNamedIntSetter{
    "Adds to, sets or randomises every named integer of its name."};
const engine::Register<SettingToggle> registerSettingToggle{
    "Works an options toggle and drop-down from a pad or keys while its options panel is open."};

}  // namespace

void NamedTriggerActivator::Describe(engine::TypeInfo& type) {
  type.Field("target", &NamedTriggerActivator::target);
  type.Field("key", &NamedTriggerActivator::key);
  type.Field("hideDelay", &NamedTriggerActivator::hideDelay);
  type.Operation("HandleTrigger", &NamedTriggerActivator::HandleTrigger);
}

void NamedTriggerActivator::OnEnable() {
  listening_.Listen<OnNamedTrigger>({this, &NamedTriggerActivator::HandleTrigger});
}

void NamedTriggerActivator::OnDisable() {
  listening_.Reset();
}

void NamedTriggerActivator::HandleTrigger(std::string triggered) {
  if (triggered != key) return;
  target->SetActive(true);
  if (hideDelay > 0) {
    // An older countdown would otherwise hide the target too early: with a delay of 5, triggers at
    // 0 and 3 hide it at 8, not at 5.
    StopAllCoroutines();
    StartCoroutine(HideAfterDelay());
  }
}

engine::Coroutine NamedTriggerActivator::HideAfterDelay() {
  co_await engine::Seconds(hideDelay);
  target->SetActive(false);
  co_await engine::NextFrame();
}

void StoryFlagObjectActivator::Describe(engine::TypeInfo& type) {
  type.Field("storyFlagName", &StoryFlagObjectActivator::storyFlagName);
  type.Field("quiet", &StoryFlagObjectActivator::quiet);
  type.Field("objectsToShow", &StoryFlagObjectActivator::objectsToShow);
  type.Operation("Apply", &StoryFlagObjectActivator::Apply);
}

// A true entry in list A does not settle the matter, since a false one in list B still hides the
// object. A name that neither list holds counts as true and shows the objects.
void StoryFlagObjectActivator::Apply() {
  for (const StoryFlagEntry& entry : engine::ElementsOf(GlobalGameState::storyFlagsA)) {
    if (entry.name == storyFlagName && !entry.flag) return Hide();
  }
  for (const StoryFlagEntry& entry : engine::ElementsOf(GlobalGameState::storyFlagsB)) {
    if (entry.name != storyFlagName) continue;
    engine::Log::Info("{} is {}", entry.name, entry.flag);
    if (!entry.flag) return Hide();
  }
  for (const engine::Ref<engine::GameObject>& object : objectsToShow) object->SetActive(true);
}

void StoryFlagObjectActivator::Hide() {
  gameObject().SetActive(false);
  // Raised after the deactivation, so listeners find the object already switched off.
  if (!quiet) EventBus<OnShortcutM>::Raise();
}

void StoryConditionActivator::Describe(engine::TypeInfo& type) {
  type.Field("key1", &StoryConditionActivator::key1);
  type.Field("expected1", &StoryConditionActivator::expected1);
  type.Field("lastValue1", &StoryConditionActivator::lastValue1);
  type.Field("key2", &StoryConditionActivator::key2);
  type.Field("expected2", &StoryConditionActivator::expected2);
  type.Field("lastValue2", &StoryConditionActivator::lastValue2);
  type.Field("shown", &StoryConditionActivator::shown);
  type.Field("alwaysShow", &StoryConditionActivator::alwaysShow);
  type.Operation("Evaluate", &StoryConditionActivator::Evaluate);
}

void StoryConditionActivator::Evaluate() {
  // Switched off whatever the outcome, so an object that stays shown goes off and on again, and
  // what its components do on becoming active is repeated.
  gameObject().SetActive(false);
  if (alwaysShow) {
    gameObject().SetActive(true);
    return;
  }
  // Stays false when both lists are empty; the object then stays hidden even if the remembered
  // values would match.
  bool visited = false;
  GlobalGameState::ForEachStoryFlag([&](const StoryFlagEntry& entry) {
    visited = true;
    // No early exit, so a later entry of the same name overrides an earlier one. A key that no
    // entry carries leaves its remembered value unchanged.
    if (entry.name == key1) lastValue1 = entry.flag;
    if (entry.name == key2) lastValue2 = entry.flag;
  });
  // `expected2` is the value that hides: with both expected values true, flag 1 true and flag 2
  // false show the object, while both true hide it.
  shown = visited && lastValue1 == expected1 && lastValue2 != expected2;
  if (shown) gameObject().SetActive(true);
}

void StoryConditionRefresher::Describe(engine::TypeInfo& type) {
  type.Operation("Refresh", &StoryConditionRefresher::Refresh);
}

void StoryConditionRefresher::Refresh() {
  // Inactive objects must be included, because an activator switches off its own object and could
  // not be reached here again.
  for (const engine::Ref<StoryConditionActivator>& activator :
       gameObject().GetComponentsInChildren<StoryConditionActivator>(engine::Inactive::Include)) {
    if (activator) activator->Evaluate();
  }
}

void StoryStateReset::Describe(engine::TypeInfo& /*type*/) {}

void StoryStateReset::OnEnable() {
  StartCoroutine(ResetAfterDelay());
}

engine::Coroutine StoryStateReset::ResetAfterDelay() {
  co_await engine::Seconds(config::kStoryResetDelay);
  // Only the flags change; the entries and their names stay in the lists.
  GlobalGameState::ForEachStoryFlag([](StoryFlagEntry& entry) { entry.flag = false; });
}

void NamedIntSetter::Describe(engine::TypeInfo& type) {
  type.Field("name", &NamedIntSetter::name);
  type.Field("mode", &NamedIntSetter::mode);
  type.Field("amount", &NamedIntSetter::amount);
  type.Field("minimum", &NamedIntSetter::minimum);
  type.Field("maximum", &NamedIntSetter::maximum);
  type.Operation("Apply", &NamedIntSetter::Apply);
}

void NamedIntSetter::Apply() {
  // A name without an entry changes nothing, as none is created here.
  for (NamedIntEntry& entry : engine::ElementsOf(GlobalGameState::namedInts)) {
    if (entry.name != name) continue;
    switch (mode) {
      case kAdd:
        // Added as unsigned numbers because signed overflow is undefined: 2147483647 plus 1
        // becomes -2147483648.
        entry.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.value) +
                                                static_cast<std::uint32_t>(amount));
        break;
      case kSet:
        entry.value = amount;
        break;
      // The upper bound passed is one past the maximum, so a range of 1 to 6 is asked for as 1 and
      // 7.
      case kRandom:
        // In 64 bits, so that a maximum of the largest integer still has a successor.
        entry.value = static_cast<std::int32_t>(
            engine::Random::RangeInt(minimum, static_cast<std::int64_t>(maximum) + 1));
        break;
      default:
        break;
    }
  }
}

void SettingToggle::Describe(engine::TypeInfo& type) {
  type.Field("toggle", &SettingToggle::toggle);
  type.Field("dropdown", &SettingToggle::dropdown);
  type.Field("panel", &SettingToggle::panel);
  type.Field("axisBinding", &SettingToggle::axisBinding);
  type.Field("buttonBinding", &SettingToggle::buttonBinding);
  type.Field("repeatDelay", &SettingToggle::repeatDelay);
  type.Field("repeatTimer", &SettingToggle::repeatTimer);
  type.Field("boundToStoryFlag", &SettingToggle::boundToStoryFlag);
  type.Field("storyFlagName", &SettingToggle::storyFlagName);
}

void SettingToggle::OnEnable() {
  if (!panel) panel = GetComponent<OptionsPanel>();
  // Read once per activation: a flag that changes while this component is active does not move the
  // toggle.
  if (boundToStoryFlag && toggle) toggle->SetIsOn(GlobalGameState::GetStoryFlag(storyFlagName));
}

bool SettingToggle::OwnsOpenList() const {
  // Another widget's open list is none of this one's business.
  return OpenDropdownOwner::IsOwnedBy(gameObject());
}

void SettingToggle::Update() {
  // Returns before the countdown, so the timer stands still while the panel is closed.
  if (!panel || !panel->open) return;
  repeatTimer = std::max(0.0f, repeatTimer - engine::Time::unscaledDeltaTime());
  // The wait holds back the button as well as the axes, so a press during it is not acted on.
  if (repeatTimer > 0) return;

  const bool pressed = buttonBinding && buttonBinding->GetButtonDown();
  if (toggle && pressed) toggle->SetIsOn(!toggle->isOn());
  // Brings the list back once the wait after a step, during which it is hidden, has run out.
  if (dropdown && OwnsOpenList()) dropdown->Show();
  if (!dropdown) return;
  if (pressed) OpenDropdownOwner::OpenOrClose(gameObject(), *dropdown);
  // Ownership is asked again because the press handled just above may have opened or closed the
  // list.
  if (!axisBinding || !OwnsOpenList()) return;
  const float own = axisBinding->GetAxis();
  const float engineAxis = AxisOrZero(config::kSettingListAxis);
  constexpr float kThreshold = config::kOptionListThreshold;
  // The two sources have opposite signs: the bound axis steps back when positive, the engine's
  // axis when negative. Values between the threshold and its negative do nothing.
  if (own > kThreshold || engineAxis < -kThreshold) StepList(-1);
  if (own < -kThreshold || engineAxis > kThreshold) StepList(1);
}

void SettingToggle::StepList(std::int32_t step) {
  OpenDropdownOwner::StepChoice(*this, *dropdown, step);
  // Restarting the timer makes a held axis repeat at intervals: a delay of 0.25 allows about four
  // steps a second.
  repeatTimer = repeatDelay;
}
