#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/world/world.h"

/// What the player does, frame by frame; docs/input_script.md gives the format. A fault in a script
/// is an `engine::DataError` that names its line.
class InputScript {
 public:
  static constexpr int kLastFrame = 1'000'000'000;

  /// The game must be loaded, as a script names its axes.
  [[nodiscard]] static InputScript Parse(const std::string& text, std::string_view fileName);

  /// Steps the world with the actions of that frame. Throws if a call finds no target or its
  /// arguments do not fit.
  void PlayFrame(engine::World& world, int frame, float seconds) const;

  [[nodiscard]] int lastFrame() const { return actions_.empty() ? 0 : actions_.rbegin()->first; }

 private:
  struct Action {
    /// Device input is queued before the frame; a call or a show runs inside it, and `gui` after it.
    bool inFrame;
    std::function<void()> run;
    bool afterFrame = false;
  };

  std::multimap<int, Action> actions_;
};
