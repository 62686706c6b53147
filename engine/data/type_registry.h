#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/data/fields.h"

namespace engine {

/// What game data knows of a component or asset type: how to make one, its serialised fields, and
/// the operations that interface events and input scripts may call by name.
class TypeInfo : public Fields<Object> {
 public:
  /// Takes the object and a list of arguments; throws a `DataError` if they do not fit.
  using NamedOperation = std::function<void(Object&, const DataValue& arguments)>;

  [[nodiscard]] static const TypeInfo* Find(std::string_view name);
  [[nodiscard]] static const TypeInfo* Find(const std::type_info& type);
  /// Every registered type by name, in the order of names.
  [[nodiscard]] static std::vector<std::pair<std::string_view, const TypeInfo*>> All();

  template <class Class, class Result, class... Parameters>
  void Operation(std::string name, Result (Class::*operation)(Parameters...)) {
    operations_[std::move(name)] = [operation](Object& target, const DataValue& arguments) {
      Apply<Parameters...>(std::bind_front(operation, &static_cast<Class&>(target)), arguments);
    };
  }
  template <class Result, class... Parameters>
  void Operation(std::string name, Result (*operation)(Parameters...)) {
    operations_[std::move(name)] = [operation](Object&, const DataValue& arguments) {
      Apply<Parameters...>(operation, arguments);
    };
  }
  [[nodiscard]] const NamedOperation* FindOperation(std::string_view name) const;
  /// In the order of names.
  [[nodiscard]] std::vector<std::string_view> OperationNames() const;

  [[nodiscard]] bool isComponent() const { return addTo_ != nullptr; }
  /// For component types.
  Component& AddTo(GameObject& owner) const { return addTo_(owner); }
  /// For asset types.
  Object& CreateAsset() const { return createAsset_(); }
  /// True for an object of this type or a subclass.
  [[nodiscard]] bool Matches(const Object& object) const { return matches_(object); }

 private:
  template <class T>
  friend struct Register;

  static TypeInfo& Add(const std::type_info& type);

  template <class... Parameters, class Function>
  static void Apply(Function function, const DataValue& arguments) {
    const std::vector<DataValue> values = ExpectArguments(arguments, sizeof...(Parameters));
    [[maybe_unused]] std::size_t next = 0;
    // The braces make the arguments be read from left to right.
    std::apply(function, std::tuple<std::decay_t<Parameters>...>{
                             engine::Read<std::decay_t<Parameters>>(values[next++])...});
  }
  static std::vector<DataValue> ExpectArguments(const DataValue& arguments, std::size_t count);

  Component& (*addTo_)(GameObject&) = nullptr;
  Object& (*createAsset_)() = nullptr;
  bool (*matches_)(const Object&) = nullptr;
  std::map<std::string, NamedOperation, std::less<>> operations_;
};

/// Makes a component or asset type known to game data under its class name, as `T::Describe`
/// describes it. Once per type, in its source file:
///
///     const engine::Register<Lamp> registerLamp;
template <class T>
struct Register {
  Register() {
    TypeInfo& type = TypeInfo::Add(typeid(T));
    if constexpr (std::derived_from<T, Component>) {
      type.addTo_ = [](GameObject& owner) -> Component& { return *owner.AddComponent<T>(); };
    } else {
      type.createAsset_ = []() -> Object& { return *engine::CreateAsset<T>(); };
    }
    type.matches_ = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    T::Describe(type);
  }
};

}  // namespace engine
