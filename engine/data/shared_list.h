#pragma once

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A list that can be absent, and that several holders can share.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

/// The elements of a list; none when it is absent.
template <class T>
[[nodiscard]] std::span<T> ElementsOf(const SharedList<T>& list) {
  return list ? std::span<T>(*list) : std::span<T>();
}

}  // namespace engine
