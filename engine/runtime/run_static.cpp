/*
 * A list of callbacks, run in the order they were registered.
 */
#include "engine/runtime/run_static.h"

#include <vector>

namespace engine::detail {
namespace {

// Built on first use, since static initialisers in other source files register through it.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AtRunEnd(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void ResetRunStatics() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace engine::detail
