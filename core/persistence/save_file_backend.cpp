/*
 * Keeps a store of keyed entries in memory and moves it to and from one file. A load that succeeds
 * sets mayWrite_, the gate that Save checks before it touches the file; a file that cannot be read
 * sets a retry time that Update polls. Changes and save requests only set flags, which Update
 * turns into a write after a delay and WriteIfPending turns into one at once. Load has to run
 * before a write can reach the file.
 */
#include "core/persistence/save_file_backend.h"

#include "core/config.h"
#include "core/find_instance.h"
#include "core/persistence/store_file.h"
#include "engine/runtime/application.h"
#include "engine/serialisation/files.h"

namespace {

using engine::Log;
using engine::Time;

const engine::Register<SaveFileBackend> registerSaveFileBackend;

auto& instance = engine::RunStatic<engine::Ref<SaveFileBackend>>();

std::filesystem::path FilePath() {
  return engine::Application::persistentDataPath + std::string(config::kStoreFileName);
}

}  // namespace

void SaveFileBackend::Describe(engine::TypeInfo& type) {
  type.Operation("Load", &SaveFileBackend::LoadDefault);
}

engine::Ref<SaveFileBackend> SaveFileBackend::Instance() {
  return FindInstance(instance, config::kSaveFileBackendObjectName);
}

void SaveFileBackend::Load(bool fromBytes, engine::ByteView bytes) {
  Log::Error("Loading the save store, from bytes: {}", fromBytes);
  lastTime_ = Time::unscaledTime();
  if (fromBytes) {
    // Bytes that are no store throw here, so a pending retry of the file and the write gate stay
    // as they were.
    store_.Deserialize(bytes);
    retryTime_.reset();
    mayWrite_ = true;
  } else {
    LoadFromFile();
  }
}

void SaveFileBackend::LoadFromFile() {
  if (TryLoadFromFile()) {
    retryTime_.reset();
    mayWrite_ = true;
  } else {
    retryTime_ = Time::unscaledTime() + config::kStoreLoadRetryDelay;
  }
}

bool SaveFileBackend::TryLoadFromFile() {
  engine::Bytes content;
  bool isTooLong = false;
  try {
    if (!engine::FileExists(FilePath())) {
      Log::Error("There is no save file");
      // A missing file counts as loaded: the store keeps what it holds, and writing may begin.
      return true;
    }
    Log::Error("Found the save file");
    content = engine::ReadFile(FilePath());
  } catch (const std::system_error& error) {
    // Any other failure may pass, and the file may be good.
    isTooLong = error.code() == std::errc::file_too_large;
    if (!isTooLong) {
      Log::Error("The save file cannot be read now and is tried again later: {}", error.what());
      return false;
    }
  }
  try {
    // Thrown inside this block so that the handler below sets the file aside like a damaged one.
    if (isTooLong) throw engine::FormatError(0, "the file is longer than any store");
    // Parsed into a local, so a throw leaves the live store untouched.
    SaveStore loaded = FromStoreFile(engine::nrbf::StoredObject(std::move(content)));
    // Entries made since a load failed are newer than the file's.
    if (retryTime_) loaded.Merge(store_);
    store_ = std::move(loaded);
    return true;
  } catch (const engine::FormatError& error) {
    Log::Error("The save file cannot be read: {}", error.what());
    try {
      Log::Error("The save file is kept as {}", engine::SetFileAside(FilePath()).filename().string());
    } catch (const std::system_error& renaming) {
      // The file stays where it is and is never written over.
      Log::Error("The save file cannot be set aside and is tried again later: {}", renaming.what());
      mayWrite_ = false;
      retryTime_ = Time::unscaledTime() + config::kStoreLoadRetryDelay;
      // A bare throw here would pass on the renaming error instead of the format error.
      throw error;
    }
    retryTime_.reset();
    // The throw skips the lines of LoadFromFile that follow its call, so the state is settled
    // here.
    mayWrite_ = true;
    throw;
  }
}

void SaveFileBackend::RequestSave() {
  // Only the first request stamps the time: requests at 10 and 12 both count from 10, so steady
  // requests cannot put the write off.
  if (!std::exchange(dirty_, true)) dirtyTime_ = Time::time();
}

void SaveFileBackend::Save() {
  if (!mayWrite_) {
    Log::Error("The save file is not written until it has been loaded");
    RequestSave();
    return;
  }
  // With a last time of 100, a current time of 130 and 50 stored, play time becomes 80. The last
  // time moves on even if the write fails, so a retry adds only what has passed since.
  const float elapsed = Time::unscaledTime() - std::exchange(lastTime_, Time::unscaledTime());
  store_.SetFloat(std::string(config::kPlayTimeKey), store_.GetFloat(config::kPlayTimeKey) + elapsed);
  engine::ReplaceFile(FilePath(), ToStoreFile(store_));
  Log::Info("Wrote the save file");
}

SaveStore::ByteArray SaveFileBackend::GetBytes(std::string_view key) const {
  return HasBytes(key) ? store_.GetBytes(key) : std::make_shared<engine::Bytes>();
}

engine::nrbf::StoredObject SaveFileBackend::LoadObject(std::string_view key) const {
  return ObjectFromBytes(store_.GetBytes(key));
}

void SaveFileBackend::Awake() {
  gameObject().KeepAcrossSceneLoads();
  instance = this;
}

void SaveFileBackend::Update() {
  if (retryTime_ && Time::unscaledTime() >= *retryTime_) {
    Log::Info("Trying again to load the save file");
    try {
      LoadFromFile();
    } catch (const engine::FormatError&) {
      // Logged, and the file is set aside.
    }
  }
  const float now = Time::time();
  if (dirty_ && mayWrite_ && now - dirtyTime_ > config::kSaveDelay && writeRetry_.IsDue()) TryWrite();
}

void SaveFileBackend::WriteIfPending() {
  if ((dirty_ || changed_) && mayWrite_) TryWrite();
}

void SaveFileBackend::TryWrite() {
  try {
    Save();
  } catch (const std::exception& error) {
    writeRetry_.Failed("the save file", error);
    // Set even when only changed_ led here, so that Update tries again.
    dirty_ = true;
    return;
  }
  dirty_ = false;
  changed_ = false;
  dirtyTime_ = 0;
  writeRetry_.Succeeded();
}

void SaveFileBackend::OnDestroy() {
  instance = nullptr;
}
