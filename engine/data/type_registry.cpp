/*
 * Keeps the table of types that game data can name. `Register` objects fill it through `Add`, and
 * the lookups then hand out pointers to its entries. The other functions list a type's operations
 * and check argument counts before a call.
 */
#include "engine/data/type_registry.h"

#include <fmt/core.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// `byName` owns the descriptions and `byType` points into it. That relies on `std::map` leaving
// its entries in place when others are added.
struct Registry {
  std::map<std::string, TypeInfo, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Built on first use, because `Register` objects in other source files may run before this file's
// own globals are set up.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

/// The header of the same name as a source file, from the root of the sources: the root is where this
/// file's own path leaves off its place below it, so that the name does not depend on where the sources lie.
std::string HeaderNamedAs(std::string_view sourceFile) {
  constexpr std::string_view kThisFile = "engine/data/type_registry.cpp";
  const std::string_view thisFile = __FILE__;
  // With this file at "/src/engine/data/type_registry.cpp" the root is "/src/", and
  // "/src/engine/data/text_asset.cpp" becomes "engine/data/text_asset.h". `kThisFile` must follow
  // if this file moves.
  const std::string_view root =
      thisFile.substr(0, thisFile.size() - std::min(thisFile.size(), kThisFile.size()));
  if (sourceFile.starts_with(root)) sourceFile.remove_prefix(root.size());
  const std::size_t extension = sourceFile.rfind('.');
  return std::string(sourceFile.substr(0, extension)) + ".h";
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found != TheRegistry().byName.end() ? &found->second : nullptr;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(type);
  return found != TheRegistry().byType.end() ? found->second : nullptr;
}

std::vector<std::pair<std::string_view, const TypeInfo*>> TypeInfo::All() {
  std::vector<std::pair<std::string_view, const TypeInfo*>> types;
  for (const auto& [name, type] : TheRegistry().byName) types.emplace_back(name, &type);
  return types;
}

const TypeInfo::NamedOperation* TypeInfo::FindOperation(std::string_view name) const {
  const auto found = operations_.find(name);
  return found != operations_.end() ? &found->second.call : nullptr;
}

// Operations are compared by address, so pass the pointer target that `FindOperation` gave for
// this same type; a copy throws.
std::size_t TypeInfo::ArityOf(const NamedOperation& operation) const {
  for (const auto& [name, candidate] : operations_) {
    if (&candidate.call == &operation) return candidate.arguments.size();
  }
  throw std::logic_error("the operation is not one of this type's");
}

std::vector<TypeInfo::OperationDoc> TypeInfo::Operations() const {
  std::vector<OperationDoc> operations;
  for (const auto& [name, operation] : operations_) operations.push_back({name, operation.arguments});
  return operations;
}

TypeInfo& TypeInfo::Add(const std::type_info& type, std::string_view purpose, std::string_view header,
                        std::string_view registeredIn) {
  // A name already taken throws and leaves the first type's entry untouched.
  const auto [entry, added] = TheRegistry().byName.try_emplace(TypeName(type));
  if (!added) throw std::logic_error(fmt::format("two types are registered as {}", entry->first));
  TheRegistry().byType[type] = &entry->second;
  entry->second.purpose_ = purpose;
  entry->second.header_ = header.empty() ? HeaderNamedAs(registeredIn) : std::string(header);
  return entry->second;
}

// `Apply` indexes the returned values without a check of its own, so the count must be verified
// here.
std::vector<DataValue> TypeInfo::ExpectArguments(const DataValue& arguments, std::size_t count) {
  std::vector<DataValue> values = arguments.Elements();
  if (values.size() != count) arguments.Fail(fmt::format("expected {}, found {}", count, values.size()));
  return values;
}

}  // namespace engine
