/*
 * Implements small behaviours that work on their own object or on references set from outside, and
 * registers them with the engine. Some finish their work in Start, on the cursor, the canvas
 * scaler or a label; the two delayed ones start a coroutine there; the others poll in Update and
 * change an object's state when a condition turns. They hold no data in common: the busy flag, the
 * voice language and the screen size are read from outside at the moment of use.
 */
#include "frontend/small_components.h"

#include <cmath>
#include <fmt/core.h>

#include "core/global_game_state.h"
#include "core/persistence/game_settings.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/maths/random.h"
#include "engine/rendering/cursor.h"
#include "engine/runtime/application.h"
#include "engine/tween/tween.h"
#include "frontend/pause_menu.h"

namespace {

const engine::Register<AspectMatchSetter> registerAspectMatchSetter{
    "At start, matches its canvas scaler to the screen's height on screens wider than 16:9."};
const engine::Register<BusyFlagHider> registerBusyFlagHider{
    "Shows its object exactly while no chain is busy."};
const engine::Register<CursorController> registerCursorController{
    "At start hides the hardware cursor, gives back the system's own and removes its cursor objects."};
const engine::Register<RandomActivator> registerRandomActivator{
    "On a click or its button, restarts its target or shows a random object of its list."};
const engine::Register<DestroyAfterDelay> registerDestroyAfterDelay{
    "Destroys its object `delay` seconds after it starts."};
const engine::Register<DeactivateAfterDelay> registerDeactivateAfterDelay{
    "Hides its object `delay` seconds after it starts."};
const engine::Register<ActiveStateMirror> registerActiveStateMirror{
    "Enables a behaviour of its object exactly while another object is active."};
const engine::Register<RectContainmentToggle> registerRectContainmentToggle{
    "Switches the entries of a scrolling list on only near a reference point."};
const engine::Register<TagMarker> registerTagMarker{
    "No data and no work: objects carry it to be told apart by type."};
const engine::Register<MainCameraEffectToggle> registerMainCameraEffectToggle{
    "Switches the main camera's pause effect; for scene data."};
const engine::Register<PersistAcrossScenes> registerPersistAcrossScenes{
    "Keeps its object across scene loads."};
const engine::Register<ProximityFadeIn> registerProximityFadeIn{
    "Shows its panel once, fading in, holding and fading out, when a target comes near along x."};
const engine::Register<VersionLabel> registerVersionLabel{"Shows the application's version after a prefix."};

// An unset reference counts as inactive, so callers can pass optional fields without a test of
// their own.
bool ActiveInHierarchy(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

// Both sides become floats before the division; in integers 2560 by 1080 would give 2 instead of
// about 2.37. That screen gives 0, while 1024 by 768, about 1.33, gives 1. An empty size returns 1
// early, which also keeps a zero height out of the division.
float AspectMatchSetter::MatchFor(engine::Resolution screen) {
  if (screen.IsEmpty()) return 1;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  return aspect > config::kWideScreenAspect ? 0.0f : 1.0f;
}

void AspectMatchSetter::Start() {
  if (const auto scaler = GetComponent<engine::ui::CanvasScaler>())
    scaler->matchWidthOrHeight = MatchFor(engine::Screen::resolution());
}

void BusyFlagHider::Update() { gameObject().SetActive(!GlobalGameState::busy); }

void CursorController::Describe(engine::TypeInfo& type) {
  type.Field("cursorObject", &CursorController::cursorObject);
  type.Field("altCursorObject", &CursorController::altCursorObject);
}

void CursorController::Start() {
  engine::Cursor::visible = false;
  engine::Cursor::ResetToSystem();
  if (cursorObject) engine::Destroy(cursorObject);
  if (altCursorObject) engine::Destroy(altCursorObject);
}

void RandomActivator::Describe(engine::TypeInfo& type) {
  type.Field("singleTarget", &RandomActivator::singleTarget);
  type.Field("triggerInput", &RandomActivator::triggerInput);
  type.Field("firstVoiceObjects", &RandomActivator::firstVoiceObjects);
  type.Field("otherVoiceObjects", &RandomActivator::otherVoiceObjects);
  type.Operation("Trigger", &RandomActivator::Trigger);
}

// The click counts wherever the pointer is, since nothing here tests what lies under it. A click
// and the button in the same frame trigger once.
void RandomActivator::Update() {
  if (engine::Input::GetMouseButtonDown(0) || (triggerInput && triggerInput->GetButtonDown())) Trigger();
}

// A set `singleTarget` takes precedence, and the two lists are then never looked at.
void RandomActivator::Trigger() {
  if (singleTarget) {
    // Switching an active target off first makes the next line a real change of state; without it,
    // showing an object that is already on would restart nothing.
    if (singleTarget->activeInHierarchy()) singleTarget->SetActive(false);
    singleTarget->SetActive(true);
    return;
  }
  // The language is read at each trigger, so a change applies from the next one. `currentObject`
  // may then come from the other list and is still hidden below.
  const auto& list = GameSettings::voiceLanguage == 0 ? firstVoiceObjects : otherVoiceObjects;
  // An empty list has nothing to show.
  if (list.empty()) return;
  const auto picked = list[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<std::int64_t>(list.size())))];
  // Hiding comes before showing because the same entry can be picked twice running: it goes off
  // and on again and ends up visible. In the reverse order it would end up hidden. An unset entry
  // shows nothing and leaves `currentObject` empty.
  if (ActiveInHierarchy(currentObject)) currentObject->SetActive(false);
  if (picked) picked->SetActive(true);
  currentObject = picked;
}

