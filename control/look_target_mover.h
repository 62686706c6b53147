#pragma once

#include "core/event_bus.h"
#include "engine/characters/ik.h"
#include "engine/engine.h"
#include "interaction/hotspot.h"

class CharacterNavigator;

/// Makes the player character look at what the player points at. It sits on a pivot: a highlighted
/// hotspot in front of the character turns the pivot its way and fades the look weight in; the
/// highlight's end turns it back. An explicit look target also holds the eyes on it. Each frame the
/// smooth target follows the goal, which may hang under the pivot.
class LookTargetMover : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The listener of `OnHotspotHighlightOn`. A hotspot beyond `maxAngle` is announced but not taken.
  void FocusHotspot(engine::Ref<Hotspot> hotspot);
  /// The listener of `OnHotspotHighlightOff`.
  void ReleaseFocus(engine::Ref<Hotspot> hotspot);
  /// The listener of `OnLookTargetSet`. A target beyond `maxAngle` is tried once more 0.25 s later.
  void SetLookTarget(engine::Ref<engine::Transform> target);
  /// The listener of `OnLookTargetReset`; also frees the eyes.
  void ResetLookTarget();

  /// Seconds of every pivot turn.
  float turnDuration = 0.5f;
  /// Taken from the navigator when enabled.
  engine::Ref<engine::GameObject> character;
  engine::Ref<CharacterNavigator> navigator;
  /// Degrees from the character's forward axis.
  float maxAngle = 75;
  /// Taken from the navigator when enabled.
  engine::Ref<engine::BipedIk> bipedIk;
  engine::Ref<engine::Transform> goalTarget;
  engine::Ref<engine::Transform> smoothTarget;
  engine::Ref<Hotspot> focusedHotspot;
  engine::Ref<Hotspot> previousHotspot;
  /// While set, the frame leaves the eyes weight alone.
  bool eyesLocked = false;
  float lookWeight = 0;
  /// Per second.
  float weightSpeed = 1;
  float followSpeed = 5;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Degrees between the way from the pivot to `point` and the character's forward axis.
  [[nodiscard]] float AngleTo(engine::Vector3 point) const;
  void TurnTowards(engine::Vector3 point);
  void TurnBack();
  void SetEyesWeight(float weight);
  void AcceptLookPoint(engine::Vector3 point);
  engine::Coroutine RetryLookTarget(engine::Ref<engine::Transform> target);

  Subscription listening_;
};
