#pragma once

#include <cstdint>
#include <optional>

#include "engine/runtime/run_static.h"

namespace engine {

/// A size in pixels.
struct Resolution {
  std::int32_t width = 0;
  std::int32_t height = 0;

  [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const Resolution&) const = default;
};

/// The device's main display. The game data and tests set its size.
class Display {
 public:
  static inline Resolution& systemSize = RunStatic(Resolution{1920, 1080});
};

/// The picture that the game renders, which always fills the display.
class Screen {
 public:
  static constexpr std::int32_t kSystemSleepTimeout = -2;
  static constexpr std::int32_t kNeverSleep = -1;

  /// The display's own size until another is set.
  [[nodiscard]] static Resolution resolution() { return resolution_.value_or(Display::systemSize); }
  /// Takes effect at once. An empty size is refused with a warning.
  static void SetResolution(Resolution size);

  /// Seconds without input before the display dims, or one of the two constants.
  static inline std::int32_t& sleepTimeout = RunStatic(kSystemSleepTimeout);
  /// Whether the picture takes the whole display or a window on it.
  static inline bool& fullScreen = RunStatic(true);

 private:
  static inline auto& resolution_ = RunStatic<std::optional<Resolution>>();
};

}  // namespace engine