void DestroyAfterDelay::Describe(engine::TypeInfo& type) { type.Field("delay", &DestroyAfterDelay::delay); }

void DestroyAfterDelay::Start() { StartCoroutine(AfterDelay()); }

engine::Coroutine DestroyAfterDelay::AfterDelay() {
  co_await engine::Seconds(delay);
  // The whole object goes, with its other components, not just this behaviour.
  engine::Destroy(&gameObject());
}

void DeactivateAfterDelay::Describe(engine::TypeInfo& type) { type.Field("delay", &DeactivateAfterDelay::delay); }

void DeactivateAfterDelay::Start() { StartCoroutine(AfterDelay()); }

// Only Start begins this wait, not the showing of the object.
engine::Coroutine DeactivateAfterDelay::AfterDelay() {
  co_await engine::Seconds(delay);
  gameObject().SetActive(false);
}

void ActiveStateMirror::Describe(engine::TypeInfo& type) {
  type.Field("watchedObject", &ActiveStateMirror::watchedObject);
  type.Field("mirroredBehaviour", &ActiveStateMirror::mirroredBehaviour);
}

// A behaviour set beforehand is kept. Otherwise the search passes over this component itself,
// because mirroring its own enabled state could switch off the very Update that does the
// mirroring. If the object has no other behaviour, the reference stays empty and Update does
// nothing.
void ActiveStateMirror::Start() {
  if (mirroredBehaviour) return;
  for (const auto& behaviour : gameObject().GetComponents<engine::Behaviour>()) {
    if (behaviour != engine::Ref<engine::Behaviour>(this)) {
      mirroredBehaviour = behaviour;
      return;
    }
  }
}

// The state is written every frame, so a change made elsewhere lasts until the next Update at
// most. An unset `watchedObject` counts as inactive and keeps the behaviour disabled.
void ActiveStateMirror::Update() {
  if (mirroredBehaviour) mirroredBehaviour->SetEnabled(ActiveInHierarchy(watchedObject));
}

void RectContainmentToggle::Describe(engine::TypeInfo& type) {
  type.Field("minOffset", &RectContainmentToggle::minOffset);
  type.Field("maxOffset", &RectContainmentToggle::maxOffset);
  type.Field("referencePoint", &RectContainmentToggle::referencePoint);
}

// The list is taken once, so entries added later are not checked. Texts stop being raycast
// targets, which leaves pointer hits to the other graphics of the list.
void RectContainmentToggle::Start() {
  children = gameObject().GetComponentsInChildren<engine::ui::RectTransform>();
  for (const auto& child : children) {
    if (const auto text = child->GetComponent<engine::ui::Text>()) text->raycastTarget = false;
  }
}

