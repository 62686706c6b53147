/*
 * Small scene behaviours that scene data configures through their Describe functions: they pick
 * anchors, show texts, spawn prefabs, drive animators and tweens, and keep an inventory badge up
 * to date. They work alone rather than calling each other. Some poll in Update, some run when an
 * event arrives between OnEnable and OnDisable, and some wait for a named operation to be called.
 * The state they share with the rest of the game is static: the relayed text, the achievement
 * hook, and the current step and named integers of GlobalGameState.
 */
#include "interaction/scene_helpers.h"

#include <algorithm>

#include "core/global_game_state.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/maths/random.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "interaction/interaction_item_choice.h"
#include "interaction/inventory_slot.h"

namespace {

const engine::Register<TwoLevelAnchor> registerTwoLevelAnchor{
    "Gives one of two points by the height of a reference."};
const engine::Register<StaticTextRelay> registerStaticTextRelay{"Shows a text that anyone may set."};

}  // namespace

void TwoLevelAnchor::Describe(engine::TypeInfo& type) {
  type.Field("UpperAnchor", &TwoLevelAnchor::UpperAnchor);
  type.Field("LowerAnchor", &TwoLevelAnchor::LowerAnchor);
  type.Field("ReferencePoint", &TwoLevelAnchor::ReferencePoint);
}

engine::Vector3 TwoLevelAnchor::GetAnchorFor() const {
  // With this object at height 2, a reference at 1.9 selects the lower anchor and one at exactly 2
  // the upper. The reference and the selected anchor are used without a check, so scene data has
  // to fill them in.
  const bool below = ReferencePoint->position().y < transform().position().y;
  return (below ? LowerAnchor : UpperAnchor)->position();
}

void StaticTextRelay::Describe(engine::TypeInfo& type) {
  type.Field("TextTarget", &StaticTextRelay::TextTarget);
}

void StaticTextRelay::Update() {
  // The copy is made on each update, so a new text needs no notification, but anything else
  // written to the target lasts only until the next update.
  if (TextTarget) TextTarget->text = RelayedText;
}

namespace {

const engine::Register<ClickSpawnTarget> registerClickSpawnTarget{
    "Marks what a click of the spawn minigame may spawn on."};
const engine::Register<ClickSpawnMinigame> registerClickSpawnMinigame{
    "Spawns objects where the player clicks a target, or at a spread point for each of four buttons."};
const engine::Register<AnimatorEventListener> registerAnimatorEventListener{
    "Shows its graphic, and sets its animator's bool, while the gamepad pointer targets its object."};
const engine::Register<TweenToTargetMover> registerTweenToTargetMover{
    "Moves an object to a target and turns it the target's way, together."};
const engine::Register<NamedEventSpawner> registerNamedEventSpawner{
    "Spawns its prefab when a named trigger with exactly its key is raised."};
const engine::Register<TextResetComponent> registerTextResetComponent{
    "Holds a text that its one operation sets back to the main-menu scene name."};
const engine::Register<AnimatorBoolMirror> registerAnimatorBoolMirror{
    "Passes two values that scene data animates on to an animator's bools, when they change."};
const engine::Register<InventoryItemCounter> registerInventoryItemCounter{
    "A badge with a named integer, which goes to the inventory slot of an item."};
const engine::Register<ObjectPairToggle> registerObjectPairToggle{
    "Flips two objects on and off, or shows and hides the first."};
const engine::Register<AnimatorRebindOnEnable> registerAnimatorRebindOnEnable{
    "Rebinds the animator on its object whenever it is enabled."};

}  // namespace

// SpawnCount is left out because Start sets it back to 0 for each run.
void ClickSpawnMinigame::Describe(engine::TypeInfo& type) {
  type.Field("Prefabs", &ClickSpawnMinigame::Prefabs);
  type.Field("EffectPrefab", &ClickSpawnMinigame::EffectPrefab);
  type.Field("ClickMask", &ClickSpawnMinigame::ClickMask);
  type.Field("ButtonA", &ClickSpawnMinigame::ButtonA);
  type.Field("ButtonB", &ClickSpawnMinigame::ButtonB);
  type.Field("ButtonC", &ClickSpawnMinigame::ButtonC);
  type.Field("ButtonD", &ClickSpawnMinigame::ButtonD);
  type.Field("SpawnPoint", &ClickSpawnMinigame::SpawnPoint);
  type.Field("SpreadX", &ClickSpawnMinigame::SpreadX);
  type.Field("SpreadY", &ClickSpawnMinigame::SpreadY);
}

