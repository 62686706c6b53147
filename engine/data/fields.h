#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/data/data_value.h"
#include "engine/data/shared_list.h"
#include "engine/maths/maths.h"
#include "engine/objects/game_object.h"
#include "engine/objects/layers.h"

namespace engine {

/// Leads from each part of an instantiated original to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// The C++ name of a type, for messages.
[[nodiscard]] std::string TypeName(const std::type_info& type);

/// How a field of type `T` is read from game data. A specialisation has
/// `static T Read(const DataValue&)` and, unless plain copying will do for `Instantiate`,
/// `static T Clone(const T&, const CloneMap&)`.
template <class T>
struct FieldCodec;

template <class T>
[[nodiscard]] T Read(const DataValue& value) {
  return FieldCodec<T>::Read(value);
}

/// Reads into a field that holds its default. A codec with `static void ReadInto(const DataValue&, T&)`
/// keeps what the data leaves out.
template <class T>
void ReadInto(const DataValue& value, T& target) {
  if constexpr (requires { FieldCodec<T>::ReadInto(value, target); }) {
    FieldCodec<T>::ReadInto(value, target);
  } else {
    target = Read<T>(value);
  }
}

/// An enumeration whose values from 0 have names, which it declares beside itself, to be found by
/// argument-dependent lookup. Game data may then give a value by name:
///
///     enum class Mode : std::int32_t { Off, On };
///     constexpr std::array<std::string_view, 2> EnumNames(Mode) { return {"Off", "On"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  {EnumNames(value)};
};

/// What `adventure types` says of a field: its type, its default as game data writes it, and the
/// fields of the records it holds.
struct FieldDoc {
  std::string name;
  std::string type;
  std::string defaultValue;
  std::vector<FieldDoc> fields;
};

/// Reads a member that may be left out, in which case `target` keeps its value.
template <class T>
void ReadMember(const DataValue& object, std::string_view member, T& target) {
  if (const std::optional<DataValue> value = object.Find(member)) target = Read<T>(*value);
}

template <class T>
[[nodiscard]] std::string FieldTypeName();
template <class T>
[[nodiscard]] std::string ShowField(const T& value);
template <class T>
[[nodiscard]] std::vector<FieldDoc> RecordDocs();

template <class T>
[[nodiscard]] T CloneField(const T& value, const CloneMap& copies) {
  if constexpr (requires { FieldCodec<T>::Clone(value, copies); }) {
    return FieldCodec<T>::Clone(value, copies);
  } else {
    return value;
  }
}

/// The serialised fields of a type derived from `Base`, in declaration order.
template <class Base>
class Fields {
 public:
  /// What a field's value must be beyond its type, checked before it is read; fails with `DataValue::Fail`.
  using ValueCheck = void (*)(const DataValue&);

  template <std::derived_from<Base> Class, class T>
  void Field(std::string name, T Class::*member, ValueCheck check = nullptr) {
    fields_.push_back(
        {std::move(name), check,
         [member](Base& target, const DataValue& value) {
           engine::ReadInto(value, static_cast<Class&>(target).*member);
         },
         [member](const Base& from, Base& to, const CloneMap& copies) {
           static_cast<Class&>(to).*member = CloneField(static_cast<const Class&>(from).*member, copies);
         },
         [member](const Base& defaults) {
           return FieldDoc{{},
                           FieldTypeName<T>(),
                           ShowField(static_cast<const Class&>(defaults).*member),
                           RecordDocs<T>()};
         },
         &typeid(T), [member](Base& target) -> void* { return &(static_cast<Class&>(target).*member); },
         ReferenceAccess<Class, T>(member)});
  }

  /// The first field in declaration order, when it is a `T`; otherwise null. Scene components that work
  /// on "a component whose first serialised field is a flag" reach the flag this way.
  template <class T>
  [[nodiscard]] T* FirstFieldAs(Base& target) const {
    if (fields_.empty() || *fields_.front().valueType != typeid(T)) return nullptr;
    return static_cast<T*>(fields_.front().address(target));
  }

