/*
 * Places objects by the transforms of others. Some components act once at their start, copying a
 * pose or changing a parent; others write a position or rotation in every update; a few wait for a
 * call or a choice event to capture, detach or restore. They work independently of each other and
 * share only two local helpers, one that looks up a navigator's anchor and one that copies a pose.
 * Many references are dereferenced without a test, so the scene has to set them before the
 * component runs.
 */
#include "scene/followers.h"

#include "core/events.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/screen.h"

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

const engine::Register<OffsetFollower> registerOffsetFollower{
    "Keeps its start X (plus `extraX`) and its Z, and rides `height` above the target."};
const engine::Register<PoseCopier> registerPoseCopier{
    "Takes the pose of the player's first anchor at start and rides on it."};
const engine::Register<JointParentConnector> registerJointParentConnector{
    "Ties the joint on its object to its parent's rigidbody at start (none without one)."};
const engine::Register<DetachOnStart> registerDetachOnStart{"Unparents an object at start."};
const engine::Register<PositionMirror> registerPositionMirror{
    "Puts an object at its own position every frame."};
const engine::Register<RotationRestorer> registerRotationRestorer{
    "Keeps the rotation it had at start, whatever its parent does."};
const engine::Register<PlayerPositionFollower> registerPlayerPositionFollower{
    "Stays on the player character, found anew whenever `target` is unset or gone."};
const engine::Register<DetachedParentFollower> registerDetachedParentFollower{
    "Leaves its parent at start, then follows the parent's position (not its rotation)."};
const engine::Register<DetachedFollowerB> registerDetachedFollowerB{
    "Leaves its parent on the first choice and goes back to it, taking its pose, on the second."};
const engine::Register<ParentRestore> registerParentRestore{
    "Takes an object off its parent and puts it back where it was."};
const engine::Register<AxisMaskedLerpFollower> registerAxisMaskedLerpFollower{
    "Sits at `fraction` of the way from one transform to another, on the axes it does not keep."};
const engine::Register<LookAtTarget> registerLookAtTarget{"Turns its object towards a target every frame."};
const engine::Register<MouseLookAtPointer> registerMouseLookAtPointer{
    "Turns towards the point under the pointer, unless the pointer is near the screen edges."};
const engine::Register<TransformCopier> registerTransformCopier{
    "At start, moves an object to another's position (and rotation, if asked) and parents it there."};
const engine::Register<ReparentByMode> registerReparentByMode{
    "At start, moves under one of the player's anchors and takes its pose."};
const engine::Register<PositionRecorder> registerPositionRecorder{
    "Writes a transform's position twice, leaving it where it was, so that whatever watches it moves."};
const engine::Register<TargetPoseFollower> registerTargetPoseFollower{
    "Takes the pose of the target, or of its character if the target carries a navigator."};
const engine::Register<SmoothFollower> registerSmoothFollower{
    "Moves an object after the target by `followRate` a second."};
const engine::Register<PositionCopier> registerPositionCopier{"Gives an object another's pose every frame."};
const engine::Register<GroundSnap> registerGroundSnap{
    "Stands on the ground below `origin`, when there is ground within `rayLength`."};

/// How far in front of the camera the point under the pointer is looked at.
constexpr float kPointerLookDistance = 5;

/// The navigator's anchor of that number; logs for one it lacks.
Ref<Transform> FindAnchor(const CharacterNavigator& character, int number, const engine::Behaviour& asker) {
  // A missing anchor still comes back as null after the log line, so callers have to test the
  // result.
  const Ref<Transform> anchor = character.GetAnchor(number);
  if (!anchor)
    engine::Log::Error("{} finds no anchor {} on {}", asker.gameObject().name(), number, character.name());
  return anchor;
}

// Uses `position()` and `rotation()` rather than the local values, so the two transforms may have
// different parents. Scale and parent stay as they are.
void CopyPose(Transform& moved, const Transform& source) {
  moved.SetPosition(source.position());
  moved.SetRotation(source.rotation());
}

}  // namespace

void OffsetFollower::Describe(engine::TypeInfo& type) {
  type.Field("target", &OffsetFollower::target);
  type.Field("extraX", &OffsetFollower::extraX);
  type.Field("height", &OffsetFollower::height);
}

