/*
 * Works out world poses by climbing `parent_` on demand; what is stored is the local position,
 * rotation and scale, so moving a parent moves its descendants with nothing to update. The world
 * setters turn a world value into a local one through the parent's current pose. A link exists
 * twice, as the child's `parent_` and as an entry in the parent's `children_`, and `SetParent`
 * changes both, by way of `Detach`, after its checks have passed.
 */
#include "engine/objects/transform.h"

#include <algorithm>

#include "engine/config.h"
#include "engine/maths/matrix.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lifecycle.h"

namespace engine {
namespace {

// Divides axis by axis, with 0 where the scale is 0 instead of an infinity: (6, 5, 4) by (2, 0, 4)
// gives (3, 0, 1).
Vector3 Unscale(Vector3 v, Vector3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

}  // namespace

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 position) {
  localPosition = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
  // The conjugate stands for the inverse, which holds for unit quaternions; normalizing keeps
  // rounding from building up over repeated calls.
  localRotation = parent_ ? glm::normalize(glm::conjugate(parent_->rotation()) * rotation) : rotation;
}

void Transform::Rotate(Vector3 axis, float degrees) {
  const Vector3 unit = Normalized(axis);
  // An axis without a direction would give a quaternion that is no rotation.
  if (unit == Vector3{}) return;
  localRotation = glm::normalize(localRotation * glm::angleAxis(degrees * kDegreesToRadians, unit));
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  const Vector3 direction = point - position();
  if (Normalized(direction) != Vector3{}) SetRotation(LookRotation(direction, up));
}

Vector3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = TRS(localPosition, localRotation, localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  // Undone in reverse order, an axis scaled to 0 giving 0 as `InverseTransformPoint` does.
  Matrix4x4 unscale(1.0f);
  for (int axis = 0; axis < 3; ++axis) unscale[axis][axis] = localScale[axis] == 0 ? 0 : 1 / localScale[axis];
  Matrix4x4 untranslate(1.0f);
  untranslate[3] = Vector4(-localPosition, 1);
  const Matrix4x4 local = unscale * glm::mat4_cast(glm::conjugate(localRotation)) * untranslate;
  return parent_ ? local * parent_->worldToLocalMatrix() : local;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  for (const Transform* node = this; node; node = node->parent_) {
    local = node->localPosition + node->localRotation * (node->localScale * local);
  }
  return local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The ancestors are undone first, from the root down, then this node: translation, rotation and
  // scale, the reverse of `TransformPoint`.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

Transform& Transform::root() {
  return parent_ ? parent_->root() : *this;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
  if (parent.Get() == parent_) return;
  // Throws before anything is changed, so a refused move leaves the hierarchy as it was.
  CheckCanMoveUnder(parent.Get());

  // The world pose and the root depend on the old parent, so they are read before `Detach` cuts
  // the link.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  const GameObject& formerRoot = root().gameObject();

  Detach();
  parent_ = parent.Get();
  if (parent_) parent_->children_.push_back(this);

  if (keep == Keep::WorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 2 under a parent whose scale is 4 becomes a local 0.5.
    localScale = parent_ ? Unscale(worldScale, parent_->lossyScale()) : worldScale;
  }
  Lifecycle::Reparented(gameObject(), formerRoot);
}

Ref<Transform> Transform::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

Ref<Transform> Transform::FindChild(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Transform::name);
  return found != children_.end() ? *found : nullptr;
}

void Transform::CheckCanMoveUnder(const Transform* parent) const {
  if (isBeingDestroyed() || (parent && parent->isBeingDestroyed())) throw MissingReferenceError();
  // Counts the levels from the new root to the deepest descendant: a subtree of height 2 under a
  // parent with one ancestor gives 2 + 2 = 4.
  int depth = Height();
  for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->parent_, ++depth) {
    if (ancestor == this) throw std::invalid_argument("an object cannot be its own ancestor");
  }
  if (depth > config::kMaxHierarchyDepth) throw std::invalid_argument("the hierarchy is too deep");
}

int Transform::Height() const {
  int below = 0;
  for (const Transform* child : children_) below = std::max(below, child->Height());
  return below + 1;
}

void Transform::Detach() {
  // `parent_` is cleared in the same step that yields the old parent, whose list then drops this
  // child; the order of its siblings stays.
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

}  // namespace engine
