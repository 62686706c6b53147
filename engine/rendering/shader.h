#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/type_registry.h"

namespace engine {

class Texture;

/// A shader, known by its name. Nothing compiles it: it says whether the device can run it and how many
/// passes it has. The game data declares shaders as assets; `Find` gives none for one it lacks.
class Shader : public Object {
 public:
  static void Describe(TypeInfo& type);

  /// The live shader of that name, or none.
  [[nodiscard]] static Ref<Shader> Find(std::string_view name);
  /// A shader made at run time, as tests and tools make them.
  static Ref<Shader> Create(std::string name, std::int32_t passCount = 1, bool supported = true);

  /// The same number for the same property name throughout a run.
  [[nodiscard]] static std::int32_t PropertyToId(std::string_view name);
  /// The name that `PropertyToId` gave the id; empty for an id it never gave.
  [[nodiscard]] static const std::string& PropertyName(std::int32_t id);

  // Global values, which every material sees where it has none of its own. They last for the run.
  static void SetGlobalFloat(std::int32_t property, float value);
  /// 0 for a property never set.
  [[nodiscard]] static float GetGlobalFloat(std::int32_t property);
  static void SetGlobalTexture(std::int32_t property, Ref<Texture> texture);
  [[nodiscard]] static Ref<Texture> GetGlobalTexture(std::int32_t property);
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  [[nodiscard]] static bool IsKeywordEnabled(std::string_view keyword);

  [[nodiscard]] bool isSupported() const { return supported; }

  /// Whether the graphics device can run it.
  bool supported = true;
  std::int32_t passCount = 1;
};

}  // namespace engine
