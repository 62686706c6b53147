#include "engine/runtime/player_prefs.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <variant>

#include "engine/config.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/run_static.h"
#include "engine/serialisation/files.h"

namespace engine {
namespace {

using Value = std::variant<std::int32_t, float, std::string>;
using Table = std::map<std::string, Value, std::less<>>;

struct Prefs {
  std::optional<Table> values;
  bool changed = false;
};
auto& prefs = RunStatic<Prefs>();

std::filesystem::path FilePath() {
  return std::filesystem::path(Application::persistentDataPath) / config::kPlayerPrefsFile;
}

/// {"ints": {...}, "floats": {...}, "strings": {...}}
Table Parse(const Bytes& content) {
  const nlohmann::json document = nlohmann::json::parse(content.begin(), content.end());
  Table table;
  for (const auto& [key, value] : document.at("ints").items()) table[key] = value.get<std::int32_t>();
  for (const auto& [key, value] : document.at("floats").items()) table[key] = value.get<float>();
  for (const auto& [key, value] : document.at("strings").items()) table[key] = value.get<std::string>();
  return table;
}

std::string Print(const Table& table) {
  nlohmann::json document = {{"ints", nlohmann::json::object()},
                             {"floats", nlohmann::json::object()},
                             {"strings", nlohmann::json::object()}};
  for (const auto& entry : table) {
    const std::string& key = entry.first;
    std::visit(
        [&](const auto& held) {
          using Held = std::decay_t<decltype(held)>;
          const char* section = std::is_same_v<Held, std::int32_t> ? "ints"
                                : std::is_same_v<Held, float>      ? "floats"
                                                                   : "strings";
          document[section][key] = held;
        },
        entry.second);
  }
  return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Table Read() {
  const std::filesystem::path file = FilePath();
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return {};
  try {
    return Parse(ReadFile(file));
  } catch (const std::exception& error) {
    Log::Error("The player preferences cannot be read ({}); they start empty", error.what());
    try {
      Log::Error("The damaged preferences are kept as {}", SetFileAside(file).filename().string());
    } catch (const std::exception& aside) {
      Log::Error("The damaged preferences cannot be set aside: {}", aside.what());
    }
    return {};
  }
}

Table& Values() {
  if (!prefs.values) prefs.values = Read();
  return *prefs.values;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const Table& table = Values();
  const auto found = table.find(key);
  if (found == table.end()) return fallback;
  const T* held = std::get_if<T>(&found->second);
  return held ? *held : fallback;
}

void Set(std::string_view key, Value value) {
  Table& table = Values();
  const auto found = table.find(key);
  if (found != table.end() && found->second == value) return;
  table.insert_or_assign(std::string(key), std::move(value));
  prefs.changed = true;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
  return Values().contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Table& table = Values();
  const auto found = table.find(key);
  if (found == table.end()) return;
  table.erase(found);
  prefs.changed = true;
}

void PlayerPrefs::DeleteAll() {
  if (Values().empty()) return;
  Values().clear();
  prefs.changed = true;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t fallback) {
  return Get(key, fallback);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
  return Get(key, fallback);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  Set(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

void PlayerPrefs::Save() {
  if (!prefs.changed || !prefs.values) return;
  try {
    const std::string text = Print(*prefs.values);
    ReplaceFile(FilePath(), ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    prefs.changed = false;
  } catch (const std::exception& error) {
    Log::Error("The player preferences cannot be written: {}", error.what());
  }
}

}  // namespace engine
