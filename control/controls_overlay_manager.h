#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"

class EventButton;
class Hotspot;

/// The persistent manager of the touch interface: the touch interaction menu, the on-screen buttons
/// and the choice buttons that live on the overlay. Everyone reaches it through `Find`. It holds no
/// touch menu or layout yet, so everything it would pass on to them is dropped.
class ControlsOverlayManager : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The stored instance, else the component of the overlay object, which is stored. None, logged, when
  /// there is neither.
  [[nodiscard]] static engine::Ref<ControlsOverlayManager> Find();

  void Setup() {}
  void OpenInteractionMenu(engine::Ref<Hotspot> hotspot, engine::Vector3 point);
  /// The on-screen buttons ignore presses while blocked.
  void SetControlsBlocked(bool blocked) { controlsBlocked_ = blocked; }
  [[nodiscard]] bool controlsBlocked() const { return controlsBlocked_; }
  /// None while there is no layout.
  [[nodiscard]] engine::Ref<engine::Transform> GetButtonContainer() const { return {}; }
  [[nodiscard]] std::vector<engine::Ref<EventButton>> GetButtonList() const;
  void EnableFirstButtons(std::int32_t count);

  static inline auto& Instance = engine::RunStatic<engine::Ref<ControlsOverlayManager>>();

 private:
  void Awake() override { Instance = this; }

  bool controlsBlocked_ = false;
};
