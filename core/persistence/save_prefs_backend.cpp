/*
 * Offers store operations over memory alone: Awake starts an empty store and, after a delay, loads
 * the boot scene. A save request sets a flag that Update merely clears later, so entries last no
 * longer than this object.
 */
#include "core/persistence/save_prefs_backend.h"

#include "core/config.h"
#include "engine/runtime/player_prefs.h"

namespace {
const engine::Register<SavePrefsBackend> registerSavePrefsBackend{
    "The operations of `SaveFileBackend` over a store that stays in memory, never written or read."};
}

void SavePrefsBackend::Describe(engine::TypeInfo& type) {
  type.Operation("RequestSave", &SavePrefsBackend::RequestSave);
}

SaveStore::ByteArray SavePrefsBackend::GetBytes(std::string_view key) const {
  return HasBytes(key) ? store_.GetBytes(key) : std::make_shared<engine::Bytes>();
}

engine::nrbf::StoredObject SavePrefsBackend::LoadObject(std::string_view key) const {
  // A missing key gives null, which becomes an empty object instead of being dereferenced.
  const SaveStore::ByteArray bytes = store_.GetBytes(key);
  return bytes ? engine::nrbf::StoredObject(*bytes) : engine::nrbf::StoredObject();
}

void SavePrefsBackend::RequestSave() {
  if (!std::exchange(dirty, true)) dirtyTime = engine::Time::time();
}

void SavePrefsBackend::SavePlayerPrefs() {
  engine::PlayerPrefs::Save();
}

void SavePrefsBackend::Awake() {
  // A duplicate is destroyed before it can take over the instance or load the boot scene a second
  // time.
  if (instance && instance != this) {
    engine::DestroyImmediate(&gameObject());
    return;
  }
  instance = this;
  gameObject().KeepAcrossSceneLoads();
  ready = true;
  store_ = SaveStore();
  StartCoroutine(LoadBootSceneLater());
}

void SavePrefsBackend::Update() {
  if (dirty && engine::Time::time() - dirtyTime > config::kSaveDelay) {
    dirty = false;
    dirtyTime = 0;
  }
}

void SavePrefsBackend::OnDestroy() {
  // A destroyed duplicate also gets here, and must not clear the instance that is kept.
  if (instance == this) instance = nullptr;
}

engine::Coroutine SavePrefsBackend::LoadBootSceneLater() {
  co_await engine::Seconds(config::kPrefsBackendBootDelay);
  engine::SceneManager::LoadSceneAsync(config::kBootSceneName);
}