  /// Whether the first field in declaration order is a reference to an object.
  [[nodiscard]] bool FirstFieldIsReference() const {
    return !fields_.empty() && fields_.front().reference.read != nullptr;
  }
  /// The object that the first field refers to; none when it is not a reference.
  [[nodiscard]] Ref<Object> FirstReference(Base& target) const {
    return FirstFieldIsReference() ? fields_.front().reference.read(target) : Ref<Object>();
  }
  /// Stores `object` in the first field if it is a reference that can hold it; false otherwise.
  bool SetFirstReference(Base& target, Ref<Object> object) const {
    return FirstFieldIsReference() && fields_.front().reference.write(target, object);
  }

  /// The fields in declaration order, with their values in `defaults`.
  [[nodiscard]] std::vector<FieldDoc> Docs(const Base& defaults) const {
    std::vector<FieldDoc> docs;
    for (const Entry& field : fields_) {
      docs.push_back(field.doc(defaults));
      docs.back().name = field.name;
    }
    return docs;
  }

  /// What the fields must be together, checked once they are read, given the values read; fails with
  /// `DataValue::Fail` at the place of the fault.
  template <std::derived_from<Base> Class>
  void Check(void (*check)(const Class&, const DataValue& values)) {
    check_ = [check](const Base& target, const DataValue& values) {
      check(static_cast<const Class&>(target), values);
    };
  }

  /// Sets the fields that `values` names; the others keep their defaults.
  void Read(Base& target, const DataValue& values) const {
    for (const auto& [name, value] : values.Members()) {
      const auto field = std::ranges::find(fields_, name, &Entry::name);
      if (field == fields_.end()) value.Fail("there is no such field");
      if (field->check) field->check(value);
      field->read(target, value);
    }
    if (check_) check_(target, values);
  }

  void Copy(const Base& from, Base& to, const CloneMap& copies) const {
    for (const Entry& field : fields_) field.copy(from, to, copies);
  }

 private:
  struct Reference {
    std::function<Ref<Object>(Base&)> read;
    /// False when the object is not of the field's type.
    std::function<bool(Base&, Ref<Object>)> write;
  };

  struct Entry {
    std::string name;
    ValueCheck check;
    std::function<void(Base&, const DataValue&)> read;
    std::function<void(const Base&, Base&, const CloneMap&)> copy;
    std::function<FieldDoc(const Base&)> doc;
    const std::type_info* valueType;
    std::function<void*(Base&)> address;
    Reference reference;
  };

  template <class Class, class T>
  static Reference ReferenceAccess(T Class::*member) {
    if constexpr (requires { typename FieldCodec<T>::Referenced; }) {
      using Referenced = typename FieldCodec<T>::Referenced;
      return {[member](Base& target) { return Ref<Object>(static_cast<Class&>(target).*member); },
              [member](Base& target, Ref<Object> object) {
                const Ref<Referenced> match = object.template As<Referenced>();
                if (object && !match) return false;
                static_cast<Class&>(target).*member = match;
                return true;
              }};
    } else {
      return {};
    }
  }

  std::vector<Entry> fields_;
  std::function<void(const Base&, const DataValue&)> check_;
};

template <>
struct FieldCodec<bool> {
  static bool Read(const DataValue& value) { return value.AsBool(); }
};

template <>
struct FieldCodec<std::int32_t> {
  static std::int32_t Read(const DataValue& value) { return value.AsInt(); }
};

template <>
struct FieldCodec<float> {
  static float Read(const DataValue& value) { return value.AsFloat(); }
};

template <>
struct FieldCodec<std::string> {
  static std::string Read(const DataValue& value) { return value.AsString(); }
};

/// By number, or by name if it has `EnumNames`. Any number is taken, so code that switches on the value
/// handles the unnamed ones.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
  static_assert(std::is_same_v<std::underlying_type_t<T>, std::int32_t>);
  static T Read(const DataValue& value) {
    if constexpr (NamedEnum<T>) {
      if (value.IsString()) {
        const auto names = EnumNames(T{});
        return static_cast<T>(value.AsOneOf(std::span<const std::string_view>(names.data(), names.size())));
      }
    }
    return static_cast<T>(value.AsInt());
  }
};

