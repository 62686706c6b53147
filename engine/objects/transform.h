#pragma once

#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/objects/component.h"

namespace engine {

/// What stays as it is when a transform changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A game object's place in the hierarchy and its pose relative to its parent.
class Transform final : public Component {
 public:
  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 position);
  [[nodiscard]] Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  /// The product of the scales from the root down; exact unless a rotated child is scaled unevenly.
  [[nodiscard]] Vector3 lossyScale() const;

  /// The angles of `localRotation`, as `EulerAngles` gives them.
  [[nodiscard]] Vector3 localEulerAngles() const { return EulerAngles(localRotation); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation = Euler(degrees); }
  /// Turns by degrees about an axis of the object's own frame.
  void Rotate(Vector3 axis, float degrees);
  /// Turns its forward axis towards a world point; a point that gives no direction changes nothing.
  void LookAt(Vector3 point, Vector3 up = kUp);

  [[nodiscard]] Vector3 forward() const { return rotation() * kForward; }
  [[nodiscard]] Vector3 right() const { return rotation() * kRight; }
  [[nodiscard]] Vector3 up() const { return rotation() * kUp; }

  /// From the object's own frame to the world and back, composed through every parent, so that they
  /// stay exact where `lossyScale` is not. A point maps as `TransformPoint` and `InverseTransformPoint` map it.
  [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
  [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;

  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  /// An axis scaled to 0 gives the coordinate 0.
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

  [[nodiscard]] Ref<Transform> parent() const { return parent_; }
  [[nodiscard]] Transform& root();
  /// None makes it a root. Throws for a cycle, a hierarchy too deep, or an object being destroyed.
  void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);

  [[nodiscard]] std::size_t childCount() const { return children_.size(); }
  /// None when there is no such child.
  [[nodiscard]] Ref<Transform> GetChild(std::size_t index) const;
  [[nodiscard]] Ref<Transform> FindChild(std::string_view name) const;

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1, 1, 1};

 private:
  friend class Lifecycle;

  void CheckCanMoveUnder(const Transform* parent) const;
  int Height() const;
  void Detach();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