void OffsetFollower::Start() {
  targetStart_ = target->position();
  offset_ = transform().position() - targetStart_;
  offset_.z = 0;
}

// X is built from the target's position at start, not its present one, so sideways movement of the
// target has no effect. With the target starting at x = 2, this object at 5 and `extraX` at 1, X
// stays at 2 + 3 + 1 = 6. Only Y follows the target.
void OffsetFollower::Update() {
  transform().SetPosition(
      {targetStart_.x + offset_.x + extraX, target->position().y + height, transform().position().z});
}

void PoseCopier::Describe(engine::TypeInfo& type) {
  type.Field("character", &PoseCopier::character);
}

void PoseCopier::Start() {
  const Ref<Transform> anchor = FindAnchor(*character, 1, *this);
  // Without the anchor neither step below runs, and the object keeps both its pose and its parent.
  if (!anchor) return;
  CopyPose(transform(), *anchor);
  transform().SetParent(anchor);
}

void JointParentConnector::Describe(engine::TypeInfo&) {}

void JointParentConnector::Start() {
  const Ref<Transform> parent = transform().parent();
  // An object at the root has no parent to ask, so the connection is set to null, which also
  // replaces a body assigned earlier. Only the direct parent is asked, not the ancestors above it.
  GetComponent<engine::Joint>()->connectedBody = parent ? parent->GetComponent<engine::Rigidbody>() : nullptr;
}

void DetachOnStart::Describe(engine::TypeInfo& type) {
  type.Field("target", &DetachOnStart::target);
}

void DetachOnStart::Start() {
  target->transform().SetParent(nullptr);
}

void PositionMirror::Describe(engine::TypeInfo& type) {
  type.Field("target", &PositionMirror::target);
}

// The write goes to the target: this object leads and the target follows, in position only.
void PositionMirror::Update() {
  target->transform().SetPosition(transform().position());
}

void RotationRestorer::Describe(engine::TypeInfo& type) {
  type.Operation("Capture", &RotationRestorer::Capture);
}

// Update writes back whatever was stored last, so to keep a new rotation, turn the object and call
// this before the next update; otherwise the turn is undone.
void RotationRestorer::Capture() {
  stored_ = transform().rotation();
}

void RotationRestorer::Update() {
  transform().SetRotation(stored_);
}

void PlayerPositionFollower::Describe(engine::TypeInfo& type) {
  type.Field("target", &PlayerPositionFollower::target);
}

void PlayerPositionFollower::Update() {
  // The search is repeated in each update until a navigator exists, and the object stays put
  // meanwhile. Once found, the character's transform is kept and no further search is made while
  // it lives. The check for an empty list must come before `front()`.
  if (!target) {
    const auto navigators = engine::FindObjectsOfType<CharacterNavigator>();
    if (navigators.empty()) return;
    target = &navigators.front()->character->transform();
  }
  transform().SetPosition(target->position());
}

void DetachedParentFollower::Describe(engine::TypeInfo&) {}

void DetachedParentFollower::Start() {
  // Stored before the detach, after which the transform no longer knows its parent. The object
  // must have a parent at this point, because every update dereferences the stored one.
  storedParent_ = transform().parent();
  transform().SetParent(nullptr);
}

void DetachedParentFollower::Update() {
  transform().SetPosition(storedParent_->position());
}

void DetachedFollowerB::Describe(engine::TypeInfo& type) {
  type.Operation("Detach", &DetachedFollowerB::Detach);
  type.Operation("Reattach", &DetachedFollowerB::Reattach);
}

// The component hears choices only between its enable and its disable, where the subscriptions are
// dropped again.
void DetachedFollowerB::OnEnable() {
  listening_.Listen<OnFirstChoice>({this, &DetachedFollowerB::Detach})
      .Listen<OnSecondChoice>({this, &DetachedFollowerB::Reattach});
}

void DetachedFollowerB::OnDisable() {
  listening_.Reset();
}

// Stores the parent of the moment on each call. If the object is already at the root, nothing is
// left to go back to, and `Reattach` only logs.
void DetachedFollowerB::Detach() {
  storedParent_ = transform().parent();
  transform().SetParent(nullptr);
}

