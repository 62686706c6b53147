#include "engine/runtime/player_prefs.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/config.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/run_static.h"
#include "engine/runtime/time.h"
#include "engine/serialisation/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// What a key holds. A setter leaves one value; a file may give a key one of each type, which are all kept.
struct Entry {
  std::optional<std::int32_t> integer;
  std::optional<float> real;
  std::optional<std::string> text;

  bool operator==(const Entry&) const = default;
};
using Table = std::map<std::string, Entry, std::less<>>;

struct Prefs {
  std::optional<Table> values;
  bool changed = false;
  /// Set while the file could not be read for an I/O error: the values are only those set since, and
  /// the file is neither set aside nor written over. It is read again from this unscaled time on.
  std::optional<float> retryTime;
  /// What was deleted meanwhile, which the file's entries must not bring back.
  std::set<std::string, std::less<>> deleted;
  bool deletedAll = false;
};
auto& prefs = RunStatic<Prefs>();

constexpr std::string_view kInts = "ints";
constexpr std::string_view kFloats = "floats";
constexpr std::string_view kStrings = "strings";

std::filesystem::path FilePath() {
  return std::filesystem::path(Application::persistentDataPath) / config::kPlayerPrefsFile;
}

/// Only a number with no fraction in the range of the type is one; other numbers are none.
std::optional<std::int32_t> IntegerOf(const Json& value) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(Limits::max())) return static_cast<std::int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= Limits::min() && number <= Limits::max()) return static_cast<std::int32_t>(number);
  } else if (value.is_number_float()) {
    const auto number = value.get<double>();
    if (number >= Limits::min() && number <= Limits::max() && std::trunc(number) == number)
      return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

/// A number beyond the largest float is none, rather than an infinity; so is the null that a float
/// which was no number (or infinite) was written as.
std::optional<float> FloatOf(const Json& value) {
  if (value.is_null()) return std::nullopt;
  const auto number = value.get<double>();
  if (std::isfinite(number) && std::fabs(number) <= FLT_MAX) return static_cast<float>(number);
  return std::nullopt;
}

/// {"ints": {...}, "floats": {...}, "strings": {...}}. A number that its section's type cannot hold is
/// logged and left out; anything else amiss throws.
Table Parse(const Bytes& content) {
  const Json document = Json::parse(content.begin(), content.end());
  Table table;
  const auto read = [&](std::string_view section, auto convert, auto member, std::string_view type) {
    for (const auto& [key, value] : document.at(section).items()) {
      const bool written = value.is_number() || (section == kFloats && value.is_null());
      if (!written && section != kStrings) throw std::invalid_argument(key + " is not a number");
      if (const auto converted = convert(value)) {
        table[key].*member = *converted;
      } else {
        Log::Error("The player preference {:?} among the {} holds {}, which is no {}; it is read as absent",
                   key, section, value.dump(), type);
      }
    }
  };
  read(kInts, IntegerOf, &Entry::integer, "32-bit integer");
  read(kFloats, FloatOf, &Entry::real, "float");
  const auto text = [](const Json& value) { return std::optional(value.get<std::string>()); };
  read(kStrings, text, &Entry::text, "text");
  return table;
}

std::string Print(const Table& table) {
  Json document = {{kInts, Json::object()}, {kFloats, Json::object()}, {kStrings, Json::object()}};
  for (const auto& [key, entry] : table) {
    if (entry.integer) document[kInts][key] = *entry.integer;
    if (entry.real) document[kFloats][key] = *entry.real;
    if (entry.text) document[kStrings][key] = *entry.text;
  }
  return document.dump(1, ' ', false, Json::error_handler_t::replace);
}

/// The damaged file is kept under another name. None if it cannot be, so that it is not written over.
std::optional<Table> SetAside(const std::filesystem::path& file, const std::exception& damage) {
  Log::Error("The player preferences cannot be read ({}); they start empty", damage.what());
  try {
    Log::Error("The damaged preferences are kept as {}", SetFileAside(file).filename().string());
  } catch (const std::exception& aside) {
    Log::Error("The damaged preferences cannot be set aside and are tried again later: {}", aside.what());
    return std::nullopt;
  }
  return Table();
}

/// None when the file may be good but cannot be read now.
std::optional<Table> TryRead() {
  const std::filesystem::path file = FilePath();
  Bytes content;
  try {
    if (!FileExists(file)) return Table();
    content = ReadFile(file);
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::file_too_large) return SetAside(file, error);
    Log::Error("The player preferences cannot be read now and are tried again later: {}", error.what());
    return std::nullopt;
  }
  try {
    return Parse(content);
  } catch (const std::exception& error) {
    return SetAside(file, error);
  }
}

void Load() {
  std::optional<Table> read = TryRead();
  if (!read) {
    prefs.retryTime = Time::unscaledTime() + config::kPlayerPrefsReadRetryDelay;
    return;
  }
  if (std::exchange(prefs.retryTime, std::nullopt)) {
    // What was set or deleted while the file could not be read is newer than the file.
    if (prefs.deletedAll) read->clear();
    for (const std::string& key : prefs.deleted) read->erase(key);
    for (auto& [key, entry] : *prefs.values) (*read)[key] = std::move(entry);
    prefs.deleted.clear();
    prefs.deletedAll = false;
  }
  prefs.values = std::move(read);
}

Table& Values() {
  if (!prefs.values) {
    prefs.values.emplace();
    Load();
  } else if (prefs.retryTime && Time::unscaledTime() >= *prefs.retryTime) {
    Load();
  }
  return *prefs.values;
}

template <class T>
T Get(std::string_view key, T fallback, std::optional<T> Entry::*member) {
  const Table& table = Values();
  const auto found = table.find(key);
  return found == table.end() ? fallback : (found->second.*member).value_or(fallback);
}

template <class T>
void Set(std::string_view key, T value, std::optional<T> Entry::*member) {
  Entry entry;
  entry.*member = std::move(value);
  Table& table = Values();
  const auto found = table.find(key);
  if (found != table.end() && found->second == entry) return;
  table.insert_or_assign(std::string(key), std::move(entry));
  prefs.changed = true;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
  return Values().contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Table& table = Values();
  if (prefs.retryTime) {
    prefs.deleted.emplace(key);
    prefs.changed = true;
  }
  const auto found = table.find(key);
  if (found == table.end()) return;
  table.erase(found);
  prefs.changed = true;
}

void PlayerPrefs::DeleteAll() {
  Table& table = Values();
  if (prefs.retryTime) {
    prefs.deletedAll = true;
    prefs.changed = true;
  }
  if (table.empty()) return;
  table.clear();
  prefs.changed = true;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t fallback) {
  return Get(key, fallback, &Entry::integer);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
  return Get(key, fallback, &Entry::real);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback), &Entry::text);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  Set(key, value, &Entry::integer);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Set(key, value, &Entry::real);
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value), &Entry::text);
}

void PlayerPrefs::Save() {
  if (!prefs.changed || !prefs.values) return;
  // The last chance to keep what the file holds.
  if (prefs.retryTime) Load();
  if (prefs.retryTime) {
    Log::Error("The player preferences are not written, as their file could not be read and stays as it is");
    return;
  }
  try {
    const std::string text = Print(*prefs.values);
    ReplaceFile(FilePath(), ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    prefs.changed = false;
  } catch (const std::exception& error) {
    Log::Error("The player preferences cannot be written: {}", error.what());
  }
}

}  // namespace engine