/// `[x, y]`
template <>
struct FieldCodec<Vector2> {
  static Vector2 Read(const DataValue& value);
};

/// `[x, y, z]`
template <>
struct FieldCodec<Vector3> {
  static Vector3 Read(const DataValue& value);
};

/// Euler angles in degrees, `[x, y, z]`.
template <>
struct FieldCodec<Quaternion> {
  static Quaternion Read(const DataValue& value);
};

/// `[r, g, b, a]`
template <>
struct FieldCodec<Color> {
  static Color Read(const DataValue& value);
};

/// A list of layer names.
template <>
struct FieldCodec<LayerMask> {
  static LayerMask Read(const DataValue& value);
};
[[nodiscard]] int ReadLayer(const DataValue& name);

/// A reference to a game object also serves for the first component of the wanted type on it.
template <class T>
struct FieldCodec<Ref<T>> {
  using Referenced = T;
  static Ref<T> Read(const DataValue& value) {
    const Ref<Object> object = value.AsObject();
    Ref<T> match = object.As<T>();
    if constexpr (std::derived_from<T, Component>) {
      if (const auto gameObject = object.As<GameObject>()) match = gameObject->GetComponent<T>();
    }
    if (object && !match) value.Fail(object->ToString() + " is not and has no " + TypeName(typeid(T)));
    return match;
  }
  static Ref<T> Clone(const Ref<T>& original, const CloneMap& copies) {
    const auto copy = copies.find(original.Get());
    return copy != copies.end() ? Ref<T>(static_cast<T*>(copy->second)) : original;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  using Element = T;
  static inline const std::string kListName = "list of ";
  static std::vector<T> Read(const DataValue& value) {
    std::vector<T> list;
    for (const DataValue& element : value.Elements()) list.push_back(engine::Read<T>(element));
    return list;
  }
  static std::vector<T> Clone(const std::vector<T>& original, const CloneMap& copies) {
    std::vector<T> list;
    for (const T& element : original) list.push_back(CloneField(element, copies));
    return list;
  }
};

/// A list of up to `N` elements. Those left out keep the field's defaults.
template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  using Element = T;
  static inline const std::string kListName = fmt::format("list of up to {} ", N);
  static void ReadInto(const DataValue& value, std::array<T, N>& list) {
    const std::vector<DataValue> elements = value.Elements();
    if (elements.size() > N) value.Fail("expected a list of at most " + std::to_string(N) + " elements");
    std::ranges::transform(elements, list.begin(), engine::Read<T>);
  }
  static std::array<T, N> Read(const DataValue& value) {
    std::array<T, N> list{};
    ReadInto(value, list);
    return list;
  }
  /// For values that are lists only in form, such as vectors.
  static std::array<T, N> ReadExactly(const DataValue& value) {
    if (value.Elements().size() != N) value.Fail("expected a list of " + std::to_string(N) + " elements");
    return Read(value);
  }
  static std::array<T, N> Clone(std::array<T, N> list, const CloneMap& copies) {
    for (T& element : list) element = CloneField(element, copies);
    return list;
  }
};

/// Null is the absent value. A copied object gets a value of its own.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  using Pointee = T;
  static std::shared_ptr<T> Read(const DataValue& value) {
    return value.IsNull() ? nullptr : std::make_shared<T>(engine::Read<T>(value));
  }
  static std::shared_ptr<T> Clone(const std::shared_ptr<T>& original, const CloneMap& copies) {
    return original ? std::make_shared<T>(CloneField(*original, copies)) : nullptr;
  }
};

/// A plain record that lists its fields in `static void Describe(Fields<T>&)`.
template <class T>
requires requires(Fields<T>& fields) {
  T::Describe(fields);
}
struct FieldCodec<T> {
  static T Read(const DataValue& value) {
    T record;
    Description().Read(record, value);
    return record;
  }
  static T Clone(const T& original, const CloneMap& copies) {
    T record;
    Description().Copy(original, record, copies);
    return record;
  }

