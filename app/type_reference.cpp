/*
 * Prints a Markdown reference of the engine's registered types. For each type it writes a heading,
 * the purpose, the kind and header, then the operations, then a table of fields. Default values
 * are read from a live instance made for the purpose, which is why a world and a holder object are
 * set up before the loop.
 */
#include "app/type_reference.h"

#include <fmt/ostream.h>

#include "engine/engine.h"
#include "engine/world/world.h"

namespace {

// Writes one row per field and then recurses into its nested fields, with the path so far as
// prefix. The recursion ends at fields that have none.
void PrintRows(std::ostream& out, const std::vector<engine::FieldDoc>& fields, const std::string& prefix) {
  for (const engine::FieldDoc& field : fields) {
    fmt::print(out, "| `{}{}` | {} | `{}` |\n", prefix, field.name, field.type, field.defaultValue);
    // A list's nested fields describe an element: a list `items` with a field `count` gives
    // `items[].count`, while a plain structure gives `items.count`.
    const bool list = field.type.starts_with("list");
    PrintRows(out, field.fields, prefix + field.name + (list ? "[]." : "."));
  }
}

/// Each with the types of its arguments, in order, as a call writes them.
void PrintOperations(std::ostream& out, const std::vector<engine::TypeInfo::OperationDoc>& operations) {
  if (operations.empty()) return;
  fmt::print(out, "Operations:\n\n");
  for (const auto& [name, arguments] : operations) {
    fmt::print(out, "- `{}`: {}\n", name,
               arguments.empty() ? "no arguments" : fmt::format("{}", fmt::join(arguments, "; ")));
  }
  fmt::print(out, "\n");
}

/// The defaults are those of a fresh instance, which a component gets on an inactive object, so that
/// no message runs.
std::vector<engine::FieldDoc> DefaultsOf(const engine::TypeInfo& type, engine::GameObject& holder) {
  // The component is left on the holder, which gathers them as the types go by; an asset is
  // destroyed here.
  if (type.isComponent()) return type.Docs(type.AddTo(holder));
  engine::Object& asset = type.CreateAsset();
  // The values must be read before the asset is destroyed, as the reference is dead afterwards.
  std::vector<engine::FieldDoc> docs = type.Docs(asset);
  engine::DestroyImmediate(&asset);
  return docs;
}

}  // namespace

void PrintTypes(std::ostream& out) {
  const engine::World world;
  const auto holder = engine::GameObject::Create("Defaults");
  holder->SetActive(false);

  for (const auto& [name, type] : engine::TypeInfo::All()) {
    fmt::print(out, "### {}\n\n{}\n\n", name, type->purpose());
    fmt::print(out, "{}, declared in `{}`.\n\n", type->isComponent() ? "Component" : "Asset", type->header());
    PrintOperations(out, type->Operations());

    const std::vector<engine::FieldDoc> fields = DefaultsOf(*type, *holder);
    // Without fields there would be a table header with no rows.
    if (fields.empty()) continue;
    fmt::print(out, "| field | type | default |\n|---|---|---|\n");
    PrintRows(out, fields, "");
    fmt::print(out, "\n");
  }
}
