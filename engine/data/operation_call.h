#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

/// "OBJECT COMPONENT OPERATION ARGUMENTS": an operation that a component lists in its `Describe`,
/// with comma-separated game data values, where `{"object": "name"}` names a scene object. Input
/// scripts and interface bindings are written this way.
class OperationCall {
 public:
  /// Throws a `DataError` that names `where` for an unknown type or operation, or bad arguments.
  [[nodiscard]] static OperationCall Parse(std::string_view text, const std::string& where);
  /// From parts that a parser with error positions of its own has checked; the arguments are a JSON list.
  [[nodiscard]] static OperationCall FromParts(std::string where, std::string objectName,
                                               std::string typeName, const TypeInfo& type,
                                               const TypeInfo::NamedOperation& operation,
                                               std::string_view argumentList);

  /// Calls the operation on the first matching component of the object found by name. A missing
  /// object, or arguments that do not fit, throw a `DataError` that names the call's place, as does a
  /// `DataError` of the operation itself; any other error in the operation is the game's and is only
  /// logged.
  void operator()() const;
  /// The same for a call from an event that carries an object: a call written without arguments
  /// takes the event's object, unless its operation takes none; one with arguments keeps them.
  void operator()(Ref<Object> argument) const;

 private:
  void Call(const DataValue& arguments) const;

  std::string where_;
  std::string objectName_;
  std::string typeName_;
  const TypeInfo* type_ = nullptr;
  const TypeInfo::NamedOperation* operation_ = nullptr;
  std::optional<DataValue> arguments_;
};

/// An active object of that name, or failing that an inactive one.
[[nodiscard]] Ref<GameObject> FindObjectByName(const std::string& name);

/// Written as its text.
template <>
struct FieldCodec<OperationCall> {
  static constexpr std::string_view kTypeName = "call \"OBJECT COMPONENT OPERATION ARGUMENTS\"";
  static OperationCall Read(const DataValue& value) {
    return OperationCall::Parse(value.AsString(), value.where());
  }
};

}  // namespace engine