// Handles the mouse and the four buttons separately, so one frame can spawn through both. Clicks
// instantiate directly and do not count towards the achievement; buttons go through Spawn, which
// counts.
void ClickSpawnMinigame::Update() {
  // Nothing spawns while the player picks an item.
  if (engine::IsExactly<InteractionItemChoice>(GlobalGameState::currentStep)) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    // The camera is looked up only after a click, which limits the warning below to one per click
    // instead of one per frame.
    if (const auto camera = engine::Camera::main()) {
      const engine::Ray ray = camera->ScreenPointToRay({engine::Input::mousePosition(), 0});
      const auto hit = engine::Physics::Raycast(ray, config::kClickSpawnRayLength, ClickMask);
      // The hit object itself must carry the marker component. The list has to hold something
      // before an index is drawn from it.
      if (hit && hit->collider->GetComponent<ClickSpawnTarget>() && !Prefabs.empty()) {
        const auto pick = engine::Random::RangeInt(0, static_cast<std::int64_t>(Prefabs.size()));
        // An empty entry in the list spawns no object, yet the effect below still appears at the
        // hit point.
        if (const auto prefab = Prefabs[static_cast<std::size_t>(pick)]) {
          engine::Instantiate(prefab, hit->point, engine::Quaternion());
        }
        if (EffectPrefab) engine::Instantiate(EffectPrefab, hit->point, engine::Quaternion());
      }
    } else {
      engine::Log::Warning("{}: there is no main camera to click with", ToString());
    }
  }
  const engine::Ref<PlatformInput> buttons[] = {ButtonA, ButtonB, ButtonC, ButtonD};
  // Buttons and prefabs are paired by position: ButtonC is k = 2 and spawns Prefabs[2]. With only
  // two prefabs, ButtonC and ButtonD do nothing, and prefabs after the fourth can only come from
  // clicks.
  for (std::size_t k = 0; k < std::size(buttons); ++k) {
    if (buttons[k] && buttons[k]->GetButtonDown() && k < Prefabs.size()) Spawn(Prefabs[k]);
  }
}

void ClickSpawnMinigame::Spawn(engine::Ref<engine::GameObject> prefab) {
  // Counted before the prefab is checked, so a press on an empty list entry counts as well.
  ++SpawnCount;
  const engine::Vector3 centre = SpawnPoint ? SpawnPoint->position() : transform().position();
  // The spreads are half-widths around the centre: a SpreadX of 6 and a SpreadY of 4 cover an area
  // 12 wide and 8 high. The depth stays that of the centre.
  const engine::Vector3 at = centre + engine::Vector3(engine::Random::Range(-SpreadX, SpreadX),
                                                      engine::Random::Range(-SpreadY, SpreadY), 0);
  if (prefab) engine::Instantiate(prefab, at, engine::Quaternion());
  if (EffectPrefab) engine::Instantiate(EffectPrefab, at, engine::Quaternion());
  if (SpawnCount < config::kSpawnsForAchievement) return;
  // The count is not reset here, so the listener on this hook must cope with repeated reports of
  // the same achievement.
  reportingAchievement(config::kSpawnAchievement);
}

// TargetAnimator is no field for scene data, since OnEnable replaces it with the animator on this
// object.
void AnimatorEventListener::Describe(engine::TypeInfo& type) {
  type.Field("Delay", &AnimatorEventListener::Delay);
  type.Operation("Stop", &AnimatorEventListener::Stop);
}

void AnimatorEventListener::OnEnable() {
  TargetAnimator = GetComponent<engine::Animator>();
  listening_.Listen<OnAnimatorTarget>({this, &AnimatorEventListener::HandleTarget});
  StopAllCoroutines();
}

// Listening ends before Stop runs, so no later event can start another delayed show on the
// disabled object.
void AnimatorEventListener::OnDisable() {
  listening_.Reset();
  Stop();
}

// Cancels a pending show and hides the graphic, but leaves the animator's bool at its last value,
// unlike Show(false).
void AnimatorEventListener::Stop() {
  StopAllCoroutines();
  if (const auto graphic = GetComponent<engine::ui::Graphic>()) graphic->SetEnabled(false);
}

