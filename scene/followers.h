#pragma once

// Small components that tie one transform to another: they copy a position or a pose every frame,
// follow with smoothing or per-axis locks, look at a target, snap to the ground, and attach objects
// to parents (the player's anchors among them) or detach them.

#include "control/character_navigator.h"
#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/rendering/camera.h"

/// Keeps its start X (plus `extraX`) and its Z, and rides `height` above the target.
class OffsetFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> target;
  float extraX = 0;
  float height = 2;

 private:
  void Start() override;
  void Update() override;

  engine::Vector3 offset_;
  engine::Vector3 targetStart_;
};

/// Takes the pose of the player's first anchor at start and rides on it.
class PoseCopier : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<CharacterNavigator> character;

 private:
  void Start() override;
};

/// Ties the joint on its object to its parent's rigidbody at start (none without one).
class JointParentConnector : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

 private:
  void Start() override;
};

/// Unparents an object at start.
class DetachOnStart : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::GameObject> target;

 private:
  void Start() override;
};

/// Puts an object at its own position every frame.
class PositionMirror : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::GameObject> target;

 private:
  void Update() override;
};

/// Keeps the rotation it had at start, whatever its parent does.
class RotationRestorer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Capture();

 private:
  void Start() override { Capture(); }
  void Update() override;

  engine::Quaternion stored_;
};

/// Stays on the player character, found anew whenever `target` is unset or gone.
class PlayerPositionFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> target;

 private:
  void Update() override;
};

/// Leaves its parent at start, then follows the parent's position (not its rotation).
class DetachedParentFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Transform> storedParent_;
};

/// Leaves its parent on the first choice and goes back to it, taking its pose, on the second.
class DetachedFollowerB : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Detach();
  /// Without an earlier `Detach`, logs and does nothing.
  void Reattach();

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Transform> storedParent_;

  Subscription listening_;
};

/// Takes an object off its parent and puts it back where it was.
class ParentRestore : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Also at start: the object's parent and local pose.
  void Capture();
  void Detach();
  void Restore();

  engine::Ref<engine::GameObject> target;

 private:
  void Start() override { Capture(); }

  engine::Ref<engine::Transform> storedParent_;
  engine::Vector3 storedLocalPosition_;
  engine::Quaternion storedLocalRotation_;
};

/// Sits at `fraction` of the way from one transform to another, on the axes it does not keep.
class AxisMaskedLerpFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  float fraction = 0.5f;
  bool keepX = false;
  bool keepY = false;
  bool keepZ = false;

 private:
  void Update() override;
};

class LookAtTarget : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> target;

 private:
  void Update() override;
};

/// Turns towards the point 5 units in front of its camera under the pointer, unless the pointer is within
/// the margins of the screen's edges. The camera is the first on its object or a parent.
class MouseLookAtPointer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] bool IsPointerOutside() const { return pointerOutside_; }

  /// In whole pixels.
  std::int32_t leftMargin = 0;
  std::int32_t rightMargin = 0;
  std::int32_t topMargin = 0;
  std::int32_t bottomMargin = 0;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Camera> camera_;
  bool pointerOutside_ = false;
};

/// At start, moves an object to another's position (and rotation, if asked) and parents it there.
class TransformCopier : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  bool copyPosition = true;
  bool copyRotation = false;
  engine::Ref<engine::Transform> moved;
  engine::Ref<engine::Transform> source;

 private:
  void Start() override;
};

/// At start, moves under one of the player's anchors (1 to 4; other values keep the parent) and
/// takes its pose.
class ReparentByMode : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<CharacterNavigator> character;
  std::int32_t anchorIndex = 0;

 private:
  void Start() override;
};

/// Writes a transform's position twice, leaving it where it was, so that whatever watches it moves.
class PositionRecorder : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Refresh();

  engine::Ref<engine::Transform> target;

 private:
  engine::Vector3 stored_;
};

/// Takes the pose of the target, or of its character if the target carries a navigator.
class TargetPoseFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> target;

 private:
  void Update() override;
};

/// Moves an object after the target by `followRate` a second.
class SmoothFollower : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> target;
  float followRate = 0.5f;
  engine::Ref<engine::Transform> moved;

 private:
  void Update() override;
};

/// Gives an object another's pose every frame.
class PositionCopier : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Transform> moved;
  engine::Ref<engine::Transform> source;

 private:
  void Update() override;
};

/// Stands on the ground below `origin`, when there is ground within `rayLength`.
class GroundSnap : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float rayLength = 5;
  engine::Ref<engine::Transform> origin;
  engine::LayerMask groundMask;

 private:
  void Update() override;
};
