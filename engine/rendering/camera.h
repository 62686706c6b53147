#pragma once

#include <string_view>

#include "engine/objects/behaviour.h"
#include "engine/physics/shape.h"

namespace engine {

class TypeInfo;
template <class Base>
class Fields;

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// Part of the screen, in fractions of its size from the bottom left.
struct ViewportRect {
  static void Describe(Fields<ViewportRect>& fields);

  float x = 0, y = 0, width = 1, height = 1;
};

/// A perspective camera looking along its object's forward axis. Screen points are pixels from the
/// bottom left; their z is the distance in front of the camera along its forward axis.
class Camera : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// An enabled camera on an active object tagged `kMainCameraTag`, or none. The first one found
  /// stays the main camera for as long as it qualifies.
  [[nodiscard]] static Ref<Camera> main();

  /// From the camera's position through the point on the near plane; z is ignored.
  [[nodiscard]] Ray ScreenPointToRay(Vector3 screenPoint) const;
  /// A point behind the camera gets a negative z.
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The point under the screen point, z in front of the camera along its forward axis.
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  /// As `ScreenToWorldPoint`, with x and y as fractions of the viewport from its bottom left.
  [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;

  /// The vertical angle, in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  ViewportRect rect;

 private:
  /// The viewport in pixels: origin and size.
  [[nodiscard]] Vector2 PixelOrigin() const;
  [[nodiscard]] Vector2 PixelSize() const;
  /// In the camera's own axes, from its position through a screen point, reaching 1 along its forward axis.
  [[nodiscard]] Vector3 ViewVector(Vector2 screenPoint) const;
  /// The same, from fractions of the viewport.
  [[nodiscard]] Vector3 ViewVectorAt(Vector2 viewportPoint) const;
};

}  // namespace engine