void AnimatorEventListener::HandleTarget(const AnimatorTargetEvent& event) {
  // Each target event replaces the one before. With a Delay of 0.5, a pointer that moves to
  // another object after 0.3 seconds cancels the pending show, and the graphic never appears.
  StopAllCoroutines();
  if (event.target != engine::Ref(&gameObject())) {
    Show(false);
  } else if (event.flag) {
    // The event's flag selects the delayed show; without it the graphic appears at once.
    StartCoroutine(ShowAfterDelay());
  } else {
    Show(true);
  }
}

void AnimatorEventListener::Show(bool shown) {
  if (TargetAnimator) TargetAnimator->SetBool(config::kTargetedParameter, shown);
  if (const auto graphic = GetComponent<engine::ui::Graphic>()) graphic->SetEnabled(shown);
}

engine::Coroutine AnimatorEventListener::ShowAfterDelay() {
  co_await engine::Seconds(Delay);
  Show(true);
}

void TweenToTargetMover::Describe(engine::TypeInfo& type) {
  type.Field("Mover", &TweenToTargetMover::Mover);
  type.Field("Target", &TweenToTargetMover::Target);
  type.Field("Duration", &TweenToTargetMover::Duration);
  type.Operation("MoveToTarget", &TweenToTargetMover::MoveToTarget);
}

// Starts both tweens in the same call and with the same duration. The target's position and
// direction are read now, so a target that moves afterwards is not followed.
void TweenToTargetMover::MoveToTarget() {
  if (!Mover || !Target) {
    engine::Log::Warning("{} has nothing to move or nowhere to go", ToString());
    return;
  }
  const engine::Ref<engine::Transform> moved = &Mover->transform();
  engine::tween::Play(engine::tween::Move(moved, Target->position(), Duration));
  // Looking at the target itself would give no direction on arrival, so the mover looks at a point
  // 1000 units ahead of it. From 5 units to the side, that point is only about 0.3 degrees off the
  // target's forward direction.
  engine::tween::Play(
      engine::tween::LookAt(moved, Target->position() + Target->forward() * 1000.0f, Duration));
}

void NamedEventSpawner::Describe(engine::TypeInfo& type) {
  type.Field("Prefab", &NamedEventSpawner::Prefab);
  type.Field("SpawnAt", &NamedEventSpawner::SpawnAt);
  type.Field("Key", &NamedEventSpawner::Key);
}

void NamedEventSpawner::OnEnable() {
  listening_.Listen<OnNamedTrigger>({this, &NamedEventSpawner::HandleTrigger});
}

void NamedEventSpawner::OnDisable() {
  listening_.Reset();
}

void NamedEventSpawner::HandleTrigger(const std::string& key) {
  // Every listening spawner receives every named trigger, so the key decides which of them react.
  // Spawners with the same key all spawn.
  if (key != Key || !Prefab) return;
  engine::Instantiate(Prefab, (SpawnAt ? *SpawnAt : transform()).position(), engine::Quaternion());
}

void TextResetComponent::Describe(engine::TypeInfo& type) {
  type.Field("Unused", &TextResetComponent::Unused);
  type.Field("Text", &TextResetComponent::Text);
  type.Field("Flag", &TextResetComponent::Flag);
  type.Operation("ResetText", &TextResetComponent::ResetText);
}

void AnimatorBoolMirror::Describe(engine::TypeInfo& type) {
  type.Field("TargetAnimator", &AnimatorBoolMirror::TargetAnimator);
  type.Field("ParameterA", &AnimatorBoolMirror::ParameterA);
  type.Field("ValueA", &AnimatorBoolMirror::ValueA);
  type.Field("ParameterB", &AnimatorBoolMirror::ParameterB);
  type.Field("ValueB", &AnimatorBoolMirror::ValueB);
}

// Calls the animator only when a value differs from the one seen at the last update. Both last
// values start as false, so a value that is false from the beginning is never sent. They advance
// even without an animator, so a change seen then is not sent later.
void AnimatorBoolMirror::Update() {
  if (ValueA != LastA && TargetAnimator) TargetAnimator->SetBool(ParameterA, ValueA);
  LastA = ValueA;
  if (ValueB != LastB && TargetAnimator) TargetAnimator->SetBool(ParameterB, ValueB);
  LastB = ValueB;
}