void RectContainmentToggle::Update() {
  // Without an entry besides itself there is nothing to check.
  if (children.size() < 2 || !referencePoint) return;
  // Index 0 is this object's own rectangle and must be skipped: switching it off would hide the
  // list together with this component. With four entries the index runs 1, 2, 3, 4, 1, so each
  // entry is tested every fourth frame and can react that much late.
  if (checkIndex < 1 || std::cmp_greater_equal(checkIndex, children.size())) checkIndex = 1;
  const auto& child = children[static_cast<std::size_t>(checkIndex)];
  if (child) {
    const auto corners = child->GetWorldCorners();
    const engine::Vector3 reference = referencePoint->position();
    const float d0 = reference.y - corners[0].y;
    const float d1 = reference.y - corners[1].y;
    // An entry needs only to overlap the band. With offsets -100 and 100 and the reference at y
    // 500, corners 0 and 1 at y 550 and 610 give -50 and -110: inside. At 620 and 680 the first
    // difference is -120: outside.
    const bool inside = d0 >= minOffset && d1 <= maxOffset;
    engine::GameObject& object = child->gameObject();
    // `activeSelf` is the entry's own switch, whatever its parents' state. Testing it first limits
    // switching and logging to real changes.
    if (inside && !object.activeSelf()) {
      object.SetActive(true);
      engine::Log::Info("{}", d0);
      const engine::Vector3 offset = reference - corners[1];
      engine::Log::Info("({}, {}, {})", offset.x, offset.y, offset.z);
      engine::Log::Info("An entry came into view");
    } else if (!inside && object.activeSelf() && object.name() != config::kContainmentExemptName) {
      // The entry with the exempt name never gets here, so once on it stays on as far as this
      // check goes.
      object.SetActive(false);
    }
  }
  // The index advances even when the entry was empty, so a missing one cannot stall the round.
  checkIndex += 1;
  if (std::cmp_greater_equal(checkIndex, children.size())) checkIndex = 1;
}

void MainCameraEffectToggle::Describe(engine::TypeInfo& type) {
  type.Operation("EnableEffect", &MainCameraEffectToggle::EnableEffect);
  type.Operation("DisableEffect", &MainCameraEffectToggle::DisableEffect);
}

void MainCameraEffectToggle::EnableEffect() { PauseCameraEffect::SetOnMainCamera(true); }

void MainCameraEffectToggle::DisableEffect() { PauseCameraEffect::SetOnMainCamera(false); }

void ProximityFadeIn::Describe(engine::TypeInfo& type) {
  type.Field("target", &ProximityFadeIn::target);
  type.Field("triggerRange", &ProximityFadeIn::triggerRange);
  type.Field("fadeInTime", &ProximityFadeIn::fadeInTime);
  type.Field("fadeOutTime", &ProximityFadeIn::fadeOutTime);
}

// `startX` is fixed here, so moving the panel later does not move the place that triggers it.
void ProximityFadeIn::Start() {
  canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  startX = transform().position().x;
  if (canvasGroup) canvasGroup->alpha = 0;
}

void ProximityFadeIn::Update() {
  if (done || !target) return;
  distance = std::abs(target->position().x - startX);
  if (distance >= triggerRange) return;
  // Set before the group is tested, so a missing canvas group uses up the one showing too. With
  // `startX` 10 and range 2, a target at 11.9 triggers it and one at exactly 12 does not.
  done = true;
  if (!canvasGroup) return;
  // The lambdas capture this local reference rather than `this`, so the tween does not reach back
  // into the component while it plays.
  const engine::Ref<engine::ui::CanvasGroup> group = canvasGroup;
  const auto get = [group] { return group->alpha; };
  const auto set = [group](float alpha) { group->alpha = alpha; };
  // The second step goes from 1 to 1 and is the hold, as long as the fade-in. With both times at 1
  // the panel is gone after 3 seconds.
  engine::tween::Play(engine::tween::Sequence{.steps = {
                                                  engine::tween::To(group, get, set, 1.0f, fadeInTime),
                                                  engine::tween::To(group, get, set, 1.0f, fadeInTime),
                                                  engine::tween::To(group, get, set, 0.0f, fadeOutTime),
                                              }});
}

void VersionLabel::Describe(engine::TypeInfo& type) {
  type.Field("label", &VersionLabel::label);
  type.Field("prefix", &VersionLabel::prefix);
}

// The prefix "Build" and version 1.2 would read "Build v1.2".
void VersionLabel::Start() {
  if (label) label->text = fmt::format("{} v{}", prefix, engine::Application::version);
}
