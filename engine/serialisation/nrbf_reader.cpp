/*
 * Checks and charges each step by which the plain nodes of a graph become typed records. The
 * `Build` templates call in here to confirm that a value has the kind they want, to find members
 * by name and to pay for what they are about to copy. The budget and the depth belong to one
 * builder, so they cover one root and everything reached from it. A mismatch ends in a
 * `FormatError` that carries the offset of the value or list concerned. The `StoredObject` methods
 * look only at the root.
 */
#include "engine/serialisation/nrbf_reader.h"

#include <fmt/core.h>

#include "engine/config.h"

namespace engine::nrbf {
namespace {

// Matches the prefix, the item class and a comma in turn. The comma ends the item's name, so a
// list of `DoorFrame` does not pass for a list of `Door`; what follows it is not compared.
bool IsListOf(std::string_view itemClass, std::string_view className) {
  for (const std::string_view part : {kListClassPrefix, itemClass, std::string_view(",")}) {
    if (!className.starts_with(part)) return false;
    className.remove_prefix(part.size());
  }
  return true;
}

std::string_view DescriptionOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Bool:
      return "a flag";
    case PrimitiveType::Int32:
      return "an integer";
    case PrimitiveType::Single:
      return "a float";
    default:
      return "another primitive";
  }
}

}  // namespace

RecordBuilder::RecordBuilder(const Graph& graph)
    : graph_(graph), budget_(graph.stream().size() * config::kMaxStreamExpansion) {}

void RecordBuilder::Build(const Value& value, std::string& text) {
  if (value.kind == Value::Kind::Null) return text.clear();
  const std::string_view content = graph_.ContentOf(Expect(value, Node::Kind::String, "a string"));
  // Charged before the copy and once for each reference, so a string of 100 characters that is
  // referred to 50 times costs 5000.
  Spend(content.size(), value.offset);
  text = content;
}

const Graph::Node& RecordBuilder::Expect(const Value& value, Node::Kind kind,
                                         std::string_view expected) const {
  if (value.kind == Value::Kind::Object) {
    if (const Node& node = graph_.NodeOf(value); node.kind == kind) return node;
  }
  FailExpecting(value, expected);
}

// Pairs with the `--depth_` at the end of `Build`, which a throw skips, so a builder is not to be
// used again after a failure. The depth limit is also what ends a cycle of records.
void RecordBuilder::Enter(const Value& value, const Node& instance, std::size_t size) {
  if (++depth_ > config::kMaxStreamNesting) throw FormatError(value.offset, "records are nested too deeply");
  Spend(size + instance.valueCount, value.offset);
}

// The position is only a hint. If the class lists its members in the order of the fields, each is
// found with one comparison; otherwise all are searched. -1 means that there is none.
std::int32_t RecordBuilder::PlaceOf(const Graph::Class& type, std::string_view name,
                                    std::size_t likelyPosition) const {
  const std::vector<Graph::Member>& members = type.members;
  if (likelyPosition < members.size() && members[likelyPosition].name == name)
    return static_cast<std::int32_t>(likelyPosition);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == name) return static_cast<std::int32_t>(i);
  }
  return -1;
}

const Graph::Node& RecordBuilder::ExpectList(const Value& value, std::string_view itemClass) const {
  const Node& node = Expect(value, Node::Kind::Instance, "a list");
  if (!IsListOf(itemClass, node.type->name)) FailExpecting(value, fmt::format("a list of {}", itemClass));
  return node;
}

// Returns the elements that cover the list's size, as the array may be longer than the list. For a
// size of 5 and elements filling 1, 3, 1 and 4 slots, the sums are 1, 4 and 5, so three elements
// are returned. A run of nulls may reach past the size, which does no harm because `Build` leaves
// nulls out.
std::span<const Graph::Value> RecordBuilder::ItemsOf(const Node& list) {
  const Value* items = FindMember(list, kListItems, 0);
  const Value* size = FindMember(list, kListSize, 1);
  if (!items || !size) throw FormatError(list.offset, "a list lacks its items or its size");
  std::int32_t wanted = 0;
  Build(*size, wanted);

  const std::span<const Value> elements =
      graph_.ValuesOf(Expect(*items, Node::Kind::Array, "an array of objects"));
  std::size_t used = 0;
  std::int64_t slots = 0;
  while (slots < wanted && used < elements.size()) slots += elements[used++].slots;
  if (wanted < 0 || slots < wanted) {
    throw FormatError(size->offset, fmt::format("a list's size of {} does not fit its array", wanted));
  }
  Spend(used, list.offset);
  return elements.first(used);
}

const Graph::Value* RecordBuilder::FindMember(const Node& instance, std::string_view name,
                                              std::size_t likelyPosition) const {
  const std::int32_t place = PlaceOf(*instance.type, name, likelyPosition);
  return place >= 0 ? &graph_.ValuesOf(instance)[static_cast<std::size_t>(place)] : nullptr;
}

// Compares before it subtracts, as the unsigned budget would otherwise wrap round to a huge one. A
// cost equal to the rest still passes and leaves 0.
void RecordBuilder::Spend(std::size_t cost, std::size_t offset) {
  if (cost > budget_) throw FormatError(offset, "shared objects expand to too much data");
  budget_ -= cost;
}

void RecordBuilder::FailExpecting(const Value& found, std::string_view expected) const {
  std::string description = "null";
  if (found.kind == Value::Kind::Primitive) description = DescriptionOf(found.primitive);
  if (found.kind == Value::Kind::Object) description = graph_.NodeOf(found).Description();
  throw FormatError(found.offset, fmt::format("expected {}, found {}", expected, description));
}

void RecordBuilder::FailExpecting(const Value& found, PrimitiveType expected) const {
  FailExpecting(found, DescriptionOf(expected));
}

// An empty byte array gives an empty view; no object, or one of another kind, gives `nullopt`.
std::optional<ByteView> StoredObject::AsBytes() const {
  const Graph::Node* array = RootOfKind(Graph::Node::Kind::ByteArray);
  if (!array) return std::nullopt;
  return graph_->stream().subspan(array->firstValue, array->valueCount);
}

std::string StoredObject::Description() const {
  return graph_ ? graph_->NodeOf(graph_->root()).Description() : "null";
}

const Graph::Node* StoredObject::RootOfKind(Graph::Node::Kind kind) const {
  if (!graph_) return nullptr;
  const Graph::Node& root = graph_->NodeOf(graph_->root());
  return root.kind == kind ? &root : nullptr;
}

// Only the name is compared. Members that do not fit show up later, as a `FormatError` from the
// builder.
bool StoredObject::IsInstanceOf(std::string_view className) const {
  const Graph::Node* instance = RootOfKind(Graph::Node::Kind::Instance);
  return instance && instance->type->name == className;
}

}  // namespace engine::nrbf