void InventoryItemCounter::Describe(engine::TypeInfo& type) {
  type.Field("HiddenInScenes", &InventoryItemCounter::HiddenInScenes);
  type.Field("CounterText", &InventoryItemCounter::CounterText);
  type.Field("CounterName", &InventoryItemCounter::CounterName);
  type.Field("Slots", &InventoryItemCounter::Slots);
  type.Field("CountedItem", &InventoryItemCounter::CountedItem);
}

void InventoryItemCounter::Start() {
  const std::string& scene = engine::SceneManager::activeScene().name;
  if (std::ranges::find(HiddenInScenes, scene) != HiddenInScenes.end()) gameObject().SetActive(false);
}

/// A load replaces the list, so the position found before may name another entry now.
bool InventoryItemCounter::EntryStillThere() const {
  // The stored position is 1-based: 3 means index 2, which needs at least three entries and the
  // right name there. For 0 the index wraps to a huge number, but the test for a positive position
  // comes first and keeps it from being used.
  const auto entries = engine::ElementsOf(GlobalGameState::namedInts);
  const auto index = static_cast<std::size_t>(EntryPosition - 1);
  return EntryPosition > 0 && index < entries.size() && entries[index].name == CounterName;
}

// Finds the counter's entry, shows its value, and then looks for a slot to attach to until it has
// one. The saved position spares a search through the list on each update.
void InventoryItemCounter::Update() {
  if (!EntryStillThere()) {
    // Cleared before the search, so that 0 still means not found if no name matches. If a name
    // occurs twice, the first entry is used.
    EntryPosition = 0;
    std::int32_t position = 0;
    for (const NamedIntEntry& entry : engine::ElementsOf(GlobalGameState::namedInts)) {
      ++position;
      if (entry.name == CounterName) {
        EntryPosition = position;
        break;
      }
    }
    // The entry may be added later, so the search runs again at the next update. Until then
    // neither the text nor the parent changes.
    if (EntryPosition == 0) return;
  }
  const auto entries = engine::ElementsOf(GlobalGameState::namedInts);
  if (CounterText)
    CounterText->text = std::to_string(entries[static_cast<std::size_t>(EntryPosition - 1)].value);
  // The text above is refreshed on each update, but the badge is attached only once and does not
  // follow the item to another slot.
  if (AttachedTo) return;
  for (const engine::Ref<InventorySlot>& slot : Slots) {
    if (!slot || !CountedItem || slot->Item != CountedItem) continue;
    const engine::Vector3 at = slot->GetComponent<engine::ui::RectTransform>()
                                   ? slot->GetComponent<engine::ui::RectTransform>()->position()
                                   : slot->transform().position();
    AttachedTo = &slot->transform();
    transform().SetParent(AttachedTo);
    // The position is set after the new parent, so the badge ends on the slot wherever the change
    // of parent left it.
    if (const auto rect = GetComponent<engine::ui::RectTransform>()) {
      rect->SetPosition(at);
    } else {
      transform().SetPosition(at);
    }
  }
}

// Compares names only, exactly; the type of the parameter is not looked at.
bool AnimatorParameterRef::Exists(engine::Animator& animator) const {
  return std::ranges::any_of(animator.parameters(), [&](const engine::AnimatorParameter& parameter) {
    return parameter.name == ParameterName;
  });
}

void ObjectPairToggle::Describe(engine::TypeInfo& type) {
  type.Field("First", &ObjectPairToggle::First);
  type.Field("Second", &ObjectPairToggle::Second);
  type.Operation("ToggleBoth", &ObjectPairToggle::ToggleBoth);
  type.Operation("ShowFirst", &ObjectPairToggle::ShowFirst);
  type.Operation("HideFirst", &ObjectPairToggle::HideFirst);
}

// Each object flips its own state, so the pair keeps its relation: one on and one off swap, while
// two that are on both go off. An empty reference is skipped.
void ObjectPairToggle::ToggleBoth() {
  for (const auto& object : {First, Second}) {
    if (object) object->SetActive(!object->activeSelf());
  }
}

void ObjectPairToggle::ShowFirst() {
  if (First) First->SetActive(true);
}

void ObjectPairToggle::HideFirst() {
  if (First) First->SetActive(false);
}

void AnimatorRebindOnEnable::OnEnable() {
  if (const auto animator = GetComponent<engine::Animator>()) animator->Rebind();
}
