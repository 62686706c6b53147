#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/objects/object.h"

namespace engine {

class TypeInfo;

/// A file of text or raw bytes among a game's assets.
class TextAsset : public Object {
 public:
  static void Describe(TypeInfo& type);

  /// The asset of that path among the game's assets (as `{"asset": path}` names it), or none.
  [[nodiscard]] static Ref<TextAsset> Load(const std::string& path);

  /// The content as it stands, byte for byte.
  [[nodiscard]] std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  }

  std::string text;
};

}  // namespace engine
