#include "engine/data/type_registry.h"

#include <fmt/core.h>

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
  std::map<std::string, TypeInfo, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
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
  return found != operations_.end() ? &found->second : nullptr;
}

std::size_t TypeInfo::ArityOf(const NamedOperation& operation) const {
  for (const auto& [name, candidate] : operations_) {
    if (&candidate == &operation) return arities_.find(name)->second;
  }
  throw std::logic_error("the operation is not one of this type's");
}

std::vector<std::string_view> TypeInfo::OperationNames() const {
  std::vector<std::string_view> names;
  for (const auto& [name, operation] : operations_) names.push_back(name);
  return names;
}

TypeInfo& TypeInfo::Add(const std::type_info& type) {
  const auto [entry, added] = TheRegistry().byName.try_emplace(TypeName(type));
  if (!added) throw std::logic_error(fmt::format("two types are registered as {}", entry->first));
  TheRegistry().byType[type] = &entry->second;
  return entry->second;
}

std::vector<DataValue> TypeInfo::ExpectArguments(const DataValue& arguments, std::size_t count) {
  std::vector<DataValue> values = arguments.Elements();
  if (values.size() != count) arguments.Fail(fmt::format("expected {}, found {}", count, values.size()));
  return values;
}

}  // namespace engine
