#pragma once

#include <any>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/serialisation/nrbf_graph.h"
#include "engine/serialisation/nrbf_record.h"

namespace engine::nrbf {

/// Builds records from a graph. The C++ types decide what is built, never the stream. Members are matched
/// by name: a field that the stream lacks keeps its default, and a member that no field has is ignored.
class RecordBuilder {
 public:
  explicit RecordBuilder(const Graph& graph);

  template <Record T>
  void Build(const Graph::Value& value, T& record) {
    const Node& node = Expect(value, Node::Kind::Instance, T::kClassName);
    const std::vector<std::int32_t>& places = PlacesOf<T>(value, *node.type);
    Enter(value, node, sizeof record);
    const std::span<const Value> members = graph_.ValuesOf(node);
    std::size_t field = 0;
    ForEachField<T>([&](std::string_view, auto member) {
      if (const std::int32_t place = places[field++]; place >= 0)
        Build(members[static_cast<std::size_t>(place)], record.*member);
    });
    --depth_;
  }

 private:
  using Value = Graph::Value;
  using Node = Graph::Node;

  template <Primitive T>
  void Build(const Value& value, T& number) const {
    if (value.primitive != kPrimitiveTypeOf<T>) FailExpecting(value, kPrimitiveTypeOf<T>);
    number = ByteReader(graph_.stream().subspan(value.offset)).Read<T>();
  }
  /// Null reads as empty.
  void Build(const Value& value, std::string& text);
  template <class T>
  void Build(const Value& value, std::optional<T>& target) {
    value.kind == Value::Kind::Null ? target.reset() : Build(value, target.emplace());
  }
  /// A list of values cannot hold a null item, so those are left out.
  template <Record T>
  void Build(const Value& value, SharedList<T>& list) {
    if (value.kind == Value::Kind::Null) return list.reset();
    const Node& node = ExpectList(value, T::kClassName);
    if (const auto* built = std::any_cast<SharedList<T>>(&lists_[&node])) {
      list = *built;
      return;
    }
    list = std::make_shared<std::vector<T>>();
    const std::span<const Value> items = ItemsOf(node);
    list->reserve(items.size());
    for (const Value& item : items) {
      if (item.kind != Value::Kind::Null) Build(item, list->emplace_back());
    }
    // Only a finished list is shared, so a cycle runs into the nesting limit instead of owning itself.
    lists_[&node] = list;
  }

  /// Where each field of `T` is among the members of an instance of that class, or -1. Asked once for
  /// each class, as a stream has many instances of few classes.
  template <Record T>
  const std::vector<std::int32_t>& PlacesOf(const Value& value, const Graph::Class& type) {
    static constexpr char kTag = 0;
    if (type.index >= placesOfClass_.size()) placesOfClass_.resize(type.index + 1);
    FieldPlaces*& first = placesOfClass_[type.index];
    for (const FieldPlaces* entry = first; entry; entry = entry->next) {
      if (entry->record == &kTag) return entry->places;
    }
    if (type.name != T::kClassName) FailExpecting(value, T::kClassName);
    FieldPlaces& found = places_.emplace_back(FieldPlaces{.record = &kTag, .next = first, .places = {}});
    first = &found;
    ForEachField<T>([&](std::string_view name, auto) {
      found.places.push_back(PlaceOf(type, name, found.places.size()));
    });
    return found.places;
  }
  std::int32_t PlaceOf(const Graph::Class& type, std::string_view name, std::size_t likelyPosition) const;

  const Node& Expect(const Value& value, Node::Kind kind, std::string_view expected) const;
  void Enter(const Value& value, const Node& instance, std::size_t size);
  const Node& ExpectList(const Value& value, std::string_view itemClass) const;
  std::span<const Value> ItemsOf(const Node& list);
  const Value* FindMember(const Node& instance, std::string_view name, std::size_t likelyPosition) const;
  void Spend(std::size_t cost, std::size_t offset);
  [[noreturn]] void FailExpecting(const Value& found, std::string_view expected) const;
  [[noreturn]] void FailExpecting(const Value& found, PrimitiveType expected) const;

  const Graph& graph_;
  /// Strings and records are copied for each reference to them, so a short stream could otherwise ask
  /// for any amount of memory and time.
  std::size_t budget_;
  int depth_ = 0;
  std::unordered_map<const Node*, std::any> lists_;
  struct FieldPlaces {
    const void* record = nullptr;
    /// Of another record type of the same class name.
    FieldPlaces* next = nullptr;
    std::vector<std::int32_t> places;
  };
  /// A deque, as the entry of a record is held while those in it are built.
  std::deque<FieldPlaces> places_;
  /// The first entry of each class, by its index.
  std::vector<FieldPlaces*> placesOfClass_;
};

/// The root object of a stream, of whatever type, or none. Its holder tests for the type it wants.
class StoredObject {
 public:
  StoredObject() = default;
  /// Takes untrusted bytes; throws a `FormatError` if they are no well-formed stream.
  explicit StoredObject(Bytes stream) : graph_(std::make_shared<const Graph>(std::move(stream))) {}

  explicit operator bool() const { return graph_ != nullptr; }

  /// A new `T`; null for none and for an object of another type. Throws a `FormatError` for an object of
  /// that class whose members do not fit it.
  template <Record T>
  [[nodiscard]] std::shared_ptr<T> As() const {
    if (!IsInstanceOf(T::kClassName)) return nullptr;
    const auto record = std::make_shared<T>();
    RecordBuilder(*graph_).Build(graph_->root(), *record);
    return record;
  }
  /// The content of a byte array, valid while this object lives.
  [[nodiscard]] std::optional<ByteView> AsBytes() const;

  /// For messages, such as `a string` or `class "Door"`.
  [[nodiscard]] std::string Description() const;

 private:
  const Graph::Node* RootOfKind(Graph::Node::Kind kind) const;
  bool IsInstanceOf(std::string_view className) const;

  std::shared_ptr<const Graph> graph_;
};

}  // namespace engine::nrbf
