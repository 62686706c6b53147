/*
 * Moves or turns an object each `LateUpdate` according to where its target stands. There are two
 * paths: `Place` puts the object directly in position, for spawn points, the start snap and the
 * delay after enabling, while the `Step` methods approach the goal gradually, by interpolation or
 * by a tween. Both paths share the anchor flags and `blend`, so a direct placement also decides
 * what the next step does. A hook on the rig setup replaces the target when the character's model
 * is swapped.
 */
#include "scene/rail_follower.h"

#include <optional>

#include "control/character_rig_setup.h"
#include "core/events.h"
#include "engine/tween/tween.h"

using engine::Vector3;

namespace {

const engine::Register<RailFollower> registerRailFollower{
    "Moves its object after a target, usually the player, in one of four modes."};

/// A rig swap hands the new model to the follower on the main camera.
const engine::Hook<engine::Camera&, engine::Ref<engine::Transform>>::Entry followNewModel(
    CharacterRigSetup::followingModel, [](engine::Camera& camera, engine::Ref<engine::Transform> model) {
      // Cameras without a follower are passed over.
      if (const engine::Ref<RailFollower> follower = camera.GetComponent<RailFollower>()) follower->SetTarget(model);
    });

/// The vector index of an axis setting; none for a value that names no axis.
std::optional<int> AxisIndex(RailAxis axis) {
  // The enum lists Z before Y, so its values cannot serve as vector indices: `RailAxis::Z` is 1,
  // but z is at index 2.
  switch (axis) {
    case RailAxis::X:
      return 0;
    case RailAxis::Z:
      return 2;
    case RailAxis::Y:
      return 1;
    default:
      return std::nullopt;
  }
}

}  // namespace

void RailFollower::Describe(engine::TypeInfo& type) {
  type.Field("mode", &RailFollower::mode);
  type.Field("axis", &RailFollower::axis);
  type.Field("target", &RailFollower::target);
  type.Field("minZ", &RailFollower::minZ);
  type.Field("maxZ", &RailFollower::maxZ);
  type.Field("minX", &RailFollower::minX);
  type.Field("maxX", &RailFollower::maxX);
  type.Field("smoothing", &RailFollower::smoothing);
  type.Field("anchors", &RailFollower::anchors);
  type.Field("divider", &RailFollower::divider);
  type.Field("switchDuration", &RailFollower::switchDuration);
  type.Field("movingToSecond", &RailFollower::movingToSecond);
  type.Field("atSecond", &RailFollower::atSecond);
  type.Field("movingToFirst", &RailFollower::movingToFirst);
  type.Field("atFirst", &RailFollower::atFirst);
  type.Field("blend", &RailFollower::blend);
  type.Field("poseA", &RailFollower::poseA);
  type.Field("poseB", &RailFollower::poseB);
  type.Field("rangeStart", &RailFollower::rangeStart);
  type.Field("rangeEnd", &RailFollower::rangeEnd);
  type.Field("skipStartSnap", &RailFollower::skipStartSnap);
  type.Field("startDelay", &RailFollower::startDelay);
  type.Field("attachmentReference", &RailFollower::attachmentReference);
  type.Operation("SetTarget", &RailFollower::SetTarget);
  type.Operation("PlaceForPoint", &RailFollower::PlaceForPoint);
  type.Operation("SnapToTarget", &RailFollower::SnapToTarget);
  type.Operation("OnSwitchComplete", &RailFollower::OnSwitchComplete);
}

void RailFollower::SetTarget(engine::Ref<engine::Transform> newTarget) {
  target = newTarget;
}

void RailFollower::PlaceForPoint(Vector3 point) {
  Place(point, true);
}

void RailFollower::SnapToTarget() {
  // Only a `RangeBlend` on Y passes false, and then the pose is built from the value already in
  // `blend`.
  Place(target->position(), !(mode == RailMode::RangeBlend && axis == RailAxis::Y));
}

void RailFollower::OnSwitchComplete() {
  // The `at` flags stay as they are, so the follower still counts as standing at its side and does
  // not start the same switch again.
  movingToFirst = false;
  movingToSecond = false;
}

void RailFollower::OnEnable() {
  // Every enable restarts the delay, and spawn points are heard only until the next disable.
  startTimer_ = startDelay;
  listening_.Listen<OnSpawnPoint>({this, &RailFollower::PlaceForPoint});
}

void RailFollower::OnDisable() {
  listening_.Reset();
}

void RailFollower::Start() {
  if (!skipStartSnap) SnapToTarget();
}

void RailFollower::LateUpdate() {
  // The clamp stops the timer at 0. With a delay of 0.5 s and frames of 0.02 s, direct placement
  // lasts about 25 frames; with a delay of 0 the modes run from the first frame.
  startTimer_ = engine::Clamp(startTimer_ - engine::Time::deltaTime(), 0, startDelay);
  if (startTimer_ > 0) {
    PlaceForPoint(target->position());
    return;
  }
  switch (mode) {
    case RailMode::ClampedAxis:
      StepClampedAxis();
      break;
    case RailMode::FaceTarget:
      StepFaceTarget();
      break;
    case RailMode::AnchorSwitch:
      StepAnchorSwitch();
      break;
    case RailMode::RangeBlend:
      StepRangeBlend();
      break;
    default:
      break;
  }
}

