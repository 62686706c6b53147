/*
 * Parses a stream of object records into flat tables of nodes, values and classes, then checks
 * that the ids in them lead somewhere. Control recurses: `ReadObject` reads members or elements,
 * whose `ReadValue` calls it again for an object that stands in place. A node is stored once its
 * content is read, so nested objects come before their holder. As a reference may precede its
 * object, `IndexNodes` runs after the last record and `CheckIds` after that; `NodeOf` relies on
 * the index. Vectors, classes and libraries are paid for from one memory budget.
 */
#include "engine/serialisation/nrbf_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "engine/config.h"

namespace engine::nrbf {

class Graph::Parser {
 public:
  // The budget grows with the stream's length, so that a count claimed by a few bytes cannot make
  // the parser take memory out of all proportion. `stream_` must be filled before this runs.
  explicit Parser(Graph& graph)
      : graph_(graph),
        in_(graph.stream_),
        memoryLeft_(graph.stream_.size() * config::kMaxGraphExpansion + config::kGraphMemoryAllowance) {}

  void ReadStream() {
    // `Offset` and `SetContent` narrow positions to 32 bits, which holds only while this limit is
    // below 4 GiB.
    if (in_.remaining() > config::kMaxSaveBytes) Fail("the stream is too long");
    ReadHeader();
    // Room for what a save mostly holds, which spares growing from nothing.
    constexpr std::size_t kLargeSave = 1 << 20;
    constexpr std::size_t kBytesPerNode = 16;
    constexpr std::size_t kBytesPerValue = 6;
    // An estimate only, as the vectors still grow on demand. From 1 MiB up it stays the same: room
    // for 65536 nodes and 174762 values.
    const std::size_t expected = std::min(in_.remaining(), kLargeSave);
    MakeRoom(graph_.nodes_, expected / kBytesPerNode);
    MakeRoom(graph_.values_, expected / kBytesPerValue);
    // Only outermost objects pass through this loop; nested ones are used up by the call that
    // reads their holder.
    for (RecordType type = NextRecord(); type != RecordType::End; type = NextRecord()) ReadObject(type, 0);
    IndexNodes();
  }

 private:
  /// Takes memory from what the stream may use, or fails before it is allocated.
  void Spend(std::size_t bytes) {
    if (bytes > memoryLeft_) Fail("the stream needs more memory than its length allows");
    memoryLeft_ -= bytes;
  }

  /// Makes room in the vector for that many, reckoning the old buffer and the new one while both are held.
  template <class T>
  void MakeRoom(std::vector<T>& vector, std::size_t size) {
    const std::size_t old = vector.capacity();
    if (size <= old) return;
    // Doubling keeps the copying rare when callers ask for one more each time: a full buffer of
    // 100 becomes 200, not 101.
    std::size_t capacity = std::max(size, old * 2);
    // Near the end of what the stream may use, only what is needed.
    if (capacity * sizeof(T) > memoryLeft_) capacity = size;
    // Dividing the budget, rather than multiplying the capacity, keeps a huge size from wrapping
    // round and passing.
    if (capacity > memoryLeft_ / sizeof(T)) Fail("the stream needs more memory than its length allows");
    memoryLeft_ -= capacity * sizeof(T);
    vector.reserve(capacity);
    // The old buffer is given back only now, because `reserve` holds both while it moves the
    // elements.
    memoryLeft_ += old * sizeof(T);
  }

  /// Formatters number the objects one after the other (with the libraries among them), if not quite in
  /// the order they write them: then each id has a place in a table. Any other numbering is sorted.
  void IndexNodes() {
    std::vector<Node>& nodes = graph_.nodes_;
    if (nodes.empty()) return;
    const auto byId = [](const Node& a, const Node& b) { return a.id < b.id; };
    const auto [low, high] = std::minmax_element(nodes.begin(), nodes.end(), byId);
    // Reckoned in 64 bits, since ids at both ends of the int32 range would overflow their own
    // type.
    const auto range = static_cast<std::size_t>(std::int64_t{high->id} - low->id + 1);
    const auto failTwins = [](const Node& a, const Node& b) {
      throw FormatError(std::max(a.offset, b.offset), fmt::format("object {} is defined twice", a.id));
    };
    // Ids 1, 2 and 5 span 5 places for 3 nodes, within the limit of 6, and get a table with two
    // gaps. Ids 1, 100 and 200 would need 200 places and are sorted instead; `placeOfId_` then
    // stays empty, which is how `NodeOf` tells the two cases apart.
    if (range <= 2 * nodes.size()) {
      graph_.firstId_ = low->id;
      MakeRoom(graph_.placeOfId_, range);
      graph_.placeOfId_.assign(range, kNoPlace);
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::uint32_t& place = graph_.placeOfId_[static_cast<std::size_t>(nodes[i].id - graph_.firstId_)];
        if (place != kNoPlace) failTwins(nodes[place], nodes[i]);
        place = static_cast<std::uint32_t>(i);
      }
      return;
    }
    // Twins are refused whatever their order, so no stable sort (and no buffer for one) is needed.
    std::sort(nodes.begin(), nodes.end(), byId);
    const auto twin = std::adjacent_find(nodes.begin(), nodes.end(),
                                         [](const Node& a, const Node& b) { return a.id == b.id; });
    if (twin != nodes.end()) failTwins(twin[0], twin[1]);
  }

