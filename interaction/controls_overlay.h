#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"

class EventButton;
class Hotspot;

/// What the interaction layer asks of the touch interface's manager, which lives above it and
/// derives from this: blocking the on-screen buttons and the choice buttons on the overlay.
class ControlsOverlay : public engine::Behaviour {
 public:
  /// The stored instance, else the one on the overlay object, which is stored. None, logged, when
  /// there is neither.
  [[nodiscard]] static engine::Ref<ControlsOverlay> Find();

  /// The on-screen buttons ignore presses while blocked.
  virtual void SetControlsBlocked(bool blocked) = 0;
  virtual void OpenInteractionMenu(engine::Ref<Hotspot> hotspot, engine::Vector3 point) = 0;
  /// None while there is no layout.
  [[nodiscard]] virtual engine::Ref<engine::Transform> GetButtonContainer() const = 0;
  /// The choice buttons under the container, in hierarchy order.
  [[nodiscard]] std::vector<engine::Ref<EventButton>> GetButtonList() const;
  /// Enables the image of the first `count` choice buttons and disables the others.
  void EnableFirstButtons(std::int32_t count);

  static inline auto& Instance = engine::RunStatic<engine::Ref<ControlsOverlay>>();
};