// Combinations of mode and axis that are not handled here leave the object where it is, and so
// does `FaceTarget`.
void RailFollower::Place(Vector3 point, bool computeBlend) {
  engine::Transform& own = transform();
  Vector3 position = own.position();
  switch (mode) {
    case RailMode::ClampedAxis:
      if (axis != RailAxis::X) return;
      // With bounds of -5 and 5, a point at 8 gives 5. Should the bounds be reversed, `maxX` wins,
      // because it is applied last.
      position.x = std::min(std::max(point.x, minX), maxX);
      own.SetPosition(position);
      break;
    case RailMode::AnchorSwitch: {
      if (axis != RailAxis::X && axis != RailAxis::Z) return;
      if (!HasAnchors()) return;
      const int index = *AxisIndex(axis);
      // The side is taken on the axis being moved, and a point level with the divider goes to the
      // second anchor. `StepAnchorSwitch` compares world Z instead and gives a tie to the first.
      atFirst = point[index] > divider->position()[index];
      atSecond = !atFirst;
      position[index] = anchors[atFirst ? 0 : 1]->position()[index];
      own.SetPosition(position);
      break;
    }
    case RailMode::RangeBlend: {
      // `UpdateBlend` dereferences the index without a check, so an unknown axis has to be turned
      // away before it.
      if (!AxisIndex(axis)) return;
      if (computeBlend) UpdateBlend(point);
      engine::Quaternion rotation;
      BlendPose(position, rotation);
      own.SetPosition(position);
      own.SetRotation(rotation);
      break;
    }
    default:
      break;
  }
}

void RailFollower::StepClampedAxis() {
  engine::Transform& own = transform();
  const Vector3 current = own.position();
  workingPosition_ = current;
  if (axis == RailAxis::X) {
    workingPosition_.x = std::min(std::max(target->position().x, minX), maxX);
  } else if (axis == RailAxis::Z) {
    workingPosition_.z = std::min(std::max(target->position().z, minZ), maxZ);
  }
  // Each frame covers a fixed share of the remaining gap, whatever the frame time: with a
  // smoothing of 0.1 and 10 units to go, it moves 1 unit, then 0.9. On any axis but X and Z the
  // goal is the current position.
  own.SetPosition(engine::Lerp(current, workingPosition_, smoothing));
}

void RailFollower::StepFaceTarget() {
  engine::Transform& own = transform();
  // The target's point is taken at the object's own height, so the look point settles there and
  // the object ends up turning level.
  const Vector3 point = engine::WithY(target->position(), own.position().y);
  lookPoint_ = engine::Lerp(lookPoint_, point, smoothing);
  own.LookAt(lookPoint_);
}

void RailFollower::StepAnchorSwitch() {
  if (!HasAnchors()) return;
  // The side is always decided by world Z, whichever axis the switch moves.
  if (target->position().z >= divider->position().z) {
    // A target that turns back twice during one tween has to wait. Going to the first side, then
    // the second, leaves both moving flags set, so a return to the first is refused until the
    // tween completes and clears them.
    if (movingToFirst || atFirst) return;
    SwitchTo(*anchors[0]);
    atFirst = true;
    atSecond = false;
    movingToFirst = true;
  } else {
    if (movingToSecond || atSecond) return;
    SwitchTo(*anchors[1]);
    atFirst = false;
    movingToSecond = true;
    atSecond = true;
  }
}

void RailFollower::SwitchTo(const engine::Transform& anchor) {
  namespace tween = engine::tween;
  const engine::Ref<engine::Transform> own = &transform();
  // A killed tween does not complete, so its moving flag stays set until the new one does.
  tween::Kill(own);
  tween::Tween move;
  if (axis == RailAxis::Z) {
    move = tween::MoveZ(own, anchor.position().z, switchDuration, tween::Ease::InOutQuad);
  } else if (axis == RailAxis::X) {
    move = tween::MoveX(own, anchor.position().x, switchDuration, tween::Ease::InOutQuad);
  } else {
    return;
  }
  engine::Log::Info("{} switches to {}", gameObject().name(), anchor.gameObject().name());
  // The callback holds a reference and tests it, because the follower may be gone by the time the
  // tween ends.
  tween::Play({.steps = {std::move(move)}, .onComplete = [self = engine::Ref<RailFollower>(this)] {
                 if (self) self->OnSwitchComplete();
               }});
}

void RailFollower::StepRangeBlend() {
  if (!AxisIndex(axis)) return;
  UpdateBlend(target->position());
  engine::Transform& own = transform();
  Vector3 goalPosition;
  engine::Quaternion goalRotation;
  BlendPose(goalPosition, goalRotation);
  // Here the share is scaled by the frame time: a smoothing of 2 and a frame of 0.02 s close 0.04
  // of the gap.
  const float factor = smoothing * engine::Time::deltaTime();
  own.SetPosition(engine::Lerp(own.position(), goalPosition, factor));
  own.SetRotation(engine::Nlerp(own.rotation(), goalRotation, factor));
}

void RailFollower::UpdateBlend(Vector3 point) {
  const int index = *AxisIndex(axis);
  trackedCoordinate_ = point[index];
  // With the range from 10 to 20 on the axis, a point at 15 gives a blend of 0.5, halfway between
  // the two poses.
  blend = engine::InverseLerp(rangeStart->position()[index], rangeEnd->position()[index], trackedCoordinate_);
}

void RailFollower::BlendPose(Vector3& position, engine::Quaternion& rotation) const {
  position = engine::Lerp(poseA->position(), poseB->position(), blend);
  rotation = engine::Nlerp(poseA->rotation(), poseB->rotation(), blend);
}

bool RailFollower::HasAnchors() {
  // Entries beyond the second are ignored, and an unset one among the first two counts as missing.
  if (anchors.size() >= 2 && anchors[0] && anchors[1]) return true;
  if (!std::exchange(reportedAnchors_, true)) {
    engine::Log::Error("{} needs two anchors to switch between", gameObject().name());
  }
  return false;
}
