#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "engine/objects/component.h"
#include "engine/runtime/coroutine.h"

namespace engine {

class Collider;
class GameObject;
class RenderTexture;

/// A component that can be switched off and that receives the engine's messages. Only the engine
/// calls the messages; an error in one ends that message and is logged.
class Behaviour : public Component {
 public:
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True from just before `OnEnable` to just before `OnDisable`.
  [[nodiscard]] bool isActiveAndEnabled() const { return running_; }

  /// Runs the coroutine up to its first wait. It ends early when this behaviour is destroyed or its
  /// object is deactivated, but not when the behaviour is disabled.
  CoroutineId StartCoroutine(Coroutine coroutine);
  void StopCoroutine(CoroutineId coroutine);
  void StopAllCoroutines();

  /// Once, when the object is first active, whether or not the behaviour is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first per-frame message.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGui() {}
  virtual void OnDisable() {}
  /// Only for a behaviour that got `Awake`.
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  /// When the application is sent to the background (true) and when it comes back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// When the application loses (false) and regains (true) the focus.
  virtual void OnApplicationFocus(bool /*focused*/) {}

  /// Every frame, once the animator on the same object has worked out its root motion.
  virtual void OnAnimatorMove() {}
  /// Every frame after `OnAnimatorMove`, once for each layer of the animator's controller that has its
  /// inverse-kinematics pass on, with that layer's index.
  virtual void OnAnimatorIK(std::int32_t /*layerIndex*/) {}

  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

  /// To the object of a particle system whose particles hit `other`, in a fixed step.
  virtual void OnParticleCollision(Ref<GameObject> /*other*/) {}

  /// Before and after each render of a camera on the same object.
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
  /// The image step of a camera on the same object, for a behaviour whose `imageEffect` is not `None`:
  /// draws `source` into `destination`, both made by the engine for this call.
  virtual void OnRenderImage(Ref<RenderTexture> /*source*/, Ref<RenderTexture> /*destination*/) {}
  /// Opaque effects run right after the opaque geometry, before the camera's transparent queue; final
  /// ones at the end.
  enum class ImageEffect { None, Opaque, Final };
  [[nodiscard]] virtual ImageEffect imageEffect() const { return ImageEffect::None; }

 private:
  friend class Lifecycle;

  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hasHostedCoroutines_ = false;
  /// Listed for its frame messages: running and started.
  bool receiving_ = false;
  /// The frame messages it overrides, and its place among all behaviours.
  std::array<bool, 4> messages_{};
  std::uint64_t order_ = 0;
};

/// The messages that the frame loop sends to everyone.
enum class FrameMessage { FixedUpdate, Update, LateUpdate, OnGui };
using FrameMessages = std::array<bool, 4>;

/// Which frame messages `T` overrides, so that the loop spends nothing on the others.
template <class T>
constexpr FrameMessages FrameMessagesOf() {
  // A private override fails the test just as a public one does.
  using Inherited = void (Behaviour::*)();
  // clang-format off
  return {!requires { { &T::FixedUpdate } -> std::same_as<Inherited>; },
          !requires { { &T::Update } -> std::same_as<Inherited>; },
          !requires { { &T::LateUpdate } -> std::same_as<Inherited>; },
          !requires { { &T::OnGui } -> std::same_as<Inherited>; }};
// clang-format on
}

}  // namespace engine
