/*
 * Turns a pivot towards highlighted hotspots and explicit look targets, and blends how strongly
 * the eyes follow. Events pick the target; Update then eases the weight and moves the smooth
 * target. The shared state is focusedHotspot: while it is set the weight rises as long as the
 * hotspot stays within maxAngle, and while it is null the weight decays. eyesLocked cuts the link
 * from that weight to the IK, so an accepted look target keeps full eye weight until a reset.
 */
#include "control/look_target_mover.h"

#include "control/character_navigator.h"
#include "core/event_bus.h"
#include "core/events.h"
#include "engine/tween/tween.h"

using engine::Ref;
using engine::Vector3;

namespace {

const engine::Register<LookTargetMover> registerLookTargetMover{
    "Makes the player character look at what the player points at."};

constexpr float kRetryDelay = 0.25f;

/// Where the character looks for a target: its hotspot's anchor, or the target itself.
Vector3 LookPointOf(const engine::Transform& target) {
  if (const Ref<Hotspot> hotspot = target.GetComponent<Hotspot>()) return hotspot->AnchorOrSelf().position();
  return target.position();
}

}  // namespace

void LookTargetMover::Describe(engine::TypeInfo& type) {
  type.Field("turnDuration", &LookTargetMover::turnDuration);
  type.Field("character", &LookTargetMover::character);
  type.Field("navigator", &LookTargetMover::navigator);
  type.Field("maxAngle", &LookTargetMover::maxAngle);
  type.Field("bipedIk", &LookTargetMover::bipedIk);
  type.Field("goalTarget", &LookTargetMover::goalTarget);
  type.Field("smoothTarget", &LookTargetMover::smoothTarget);
  type.Field("weightSpeed", &LookTargetMover::weightSpeed);
  type.Field("followSpeed", &LookTargetMover::followSpeed);
}

void LookTargetMover::OnEnable() {
  // The navigator's references replace the ones set on this component; without a navigator the
  // fields keep their own values.
  if (navigator) {
    character = navigator->character;
    bipedIk = navigator->bipedIk;
  }
  listening_.Listen<OnHotspotHighlightOn>({this, &LookTargetMover::FocusHotspot})
      .Listen<OnHotspotHighlightOff>({this, &LookTargetMover::ReleaseFocus})
      .Listen<OnLookTargetSet>({this, &LookTargetMover::SetLookTarget})
      .Listen<OnLookTargetReset>({this, &LookTargetMover::ResetLookTarget});
}

void LookTargetMover::OnDisable() {
  listening_.Reset();
}

void LookTargetMover::Update() {
  const float delta = engine::Time::deltaTime();
  // The step is a share of the remaining gap: at followSpeed 5 and a frame of 0.02 s it covers 5 *
  // 0.02 = 0.1 of it, so the follow slows down near the goal.
  if (smoothTarget && goalTarget) {
    smoothTarget->SetPosition(engine::Lerp(smoothTarget->position(), goalTarget->position(), followSpeed * delta));
  }
  // Sends the weight blended in the previous frame, because the blend below runs after it.
  if (!eyesLocked) SetEyesWeight(lookWeight);
  if (!focusedHotspot) {
    lookWeight = engine::Lerp(lookWeight, 0, weightSpeed * delta);
    return;
  }
  const Vector3 anchor = focusedHotspot->AnchorOrSelf().position();
  // previousHotspot outlives a release, so focusing the same hotspot again leaves the turn to
  // FocusHotspot.
  if (focusedHotspot != previousHotspot) TurnTowards(anchor);
  lookWeight = engine::Lerp(lookWeight, AngleTo(anchor) <= maxAngle ? 1.0f : 0.0f, weightSpeed * delta);
  previousHotspot = focusedHotspot;
}

void LookTargetMover::FocusHotspot(Ref<Hotspot> hotspot) {
  if (!hotspot) return;
  const Vector3 anchor = hotspot->AnchorOrSelf().position();
  EventBus<OnLookPoint>::Raise(anchor);
  // Leaving here keeps the earlier focus and any waiting retry.
  if (AngleTo(anchor) > maxAngle) return;
  focusedHotspot = hotspot;
  TurnTowards(anchor);
  // Drops a waiting RetryLookTarget, which could otherwise turn the pivot away from this hotspot.
  StopAllCoroutines();
}

void LookTargetMover::ReleaseFocus(Ref<Hotspot> /*hotspot*/) {
  focusedHotspot = nullptr;
  TurnBack();
  StopAllCoroutines();
}

void LookTargetMover::SetLookTarget(Ref<engine::Transform> target) {
  if (!target) return;
  const Vector3 point = LookPointOf(*target);
  if (AngleTo(point) > maxAngle) {
    engine::Log::Info("{}: {} is behind the character; trying again shortly", name(), target->name());
    StartCoroutine(RetryLookTarget(target));
    return;
  }
  AcceptLookPoint(point);
}

engine::Coroutine LookTargetMover::RetryLookTarget(Ref<engine::Transform> target) {
  co_await engine::Seconds(kRetryDelay);
  engine::Log::Info("{}: trying the look target again", name());
  // The target may have gone during the wait.
  if (!target) co_return;
  const Vector3 point = LookPointOf(*target);
  if (AngleTo(point) <= maxAngle) AcceptLookPoint(point);
}

void LookTargetMover::AcceptLookPoint(Vector3 point) {
  TurnTowards(point);
  // Without the lock the next Update would overwrite the full weight with lookWeight.
  eyesLocked = true;
  SetEyesWeight(1);
  StopAllCoroutines();
}

void LookTargetMover::ResetLookTarget() {
  focusedHotspot = nullptr;
  eyesLocked = false;
  SetEyesWeight(0);
  TurnBack();
  StopAllCoroutines();
}

// The direction starts at the pivot but forward is the character's, so turning the pivot does not
// change who counts as in front. A point straight ahead gives 0 and one behind 180; a maxAngle of
// 75 accepts 75 degrees to either side.
float LookTargetMover::AngleTo(Vector3 point) const {
  const Vector3 forward = character ? character->transform().forward() : transform().forward();
  return engine::Angle(point - transform().position(), forward);
}

void LookTargetMover::TurnTowards(Vector3 point) {
  engine::tween::Play(engine::tween::LookAt(&transform(), point, turnDuration));
}

void LookTargetMover::TurnBack() {
  engine::tween::Play(engine::tween::Rotate(&transform(), engine::Quaternion{}, turnDuration));
}

void LookTargetMover::SetEyesWeight(float weight) {
  if (bipedIk) bipedIk->lookAt.SetEyesWeight(weight);
}
