/*
 * Turns a record into a stream by its C++ types: `ForEachField` hands each field to the
 * `WriteValue` overload for its type, while `TypeOf` derives the metadata that announces it.
 * Nested records, lists and their arrays get an id at once and their content later, in the order
 * in which they were queued. The queue holds plain pointers into the caller's data, which must
 * therefore stay unchanged and in place until `Write` returns.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/serialisation/bytes.h"
#include "engine/serialisation/nrbf_record.h"

namespace engine::nrbf {

/// Lays a graph out as the class library's formatter does. The same graph gives the same bytes.
class Writer {
 public:
  template <Record T>
  [[nodiscard]] static Bytes Write(const T& root) {
    Writer writer;
    writer.WriteLibrary();
    // Written directly rather than through `Defer`, which would give it the next free id instead
    // of the root's.
    writer.WriteRecord(kRootId, &root);
    return writer.Finish();
  }
  /// A stream whose root is a byte array.
  [[nodiscard]] static Bytes WriteByteArray(ByteView root);

 private:
  using Id = std::int32_t;
  static constexpr Id kRootId = 1;
  static constexpr Id kLibraryId = 2;

  struct DeclaredType {
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className{};
  };
  struct ClassLayout {
    DeclaredType self;
    std::vector<std::pair<std::string_view, DeclaredType>> members{};
  };
  /// An object that has been referred to and waits for its turn.
  struct Deferred {
    void (*write)(Writer&, Id, const void*);
    Id id;
    const void* object;
  };

  Writer();

  // The pointers only choose the overload.
  template <Primitive T>
  static DeclaredType TypeOf(const T*) {
    return {BinaryType::Primitive, kPrimitiveTypeOf<T>};
  }
  static DeclaredType TypeOf(const std::string*) { return {BinaryType::String}; }
  template <Record T>
  static DeclaredType TypeOf(const T*) {
    return RecordTypeNamed(T::kClassName);
  }
  // An optional is declared as the type it holds; whether it is null shows only in the value.
  template <class T>
  static DeclaredType TypeOf(const std::optional<T>*) {
    return TypeOf(static_cast<const T*>(nullptr));
  }
  template <Record T>
  static DeclaredType TypeOf(const SharedList<T>*) {
    return ListLayout(T::kClassName).self;
  }
  static DeclaredType RecordTypeNamed(std::string_view className);
  static ClassLayout ListLayout(std::string_view itemClass);

  template <Primitive T>
  void WriteValue(T value) {
    out_.Write(value);
  }
  void WriteValue(const std::string& text);
  // A record is held by value and has no identity to share, so each one written gets an id of its
  // own.
  template <Record T>
  void WriteValue(const T& record) {
    WriteReference(Defer<&Writer::WriteRecord<T>>(&record));
  }
  template <class T>
  void WriteValue(const std::optional<T>& value) {
    value ? WriteValue(*value) : out_.Write(RecordType::Null);
  }
  template <Record T>
  void WriteValue(const SharedList<T>& list) {
    if (!list) return out_.Write(RecordType::Null);
    // Keyed by the list's address, so a second holder of the same list writes a reference to the
    // same id and the items are stored once. `Defer` only queues, so `known` stays valid across
    // the call.
    const auto [known, isNew] = listIds_.try_emplace(list.get());
    if (isNew) known->second = Defer<&Writer::WriteList<T>>(list.get());
    WriteReference(known->second);
  }

  template <Record T>
  void WriteRecord(Id id, const T* record) {
    // Built once for each `T`, from the first record written, of which only the field types
    // matter. Being static, it also has the lasting address that `BeginInstance` needs. Field
    // types are described by name alone, so a record may hold a list of its own type without
    // endless recursion.
    static const ClassLayout layout = [record] {
      ClassLayout described{TypeOf(record)};
      ForEachField<T>([&](std::string_view name, auto member) {
        described.members.emplace_back(name, TypeOf(&(record->*member)));
      });
      return described;
    }();
    BeginInstance(id, layout);
    ForEachField<T>([&](std::string_view, auto member) { WriteValue(record->*member); });
  }
  template <Record T>
  void WriteList(Id id, const std::vector<T>* list) {
    static const ClassLayout layout = ListLayout(T::kClassName);
    BeginInstance(id, layout);
    WriteReference(Defer<&Writer::WriteItems<T>>(list));
    out_.WriteCount(list->size());
    out_.WriteCount(list->size());  // The version counts changes: one for each item added.
  }
  // Each item becomes a reference to an object of its own. A list of 3 thus takes five ids: the
  // list, its array and the three items.
  template <Record T>
  void WriteItems(Id id, const std::vector<T>* list) {
    BeginArray(id, T::kClassName, list->size());
    for (const T& item : *list) WriteValue(item);
  }

  // The writing method is a template argument, so the lambda captures nothing and converts to the
  // plain function pointer in `Deferred`. The id is returned before the object is written, which
  // lets a reference precede its target.
  template <auto kWrite, class T>
  Id Defer(const T* object) {
    const auto write = [](Writer& writer, Id id, const void* erased) {
      (writer.*kWrite)(id, static_cast<const T*>(erased));
    };
    return deferred_.emplace_back(Deferred{write, NextId(), object}).id;
  }

  Id NextId();
  void WriteLibrary();
  void WriteReference(Id id);
  void BeginInstance(Id id, const ClassLayout& layout);
  void BeginArray(Id id, std::string_view itemClass, std::size_t length);
  void WriteTypeDetails(const DeclaredType& declared);
  Bytes Finish();

  ByteWriter out_;
  // Starts at the library's id, so the first id that `NextId` gives is 3.
  Id lastId_ = kLibraryId;
  std::vector<Deferred> deferred_;
  std::unordered_map<const void*, Id> listIds_;
  /// The object that carried each class's metadata.
  std::unordered_map<const ClassLayout*, Id> firstInstances_;
};

}  // namespace engine::nrbf
