#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/event_bus.h"
#include "engine/engine.h"

enum class RailMode : std::int32_t { ClampedAxis, FaceTarget, AnchorSwitch, RangeBlend };
constexpr std::array<std::string_view, 4> EnumNames(RailMode) {
  return {"ClampedAxis", "FaceTarget", "AnchorSwitch", "RangeBlend"};
}

/// World axes; Y is for `RangeBlend` only.
enum class RailAxis : std::int32_t { X, Z, Y };
constexpr std::array<std::string_view, 3> EnumNames(RailAxis) {
  return {"X", "Z", "Y"};
}

/// Moves its object after a target, usually the player, in one of four modes: along one world axis
/// within bounds, turning to face it, switching between two anchors by the target's side of a divider,
/// or blending between two poses by where the target stands in a range. For `startDelay` seconds
/// after every enable it is placed for the target directly, every frame.
class RailFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Follows another transform from the next frame on; nothing else changes.
  void SetTarget(engine::Ref<engine::Transform> newTarget);
  /// Places the object at once for a world point. Also the listener of `OnSpawnPoint`.
  void PlaceForPoint(engine::Vector3 point);
  /// Places it for the target; a `RangeBlend` on Y keeps the last blend.
  void SnapToTarget();
  /// Ends a switch: clears both moving flags.
  void OnSwitchComplete();

  /// Another value does nothing.
  RailMode mode = RailMode::ClampedAxis;
  RailAxis axis = RailAxis::X;
  engine::Ref<engine::Transform> target;
  float minZ = 0;
  float maxZ = 0;
  float minX = 0;
  float maxX = 0;
  /// Per frame in modes 0 and 1, per second in mode 3.
  float smoothing = 0.1f;
  /// The first and the second anchor of `AnchorSwitch`.
  std::vector<engine::Ref<engine::Transform>> anchors;
  engine::Ref<engine::Transform> divider;
  float switchDuration = 3;
  /// A switch towards a side is refused while the follower is at that side or moving towards it.
  bool movingToSecond = false;
  bool atSecond = false;
  bool movingToFirst = false;
  bool atFirst = false;
  /// The last `RangeBlend` factor.
  float blend = 0;
  engine::Ref<engine::Transform> poseA;
  engine::Ref<engine::Transform> poseB;
  /// Their coordinates on the axis map to blend 0 and 1.
  engine::Ref<engine::Transform> rangeStart;
  engine::Ref<engine::Transform> rangeEnd;
  /// When clear, the object is placed once at start.
  bool skipStartSnap = true;
  float startDelay = 0.5f;
  /// Kept for scene data; nothing reads it.
  engine::Ref<engine::Object> attachmentReference;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

  void Place(engine::Vector3 point, bool computeBlend);
  void StepClampedAxis();
  void StepFaceTarget();
  void StepAnchorSwitch();
  void StepRangeBlend();
  /// Tweens the axis to the anchor's coordinate, after killing the tweens under way.
  void SwitchTo(const engine::Transform& anchor);
  /// Logs, once, when there are fewer than two.
  [[nodiscard]] bool HasAnchors();
  void BlendPose(engine::Vector3& position, engine::Quaternion& rotation) const;
  void UpdateBlend(engine::Vector3 point);

  engine::Vector3 workingPosition_;
  engine::Vector3 lookPoint_;
  float trackedCoordinate_ = 0;
  float startTimer_ = 0;
  bool reportedAnchors_ = false;

  Subscription listening_;
};