  static const Fields<T>& Description() {
    static const Fields<T> description = [] {
      Fields<T> fields;
      T::Describe(fields);
      return fields;
    }();
    return description;
  }
};

/// The text of a float as game data may write it.
[[nodiscard]] std::string ShowNumber(float value);
[[nodiscard]] std::string ShowList(const std::vector<std::string>& elements);
[[nodiscard]] std::string ShowLayerMask(LayerMask mask);

template <class T>
std::string FieldTypeName() {
  if constexpr (std::is_same_v<T, bool>) {
    return "bool";
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return "integer";
  } else if constexpr (std::is_same_v<T, float>) {
    return "float";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (NamedEnum<T>) {
    return fmt::format("enumeration: {}", fmt::join(EnumNames(T{}), ", "));
  } else if constexpr (std::is_enum_v<T>) {
    return "enumeration (a number)";
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return "vector [x, y]";
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return "vector [x, y, z]";
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    return "rotation [x, y, z]";
  } else if constexpr (std::is_same_v<T, Color>) {
    return "colour [r, g, b, a]";
  } else if constexpr (std::is_same_v<T, LayerMask>) {
    return "layer mask";
  } else if constexpr (requires { typename FieldCodec<T>::Referenced; }) {
    return fmt::format("reference to {}", TypeName(typeid(typename FieldCodec<T>::Referenced)));
  } else if constexpr (requires { typename FieldCodec<T>::Element; }) {
    return fmt::format("{}{}", FieldCodec<T>::kListName, FieldTypeName<typename FieldCodec<T>::Element>());
  } else if constexpr (requires { typename FieldCodec<T>::Pointee; }) {
    return fmt::format("{} or null", FieldTypeName<typename FieldCodec<T>::Pointee>());
  } else if constexpr (requires { FieldCodec<T>::kTypeName; }) {
    return std::string(FieldCodec<T>::kTypeName);
  } else {
    return fmt::format("record {}", TypeName(typeid(T)));
  }
}

template <class T>
std::string ShowField(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return ShowNumber(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return fmt::format("\"{}\"", value);
  } else if constexpr (NamedEnum<T>) {
    const auto names = EnumNames(T{});
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? fmt::format("\"{}\"", names[index])
                                : std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::int32_t>(value));
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return ShowList({ShowNumber(value.x), ShowNumber(value.y)});
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return ShowList({ShowNumber(value.x), ShowNumber(value.y), ShowNumber(value.z)});
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    const Vector3 degrees = glm::degrees(glm::eulerAngles(value));
    return ShowList({ShowNumber(degrees.x), ShowNumber(degrees.y), ShowNumber(degrees.z)});
  } else if constexpr (std::is_same_v<T, Color>) {
    return ShowList({ShowNumber(value.r), ShowNumber(value.g), ShowNumber(value.b), ShowNumber(value.a)});
  } else if constexpr (std::is_same_v<T, LayerMask>) {
    return ShowLayerMask(value);
  } else if constexpr (requires { typename FieldCodec<T>::Referenced; }) {
    return value ? "set" : "null";
  } else if constexpr (requires { typename FieldCodec<T>::Element; }) {
    std::vector<std::string> elements;
    for (const auto& element : value) elements.push_back(ShowField(element));
    return ShowList(elements);
  } else if constexpr (requires { typename FieldCodec<T>::Pointee; }) {
    return value ? ShowField(*value) : "null";
  } else {
    return "{}";
  }
}

template <class T>
std::vector<FieldDoc> RecordDocs() {
  if constexpr (requires { typename FieldCodec<T>::Element; }) {
    return RecordDocs<typename FieldCodec<T>::Element>();
  } else if constexpr (requires { typename FieldCodec<T>::Pointee; }) {
    return RecordDocs<typename FieldCodec<T>::Pointee>();
  } else if constexpr (requires { FieldCodec<T>::Description(); }) {
    return FieldCodec<T>::Description().Docs(T{});
  } else {
    return {};
  }
}

}  // namespace engine
