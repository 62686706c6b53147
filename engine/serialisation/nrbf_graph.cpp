#include "engine/serialisation/nrbf_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/config.h"

namespace engine::nrbf {

class Graph::Parser {
 public:
  explicit Parser(Graph& graph) : graph_(graph), in_(graph.stream_) {}

  void ReadStream() {
    if (in_.remaining() > config::kMaxSaveBytes) Fail("the stream is too long");
    ReadHeader();
    for (RecordType type = NextRecord(); type != RecordType::End; type = NextRecord()) ReadObject(type, 0);
  }

 private:
  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> problem, Args&&... args) const {
    throw FormatError(recordStart_, fmt::format(problem, std::forward<Args>(args)...));
  }

  std::uint32_t Offset() const { return static_cast<std::uint32_t>(in_.offset()); }
  std::int32_t ReadInt() { return in_.Read<std::int32_t>(); }

  void ReadHeader() {
    if (in_.Read<RecordType>() != RecordType::Header) Fail("there is no serialisation header");
    graph_.root_ = {.kind = Value::Kind::Object, .objectId = ReadInt()};
    ReadInt();  // The id of a remote call's headers.
    if (ReadInt() != kMajorVersion || ReadInt() != kMinorVersion) Fail("the format's version is not 1.0");
  }

  /// Takes in the library records that may precede any other.
  RecordType NextRecord() {
    while (true) {
      recordStart_ = Offset();
      const auto type = in_.Read<RecordType>();
      if (type != RecordType::Library) return type;
      const std::int32_t id = ReadInt();
      if (!libraries_.insert(id).second) Fail("library {} is defined twice", id);
      SkipString();
    }
  }

  void SkipString() { static_cast<void>(in_.ReadString()); }

  void ReadLibraryId() {
    const std::int32_t id = ReadInt();
    if (!libraries_.contains(id)) Fail("library {} is not defined", id);
  }

  /// Returns its id.
  std::int32_t ReadObject(RecordType type, int depth) {
    if (depth > config::kMaxStreamNesting) Fail("objects are nested too deeply");
    if (++objectCount_ > config::kMaxStreamObjects) Fail("there are too many objects");
    Node node{.offset = recordStart_};
    switch (type) {
      case RecordType::String:
        node.id = ReadInt();
        node.content = in_.ReadString();
        break;
      case RecordType::Class:
      case RecordType::SystemClass:
      case RecordType::ClassWithId:
        node.id = ReadInt();
        node.kind = Node::Kind::Instance;
        node.type = type == RecordType::ClassWithId ? &ReadClassId() : &ReadClass(type, node.id);
        ReadMembers(node, depth);
        break;
      case RecordType::Array:
      case RecordType::PrimitiveArray:
      case RecordType::ObjectArray:
      case RecordType::StringArray:
        node.id = ReadInt();
        ReadArray(type, node, depth);
        break;
      default:
        Fail("unexpected record type {}", static_cast<int>(type));
    }
    graph_.nodes_.push_back(node);
    return node.id;
  }

  const Class& ReadClass(RecordType type, std::int32_t id) {
    Class& described = graph_.classes_.emplace_back();
    described.name = in_.ReadString();
    const std::size_t count = in_.ReadCount();
    if (count > std::min(config::kMaxClassMembers, in_.remaining()))
      Fail("a class has too many members: {}", count);
    described.members.resize(count);
    for (Member& member : described.members) member.name = in_.ReadString();
    const ByteView types = in_.ReadBytes(count);
    for (std::size_t i = 0; i < count; ++i)
      described.members[i].primitive = ReadTypeDetails(BinaryType{types[i]});
    if (type == RecordType::Class) ReadLibraryId();
    classesById_.emplace(id, &described);
    return described;
  }

  const Class& ReadClassId() {
    const std::int32_t id = ReadInt();
    const auto described = classesById_.find(id);
    if (described == classesById_.end()) Fail("no earlier class has the id {}", id);
    return *described->second;
  }

