/*
 * Turns the text of a call into a type, an operation and an argument list, and later runs it. Type
 * and operation are looked up once, when the call is made, but the target object is looked up by
 * name at every run, so it need not exist earlier. Both call operators end in `Call`, which picks
 * the component and sorts the errors.
 */
#include "engine/data/operation_call.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

#include "engine/data/game_data.h"
#include "engine/runtime/guard.h"

namespace engine {
namespace {

const DataValue::Resolver kResolveArgument = [](std::string_view kind, const std::string& name) {
  return kind == "object" ? FindObjectByName(name).Get() : GameData::Find(kind, name);
};

}  // namespace

Ref<GameObject> FindObjectByName(const std::string& name) {
  const auto active = GameObject::Find(name);
  return active ? active : GameObject::Find(name, Inactive::Include);
}

// `type` and `operation` are kept by address and must outlive the call.
OperationCall OperationCall::FromParts(std::string where, std::string objectName, std::string typeName,
                                       const TypeInfo& type, const TypeInfo::NamedOperation& operation,
                                       std::string_view argumentList) {
  OperationCall call;
  // This comes before `where` is moved from, as the place of the arguments is built from it.
  call.arguments_ = DataValue::Parse(argumentList, where + ", arguments").ResolvedBy(kResolveArgument);
  call.where_ = std::move(where);
  call.objectName_ = std::move(objectName);
  call.typeName_ = std::move(typeName);
  call.type_ = &type;
  call.operation_ = &operation;
  return call;
}

OperationCall OperationCall::Parse(std::string_view text, const std::string& where) {
  OperationCall call;
  call.where_ = where;
  std::istringstream words{std::string(text)};
  const auto next = [&](std::string_view what) {
    std::string word;
    // A name with spaces can stand in quotes: `"Front Door" Lamp Switch true, 2` gives the object
    // Front Door, the type Lamp and the operation Switch.
    if (!(words >> std::quoted(word))) throw DataError(fmt::format("{}: expected {}", where, what));
    return word;
  };
  call.objectName_ = next("an object");
  call.typeName_ = next("a component type");
  call.type_ = TypeInfo::Find(call.typeName_);
  if (!call.type_ || !call.type_->isComponent()) {
    throw DataError(fmt::format("{}: unknown component type {}", where, Quoted(call.typeName_)));
  }
  const std::string operationName = next("an operation");
  call.operation_ = call.type_->FindOperation(operationName);
  if (!call.operation_)
    throw DataError(fmt::format("{}: unknown operation {}", where, Quoted(operationName)));
  // Brackets make the rest a JSON list: ` true, 2` becomes `[ true, 2]`, and a call without
  // arguments becomes `[]`.
  std::string list = "[";
  std::string rest;
  std::getline(words, rest);
  list += rest;
  list += ']';
  call.arguments_ = DataValue::Parse(list, where + ", arguments").ResolvedBy(kResolveArgument);
  return call;
}

void OperationCall::operator()() const {
  Call(*arguments_);
}

void OperationCall::operator()(Ref<Object> argument) const {
  if (!arguments_->Elements().empty() || type_->ArityOf(*operation_) == 0) {
    Call(*arguments_);
    return;
  }
  // The resolver ignores kind and key, so the placeholder reference below always yields the
  // event's object. A null object is written as `[null]` instead.
  const DataValue::Resolver passed = [argument](std::string_view, const std::string&) {
    return argument.Get();
  };
  const DataValue arguments =
      DataValue::Parse(argument ? R"([{"passed": ""}])" : "[null]", where_ + ", argument");
  Call(arguments.ResolvedBy(passed));
}

void OperationCall::Call(const DataValue& arguments) const {
  if (const auto object = FindObjectByName(objectName_)) {
    for (const auto& component : object->GetComponents<Component>()) {
      // Subclasses match too, and only the first match is called.
      if (!type_->Matches(*component)) continue;
      try {
        (*operation_)(*component, arguments);
      } catch (const DataError& error) {
        // Arguments that do not fit name their place already; a fault the operation finds in them does not.
        if (std::string_view(error.what()).starts_with(where_ + ", ")) throw;
        throw DataError(fmt::format("{}: {}", where_, error.what()));
      } catch (const std::exception& error) {
        ReportUnhandled(component.Get(), error);
      }
      return;
    }
  }
  // Reached both when no object has the name and when the one found lacks the component.
  throw DataError(fmt::format("{}: there is no object {} with a {}", where_, Quoted(objectName_), typeName_));
}

}  // namespace engine
