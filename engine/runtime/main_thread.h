#pragma once

#include <functional>

namespace engine {

/// Hands work from other threads to the frame loop. Any thread may post; the jobs run on the main
/// thread at the frame step the engine's README names, in the order they were posted, each inside
/// `Guard`. A job posted while the jobs run waits for the next frame. Jobs left when the world
/// ends are dropped.
class MainThread {
 public:
  static void Post(std::function<void()> job);

  /// The frame loop's step; tests that drive no world may call it too.
  static void RunPosted();
};

}  // namespace engine
