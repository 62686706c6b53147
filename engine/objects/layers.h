#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/run_static.h"

namespace engine {

/// The names of the layers that game objects are sorted into.
class Layers {
 public:
  static constexpr int kCount = 32;

  [[nodiscard]] static std::optional<int> Find(std::string_view name);

  /// By layer number; set by the game data.
  static inline std::vector<std::string>& names = RunStatic(std::vector<std::string>{"Default"});
  /// The layer that rays pass through unless they ask for it; -1 for none. Set by the game data.
  static inline int& ignoreRaycast = RunStatic(-1);
};

/// A set of layers, one bit each.
struct LayerMask {
  [[nodiscard]] static constexpr LayerMask All() { return {~0u}; }
  [[nodiscard]] static constexpr LayerMask Of(int layer) {
    return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u};
  }
  /// Every layer but `Layers::ignoreRaycast`.
  [[nodiscard]] static LayerMask DefaultRaycastLayers() { return {~Of(Layers::ignoreRaycast).bits}; }
  [[nodiscard]] constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

  std::uint32_t bits = 0;
};

}  // namespace engine
