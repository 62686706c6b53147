#pragma once

#include <functional>
#include <memory>

namespace engine {

namespace detail {
void AtRunEnd(std::function<void()> reset);
void ResetRunStatics();
}  // namespace detail

/// Static state that lasts for one run of the game: it survives scene loads and returns to its
/// initial value when the `World` ends, so that one process can play any number of runs.
///
///     static inline int& chapterIndex = engine::RunStatic(-1);
template <class T>
[[nodiscard]] T& RunStatic(T initial) {
  const auto cell = std::make_shared<T>(initial);
  detail::AtRunEnd([cell, initial] { *cell = initial; });
  return *cell;
}

/// The same for a default-constructed value, which need not be copyable.
template <class T>
[[nodiscard]] T& RunStatic() {
  const auto cell = std::make_shared<T>();
  detail::AtRunEnd([cell] { *cell = T(); });
  return *cell;
}

}  // namespace engine
