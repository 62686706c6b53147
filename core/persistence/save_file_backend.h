#pragma once

#include "core/config.h"
#include "core/persistence/save_store.h"
#include "core/persistence/stored_object_bytes.h"
#include "core/persistence/write_retry.h"
#include "engine/engine.h"

/// The persistent manager that owns the game's live store and its file.
class SaveFileBackend : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// None when the game has no backend.
  [[nodiscard]] static engine::Ref<SaveFileBackend> Instance();

  /// Fills the store from the bytes (of `SaveStore::Serialize`) or else from the file, if there is one.
  /// Bytes that are no store throw and leave the store as it was; a file of them is renamed, and so kept.
  /// A file that cannot be read for an I/O error stays as it is and is tried again every little while
  /// until it loads; until then nothing is written over it, and what the store holds meanwhile wins over
  /// the file's entries of the same keys.
  void Load(bool fromBytes, engine::ByteView bytes = {});
  /// Has the file written a short while of scaled time after the first of any number of requests.
  void RequestSave();
  /// Writes the file at once. Before `Load` that would wipe the player's saves, so it only requests a save.
  void Save();

  [[nodiscard]] bool HasBytes(std::string_view key) const { return store_.HasBytes(key); }
  /// A new empty array for a missing key.
  [[nodiscard]] SaveStore::ByteArray GetBytes(std::string_view key) const;
  void SetBytes(std::string key, SaveStore::ByteArray bytes) {
    store_.SetBytes(std::move(key), std::move(bytes));
    changed_ = true;
  }
  void DeleteBytes(std::string_view key) {
    store_.DeleteBytes(key);
    changed_ = true;
  }

  /// None for a missing key. Throws an `engine::FormatError` for a damaged entry.
  [[nodiscard]] engine::nrbf::StoredObject LoadObject(std::string_view key) const;
  /// Null stores nothing.
  template <engine::nrbf::Record T>
  void SaveObject(std::string key, const T* object) {
    if (object) SetBytes(std::move(key), BytesFromObject(*object));
  }

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // The player may leave for good from any of these, so what is pending is written at once.
  void OnApplicationQuit() override { WriteIfPending(); }
  void OnApplicationPause(bool paused) override {
    if (paused) WriteIfPending();
  }
  void OnApplicationFocus(bool focused) override {
    if (!focused) WriteIfPending();
  }

  void WriteIfPending();
  /// Writes the file, or keeps the save pending and retries it later, after a longer wait each time.
  void TryWrite();

  void LoadFromFile();
  /// False for an I/O error, which is logged and leaves the store as it is.
  bool TryLoadFromFile();
  void LoadDefault() { Load(false); }

  SaveStore store_;
  bool dirty_ = false;
  /// Scaled time of the first request of the pending save.
  float dirtyTime_ = 0;
  /// Unscaled time of the last load or save, from which play time is counted.
  float lastTime_ = 0;
  /// Set once a write can lose nothing that the file holds.
  bool mayWrite_ = false;
  /// Set when the store changes, and cleared by a write.
  bool changed_ = false;
  WriteRetry writeRetry_;
  /// Unscaled time of the next try, while the file could not be read.
  std::optional<float> retryTime_;
};
