#pragma once

#include <functional>
#include <map>
#include <optional>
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
  /// The description of the object's own type; null for an unregistered one.
  [[nodiscard]] static const TypeInfo* Of(const Object& object) { return Find(typeid(object)); }
  /// Every registered type by name, in the order of names.
  [[nodiscard]] static std::vector<std::pair<std::string_view, const TypeInfo*>> All();

  /// An operation by name, and the types of its arguments as `adventure types` shows them.
  struct OperationDoc {
    std::string_view name;
    std::vector<std::string> arguments;
  };

  template <class Class, class Result, class... Parameters>
  void Operation(std::string name, Result (Class::*operation)(Parameters...)) {
    operations_[std::move(name)] = {
        [operation](Object& target, const DataValue& arguments) {
          Apply<Parameters...>(std::bind_front(operation, &static_cast<Class&>(target)), arguments);
        },
        {FieldTypeName<std::decay_t<Parameters>>()...}};
  }
  template <class Result, class... Parameters>
  void Operation(std::string name, Result (*operation)(Parameters...)) {
    operations_[std::move(name)] = {
        [operation](Object&, const DataValue& arguments) { Apply<Parameters...>(operation, arguments); },
        {FieldTypeName<std::decay_t<Parameters>>()...}};
  }
  [[nodiscard]] const NamedOperation* FindOperation(std::string_view name) const;
  /// How many arguments an operation of this type takes.
  [[nodiscard]] std::size_t ArityOf(const NamedOperation& operation) const;
  /// In the order of names.
  [[nodiscard]] std::vector<OperationDoc> Operations() const;

  /// One line on what the type is for.
  [[nodiscard]] const std::string& purpose() const { return purpose_; }
  /// The header that declares the type, from the root of the sources.
  [[nodiscard]] const std::string& header() const { return header_; }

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

  /// `header` empty: the header named as the source file `registeredIn`.
  static TypeInfo& Add(const std::type_info& type, std::string_view purpose, std::string_view header,
                       std::string_view registeredIn);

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
  struct OperationEntry {
    NamedOperation call;
    std::vector<std::string> arguments;
  };

  std::map<std::string, OperationEntry, std::less<>> operations_;
  std::string purpose_;
  std::string header_;
};

/// Makes a component or asset type known to game data under its class name, as `T::Describe`
/// describes it, with one line on what it is for. Once per type, in the source file named as its header:
///
///     const engine::Register<Lamp> registerLamp{"A lamp that a switch turns on and off."};
///
/// A type registered in a source file of another name gives its header after the purpose.
template <class T>
struct Register {
  explicit Register(std::string_view purpose, std::string_view header = {},
                    // The caller's file: clang 14 has no `std::source_location`, but both compilers
                    // have the builtin.
                    const char* registeredIn = __builtin_FILE()) {
    TypeInfo& type = TypeInfo::Add(typeid(T), purpose, header, registeredIn);
    if constexpr (std::derived_from<T, Component>) {
      type.addTo_ = [](GameObject& owner) -> Component& { return *owner.AddComponent<T>(); };
    } else {
      type.createAsset_ = []() -> Object& { return *engine::CreateAsset<T>(); };
    }
    type.matches_ = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    T::Describe(type);
  }
};

/// The first serialised field of the object's own type, when it is a `T`; null when the type is not
/// registered or its first field is of another kind.
template <class T>
[[nodiscard]] T* FirstFieldOf(Object& object) {
  const TypeInfo* type = TypeInfo::Of(object);
  return type ? type->FirstFieldAs<T>(object) : nullptr;
}

/// What the first serialised field of the object's own type refers to; nothing when that field is not
/// a reference.
[[nodiscard]] inline std::optional<Ref<Object>> FirstReferenceOf(Object& object) {
  const TypeInfo* type = TypeInfo::Of(object);
  if (!type || !type->FirstFieldIsReference()) return std::nullopt;
  return type->FirstReference(object);
}

/// Stores `value` in the first serialised field of the object's own type; false when that field is not
/// a reference that can hold it.
inline bool SetFirstReferenceOf(Object& object, Ref<Object> value) {
  const TypeInfo* type = TypeInfo::Of(object);
  return type && type->SetFirstReference(object, value);
}

}  // namespace engine
