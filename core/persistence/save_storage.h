#pragma once

#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_records.h"

/// Keeps records under keys in the live store. Without a `SaveFileBackend`, each call logs an error and
/// finds and stores nothing.
///
///     if (const auto record = SaveStorage::Load(key).As<ProgressRecord>()) ...
class SaveStorage : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] static bool Exists(std::string_view key);
  [[nodiscard]] static engine::nrbf::StoredObject Load(std::string_view key);
  /// None for a missing entry, one of another type, or a damaged one, which is logged.
  template <engine::nrbf::Record T>
  [[nodiscard]] static std::shared_ptr<T> LoadRecord(const std::string& key) {
    if (!Exists(key)) return nullptr;
    try {
      return Load(key).As<T>();
    } catch (const engine::FormatError& error) {
      engine::Log::Error("The saved entry {} is damaged: {}", key, error.what());
      return nullptr;
    }
  }
  /// Changes the store in memory only; `Flush` has it written. Null stores nothing.
  template <engine::nrbf::Record T>
  static void Save(std::string key, const T* object) {
    if (const auto backend = Backend()) backend->SaveObject(std::move(key), object);
  }
  /// Copies an entry's bytes, whatever they hold, under another key. Requests no write.
  static void CopyEntry(std::string_view key, std::string copyKey);
  /// Also requests a write.
  static void Delete(std::string_view key);
  /// Requests a write.
  static void Flush();

  /// The stored form of a state that ships with the game, in hexadecimal. An index that has none is logged,
  /// and gives the empty text or null.
  [[nodiscard]] static std::string BuiltInSaveText(std::int32_t index);
  [[nodiscard]] static std::shared_ptr<SaveGameData> LoadBuiltInSave(std::int32_t index);

 private:
  static engine::Ref<SaveFileBackend> Backend();
};