  // Text and byte arrays are not copied: the node keeps where they lie in `stream_`, so the
  // content must be a view of that buffer. For such a node `firstValue` is a byte offset, not a
  // place in `values_`.
  void SetContent(Node& node, std::string_view content) const {
    node.firstValue = static_cast<std::uint32_t>(reinterpret_cast<const std::uint8_t*>(content.data()) -
                                                 graph_.stream_.data());
    node.valueCount = static_cast<std::uint32_t>(content.size());
  }

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> problem, Args&&... args) const {
    // The offset is that of the record last begun, not of the very byte at fault.
    throw FormatError(recordStart_, fmt::format(problem, std::forward<Args>(args)...));
  }

  std::uint32_t Offset() const { return static_cast<std::uint32_t>(in_.offset()); }
  std::int32_t ReadInt() { return in_.Read<std::int32_t>(); }

  void ReadHeader() {
    if (in_.Read<RecordType>() != RecordType::Header) Fail("there is no serialisation header");
    // Just an id so far: the object itself comes later, and `CheckIds` makes sure that it did.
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
      // Set and map entries do not pass through `MakeRoom`, so they are charged by hand, before
      // the insertion.
      Spend(kTreeEntryCost);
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
    // Nesting uses the call stack, through `ReadMembers` or `ReadArray` and `ReadValue` back to
    // here, so this limit is what bounds it.
    if (depth > config::kMaxStreamNesting) Fail("objects are nested too deeply");
    if (++objectCount_ > config::kMaxStreamObjects) Fail("there are too many objects");
    // Built as a local, because nested objects are added to `nodes_` meanwhile and may move its
    // buffer. The offset is taken now, as their records overwrite `recordStart_`.
    Node node{.offset = recordStart_};
    switch (type) {
      case RecordType::String:
        node.id = ReadInt();
        SetContent(node, in_.ReadString());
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
    MakeRoom(graph_.nodes_, graph_.nodes_.size() + 1);
    graph_.nodes_.push_back(node);
    return node.id;
  }

  const Class& ReadClass(RecordType type, std::int32_t id) {
    Spend(sizeof(Class) + kTreeEntryCost);
    // Nodes and `classesById_` keep pointers to these entries, so `classes_` must be a container
    // that leaves its elements in place as it grows.
    Class& described =
        graph_.classes_.emplace_back(Class{.name = {}, .members = {}, .index = graph_.classes_.size()});
    described.name = in_.ReadString();
    const std::size_t count = in_.ReadCount();
    // A member takes at least a byte for its name, so a count above the bytes left is refused
    // before anything is allocated for it.
    if (count > std::min(config::kMaxClassMembers, in_.remaining()))
      Fail("a class has too many members: {}", count);
    MakeRoom(described.members, count);
    described.members.resize(count);
    for (Member& member : described.members) member.name = in_.ReadString();
    // The stream has all the names, then all the type codes, then the details that some types
    // need, in member order. Taking the codes as one view puts the reader at the first detail.
    const ByteView types = in_.ReadBytes(count);
    for (std::size_t i = 0; i < count; ++i)
      described.members[i].primitive = ReadTypeDetails(BinaryType{types[i]});
    if (type == RecordType::Class) ReadLibraryId();
    // A repeated id keeps its first class here; the two objects that share it are refused later by
    // `IndexNodes`.
    classesById_.emplace(id, &described);
    return described;
  }

  const Class& ReadClassId() {
    const std::int32_t id = ReadInt();
    // The instances of a list mostly come one after the other.
    if (lastClass_ && id == lastClassId_) return *lastClass_;
    const auto described = classesById_.find(id);
    if (described == classesById_.end()) Fail("no earlier class has the id {}", id);
    lastClassId_ = id;
    lastClass_ = described->second;
    return *described->second;
  }

  /// Only a primitive's declared type bears on how its value is read; any other value says what it is.
  PrimitiveType ReadTypeDetails(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive:
        return ReadPrimitiveType();
      case BinaryType::PrimitiveArray:
        // Read to get past it and to refuse an unknown code; the array's own record states the
        // element type again.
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
    // `Char` and `Decimal` are valid though their width is 0, since their length varies. A width
    // of 0 otherwise means a code that is no primitive.
    if (type != PrimitiveType::Char && type != PrimitiveType::Decimal && WidthOf(type) == 0) {
      Fail("unknown primitive type {}", static_cast<int>(type));
    }
    return type;
  }

  /// 0 when it has no fixed width.
  static std::size_t WidthOf(PrimitiveType type) {
    // Indexed by the codes of `PrimitiveType`, so the order must follow that enumeration, gaps
    // included.
    static constexpr std::uint8_t kWidths[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kWidths) ? kWidths[index] : 0;
  }

  void SkipPrimitives(PrimitiveType type, std::size_t count) {
    if (type == PrimitiveType::Decimal) {
      while (count-- > 0) SkipString();
    } else if (type == PrimitiveType::Char) {
      // UTF-8, counted in UTF-16 units: a sequence of four bytes is two.
      for (std::size_t units = 0; units < count;) {
        // The leading ones of the first byte give the sequence's length: none for 0x41, which is
        // one byte, three for 0xE2, which has two more to skip. The `max` covers the first case.
        const int length = std::max(1, std::countl_one(in_.Read<std::uint8_t>()));
        in_.ReadBytes(static_cast<std::size_t>(length - 1));
        units += length == 4 ? 2 : 1;
      }
    } else {
      // Counts come from an int32, so the product stays below 2^34 and fits a 64-bit size;
      // `ReadBytes` refuses it if the stream is shorter.
      in_.ReadBytes(count * WidthOf(type));
    }
  }

  // Nothing is decoded here: the value keeps the type and the offset of its first byte, taken
  // before the skip moves on.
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
        // A run of 0 would fill no slot. One above `slotsLeft` would make `ReadMembers` write
        // beyond the node's values, and the length in `ReadElements` wrap below 0.
        if (run == 0 || run > slotsLeft) Fail("a run of {} nulls where {} values are left", run, slotsLeft);
        value.slots = static_cast<std::uint32_t>(run);
        return value;
      }
      case RecordType::TypedPrimitive:
        return ReadPrimitive(ReadPrimitiveType());
      default:
        value.kind = Value::Kind::Object;
        // An object in place and a reference to one end up alike, as an id. Only the former goes a
        // level deeper.
        value.objectId = type == RecordType::Reference ? ReadInt() : ReadObject(type, depth + 1);
        return value;
    }
  }

  /// Gives the node its place among the values, which the objects nested in it then leave alone.
  void AllotValues(Node& node, std::size_t count) {
    // Every value takes a byte at least, but for the members that a run of nulls covers.
    const std::size_t total = graph_.values_.size() + count;
    if (total > graph_.stream_.size()) Fail("there are more values than bytes");
    // An index rather than a pointer, since `values_` may move whenever a nested object takes its
    // own places.
    node.firstValue = static_cast<std::uint32_t>(graph_.values_.size());
    node.valueCount = static_cast<std::uint32_t>(count);
    MakeRoom(graph_.values_, total);
    graph_.values_.resize(total);
  }

  void ReadMembers(Node& node, int depth) {
    const std::vector<Member>& members = node.type->members;
    // Done before any member is read, so that the members lie side by side and nested objects add
    // theirs behind them.
    AllotValues(node, members.size());
    for (std::size_t i = 0; i < members.size();) {
      const PrimitiveType primitive = members[i].primitive;
      const Value value =
          primitive != PrimitiveType::None ? ReadPrimitive(primitive) : ReadValue(members.size() - i, depth);
      // A run is spread out so that member i is found at `firstValue` + i: with 5 members, a run
      // of 3 nulls at 1 fills 1 to 3, and reading goes on at 4. The address is worked out after
      // the read, which may have moved `values_`.
      std::fill_n(&graph_.values_[node.firstValue + i], value.slots, value);
      i += value.slots;
    }
  }

  // The length is the product of all dimensions, hence the start at 1. Flat means one dimension
  // without lower bounds, which is what the array records other than `Array` have by default.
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
      // Checked after each factor, so two int32 values at most are multiplied and a 64-bit product
      // cannot overflow. A 3 by 4 array has the length 12.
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

    // Stays so for arrays of several dimensions or with lower bounds, and for flat ones of
    // primitives other than bytes.
    node.kind = Node::Kind::OtherArray;
    if (primitive == PrimitiveType::None) {
      if (shape.isFlat) node.kind = Node::Kind::Array;
      // Elements are read even where the array is not flat, because objects defined in them may be
      // referred to from elsewhere.
      ReadElements(node, shape.length, depth);
    } else if (primitive == PrimitiveType::Byte && shape.isFlat) {
      node.kind = Node::Kind::ByteArray;
      const ByteView content = in_.ReadBytes(shape.length);
      SetContent(node, {reinterpret_cast<const char*>(content.data()), content.size()});
    } else {
      // Only passed over: the node keeps neither values nor a place for this content.
      SkipPrimitives(primitive, shape.length);
    }
  }

  /// The elements wait on a stack shared by the arrays nested in them, as those take their places first.
  void ReadElements(Node& node, std::size_t length, int depth) {
    // Nothing is reserved: five bytes of nulls can fill any length.
    const std::size_t first = pending_.size();
    // `length` counts the slots still to fill, not the values: a run of 4 nulls takes off 4 but
    // adds one value at most.
    while (length > 0) {
      const Value value = ReadValue(length, depth);
      length -= value.slots;
      // Nulls one after the other are one run, so that each value takes more than a byte.
      if (value.kind == Value::Kind::Null && pending_.size() > first &&
          pending_.back().kind == Value::Kind::Null) {
        // Runs of 2 and 3 become one value of 5 slots, so an element's index is not its place
        // among the values. The comparison with `first` keeps a null of the enclosing array from
        // being lengthened.
        pending_.back().slots += value.slots;
        continue;
      }
      MakeRoom(pending_, pending_.size() + 1);
      pending_.push_back(value);
    }
    // By now the nested arrays have taken their places and cleared their part of the stack, so
    // what lies above `first` is this array's alone.
    AllotValues(node, pending_.size() - first);
    std::copy(pending_.begin() + static_cast<std::ptrdiff_t>(first), pending_.end(),
              graph_.values_.begin() + node.firstValue);
    // Leaves the enclosing array's elements on top again, for it to go on adding to.
    pending_.resize(first);
  }

  /// What an entry of a set or a map costs, about.
  static constexpr std::size_t kTreeEntryCost = 64;

  Graph& graph_;
  ByteReader in_;
  std::size_t memoryLeft_;
  std::vector<Value> pending_;
  // Where the current record begins; set by `NextRecord` and used for the offsets of nodes, values
  // and errors.
  std::uint32_t recordStart_ = 0;
  std::size_t objectCount_ = 0;
  std::set<std::int32_t> libraries_;
  std::map<std::int32_t, const Class*> classesById_;
  std::int32_t lastClassId_ = 0;
  const Class* lastClass_ = nullptr;
};

