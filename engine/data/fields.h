#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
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

/// Reads a member that may be left out, in which case `target` keeps its value.
template <class T>
void ReadMember(const DataValue& object, std::string_view member, T& target) {
  if (const std::optional<DataValue> value = object.Find(member)) target = Read<T>(*value);
}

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
  template <std::derived_from<Base> Class, class T>
  void Field(std::string name, T Class::*member) {
    fields_.push_back({std::move(name),
                       [member](Base& target, const DataValue& value) {
                         static_cast<Class&>(target).*member = engine::Read<T>(value);
                       },
                       [member](const Base& from, Base& to, const CloneMap& copies) {
                         static_cast<Class&>(to).*member =
                             CloneField(static_cast<const Class&>(from).*member, copies);
                       }});
  }

  /// Sets the fields that `values` names; the others keep their defaults.
  void Read(Base& target, const DataValue& values) const {
    for (const auto& [name, value] : values.Members()) {
      const auto field = std::ranges::find(fields_, name, &Entry::name);
      if (field == fields_.end()) value.Fail("there is no such field");
      field->read(target, value);
    }
  }

  void Copy(const Base& from, Base& to, const CloneMap& copies) const {
    for (const Entry& field : fields_) field.copy(from, to, copies);
  }

 private:
  struct Entry {
    std::string name;
    std::function<void(Base&, const DataValue&)> read;
    std::function<void(const Base&, Base&, const CloneMap&)> copy;
  };

  std::vector<Entry> fields_;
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

/// By number. Any number is taken, so code that switches on the value handles the unnamed ones.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
  static_assert(std::is_same_v<std::underlying_type_t<T>, std::int32_t>);
  static T Read(const DataValue& value) { return static_cast<T>(value.AsInt()); }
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

/// A list of exactly `N` elements.
template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static std::array<T, N> Read(const DataValue& value) {
    const std::vector<DataValue> elements = value.Elements();
    if (elements.size() != N) value.Fail("expected a list of " + std::to_string(N) + " elements");
    std::array<T, N> list{};
    std::ranges::transform(elements, list.begin(), engine::Read<T>);
    return list;
  }
  static std::array<T, N> Clone(std::array<T, N> list, const CloneMap& copies) {
    for (T& element : list) element = CloneField(element, copies);
    return list;
  }
};

/// Null is the absent value. A copied object gets a value of its own.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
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

 private:
  static const Fields<T>& Description() {
    static const Fields<T> description = [] {
      Fields<T> fields;
      T::Describe(fields);
      return fields;
    }();
    return description;
  }
};

}  // namespace engine
