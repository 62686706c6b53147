/*
 * Turns a layer name into its index in `names`.
 */
#include "engine/objects/layers.h"

#include <algorithm>

namespace engine {

std::optional<int> Layers::Find(std::string_view name) {
  const auto found = std::ranges::find(names, name);
  // An empty name finds nothing; duplicates give the lowest index.
  if (name.empty() || found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

}  // namespace engine
