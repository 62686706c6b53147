#pragma once

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "engine/serialisation/bytes.h"
#include "engine/serialisation/nrbf_format.h"

namespace engine::nrbf {

/// The objects of a stream as plain data, whatever their classes. It takes time and memory in proportion
/// to the stream: nothing shared is copied, no run of nulls in an array is spelt out, and a stream that
/// would need more than `config::kMaxGraphExpansion` bytes of memory for each of its own is refused before
/// that memory is taken.
class Graph {
 public:
  /// What a member or an array element holds.
  struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    /// Where it stands in the stream; for a primitive, its bytes.
    std::uint32_t offset = 0;
    /// The array slots it fills: more than one for a run of nulls.
    std::uint32_t slots = 1;
    std::int32_t objectId = 0;
  };
  struct Member {
    std::string_view name;
    PrimitiveType primitive = PrimitiveType::None;
  };
  struct Class {
    std::string_view name;
    std::vector<Member> members;
    /// Its place among the classes of the stream, from 0.
    std::size_t index = 0;
  };
  struct Node {
    /// `Array` has one dimension and holds objects; `OtherArray` is any array that no record has.
    enum class Kind : std::uint8_t { String, Instance, Array, ByteArray, OtherArray };

    /// For messages, such as `a string` or `class "Door"`.
    [[nodiscard]] std::string Description() const;

    std::int32_t id = 0;
    std::uint32_t offset = 0;
    Kind kind = Kind::String;
    /// Of an instance.
    const Class* type = nullptr;
    /// Of an instance or an array of objects; of a string or a byte array, where its content lies in the
    /// stream and its length (see `ContentOf`).
    std::uint32_t firstValue = 0;
    std::uint32_t valueCount = 0;
  };

  /// Throws a `FormatError` unless the stream is well formed and every reference in it leads somewhere.
  explicit Graph(Bytes stream);
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  [[nodiscard]] ByteView stream() const { return stream_; }
  [[nodiscard]] const Value& root() const { return root_; }
  /// For a value of the kind `Object`.
  [[nodiscard]] const Node& NodeOf(const Value& value) const;
  /// An instance's members, in the order of its class's, or an array's elements.
  [[nodiscard]] std::span<const Value> ValuesOf(const Node& node) const {
    return std::span(values_).subspan(node.firstValue, node.valueCount);
  }
  /// Of a string or a byte array.
  [[nodiscard]] std::string_view ContentOf(const Node& node) const {
    return {reinterpret_cast<const char*>(stream_.data()) + node.firstValue, node.valueCount};
  }

 private:
  class Parser;

  void CheckIds() const;

  static constexpr std::uint32_t kNoPlace = std::numeric_limits<std::uint32_t>::max();

  /// Names and contents are views of this.
  const Bytes stream_;
  Value root_;
  std::deque<Class> classes_;
  /// In the order of the stream, with the place of each id from the first on; or else, for ids far
  /// apart, sorted by id. A hash table could be made slow by the choice of ids.
  std::vector<Node> nodes_;
  std::int64_t firstId_ = 0;
  std::vector<std::uint32_t> placeOfId_;
  std::vector<Value> values_;
};

}  // namespace engine::nrbf
