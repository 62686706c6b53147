#pragma once

namespace engine {

/// Work that the engine carries out over several frames.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  /// Written by the game: while it is clear, a loaded scene waits instead of becoming active.
  bool allowSceneActivation = true;
};

}  // namespace engine
