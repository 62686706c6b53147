#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/engine.h"
#include "engine/runtime/signal.h"
#include "engine/serialisation/bytes.h"

/// Platform-neutral preferences, all static: the engine's player preferences (`Prefs...`), three typed
/// tables kept in memory (`Set...`, `Get...`), converters between values and their byte forms, a
/// persistent helper object with its watchdog, and the loader of the boot scene. Main thread only.
class PrefsFacade {
 public:
  /// Marks the boot as requested and starts loading the boot scene, which replaces the current one.
  static void LoadBootScene();
  [[nodiscard]] static bool BootRequested() { return bootRequested; }
  static void SetBootRequested(bool requested) { bootRequested = requested; }
  /// Without a helper object for more than the helper interval of the steady clock, and before any boot
  /// request, requests the boot. Returns whether the boot has been requested.
  static bool CheckHelper();
  /// Makes the helper object, kept across scene loads, when there is none and the last one was made
  /// more than the helper interval ago (the first call always makes one).
  static void EnsureHelperObject();
  [[nodiscard]] static engine::Ref<engine::GameObject> HelperObject() { return helperObject; }

  // The engine's player preferences.
  [[nodiscard]] static bool PrefsHasKey(std::string_view key);
  static void PrefsDeleteKey(std::string_view key);
  static void PrefsSetInt(std::string_view key, std::int32_t value);
  static void PrefsSetFloat(std::string_view key, float value);
  static void PrefsSetString(std::string_view key, std::string value);
  [[nodiscard]] static std::int32_t PrefsGetInt(std::string_view key, std::int32_t fallback = 0);
  [[nodiscard]] static float PrefsGetFloat(std::string_view key, float fallback = 0);
  [[nodiscard]] static std::string PrefsGetString(std::string_view key, std::string_view fallback = {});
  /// Writes the player preferences; with `notice` it first logs that it does.
  static void PrefsSave(bool notice = false);

  // The tables in memory, whose keys compare ordinally.
  static void SetInt(std::string key, std::int32_t value) {
    integers.insert_or_assign(std::move(key), value);
  }
  static void SetFloat(std::string key, float value) { floats.insert_or_assign(std::move(key), value); }
  static void SetString(std::string key, std::string value) {
    strings.insert_or_assign(std::move(key), std::move(value));
  }
  [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
  [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});
  /// In the integers, floats or strings.
  [[nodiscard]] static bool HasKey(std::string_view key);
  /// From each table that holds it.
  static void DeleteKey(std::string_view key);

  /// An integer or float as its 4 little-endian bytes, a string as its UTF-16 code units, 2 little-endian
  /// bytes each. A value of exactly none of these types gives no bytes.
  template <class T>
  [[nodiscard]] static engine::Bytes ToBytes(const T& value) {
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
      return NumberBytes(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return StringBytes(value);
    } else {
      return {};
    }
  }
  /// These read the first four bytes; fewer throw a `std::invalid_argument`.
  [[nodiscard]] static std::int32_t BytesToInt(engine::ByteView bytes);
  [[nodiscard]] static float BytesToFloat(engine::ByteView bytes);
  /// Throws a `std::invalid_argument` for an odd count of bytes or units that are not UTF-16.
  [[nodiscard]] static std::string BytesToString(engine::ByteView bytes);

  /// A hook for the presence of the platform services; this platform has no presence service, so the
  /// text reaches only `presenceStatusSet`, for the runner's trace.
  static void SetPresenceStatus(std::string_view status) { presenceStatusSet.Raise(std::string(status)); }
  static inline auto& presenceStatusSet = engine::RunStatic<engine::Signal<std::string>>();
  static void LogNotice();

 private:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;

  static engine::Bytes NumberBytes(auto value) {
    engine::ByteWriter writer;
    writer.Write(value);
    return writer.Take();
  }
  static engine::Bytes StringBytes(const std::string& value);

  static inline bool& bootRequested = engine::RunStatic(false);
  static inline auto& helperObject = engine::RunStatic<engine::Ref<engine::GameObject>>();
  /// On the steady clock; none before the first helper.
  static inline auto& lastHelperTime = engine::RunStatic<std::optional<double>>();
  static inline auto& integers = engine::RunStatic<Table<std::int32_t>>();
  static inline auto& floats = engine::RunStatic<Table<float>>();
  static inline auto& strings = engine::RunStatic<Table<std::string>>();
};

/// What the helper object carries.
class PrefsHelper : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}
};
