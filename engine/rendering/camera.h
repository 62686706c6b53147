#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/objects/behaviour.h"
#include "engine/physics/shape.h"
#include "engine/rendering/command_buffer.h"
#include "engine/runtime/run_static.h"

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

enum class CameraClearFlags : std::int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class RenderingPath : std::int32_t { UsePlayerSettings = -1, VertexLit, Forward, DeferredLighting, DeferredShading };
/// Flags of the textures a camera renders besides its image.
enum DepthTextureMode : std::int32_t { kDepthTextureNone = 0, kDepthTexture = 1, kDepthNormals = 2, kMotionVectors = 4 };

/// A perspective camera looking along its object's forward axis. Screen points are pixels from the
/// bottom left; their z is the distance in front of the camera along its forward axis.
class Camera : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// An enabled camera on an active object tagged `kMainCameraTag`, or none. The first one found
  /// stays the main camera for as long as it qualifies.
  [[nodiscard]] static Ref<Camera> main();
  /// The camera being rendered, while it is; none outside the rendering step.
  [[nodiscard]] static Ref<Camera> current() { return current_; }
  /// The enabled cameras on active objects, in the order they were enabled.
  [[nodiscard]] static const std::vector<Ref<Camera>>& enabledCameras() { return enabled_; }
  /// The rendering path of "use the player's settings".
  static inline RenderingPath& playerRenderingPath = RunStatic(RenderingPath::Forward);

  /// The viewport's size in pixels: the screen's size times the viewport's fractions, each rounded to
  /// the nearest pixel (halves up), and at least 1.
  [[nodiscard]] std::int32_t pixelWidth() const;
  [[nodiscard]] std::int32_t pixelHeight() const;
  /// Pixel width over pixel height.
  [[nodiscard]] float aspect() const;
  /// From world space to the camera's own, looking down its -Z as projections expect.
  [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
  /// The path it renders with: its own, or the player's where it uses the player's settings.
  [[nodiscard]] RenderingPath actualRenderingPath() const;

  /// Each attached buffer runs at its event every time the camera renders. A buffer may be attached
  /// more than once; removing takes every attachment of it at that event.
  void AddCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer);
  void RemoveCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer);
  void RemoveCommandBuffers(CameraEvent event);
  [[nodiscard]] std::vector<Ref<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;
  [[nodiscard]] std::int32_t commandBufferCount() const;

  /// The camera at the event, and the buffers it runs there.
  using Attachment = CommandBufferAttachments<CameraEvent>::Attachment;
  [[nodiscard]] const std::vector<Attachment>& attachments() const { return attachments_.all(); }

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
  /// Cameras render from the lowest depth up.
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
  /// The layers it draws, one bit each.
  std::int32_t cullingMask = -1;
  RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
  /// `DepthTextureMode` flags.
  std::int32_t depthTextureMode = kDepthTextureNone;
  bool allowHDR = true;
  bool allowMSAA = true;
  /// None renders to the screen.
  Ref<RenderTexture> targetTexture;

 private:
  friend class Graphics;

  /// The viewport in pixels: origin and size.
  [[nodiscard]] Vector2 PixelOrigin() const;
  [[nodiscard]] Vector2 PixelSize() const;
  /// In the camera's own axes, from its position through a screen point, reaching 1 along its forward axis.
  [[nodiscard]] Vector3 ViewVector(Vector2 screenPoint) const;
  /// The same, from fractions of the viewport.
  [[nodiscard]] Vector3 ViewVectorAt(Vector2 viewportPoint) const;

  void OnEnable() override;
  void OnDisable() override;

  static inline auto& current_ = RunStatic<Ref<Camera>>();
  static inline auto& enabled_ = RunStatic<std::vector<Ref<Camera>>>();
  CommandBufferAttachments<CameraEvent> attachments_;
};

}  // namespace engine
