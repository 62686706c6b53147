#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/objects/object.h"

namespace engine {

/// Bad game data. The message says where the fault is, then what it is.
struct DataError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Text from game data or a script as a message repeats it: in quotes, escaped as `EscapedText` escapes
/// stored text, and shortened, with its length, when it is long.
[[nodiscard]] std::string Quoted(std::string_view text);

/// A JSON value that knows where in the game data it stands, so every complaint can say so.
/// Asking for a kind that the value is not throws a `DataError`.
class DataValue {
 public:
  /// Finds the object that a reference such as `{"prefab": "name"}` names, or returns null.
  using Resolver = std::function<Object*(std::string_view kind, const std::string& key)>;

  [[nodiscard]] static DataValue Parse(std::string_view text, std::string where);

  enum class Kind { Null, Flag, Integer, Number, String, List, Object };

  [[nodiscard]] bool IsNull() const;
  [[nodiscard]] bool IsString() const;
  [[nodiscard]] Kind kind() const;
  [[nodiscard]] bool AsBool() const;
  [[nodiscard]] std::int32_t AsInt() const;
  [[nodiscard]] std::int64_t AsLong() const;
  /// Always finite.
  [[nodiscard]] float AsFloat() const;
  [[nodiscard]] const std::string& AsString() const;
  /// A string or an integer, as text.
  [[nodiscard]] std::string AsId() const;
  /// The position of this string among `names`.
  [[nodiscard]] std::size_t AsOneOf(std::span<const std::string_view> names) const;
  /// The object that this reference names; null for the value null.
  [[nodiscard]] Object* AsObject() const;

  [[nodiscard]] std::vector<DataValue> Elements() const;
  [[nodiscard]] std::vector<std::pair<std::string, DataValue>> Members() const;
  [[nodiscard]] std::optional<DataValue> Find(std::string_view member) const;
  [[nodiscard]] DataValue Get(std::string_view member) const;
  /// The elements of a list member that may be left out.
  [[nodiscard]] std::vector<DataValue> ElementsOf(std::string_view member) const;
  void AllowOnly(std::initializer_list<std::string_view> members) const;

  [[noreturn]] void Fail(std::string_view problem) const;

  [[nodiscard]] const std::string& where() const { return where_; }
  /// The same value, described as standing somewhere else.
  [[nodiscard]] DataValue At(std::string where) const;
  /// The same value with its references looked up by `resolver`, which must outlive it.
  [[nodiscard]] DataValue ResolvedBy(const Resolver& resolver) const;

 private:
  DataValue() = default;

  DataValue Child(const nlohmann::json& value, std::string where) const;
  DataValue Member(const nlohmann::json& value, std::string_view name) const;
  void Expect(bool satisfied, std::string_view kind) const;

  /// Shares ownership of the whole document.
  std::shared_ptr<const nlohmann::json> json_;
  std::string where_;
  const Resolver* resolver_ = nullptr;
};

}  // namespace engine
