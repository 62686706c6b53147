#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/shared_list.h"
#include "engine/serialisation/nrbf_format.h"

namespace engine::nrbf {

/// A type that can be stored. Its one description drives the writer, the reader and the printer:
///
///     struct Score {
///       static constexpr std::string_view kClassName = "Score";
///       static void Describe(auto& fields) { fields.Field("points", &Score::points); }
///       std::int32_t points = 0;
///     };
///
/// A field is a `bool`, an `int32_t`, a `float`, a string, a record, an `optional` string or record, or a
/// `SharedList` of records. The names are part of the stored form.
template <class T>
concept Record = requires {
  { T::kClassName } -> std::convertible_to<std::string_view>;
};

template <class T>
inline constexpr PrimitiveType kPrimitiveTypeOf = std::same_as<T, bool>           ? PrimitiveType::Bool
                                                  : std::same_as<T, std::int32_t> ? PrimitiveType::Int32
                                                  : std::same_as<T, float>        ? PrimitiveType::Single
                                                                                  : PrimitiveType::None;
template <class T>
concept Primitive = (kPrimitiveTypeOf<T> != PrimitiveType::None);

/// Calls `visit(name, memberPointer)` for each field, in order.
template <Record T, class Visitor>
void ForEachField(Visitor visit) {
  struct {
    Visitor Field;
  } fields{visit};
  T::Describe(fields);
}

}  // namespace engine::nrbf
