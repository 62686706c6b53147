/*
 * Keeps the run's shader state: a two-way table of property names and ids, the global property
 * values, and the enabled keywords. PropertyToId hands out ids that index the name list, and the
 * global setters and getters take such ids as keys, so a caller can turn a name into an id once
 * and reuse it. Shader assets are not listed here: Find searches the live assets at each call.
 */
#include "engine/rendering/shader.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/objects/lifecycle.h"
#include "engine/rendering/material.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

const Register<Shader> registerShader{"A shader, known by its name."};

/// Property names by id.
auto& propertyNames = RunStatic<std::vector<std::string>>();

/// Finds a name's id without building a string: components look their properties up every frame.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
// The reverse of propertyNames. NameHash and std::equal_to<> are both transparent, which lets find
// take a string_view.
auto& propertyIds = RunStatic<std::unordered_map<std::string, std::int32_t, NameHash, std::equal_to<>>>();

struct Globals {
  PropertyBag values;
  std::vector<std::string> keywords;
};
auto& globals = RunStatic<Globals>();

}  // namespace

void Shader::Describe(TypeInfo& type) {
  type.Field("supported", &Shader::supported);
  type.Field("passCount", &Shader::passCount);
}

Ref<Shader> Shader::Find(std::string_view name) {
  // Assets are compared one by one and the first match wins, so the cost grows with the number of
  // shaders.
  for (const Ref<Shader>& shader : FindAssetsOfType<Shader>()) {
    if (shader->name() == name) return shader;
  }
  return nullptr;
}

Ref<Shader> Shader::Create(std::string name, std::int32_t passCount, bool supported) {
  const Ref<Shader> shader = CreateAsset<Shader>(std::move(name));
  shader->passCount = passCount;
  shader->supported = supported;
  return shader;
}

std::int32_t Shader::PropertyToId(std::string_view name) {
  if (const auto found = propertyIds.find(name); found != propertyIds.end()) return found->second;
  // The next id is the list's current length: with two names stored, a new one gets id 2. Names
  // are not removed, which keeps earlier ids valid.
  const auto id = static_cast<std::int32_t>(propertyNames.size());
  propertyNames.emplace_back(name);
  propertyIds.emplace(propertyNames.back(), id);
  return id;
}

// The reference points into propertyNames, so copy the string if a new name may be registered
// while it is in use.
const std::string& Shader::PropertyName(std::int32_t id) {
  static const std::string none;
  return id >= 0 && static_cast<std::size_t>(id) < propertyNames.size() ? propertyNames[static_cast<std::size_t>(id)] : none;
}

void Shader::SetGlobalFloat(std::int32_t property, float value) {
  globals.values.Set(property, value);
}

float Shader::GetGlobalFloat(std::int32_t property) {
  return globals.values.Get<float>(property);
}

void Shader::SetGlobalTexture(std::int32_t property, Ref<Texture> texture) {
  globals.values.Set(property, texture);
}

Ref<Texture> Shader::GetGlobalTexture(std::int32_t property) {
  return globals.values.Get<Ref<Texture>>(property);
}

void Shader::EnableKeyword(std::string_view keyword) {
  // The check keeps each keyword listed once.
  if (!IsKeywordEnabled(keyword)) globals.keywords.emplace_back(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
  std::erase(globals.keywords, keyword);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
  return std::ranges::find(globals.keywords, keyword) != globals.keywords.end();
}

}  // namespace engine