  /// Only a primitive's declared type bears on how its value is read; any other value says what it is.
  PrimitiveType ReadTypeDetails(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive:
        return ReadPrimitiveType();
      case BinaryType::PrimitiveArray:
        ReadPrimitiveType();
        break;
      case BinaryType::SystemClass:
        SkipString();
        break;
      case BinaryType::Class:
        SkipString();
        ReadLibraryId();
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        Fail("unknown member type {}", static_cast<int>(type));
    }
    return PrimitiveType::None;
  }

  PrimitiveType ReadPrimitiveType() {
    const auto type = in_.Read<PrimitiveType>();
    if (type != PrimitiveType::Char && type != PrimitiveType::Decimal && WidthOf(type) == 0) {
      Fail("unknown primitive type {}", static_cast<int>(type));
    }
    return type;
  }

  /// 0 when it has no fixed width.
  static std::size_t WidthOf(PrimitiveType type) {
    constexpr std::uint8_t kWidths[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kWidths) ? kWidths[index] : 0;
  }

  void SkipPrimitives(PrimitiveType type, std::size_t count) {
    if (type == PrimitiveType::Decimal) {
      while (count-- > 0) SkipString();
    } else if (type == PrimitiveType::Char) {
      // UTF-8, counted in UTF-16 units: a sequence of four bytes is two.
      for (std::size_t units = 0; units < count;) {
        const int length = std::max(1, std::countl_one(in_.Read<std::uint8_t>()));
        in_.ReadBytes(static_cast<std::size_t>(length - 1));
        units += length == 4 ? 2 : 1;
      }
    } else {
      in_.ReadBytes(count * WidthOf(type));
    }
  }

  Value ReadPrimitive(PrimitiveType type) {
    const Value value{.kind = Value::Kind::Primitive, .primitive = type, .offset = Offset()};
    SkipPrimitives(type, 1);
    return value;
  }

  Value ReadValue(std::size_t slotsLeft, int depth) {
    const RecordType type = NextRecord();
    Value value{.offset = recordStart_};
    switch (type) {
      case RecordType::Null:
        return value;
      case RecordType::ShortNullRun:
      case RecordType::NullRun: {
        const std::size_t run = type == RecordType::NullRun ? in_.ReadCount() : in_.Read<std::uint8_t>();
        if (run == 0 || run > slotsLeft) Fail("a run of {} nulls where {} values are left", run, slotsLeft);
        value.slots = static_cast<std::uint32_t>(run);
        return value;
      }
      case RecordType::TypedPrimitive:
        return ReadPrimitive(ReadPrimitiveType());
      default:
        value.kind = Value::Kind::Object;
        value.objectId = type == RecordType::Reference ? ReadInt() : ReadObject(type, depth + 1);
        return value;
    }
  }

  /// Gives the node its place among the values, which the objects nested in it then leave alone.
  void AllotValues(Node& node, std::size_t count) {
    // Every value takes a byte at least, but for the members that a run of nulls covers.
    const std::size_t total = graph_.values_.size() + count;
    if (total > graph_.stream_.size()) Fail("there are more values than bytes");
    node.firstValue = static_cast<std::uint32_t>(graph_.values_.size());
    node.valueCount = static_cast<std::uint32_t>(count);
    graph_.values_.resize(total);
  }

  void ReadMembers(Node& node, int depth) {
    const std::vector<Member>& members = node.type->members;
    AllotValues(node, members.size());
    for (std::size_t i = 0; i < members.size();) {
      const PrimitiveType primitive = members[i].primitive;
      const Value value =
          primitive != PrimitiveType::None ? ReadPrimitive(primitive) : ReadValue(members.size() - i, depth);
      std::fill_n(&graph_.values_[node.firstValue + i], value.slots, value);
      i += value.slots;
    }
  }

  struct ArrayShape {
    std::size_t length = 1;
    bool isFlat = true;
  };

  ArrayShape ReadArrayShape() {
    const auto kind = in_.Read<ArrayKind>();
    if (kind > ArrayKind::RectangularOffset) Fail("unknown array kind {}", static_cast<int>(kind));
    const std::size_t rank = in_.ReadCount();
    ArrayShape shape{.isFlat = kind == ArrayKind::Single && rank == 1};
    for (std::size_t dimension = 0; dimension < rank; ++dimension) {
      shape.length *= in_.ReadCount();
      if (!std::in_range<std::int32_t>(shape.length)) Fail("an array is too long");
    }
    if (kind >= ArrayKind::SingleOffset) SkipPrimitives(PrimitiveType::Int32, rank);  // The lower bounds.
    return shape;
  }

  void ReadArray(RecordType type, Node& node, int depth) {
    const ArrayShape shape = type == RecordType::Array ? ReadArrayShape() : ArrayShape{in_.ReadCount()};
    PrimitiveType primitive = PrimitiveType::None;
    if (type == RecordType::Array) primitive = ReadTypeDetails(in_.Read<BinaryType>());
    if (type == RecordType::PrimitiveArray) primitive = ReadPrimitiveType();

    node.kind = Node::Kind::OtherArray;
    if (primitive == PrimitiveType::None) {
      if (shape.isFlat) node.kind = Node::Kind::Array;
      ReadElements(node, shape.length, depth);
    } else if (primitive == PrimitiveType::Byte && shape.isFlat) {
      node.kind = Node::Kind::ByteArray;
      node.content = {reinterpret_cast<const char*>(in_.ReadBytes(shape.length).data()), shape.length};
    } else {
      SkipPrimitives(primitive, shape.length);
    }
  }

  void ReadElements(Node& node, std::size_t length, int depth) {
    // Nothing is reserved: five bytes of nulls can fill any length.
    std::vector<Value> elements;
    while (length > 0) length -= elements.emplace_back(ReadValue(length, depth)).slots;
    AllotValues(node, elements.size());
    std::copy(elements.begin(), elements.end(), graph_.values_.begin() + node.firstValue);
  }

  Graph& graph_;
  ByteReader in_;
  std::uint32_t recordStart_ = 0;
  std::size_t objectCount_ = 0;
  std::set<std::int32_t> libraries_;
  std::map<std::int32_t, const Class*> classesById_;
};

