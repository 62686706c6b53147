#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/rendering/shader.h"

namespace engine {

/// One value of a shader property.
using PropertyValue = std::variant<float, std::int32_t, Vector4, Color, Matrix4x4, Ref<Texture>, std::vector<Vector4>>;

/// Shader property values by property id. Setting a property replaces its value, of whatever kind.
class PropertyBag {
 public:
  /// The value when the property holds one of that kind, else null.
  template <class T>
  [[nodiscard]] const T* Find(std::int32_t property) const {
    for (const auto& [id, value] : entries_) {
      if (id == property) return std::get_if<T>(&value);
    }
    return nullptr;
  }
  /// The value when the property holds one of that kind, else the fallback.
  template <class T>
  [[nodiscard]] T Get(std::int32_t property, T fallback = {}) const {
    const T* value = Find<T>(property);
    return value ? *value : fallback;
  }
  void Set(std::int32_t property, PropertyValue value);
  [[nodiscard]] bool Has(std::int32_t property) const;
  /// In the order the properties were first set.
  [[nodiscard]] const std::vector<std::pair<std::int32_t, PropertyValue>>& entries() const { return entries_; }

  bool operator==(const PropertyBag&) const = default;

 private:
  std::vector<std::pair<std::int32_t, PropertyValue>> entries_;
};

/// A shader with its property values and keywords. A getter of a property never set, or set with
/// another kind, gives that kind's zero (an empty texture, an empty array).
class Material : public Object {
 public:
  static void Describe(TypeInfo& type);

  /// A new material that draws with the shader, named after it.
  static Ref<Material> Create(Ref<Shader> shader);
  /// A new material with the other's shader, fields, properties and keywords.
  static Ref<Material> CreateCopy(const Material& other);

  [[nodiscard]] bool HasProperty(std::int32_t property) const { return properties_.Has(property); }

  [[nodiscard]] float GetFloat(std::int32_t property) const { return properties_.Get<float>(property); }
  void SetFloat(std::int32_t property, float value) { properties_.Set(property, value); }
  [[nodiscard]] float GetFloat(std::string_view property) const {
    return GetFloat(Shader::PropertyToId(property));
  }
  void SetFloat(std::string_view property, float value) { SetFloat(Shader::PropertyToId(property), value); }
  [[nodiscard]] std::int32_t GetInt(std::int32_t property) const { return properties_.Get<std::int32_t>(property); }
  void SetInt(std::int32_t property, std::int32_t value) { properties_.Set(property, value); }
  [[nodiscard]] Vector4 GetVector(std::int32_t property) const { return properties_.Get<Vector4>(property); }
  void SetVector(std::int32_t property, Vector4 value) { properties_.Set(property, value); }
  /// Black and transparent for a colour never set.
  [[nodiscard]] Color GetColor(std::int32_t property) const { return properties_.Get(property, Color{0, 0, 0, 0}); }
  void SetColor(std::int32_t property, Color value) { properties_.Set(property, value); }
  /// Zero for a matrix never set.
  [[nodiscard]] Matrix4x4 GetMatrix(std::int32_t property) const { return properties_.Get(property, Matrix4x4(0)); }
  void SetMatrix(std::int32_t property, const Matrix4x4& value) { properties_.Set(property, value); }
  [[nodiscard]] Ref<Texture> GetTexture(std::int32_t property) const { return properties_.Get<Ref<Texture>>(property); }
  void SetTexture(std::int32_t property, Ref<Texture> value) { properties_.Set(property, value); }
  [[nodiscard]] std::vector<Vector4> GetVectorArray(std::int32_t property) const {
    return properties_.Get<std::vector<Vector4>>(property);
  }
  void SetVectorArray(std::int32_t property, std::vector<Vector4> value) {
    properties_.Set(property, std::move(value));
  }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;

  /// The shader's passes; 0 without a shader.
  [[nodiscard]] std::int32_t passCount() const;
  /// Makes the pass current; false, changing nothing, for a pass the shader lacks.
  bool SetPass(std::int32_t pass);
  [[nodiscard]] std::int32_t currentPass() const { return currentPass_; }

  /// Takes the other's properties, keywords and current pass, for a copy of it.
  void CopyPropertiesFrom(const Material& other);
  [[nodiscard]] const PropertyBag& properties() const { return properties_; }

  Ref<Shader> shader;
  /// The main colour.
  Color color;
  Ref<Texture> mainTexture;
  /// The keywords that are on, each once, in the order they were enabled.
  std::vector<std::string> shaderKeywords;

 private:
  PropertyBag properties_;
  std::int32_t currentPass_ = 0;
};

/// A copy of the material that belongs to its caller, named as it is: shader, fields, properties, keywords.
[[nodiscard]] std::unique_ptr<Material> CopyOf(const Material& original);

}  // namespace engine