void DetachedFollowerB::Reattach() {
  // Throwing here would end the raise for the listeners after this one.
  if (!storedParent_) {
    engine::Log::Error("{} has no parent to go back to", gameObject().name());
    return;
  }
  // The object lands on the parent's own pose, not at the offset it had before it was detached.
  // `ParentRestore` is the one that brings an offset back.
  CopyPose(transform(), *storedParent_);
  transform().SetParent(storedParent_);
}

void ParentRestore::Describe(engine::TypeInfo& type) {
  type.Field("target", &ParentRestore::target);
  type.Operation("Capture", &ParentRestore::Capture);
  type.Operation("Detach", &ParentRestore::Detach);
  type.Operation("Restore", &ParentRestore::Restore);
}

// Has to run before `Detach`, which stores nothing itself. The local pose is recorded together
// with the parent that it is relative to.
void ParentRestore::Capture() {
  const Transform& moved = target->transform();
  storedLocalPosition_ = moved.localPosition;
  storedLocalRotation_ = moved.localRotation;
  storedParent_ = moved.parent();
}

void ParentRestore::Detach() {
  target->transform().SetParent(nullptr);
}

// The parent comes first, as the stored local values mean something only beneath it; writing them
// last also settles the pose whatever the change of parent did to it. The object follows a parent
// that moved in the meantime: a local (0, 1, 0) under an unrotated, unscaled parent now at (20, 0,
// 0) puts it at (20, 1, 0).
void ParentRestore::Restore() {
  Transform& moved = target->transform();
  moved.SetParent(storedParent_);
  moved.localPosition = storedLocalPosition_;
  moved.localRotation = storedLocalRotation_;
}

void AxisMaskedLerpFollower::Describe(engine::TypeInfo& type) {
  type.Field("from", &AxisMaskedLerpFollower::from);
  type.Field("to", &AxisMaskedLerpFollower::to);
  type.Field("fraction", &AxisMaskedLerpFollower::fraction);
  type.Field("keepX", &AxisMaskedLerpFollower::keepX);
  type.Field("keepY", &AxisMaskedLerpFollower::keepY);
  type.Field("keepZ", &AxisMaskedLerpFollower::keepZ);
}

// A kept axis takes the object's present value, so something else can drive it. From (0, 0, 0) to
// (10, 4, 0) at a fraction of 0.25 the point is (2.5, 1, 0); with `keepY` and the object at height
// 7 it becomes (2.5, 7, 0).
void AxisMaskedLerpFollower::Update() {
  Vector3 point = engine::Lerp(from->position(), to->position(), fraction);
  const Vector3 current = transform().position();
  if (keepX) point.x = current.x;
  if (keepY) point.y = current.y;
  if (keepZ) point.z = current.z;
  transform().SetPosition(point);
}

void LookAtTarget::Describe(engine::TypeInfo& type) {
  type.Field("target", &LookAtTarget::target);
}

void LookAtTarget::Update() {
  transform().LookAt(target->position());
}

void MouseLookAtPointer::Describe(engine::TypeInfo& type) {
  type.Field("leftMargin", &MouseLookAtPointer::leftMargin);
  type.Field("rightMargin", &MouseLookAtPointer::rightMargin);
  type.Field("topMargin", &MouseLookAtPointer::topMargin);
  type.Field("bottomMargin", &MouseLookAtPointer::bottomMargin);
}

void MouseLookAtPointer::Start() {
  // Climbs from the object itself towards the root and stops at the first camera, so the nearest
  // one wins. Update dereferences it, so there must be a camera somewhere in that chain.
  for (Ref<Transform> node = &transform(); node && !camera_; node = node->parent()) {
    camera_ = node->GetComponent<engine::Camera>();
  }
}