Graph::Graph(Bytes stream) : stream_(std::move(stream)) {
  Parser(*this).ReadStream();
  CheckIds();
}

void Graph::CheckIds() {
  std::stable_sort(nodes_.begin(), nodes_.end(), [](const Node& a, const Node& b) { return a.id < b.id; });
  const auto twin = std::adjacent_find(nodes_.begin(), nodes_.end(),
                                       [](const Node& a, const Node& b) { return a.id == b.id; });
  if (twin != nodes_.end()) {
    throw FormatError(std::max(twin[0].offset, twin[1].offset),
                      fmt::format("object {} is defined twice", twin->id));
  }
  static_cast<void>(NodeOf(root_));
  for (const Value& value : values_) {
    if (value.kind == Value::Kind::Object) static_cast<void>(NodeOf(value));
  }
}

const Graph::Node& Graph::NodeOf(const Value& value) const {
  // Formatters number the objects one after the other, so counting back from the last mostly finds it.
  if (!nodes_.empty()) {
    const auto fromEnd = static_cast<std::size_t>(std::int64_t{nodes_.back().id} - value.objectId);
    if (fromEnd < nodes_.size()) {
      const Node& guess = nodes_[nodes_.size() - 1 - fromEnd];
      if (guess.id == value.objectId) return guess;
    }
  }
  const auto node = std::partition_point(nodes_.begin(), nodes_.end(),
                                         [&](const Node& n) { return n.id < value.objectId; });
  if (node == nodes_.end() || node->id != value.objectId) {
    throw FormatError(value.offset, fmt::format("object {} is not defined", value.objectId));
  }
  return *node;
}

std::string Graph::Node::Description() const {
  constexpr std::size_t kLongestName = 120;
  if (kind == Kind::Instance) return fmt::format("class {:?}", type->name.substr(0, kLongestName));
  return kind == Kind::String ? "a string" : "an array";
}

}  // namespace engine::nrbf