// The stream is moved in first, as the parser reads it from the graph and nodes keep offsets into
// it.
Graph::Graph(Bytes stream) : stream_(std::move(stream)) {
  Parser(*this).ReadStream();
  CheckIds();
}

// Covers the root and every stored value, so that a later lookup of any of them finds its node.
void Graph::CheckIds() const {
  static_cast<void>(NodeOf(root_));
  for (const Value& value : values_) {
    if (value.kind == Value::Kind::Object) static_cast<void>(NodeOf(value));
  }
}

const Graph::Node& Graph::NodeOf(const Value& value) const {
  if (!placeOfId_.empty()) {
    // An id below `firstId_` gives a negative difference, which wraps to a huge index, so the one
    // comparison below refuses ids on either side of the table.
    const auto index = static_cast<std::size_t>(std::int64_t{value.objectId} - firstId_);
    if (index < placeOfId_.size() && placeOfId_[index] != kNoPlace) return nodes_[placeOfId_[index]];
  } else {
    // The binary search depends on the order by id that `IndexNodes` left. With no nodes at all it
    // finds nothing, and the lookup throws.
    const auto node = std::partition_point(nodes_.begin(), nodes_.end(),
                                           [&](const Node& n) { return n.id < value.objectId; });
    if (node != nodes_.end() && node->id == value.objectId) return *node;
  }
  throw FormatError(value.offset, fmt::format("object {} is not defined", value.objectId));
}

std::string Graph::Node::Description() const {
  constexpr std::size_t kLongestName = 120;
  // The name comes from the stream, so it is cut to 120 bytes and its control characters are
  // escaped before it goes into a message.
  if (kind == Kind::Instance) return fmt::format("class {:?}", type->name.substr(0, kLongestName));
  return kind == Kind::String ? "a string" : "an array";
}

}  // namespace engine::nrbf
