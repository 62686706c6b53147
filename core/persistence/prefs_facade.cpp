/*
 * Keeps two separate stores behind one static class: the `Prefs...` calls go straight to the
 * engine's player preferences, while the other getters, `HasKey` and `DeleteKey` work on three
 * tables in memory. Nothing here copies values from one store to the other. The byte converters
 * share no state with either. The helper part hangs on one time stamp, written when
 * `EnsureHelperObject` makes a helper and read by `CheckHelper` to decide whether a missing helper
 * should bring up the boot scene.
 */
#include "core/persistence/prefs_facade.h"

#include <utf8.h>

#include <cstring>
#include <stdexcept>

#include "core/config.h"
#include "engine/runtime/clocks.h"
#include "engine/runtime/player_prefs.h"

namespace {

using engine::PlayerPrefs;

const engine::Register<PrefsHelper> registerPrefsHelper{"What the helper object carries."};

// The view is enough to search with, because the tables compare with `std::less<>`; no
// `std::string` is built for the key.
template <class T>
T Lookup(const auto& table, std::string_view key, T fallback) {
  const auto found = table.find(key);
  return found != table.end() ? found->second : fallback;
}

template <class T>
T ReadNumber(engine::ByteView bytes) {
  // Surplus bytes are ignored: of six bytes the first four are read. The copy below also works
  // when the view does not start at an aligned address.
  if (bytes.size() < sizeof(T)) throw std::invalid_argument("a number takes four bytes");
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

// No time yet counts as passed, so `EnsureHelperObject` makes the first helper at once.
bool HelperIntervalPassed(const std::optional<double>& lastTime) {
  return !lastTime || engine::Clocks::SteadySeconds() - *lastTime > config::kPrefsHelperInterval;
}

}  // namespace

void PrefsFacade::LoadBootScene() {
  // Set first, this keeps `CheckHelper` from requesting the scene again until
  // `SetBootRequested(false)`.
  bootRequested = true;
  // Not a load in the background: the boot scene replaces the current one in the next frame.
  engine::SceneManager::LoadScene(config::kBootSceneName);
}

bool PrefsFacade::CheckHelper() {
  // The interval runs from the making of the last helper, not from its loss. Before the first
  // helper it counts as passed, so a check made before `EnsureHelperObject` requests the boot
  // immediately.
  if (!bootRequested && !helperObject && HelperIntervalPassed(lastHelperTime)) LoadBootScene();
  return bootRequested;
}

void PrefsFacade::EnsureHelperObject() {
  if (helperObject || !HelperIntervalPassed(lastHelperTime)) return;
  lastHelperTime = engine::Clocks::SteadySeconds();
  const engine::Ref<engine::GameObject> helper =
      engine::GameObject::Create(std::string(config::kPrefsHelperName));
  helper->AddComponent<PrefsHelper>();
  // Otherwise the next scene load would destroy the helper and `CheckHelper` would find none.
  helper->KeepAcrossSceneLoads();
  helperObject = helper;
}

bool PrefsFacade::PrefsHasKey(std::string_view key) {
  return PlayerPrefs::HasKey(key);
}

void PrefsFacade::PrefsDeleteKey(std::string_view key) {
  PlayerPrefs::DeleteKey(key);
}

void PrefsFacade::PrefsSetInt(std::string_view key, std::int32_t value) {
  PlayerPrefs::SetInt(key, value);
}

void PrefsFacade::PrefsSetFloat(std::string_view key, float value) {
  PlayerPrefs::SetFloat(key, value);
}

void PrefsFacade::PrefsSetString(std::string_view key, std::string value) {
  PlayerPrefs::SetString(key, std::move(value));
}

std::int32_t PrefsFacade::PrefsGetInt(std::string_view key, std::int32_t fallback) {
  return PlayerPrefs::GetInt(key, fallback);
}

float PrefsFacade::PrefsGetFloat(std::string_view key, float fallback) {
  return PlayerPrefs::GetFloat(key, fallback);
}

std::string PrefsFacade::PrefsGetString(std::string_view key, std::string_view fallback) {
  return PlayerPrefs::GetString(key, fallback);
}

void PrefsFacade::PrefsSave(bool notice) {
  if (notice) engine::Log::Error("Saving the player preferences");
  PlayerPrefs::Save();
}

std::int32_t PrefsFacade::GetInt(std::string_view key, std::int32_t fallback) {
  return Lookup(integers, key, fallback);
}

float PrefsFacade::GetFloat(std::string_view key, float fallback) {
  return Lookup(floats, key, fallback);
}

std::string PrefsFacade::GetString(std::string_view key, std::string_view fallback) {
  return Lookup(strings, key, std::string(fallback));
}

bool PrefsFacade::HasKey(std::string_view key) {
  // One key may be in several tables at once, since setting a value in one leaves the others
  // alone.
  return integers.contains(key) || floats.contains(key) || strings.contains(key);
}

void PrefsFacade::DeleteKey(std::string_view key) {
  if (const auto found = integers.find(key); found != integers.end()) integers.erase(found);
  if (const auto found = floats.find(key); found != floats.end()) floats.erase(found);
  if (const auto found = strings.find(key); found != strings.end()) strings.erase(found);
}

std::int32_t PrefsFacade::BytesToInt(engine::ByteView bytes) {
  return ReadNumber<std::int32_t>(bytes);
}

float PrefsFacade::BytesToFloat(engine::ByteView bytes) {
  return ReadNumber<float>(bytes);
}

std::string PrefsFacade::BytesToString(engine::ByteView bytes) {
  if (bytes.size() % 2 != 0) throw std::invalid_argument("a text takes two bytes a code unit");
  std::u16string units(bytes.size() / 2, u'\0');
  // An empty view may hold a null pointer, which `memcpy` must not be given even for zero bytes.
  if (!bytes.empty()) std::memcpy(units.data(), bytes.data(), bytes.size());
  try {
    return utf8::utf16to8(units);
  } catch (const utf8::exception&) {
    // Unpaired surrogates end here; callers then have a single exception type to catch for bad
    // input.
    throw std::invalid_argument("the bytes are not a text of UTF-16 code units");
  }
}

engine::Bytes PrefsFacade::StringBytes(const std::string& value) {
  std::u16string units;
  try {
    units = utf8::utf8to16(value);
  } catch (const utf8::exception&) {
    throw std::invalid_argument("the text is not UTF-8");
  }
  // The size follows the code units, not the UTF-8 length: "é" is two bytes in both forms, while
  // "a" grows from one byte to two.
  engine::Bytes bytes(units.size() * 2);
  if (!bytes.empty()) std::memcpy(bytes.data(), units.data(), bytes.size());
  return bytes;
}

void PrefsFacade::LogNotice() {
  engine::Log::Error("The preferences are kept by the platform-neutral facade");
}
