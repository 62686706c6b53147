#pragma once

#include <vector>

namespace engine {

/// Work that a higher layer hands a lower one, so that includes still run downward. The lower layer
/// declares the hook and runs it; the higher adds to it at start-up, from a source file of its own:
///
///     static constinit inline engine::Hook<> sceneSwitching;                 // core
///     const engine::Hook<>::Entry showIndicator(GlobalGameState::sceneSwitching, &Show);  // frontend
///
/// It is filled before `main` and never changes after, so it is no `RunStatic`.
template <class... Arguments>
class Hook {
 public:
  using Work = void (*)(Arguments...);

  /// Adds `work` to `hook` for the whole process.
  struct Entry {
    Entry(Hook& hook, Work work) { hook.work_.push_back(work); }
  };

  constexpr Hook() = default;

  /// Runs the work in the order it was added, which is the order of static initialisation.
  void operator()(Arguments... arguments) const {
    for (const Work work : work_) work(arguments...);
  }

 private:
  std::vector<Work> work_;
};

}  // namespace engine