void MouseLookAtPointer::Update() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Resolution screen = engine::Screen::resolution();
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  // The margins are in pixels, and their borders count as outside: on a screen 1920 wide with a
  // right margin of 100, x = 1820 is outside and 1819 is not. Y is measured from the bottom, which
  // is why the top margin is taken off the height. While the pointer is outside, the object keeps
  // its last rotation.
  pointerOutside_ =
      pointer.x <= static_cast<float>(leftMargin) || pointer.x >= width - static_cast<float>(rightMargin) ||
      pointer.y <= static_cast<float>(bottomMargin) || pointer.y >= height - static_cast<float>(topMargin);
  if (pointerOutside_) return;
  transform().LookAt(camera_->ScreenToWorldPoint({pointer.x, pointer.y, kPointerLookDistance}));
}

void TransformCopier::Describe(engine::TypeInfo& type) {
  type.Field("copyPosition", &TransformCopier::copyPosition);
  type.Field("copyRotation", &TransformCopier::copyRotation);
  type.Field("moved", &TransformCopier::moved);
  type.Field("source", &TransformCopier::source);
}

void TransformCopier::Start() {
  if (copyPosition) moved->SetPosition(source->position());
  if (copyRotation) moved->SetRotation(source->rotation());
  // The source is dereferenced above only if a copy was asked for. With both flags off it may be
  // unset, and the object then moves to the root.
  moved->SetParent(source ? source : nullptr);
}

void ReparentByMode::Describe(engine::TypeInfo& type) {
  type.Field("character", &ReparentByMode::character);
  type.Field("anchorIndex", &ReparentByMode::anchorIndex);
}

// A number outside 1 to 4, or an anchor that is not found, leaves the parent as it is. The local
// pose is reset in those cases too, so the object then moves onto its present parent.
void ReparentByMode::Start() {
  if (anchorIndex >= 1 && anchorIndex <= 4) {
    if (const Ref<Transform> anchor = FindAnchor(*character, anchorIndex, *this))
      transform().SetParent(anchor);
  }
  transform().localPosition = {};
  transform().localRotation = {};
}

void PositionRecorder::Describe(engine::TypeInfo& type) {
  type.Field("target", &PositionRecorder::target);
  type.Operation("Refresh", &PositionRecorder::Refresh);
}

void PositionRecorder::Refresh() {
  // Read first, because the next write overwrites it. The detour through the origin makes the last
  // write a real change; writing the stored position alone would leave the value as it was.
  stored_ = target->position();
  target->SetPosition({});
  target->SetPosition(stored_);
}

void TargetPoseFollower::Describe(engine::TypeInfo& type) {
  type.Field("target", &TargetPoseFollower::target);
}

void TargetPoseFollower::Update() {
  // Looked up in each update, so a navigator added to or removed from the target counts from the
  // next one. The character may be a different object from the one that carries the navigator.
  const auto navigator = target->GetComponent<CharacterNavigator>();
  CopyPose(transform(), navigator ? navigator->character->transform() : *target);
}

void SmoothFollower::Describe(engine::TypeInfo& type) {
  type.Field("target", &SmoothFollower::target);
  type.Field("followRate", &SmoothFollower::followRate);
  type.Field("moved", &SmoothFollower::moved);
}

// Covers a share of the remaining gap, so the object slows down as it gets near. With a rate of 3
// and a frame of 0.02 seconds the share is 0.06, and a gap of 10 shrinks to 9.4.
void SmoothFollower::Update() {
  moved->SetPosition(
      engine::Lerp(moved->position(), target->position(), followRate * engine::Time::deltaTime()));
}

void PositionCopier::Describe(engine::TypeInfo& type) {
  type.Field("moved", &PositionCopier::moved);
  type.Field("source", &PositionCopier::source);
}

// Copies the rotation as well, despite the type's name.
void PositionCopier::Update() {
  CopyPose(*moved, *source);
}

void GroundSnap::Describe(engine::TypeInfo& type) {
  type.Field("rayLength", &GroundSnap::rayLength);
  type.Field("origin", &GroundSnap::origin);
  type.Field("groundMask", &GroundSnap::groundMask);
}

void GroundSnap::Update() {
  // The ray starts at `origin` and not at this object, which already stands on the ground after a
  // hit. Without a hit the object stays where it was, and its rotation is never changed here.
  if (const auto hit = engine::Physics::Raycast({origin->position(), -engine::kUp}, rayLength, groundMask)) {
    transform().SetPosition(hit->point);
  }
}
