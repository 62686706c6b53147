#pragma once

#include <functional>
#include <vector>

namespace engine {

/// One run of a game: the frame loop, and the lifetime of every object and every `RunStatic`.
/// There is one world at a time. It begins with an empty, nameless scene.
class World {
 public:
  World();
  /// Sends `OnApplicationQuit`, destroys every object and resets all static state.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Runs one frame that takes `seconds` of real time, in the order given in the engine's README.
  void Step(float seconds);

  /// What the platform tells every active behaviour when the application goes to the background or
  /// comes back, and when it loses or regains the focus. At once, between frames.
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);

  /// Runs `callback` among the interface events of the next frame, as a clicked button would.
  void PostInterfaceEvent(std::function<void()> callback);

 private:
  void RunInterfaceEvents();
  void RunFixedSteps();

  std::vector<std::function<void()>> interfaceEvents_;
  /// Scaled time that no fixed step has covered yet.
  double fixedBacklog_ = 0;
};

}  // namespace engine
