/*
 * Tracks the enabled cameras, picks the main one and converts between screen, viewport and world
 * positions. The conversions towards the world share `ViewVectorAt`, whose result has a z of 1, so
 * that scaling it by a depth gives the point at that depth; `WorldToScreenPoint` runs the same
 * steps backwards. They use the viewport's unrounded size, while `pixelWidth`, `pixelHeight` and
 * `aspect` work in whole pixels.
 */
#include "engine/rendering/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/data/fields.h"
#include "engine/maths/matrix.h"
#include "engine/data/type_registry.h"
#include "engine/objects/game_object.h"
#include "engine/rendering/screen.h"

namespace engine {
namespace {

const Register<Camera> registerCamera{"A perspective camera looking along its object's forward axis."};

auto& mainCamera = RunStatic<Ref<Camera>>();

/// Does not depend on the camera's own messages, so that any `Awake` of its scene finds it.
bool CanBeMain(Ref<Camera> camera) {
  // The null test must come first, as the rest reads through the reference.
  return camera && camera->enabled() && camera->gameObject().activeInHierarchy() &&
         camera->gameObject().tag == kMainCameraTag;
}

}  // namespace

void ViewportRect::Describe(Fields<ViewportRect>& fields) {
  fields.Field("x", &ViewportRect::x);
  fields.Field("y", &ViewportRect::y);
  fields.Field("width", &ViewportRect::width);
  fields.Field("height", &ViewportRect::height);
}

void Camera::Describe(TypeInfo& type) {
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("nearClipPlane", &Camera::nearClipPlane);
  type.Field("farClipPlane", &Camera::farClipPlane);
  type.Field("rect", &Camera::rect);
  type.Field("depth", &Camera::depth);
  type.Field("clearFlags", &Camera::clearFlags);
  type.Field("backgroundColor", &Camera::backgroundColor);
  type.Field("cullingMask", &Camera::cullingMask);
  type.Field("renderingPath", &Camera::renderingPath);
  type.Field("depthTextureMode", &Camera::depthTextureMode);
  type.Field("allowHDR", &Camera::allowHDR);
  type.Field("allowMSAA", &Camera::allowMSAA);
}

void Camera::OnEnable() {
  enabled_.push_back(this);
}

void Camera::OnDisable() {
  std::erase(enabled_, Ref<Camera>(this));
}

Ref<Camera> Camera::main() {
  // The remembered camera is tested again on each call, since its tag, enabled state or object may
  // have changed. The search runs only when it fails, and so on every call while no camera
  // qualifies.
  if (!CanBeMain(mainCamera)) {
    const std::vector<Ref<Camera>> cameras = FindObjectsOfType<Camera>();
    const auto found = std::ranges::find_if(cameras, CanBeMain);
    mainCamera = found != cameras.end() ? *found : nullptr;
  }
  return mainCamera;
}

namespace {

/// Clamped before the conversion, so that no viewport of the scene data overflows; NaN gives 1.
std::int32_t ToPixels(float fraction, std::int32_t screen) {
  // Floats hold every whole number up to this one exactly. Half of a 1081 pixel screen is 540.5,
  // which rounds up to 541.
  constexpr float kLargest = 1 << 24;
  return static_cast<std::int32_t>(Clamp(std::floor(fraction * static_cast<float>(screen) + 0.5f), 1, kLargest));
}

}  // namespace

std::int32_t Camera::pixelWidth() const {
  return ToPixels(rect.width, Screen::resolution().width);
}

std::int32_t Camera::pixelHeight() const {
  return ToPixels(rect.height, Screen::resolution().height);
}

RenderingPath Camera::actualRenderingPath() const {
  return renderingPath == RenderingPath::UsePlayerSettings ? playerRenderingPath : renderingPath;
}

void Camera::AddCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer) {
  attachments_.Add(event, buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer) {
  attachments_.Remove(event, buffer);
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
  attachments_.RemoveAll(event);
}

std::vector<Ref<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
  return attachments_.At(event);
}

