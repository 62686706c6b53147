/*
 * Forwards calls to the current save file backend, which is looked up afresh each time, so a
 * missing backend turns each call into a logged no-op or an empty result. Changes reach the
 * backend's memory first, and a write follows once one is requested, by Flush or as part of
 * Delete. The built-in states take a path of their own: a record is built from its index, written
 * as hexadecimal text, then parsed back and decoded like a stored one.
 */
#include "core/persistence/save_storage.h"

#include <fmt/format.h>

#include <charconv>

#include "core/persistence/save_state_manager.h"

namespace {

const engine::Register<SaveStorage> registerSaveStorage{"Keeps records under keys in the live store."};

// Puts the record in memory only, so a caller of the operation needs Flush afterwards to have it
// written.
void SaveAudioSettings(std::string key, const AudioSettingsRecord& record) {
  SaveStorage::Save(std::move(key), &record);
}

// Two digits make one byte: "0A1F" gives 10 and 31. A lone digit at the end is dropped by the
// division.
engine::Bytes FromHexadecimal(std::string_view text) {
  engine::Bytes bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char* digits = &text[2 * i];
    std::from_chars(digits, digits + 2, bytes[i], 16);
  }
  return bytes;
}

}  // namespace

void SaveStorage::Describe(engine::TypeInfo& type) {
  type.Operation("SaveAudioSettings", &SaveAudioSettings);
  type.Operation("Flush", &SaveStorage::Flush);
  // Delete takes a view, so the lambda owns the key's text for the length of the call.
  type.Operation(
      "Delete", +[](std::string key) { Delete(key); });
}

// False means either no entry or no backend.
bool SaveStorage::Exists(std::string_view key) {
  const auto backend = Backend();
  return backend && backend->HasBytes(key);
}

engine::nrbf::StoredObject SaveStorage::Load(std::string_view key) {
  const auto backend = Backend();
  return backend ? backend->LoadObject(key) : engine::nrbf::StoredObject();
}

// When the source entry is missing, whatever the copy's key already holds stays as it is.
void SaveStorage::CopyEntry(std::string_view key, std::string copyKey) {
  if (const auto backend = Backend(); backend && backend->HasBytes(key))
    backend->SetBytes(std::move(copyKey), backend->GetBytes(key));
}

void SaveStorage::Delete(std::string_view key) {
  engine::Log::Error("Deleting the saved entry {}", key);
  if (const auto backend = Backend()) {
    backend->DeleteBytes(key);
    backend->RequestSave();
  }
}

void SaveStorage::Flush() {
  if (const auto backend = Backend()) backend->RequestSave();
}

std::string SaveStorage::BuiltInSaveText(std::int32_t index) {
  if (index < 0 || index >= std::ssize(config::kBuiltInSaveScenes)) {
    engine::Log::Error("There is no such built-in save state");
    return {};
  }
  // Just the scene name and the chapter index are set; the other fields keep their defaults.
  const SaveGameData chapterStart{
      .sceneName = std::string(config::kBuiltInSaveScenes[static_cast<std::size_t>(index)]),
      .chapterIndex = index};
  // Padding to two digits matters because the parser reads in pairs: byte 10 has to become "0A",
  // as a bare "A" would shift all that follows.
  return fmt::format("{:02X}", fmt::join(engine::nrbf::Writer::Write(chapterStart), ""));
}

std::shared_ptr<SaveGameData> SaveStorage::LoadBuiltInSave(std::int32_t index) {
  const std::string text = BuiltInSaveText(index);
  // Empty text means that the index was refused, which has been logged by then.
  if (text.empty()) return nullptr;
  return SaveStateManager::DecodeState(engine::nrbf::StoredObject(FromHexadecimal(text)).As<SaveGameData>());
}

// Logs before returning null, so callers need only test the result.
engine::Ref<SaveFileBackend> SaveStorage::Backend() {
  const auto backend = SaveFileBackend::Instance();
  if (!backend) engine::Log::Error("There is no save file backend");
  return backend;
}
