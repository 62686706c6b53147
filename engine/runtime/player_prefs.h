#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The player's preferences: integers, floats and strings under string keys, one value a key. They
/// live in one file of the persistent data folder (`config::kPlayerPrefsFile`), read on first use and
/// written with `ReplaceFile` on `Save` and when the world ends. A damaged file is logged, set aside
/// and read as empty; a number that its type cannot hold is logged and read as absent. A file that
/// cannot be read for an I/O error stays as it is and is read again every little while; until then the
/// keys read as absent and nothing is written over it, and what is set meanwhile wins over the file. A
/// file that gives a key values of several types keeps them all until the key is set. Main thread only.
class PlayerPrefs {
 public:
  [[nodiscard]] static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// A getter gives the default for a missing key or one that holds another type.
  [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
  [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});
  /// A setter replaces whatever the key held, of any type.
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);

  /// Writes the file if anything changed since it was read or written. A failure is logged as an
  /// error; the values stay, and the next save tries again.
  static void Save();
};

}  // namespace engine
