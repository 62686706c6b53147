/*
 * Puts the single pieces of a stream on the output: the header, class metadata, references, arrays
 * and strings. A string is written where it stands, whereas a record or a list leaves only a
 * reference there and waits in `deferred_`. `Finish` empties that queue and ends the stream, so it
 * has to be the last call on a writer.
 */
#include "engine/serialisation/nrbf_writer.h"

#include <fmt/core.h>

#include "engine/config.h"

namespace engine::nrbf {

// The header names `kRootId` as the root before any object exists, so whoever uses the writer must
// write the root under that id.
Writer::Writer() {
  constexpr Id kNoHeaders = -1;
  out_.Write(RecordType::Header);
  for (const std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) out_.Write(field);
}

Bytes Writer::WriteByteArray(ByteView root) {
  Writer writer;
  writer.out_.Write(RecordType::PrimitiveArray);
  writer.out_.Write(kRootId);
  writer.out_.WriteCount(root.size());
  writer.out_.Write(PrimitiveType::Byte);
  writer.out_.WriteBytes(root);
  return writer.Finish();
}

Writer::DeclaredType Writer::RecordTypeNamed(std::string_view className) {
  return {.type = BinaryType::Class, .className = std::string(className)};
}

// The members stand in the order in which `WriteList` writes their values, and the two must change
// together. For `Door` the items are declared as `Door[]`.
Writer::ClassLayout Writer::ListLayout(std::string_view itemClass) {
  const DeclaredType integer{BinaryType::Primitive, PrimitiveType::Int32};
  return {{.type = BinaryType::SystemClass,
           .className = fmt::format("{}{}, {}]]", kListClassPrefix, itemClass, config::kRecordLibrary)},
          {{kListItems, RecordTypeNamed(fmt::format("{}[]", itemClass))},
           {kListSize, integer},
           {kListVersion, integer}}};
}

void Writer::WriteValue(const std::string& text) {
  out_.Write(RecordType::String);
  out_.Write(NextId());
  out_.Write(text);
}

Writer::Id Writer::NextId() {
  // What the reader would refuse must not replace a good save.
  if (std::cmp_greater_equal(lastId_, config::kMaxStreamObjects))
    throw std::length_error("too many objects to save");
  return ++lastId_;
}

void Writer::WriteLibrary() {
  out_.Write(RecordType::Library);
  out_.Write(kLibraryId);
  out_.Write(config::kRecordLibrary);
}

void Writer::WriteReference(Id id) {
  out_.Write(RecordType::Reference);
  out_.Write(id);
}

// The first instance of a layout carries the names and types; later ones only point to it. If the
// first has id 1, an instance with id 5 writes 5 and 1, and its values follow. Layouts are told
// apart by address, so each must outlive the writer and stay where it is.
void Writer::BeginInstance(Id id, const ClassLayout& layout) {
  if (const auto [first, isFirst] = firstInstances_.try_emplace(&layout, id); !isFirst) {
    out_.Write(RecordType::ClassWithId);
    out_.Write(id);
    out_.Write(first->second);
    return;
  }
  const bool isSystemClass = layout.self.type == BinaryType::SystemClass;
  out_.Write(isSystemClass ? RecordType::SystemClass : RecordType::Class);
  out_.Write(id);
  out_.Write(layout.self.className);
  out_.WriteCount(layout.members.size());
  for (const auto& [name, declared] : layout.members) out_.Write(name);
  for (const auto& [name, declared] : layout.members) out_.Write(declared.type);
  for (const auto& [name, declared] : layout.members) WriteTypeDetails(declared);
  if (!isSystemClass) out_.Write(kLibraryId);
}

void Writer::BeginArray(Id id, std::string_view itemClass, std::size_t length) {
  constexpr std::int32_t kRank = 1;
  out_.Write(RecordType::Array);
  out_.Write(id);
  out_.Write(ArrayKind::Single);
  out_.Write(kRank);
  out_.WriteCount(length);
  out_.Write(BinaryType::Class);
  WriteTypeDetails(RecordTypeNamed(itemClass));
}

// What follows depends on the type: nothing for a string, the code for a primitive, the name for a
// system class, and the name and library id for any other class.
void Writer::WriteTypeDetails(const DeclaredType& declared) {
  if (declared.primitive != PrimitiveType::None) out_.Write(declared.primitive);
  if (!declared.className.empty()) out_.Write(declared.className);
  if (declared.type == BinaryType::Class) out_.Write(kLibraryId);
}

Bytes Writer::Finish() {
  // Writing an object defers more.
  for (std::size_t next = 0; next < deferred_.size(); ++next) {
    // A copy, since the call may add to `deferred_` and move its elements, which would leave a
    // reference dangling.
    const Deferred object = deferred_[next];
    object.write(*this, object.id, object.object);
  }
  out_.Write(RecordType::End);
  return out_.Take();
}

}  // namespace engine::nrbf
