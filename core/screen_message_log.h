#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

/// Diagnostic lines drawn over the game, newest at the bottom, with a frame counter in the corner.
/// Any thread may add lines; the component, placed in a scene, draws them on the main thread. The lines
/// are never trimmed: this is a diagnostic tool, and its draw walks them all.
///
/// Adding and drawing hold one lock, and `Log` writes to the engine log inside it, so a log receiver must
/// never call back into this log. Threads that add must have ended before the world does.
class ScreenMessageLog : public engine::Behaviour {
 public:
  struct Line {
    std::string text;
    engine::Color colour;

    bool operator==(const Line&) const = default;
  };

  static void Describe(engine::TypeInfo& type);

  /// White. With `split` each part between line feeds or carriage returns is a line of its own, empty
  /// parts dropped; otherwise each "\r\n" and then each "\n" becomes a space (a lone "\r" stays). Each
  /// added line is also written to the engine log.
  static void Log(std::string_view text, bool split);
  /// Yellow, never split, not written to the engine log.
  static void LogWarning(std::string_view text);
  /// Red, never split, not written to the engine log.
  static void LogError(std::string_view text);

  /// A copy of the lines, oldest first.
  [[nodiscard]] static std::vector<Line> Lines();
  /// Lines added since the last draw; it wraps round past the largest 32-bit integer.
  [[nodiscard]] static std::int32_t NewLineCount();
  /// Updates of any message log component so far; it wraps round like the count above.
  [[nodiscard]] static std::int32_t FrameCount();

  /// Draws the lines and the frame count with the immediate-mode GUI. `OnGui` calls it.
  static void Draw();

 private:
  // For input scripts and interface events, which call by name.
  static void AddLine(std::string text, bool split) { Log(text, split); }
  static void AddWarning(std::string text) { LogWarning(text); }
  static void AddError(std::string text) { LogError(text); }

  void Update() override;
  void OnGui() override;
};
