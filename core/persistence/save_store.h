#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/data/shared_list.h"
#include "engine/serialisation/bytes.h"

/// The game's key/value record: five tables, each with keys of its own, and their binary form.
/// A getter gives zero, false, the empty string or null for a missing key.
class SaveStore {
 public:
  /// Kept and handed out without a copy.
  using ByteArray = engine::SharedList<std::uint8_t>;

  [[nodiscard]] engine::Bytes Serialize() const;
  /// Replaces the contents, or throws an `engine::FormatError` and changes nothing. Bytes after the last
  /// entry are ignored.
  void Deserialize(engine::ByteView bytes);
  /// Takes every entry of the newer store, over any of the same table and key.
  void Merge(const SaveStore& newer);
  /// A line for each entry.
  [[nodiscard]] std::string Dump() const;

  [[nodiscard]] const std::string& Header() const { return header_; }
  void SetHeader(std::string header) { header_ = std::move(header); }

  /// These two reach every table but that of the byte arrays.
  [[nodiscard]] bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  [[nodiscard]] std::int32_t GetInt(std::string_view key) const { return Get(integers_, key); }
  void SetInt(std::string key, std::int32_t value) { integers_[std::move(key)] = value; }
  [[nodiscard]] bool GetBool(std::string_view key) const { return Get(flags_, key); }
  void SetBool(std::string key, bool value) { flags_[std::move(key)] = value; }
  [[nodiscard]] std::string GetString(std::string_view key) const { return Get(strings_, key); }
  void SetString(std::string key, std::string value) { strings_[std::move(key)] = std::move(value); }
  [[nodiscard]] float GetFloat(std::string_view key) const { return Get(floats_, key); }
  void SetFloat(std::string key, float value) { floats_[std::move(key)] = value; }

  [[nodiscard]] bool HasBytes(std::string_view key) const { return byteArrays_.contains(key); }
  [[nodiscard]] ByteArray GetBytes(std::string_view key) const { return Get(byteArrays_, key); }
  /// Null is stored as an empty array.
  void SetBytes(std::string key, ByteArray value);
  void DeleteBytes(std::string_view key);

  /// Ordered, so that equal stores give equal bytes.
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;
  [[nodiscard]] const Table<ByteArray>& byteArrays() const { return byteArrays_; }

 private:
  template <class T>
  static T Get(const Table<T>& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : T();
  }

  /// In the order of the binary form.
  static void ForEachTable(auto& store, auto visit) {
    visit(store.integers_);
    visit(store.flags_);
    visit(store.strings_);
    visit(store.floats_);
    visit(store.byteArrays_);
  }

  std::string header_;
  Table<std::int32_t> integers_;
  Table<bool> flags_;
  Table<std::string> strings_;
  Table<float> floats_;
  Table<ByteArray> byteArrays_;
};
