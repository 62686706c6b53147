#pragma once

#include "core/persistence/save_store.h"
#include "engine/engine.h"
#include "engine/serialisation/nrbf_reader.h"
#include "engine/serialisation/nrbf_writer.h"

/// A persistent manager with the operations of `SaveFileBackend` over a store that stays in memory: it
/// is never written or read. It keeps the first instance, and a few seconds after waking loads the boot
/// scene.
class SavePrefsBackend : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// None before the first one wakes, or after it is gone.
  [[nodiscard]] static engine::Ref<SavePrefsBackend> Instance() { return instance; }

  [[nodiscard]] bool HasKey(std::string_view key) const { return store_.HasKey(key); }
  [[nodiscard]] std::int32_t GetInt(std::string_view key) const { return store_.GetInt(key); }
  [[nodiscard]] bool GetBool(std::string_view key) const { return store_.GetBool(key); }
  [[nodiscard]] std::string GetString(std::string_view key) const { return store_.GetString(key); }
  [[nodiscard]] float GetFloat(std::string_view key) const { return store_.GetFloat(key); }
  void SetInt(std::string key, std::int32_t value) { store_.SetInt(std::move(key), value); }
  void SetBool(std::string key, bool value) { store_.SetBool(std::move(key), value); }
  void SetString(std::string key, std::string value) { store_.SetString(std::move(key), std::move(value)); }
  void SetFloat(std::string key, float value) { store_.SetFloat(std::move(key), value); }
  void DeleteKey(std::string_view key) { store_.DeleteKey(key); }

  [[nodiscard]] bool HasBytes(std::string_view key) const { return store_.HasBytes(key); }
  /// A new empty array for a missing key.
  [[nodiscard]] SaveStore::ByteArray GetBytes(std::string_view key) const;
  void SetBytes(std::string key, SaveStore::ByteArray bytes) {
    store_.SetBytes(std::move(key), std::move(bytes));
  }
  void DeleteBytes(std::string_view key) { store_.DeleteBytes(key); }
  /// None for a missing key. Throws an `engine::FormatError` for a damaged entry.
  [[nodiscard]] engine::nrbf::StoredObject LoadObject(std::string_view key) const;
  /// Null stores nothing.
  template <engine::nrbf::Record T>
  void SaveObject(std::string key, const T* object) {
    if (object)
      SetBytes(std::move(key), std::make_shared<engine::Bytes>(engine::nrbf::Writer::Write(*object)));
  }

  /// Marks a save as pending, which lapses a short while later: nothing is written.
  void RequestSave();
  [[nodiscard]] bool IsReady() const { return true; }
  /// Writes the engine's player preferences.
  static void SavePlayerPrefs();

  /// Set once this instance holds the slot.
  bool ready = false;
  bool dirty = false;
  /// Scaled time of the first pending request.
  float dirtyTime = 0;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  engine::Coroutine LoadBootSceneLater();

  static inline auto& instance = engine::RunStatic<engine::Ref<SavePrefsBackend>>();

  SaveStore store_;
};
