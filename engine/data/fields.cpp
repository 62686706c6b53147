/*
 * Turns JSON lists and names into vectors, rotations, colours and layer masks, and turns values
 * back into text for messages and field listings. The fixed-size readers go through the array
 * codec's `ReadExactly`, so a list of the wrong length fails instead of leaving components at 0.
 */
#include "engine/data/fields.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <fmt/format.h>

#include <cstdlib>

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Without a '<' the search for the last "::" covers the whole name. With one it starts there and
  // runs backwards, so template arguments keep their scope: "engine::Ref<engine::Object>" gives
  // "Ref<engine::Object>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

Vector2 FieldCodec<Vector2>::Read(const DataValue& value) {
  const auto [x, y] = FieldCodec<std::array<float, 2>>::ReadExactly(value);
  return {x, y};
}

Vector3 FieldCodec<Vector3>::Read(const DataValue& value) {
  const auto [x, y, z] = FieldCodec<std::array<float, 3>>::ReadExactly(value);
  return {x, y, z};
}

Quaternion FieldCodec<Quaternion>::Read(const DataValue& value) {
  return Euler(engine::Read<Vector3>(value));
}

Color FieldCodec<Color>::Read(const DataValue& value) {
  const auto [r, g, b, a] = FieldCodec<std::array<float, 4>>::ReadExactly(value);
  return {r, g, b, a};
}

LayerMask FieldCodec<LayerMask>::Read(const DataValue& value) {
  LayerMask mask;
  // Bits are joined with OR, so a layer named twice counts once.
  for (const DataValue& name : value.Elements()) mask.bits |= LayerMask::Of(ReadLayer(name)).bits;
  return mask;
}

int ReadLayer(const DataValue& name) {
  const std::optional<int> layer = Layers::Find(name.AsString());
  if (!layer) name.Fail(fmt::format("the game has no layer {}", Quoted(name.AsString())));
  return *layer;
}

}  // namespace engine

namespace engine {

std::string ShowNumber(float value) {
  // Adding 0 turns negative zero into plain zero, so it shows as "0" and not "-0".
  return fmt::format("{}", value + 0.0f);
}

std::string ShowList(const std::vector<std::string>& elements) {
  return fmt::format("[{}]", fmt::join(elements, ", "));
}

std::string ShowLayerMask(LayerMask mask) {
  if (mask.bits == LayerMask::All().bits) return "every layer";
  std::vector<std::string> names;
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    if (mask.Contains(layer)) names.push_back(fmt::format("layer {}", layer));
  }
  return ShowList(names);
}

}  // namespace engine
