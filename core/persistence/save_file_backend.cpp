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
    store_.Deserialize(bytes);
  } else if (std::filesystem::exists(FilePath())) {
    Log::Error("Found the save file");
    LoadFromFile();
  } else {
    Log::Error("There is no save file");
  }
  mayWrite_ = true;
}

void SaveFileBackend::LoadFromFile() try {
  store_ = FromStoreFile(engine::nrbf::StoredObject(engine::ReadFile(FilePath())));
} catch (const std::exception& error) {
  Log::Error("The save file cannot be read: {}", error.what());
  // Should the renaming fail too, the file stays where it is and is never written over.
  mayWrite_ = false;
  Log::Error("The save file is kept as {}", engine::SetFileAside(FilePath()).filename().string());
  mayWrite_ = true;
  throw;
}

void SaveFileBackend::RequestSave() {
  if (!std::exchange(dirty_, true)) dirtyTime_ = Time::time();
}

void SaveFileBackend::Save() {
  if (!mayWrite_) {
    Log::Error("The save file is not written until it has been loaded");
    RequestSave();
    return;
  }
  const float elapsed = Time::unscaledTime() - std::exchange(lastTime_, Time::unscaledTime());
  store_.SetFloat(std::string(config::kPlayTimeKey), store_.GetFloat(config::kPlayTimeKey) + elapsed);
  engine::ReplaceFile(FilePath(), ToStoreFile(store_));
  Log::Info("Wrote the save file");
}

SaveStore::ByteArray SaveFileBackend::GetBytes(std::string_view key) const {
  return HasBytes(key) ? store_.GetBytes(key) : std::make_shared<engine::Bytes>();
}

engine::nrbf::StoredObject SaveFileBackend::LoadObject(std::string_view key) const {
  const SaveStore::ByteArray bytes = store_.GetBytes(key);
  return bytes ? engine::nrbf::StoredObject(*bytes) : engine::nrbf::StoredObject();
}

void SaveFileBackend::Awake() {
  gameObject().KeepAcrossSceneLoads();
  instance = this;
}

void SaveFileBackend::Update() {
  const float now = Time::time();
  if (dirty_ && mayWrite_ && now - dirtyTime_ > config::kSaveDelay && now >= retryTime_) TryWrite();
}

void SaveFileBackend::WriteIfPending() {
  if ((dirty_ || changed_) && mayWrite_) TryWrite();
}

void SaveFileBackend::TryWrite() {
  try {
    Save();
  } catch (const std::exception& error) {
    ++failedWrites_;
    retryTime_ = Time::time() + retryDelay_;
    Log::Error("Writing the save file failed (attempt {}), trying again in {} s: {}", failedWrites_, retryDelay_,
               error.what());
    retryDelay_ = std::min(retryDelay_ * 2, config::kLongestWriteRetryDelay);
    dirty_ = true;
    return;
  }
  dirty_ = false;
  changed_ = false;
  dirtyTime_ = 0;
  retryTime_ = 0;
  retryDelay_ = config::kFirstWriteRetryDelay;
  failedWrites_ = 0;
}

void SaveFileBackend::OnDestroy() {
  instance = nullptr;
}
