/*
 * Turns the five tables into one block of bytes and back, and merges, lists and edits them. The
 * block holds the header, then all five table sizes, then the entries table by table. Writing and
 * reading both walk the tables through ForEachTable, so its order is part of the format, and
 * changing it would make existing bytes misread. Overloads pick the form of a value by its type,
 * and the writing and reading ones have to match.
 */
#include "core/persistence/save_store.h"

#include <fmt/format.h>

#include <array>
#include <iterator>
#include <type_traits>

#include "engine/runtime/log.h"

namespace {

using engine::ByteReader;
using engine::ByteWriter;

// The most that a value takes in the binary form.
constexpr std::size_t kLongestNumber = 5;

std::size_t RoomFor(const auto&) {
  return kLongestNumber;
}

std::size_t RoomFor(const std::string& text) {
  return kLongestNumber + text.size();
}

std::size_t RoomFor(const SaveStore::ByteArray& array) {
  return kLongestNumber + array->size();
}

void WriteValue(ByteWriter& out, const auto& value) {
  out.Write(value);
}

// The length goes first, since the reader needs it to know where the array ends.
void WriteValue(ByteWriter& out, const SaveStore::ByteArray& array) {
  out.WriteCount(array->size());
  out.WriteBytes(*array);
}

template <class T>
void ReadValue(ByteReader& in, T& value) {
  value = in.Read<T>();
}

void ReadValue(ByteReader& in, std::string& text) {
  text = in.ReadString();
}

// Copies the bytes out of the input, so the store does not depend on that buffer staying alive.
void ReadValue(ByteReader& in, SaveStore::ByteArray& array) {
  const engine::ByteView bytes = in.ReadBytes(in.ReadCount());
  array = std::make_shared<engine::Bytes>(bytes.begin(), bytes.end());
}

template <class T>
void ReadEntries(ByteReader& in, std::int32_t count, SaveStore::Table<T>& table) {
  // The comparison respects the sign, so a negative count reads as an empty table rather than as a
  // huge number.
  for (std::size_t read = 0; std::cmp_less(read, count); ++read) {
    const std::size_t offset = in.offset();
    // The hint suits keys in ascending order, as Serialize writes them; others still land in their
    // place.
    const auto entry = table.emplace_hint(table.end(), in.ReadString(), T());
    // A new key brings the size to read + 1, while a repeated one adds nothing. If the third entry
    // (read = 2) repeats a key, the size stays 2 and the read fails, with the offset at that key's
    // start.
    if (table.size() == read)
      throw engine::FormatError(offset, fmt::format("the key {:?} comes twice", entry->first));
    ReadValue(in, entry->second);
  }
}

// A missing key changes nothing.
void Erase(auto& table, std::string_view key) {
  if (const auto entry = table.find(key); entry != table.end()) table.erase(entry);
}

}  // namespace

engine::Bytes SaveStore::Serialize() const {
  // Measuring first costs far less than growing a large buffer.
  std::size_t room = RoomFor(header_);
  ForEachTable(*this, [&](const auto& table) {
    room += kLongestNumber;
    // An upper bound: the integer 7 under "gold" counts 5 + 4 for the key and 5 for the value, 14
    // in all.
    for (const auto& [key, value] : table) room += RoomFor(key) + RoomFor(value);
  });

  ByteWriter out(room);
  out.Write(header_);
  ForEachTable(*this, [&](const auto& table) { out.WriteCount(table.size()); });
  ForEachTable(*this, [&](const auto& table) {
    for (const auto& [key, value] : table) {
      out.Write(key);
      WriteValue(out, value);
    }
  });
  return out.Take();
}

void SaveStore::Deserialize(engine::ByteView bytes) {
  ByteReader in(bytes);
  // Filled apart from this store and moved over it at the very end, so a throw midway discards
  // only the partial copy.
  SaveStore loaded;
  loaded.header_ = in.ReadString();
  std::array<std::int32_t, 5> counts{};
  for (std::int32_t& count : counts) count = in.Read<std::int32_t>();
  engine::Log::Error("Reading a store of integers: {}, flags: {}, strings: {}, floats: {}, byte arrays: {}",
                     counts[0], counts[1], counts[2], counts[3], counts[4]);
  auto count = counts.begin();
  // The iterator moves on once per table visited, which pairs each count with its table by order
  // alone.
  ForEachTable(loaded, [&](auto& table) { ReadEntries(in, *count++, table); });
  *this = std::move(loaded);
}

std::string SaveStore::Dump() const {
  std::size_t total = 0;
  ForEachTable(*this, [&](const auto& table) { total += table.size(); });
  std::string text = fmt::format("Entries: {}\n", total);
  // Stored text is escaped, so that it can neither fake a line nor reach the terminal as a command.
  const auto list = [&](const auto& table, std::string_view kind) {
    for (const auto& [key, value] : table) {
      fmt::format_to(std::back_inserter(text), "{} ({}) = ", engine::EscapedText(key), kind);
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
        text += engine::EscapedText(value) + "\n";
      } else {
        fmt::format_to(std::back_inserter(text), "{}\n", value);
      }
    }
  };
  list(integers_, "integer");
  list(flags_, "flag");
  list(strings_, "string");
  list(floats_, "float");
  // Byte arrays are listed by key, without their contents, though the total counts them too.
  for (const auto& [key, array] : byteArrays_) text += engine::EscapedText(key) + " (bytes)\n";
  return text;
}

void SaveStore::Merge(const SaveStore& newer) {
  const auto take = [](auto& table, const auto& from) {
    for (const auto& [key, value] : from) table.insert_or_assign(key, value);
  };
  take(integers_, newer.integers_);
  take(flags_, newer.flags_);
  take(strings_, newer.strings_);
  take(floats_, newer.floats_);
  // Copies the shared pointers, not the bytes, so both stores then hold the same arrays.
  take(byteArrays_, newer.byteArrays_);
}

bool SaveStore::HasKey(std::string_view key) const {
  return integers_.contains(key) || flags_.contains(key) || strings_.contains(key) || floats_.contains(key);
}

// One key may sit in several tables at once, and each of these four loses it.
void SaveStore::DeleteKey(std::string_view key) {
  Erase(integers_, key);
  Erase(flags_, key);
  Erase(strings_, key);
  Erase(floats_, key);
}

void SaveStore::SetBytes(std::string key, ByteArray value) {
  // Keeps null out of the table, because measuring and writing dereference each array unchecked.
  byteArrays_[std::move(key)] = value ? std::move(value) : std::make_shared<engine::Bytes>();
}

void SaveStore::DeleteBytes(std::string_view key) {
  Erase(byteArrays_, key);
}
