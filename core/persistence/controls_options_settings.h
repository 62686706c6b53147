#pragma once

#include <cstdint>
#include <memory>

#include "core/persistence/save_records.h"
#include "engine/engine.h"
#include "engine/runtime/hook.h"

/// The display and touch-interface options, for the whole run: loaded from their record, or made
/// afresh, and applied to the controls overlay of the touch interface.
class ControlsOptionsSettings : public engine::Behaviour {
 public:
  /// Called at every scene start. Without a stored record it makes defaults and flags `FirstRun`, but
  /// stores nothing.
  static void LoadAndApply();
  /// Applies the defaults and stores them.
  static void ResetToDefaults();

  /// What the overlay of the touch interface does with the options: scale mode, text size, overlay flag.
  static constinit inline engine::Hook<std::int32_t, std::int32_t, bool> applyToOverlay;

  struct Resolution {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t refreshRate = 0;
  };
  /// For the display panel to preselect; nothing in the game sets it.
  static inline Resolution& resolution = engine::RunStatic<Resolution>();
  static inline float& Brightness = engine::RunStatic(1.0f);
  /// Set when the last load found no record and made defaults.
  static inline bool& FirstRun = engine::RunStatic(false);
  /// For the display panel; not taken from the record.
  static inline bool& fullScreen = engine::RunStatic(true);
  /// The record loaded or made last.
  static inline auto& Current = engine::RunStatic<std::shared_ptr<ControlsOptionsRecord>>();
  /// 0 to 2.
  static inline std::int32_t& textSize = engine::RunStatic<std::int32_t>(0);
  /// 0 or 1.
  static inline std::int32_t& scaleMode = engine::RunStatic<std::int32_t>(0);
  static inline bool& overlayFlag = engine::RunStatic(true);

 private:
  static void SetDefaults();
  static void Apply();
};