std::int32_t Camera::commandBufferCount() const {
  return attachments_.count();
}

Vector2 Camera::PixelOrigin() const {
  const Resolution screen = Screen::resolution();
  return {rect.x * static_cast<float>(screen.width), rect.y * static_cast<float>(screen.height)};
}

Vector2 Camera::PixelSize() const {
  const Resolution screen = Screen::resolution();
  // The minimum of 1 keeps a viewport of zero width or height from causing a division by zero in
  // the conversions.
  return {std::max(rect.width * static_cast<float>(screen.width), 1.f),
          std::max(rect.height * static_cast<float>(screen.height), 1.f)};
}

Vector3 Camera::ViewVector(Vector2 screenPoint) const {
  return ViewVectorAt((screenPoint - PixelOrigin()) / PixelSize());
}

Vector3 Camera::ViewVectorAt(Vector2 viewportPoint) const {
  const Vector2 size = PixelSize();
  // Maps 0 to 1 across the viewport onto -1 to 1 about its centre. At 60 degrees on 1920 by 1080,
  // the top right corner (1, 1) gives about (1.026, 0.577, 1).
  const Vector2 fromCentre = viewportPoint * 2.f - 1.f;
  // The clamp keeps the tangent positive and finite: at 0 degrees `WorldToScreenPoint` would
  // divide by zero, and near 180 the tangent grows without bound.
  const float halfHeight = std::tan(Clamp(fieldOfView, 1e-3f, 179) * 0.5f * kDegreesToRadians);
  return {fromCentre.x * halfHeight * size.x / size.y, fromCentre.y * halfHeight, 1};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
  // Its z is 1, so multiplying by `nearClipPlane` lands on the near plane. The direction is
  // normalized separately, as `Shape::Intersect` measures distance along a unit direction.
  const Vector3 local = ViewVector(Vector2(screenPoint));
  const Transform& pose = transform();
  // From the near plane, as the picture begins there.
  return {pose.position() + pose.rotation() * (local * nearClipPlane), Normalized(pose.rotation() * local)};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  const Transform& pose = transform();
  // Here z is a depth along the forward axis, not a distance along the slanted line to the point.
  return pose.position() + pose.rotation() * (ViewVector(Vector2(screenPoint)) * screenPoint.z);
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& pose = transform();
  Matrix4x4 flip(1.0f);
  flip[2][2] = -1;
  // The flip is applied last, in the camera's own axes, so a point 5 units ahead gets a z of -5.
  // The scale is fixed at 1, which keeps the object's own scale out of the view.
  return flip * Inverse(TRS(pose.position(), pose.rotation(), {1, 1, 1}));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
  const Transform& pose = transform();
  return pose.position() + pose.rotation() * (ViewVectorAt(Vector2(viewportPoint)) * viewportPoint.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& pose = transform();
  const Vector3 local = glm::inverse(pose.rotation()) * (world - pose.position());
  const Vector2 size = PixelSize();
  const float halfHeight = std::tan(Clamp(fieldOfView, 1e-3f, 179) * 0.5f * kDegreesToRadians);
  // A point level with the camera has no finite projection, so it gets the viewport's centre with
  // a z of 0.
  if (std::abs(local.z) < 1e-6f) return {PixelOrigin() + size * 0.5f, 0};
  // Undoes `ViewVectorAt`. At 90 degrees `halfHeight` is 1, so the local point (0, 5, 10) gives
  // 0.5 for y, which is 0.75 of the viewport's height or pixel 810 of 1080. Behind the camera the
  // negative z mirrors both coordinates.
  const Vector2 fromCentre{local.x / (local.z * halfHeight * size.x / size.y),
                           local.y / (local.z * halfHeight)};
  const Vector2 pixels = PixelOrigin() + (fromCentre + 1.f) * 0.5f * size;
  return {pixels.x, pixels.y, local.z};
}

}  // namespace engine
