#pragma once

// What save games are made of. Class names, field names and their order are part of the stored form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/story_entries.h"
#include "engine/data/shared_list.h"
#include "engine/maths/maths.h"
#include "engine/serialisation/nrbf_reader.h"

struct Vector3Data {
  static constexpr std::string_view kClassName = "Vector3Data";
  static void Describe(auto& fields) {
    fields.Field("x", &Vector3Data::x);
    fields.Field("y", &Vector3Data::y);
    fields.Field("z", &Vector3Data::z);
  }

  [[nodiscard]] engine::Vector3 ToVector3() const { return {x, y, z}; }

  float x = 0;
  float y = 0;
  float z = 0;
};

struct InventoryRecord {
  static constexpr std::string_view kClassName = "InventoryRecord";
  static void Describe(auto& fields) { fields.Field("itemName", &InventoryRecord::itemName); }

  [[nodiscard]] static InventoryRecord FromName(std::string name) { return {std::move(name)}; }

  std::optional<std::string> itemName{};
};

/// The branch that a branch-switch step has chosen.
struct ObjectStateRecord {
  static constexpr std::string_view kClassName = "ObjectStateRecord";
  static void Describe(auto& fields) {
    fields.Field("instanceId", &ObjectStateRecord::instanceId);
    fields.Field("state", &ObjectStateRecord::state);
  }

  std::int32_t instanceId = 0;
  /// The highest of its five branch flags that is set, from 1; 0 for none.
  std::int32_t state = 0;
};

struct ObjectActiveRecord {
  static constexpr std::string_view kClassName = "ObjectActiveRecord";
  static void Describe(auto& fields) {
    fields.Field("objectName", &ObjectActiveRecord::objectName);
    fields.Field("active", &ObjectActiveRecord::active);
  }

  std::optional<std::string> objectName{};
  /// The object's own state, whatever its parents'.
  bool active = false;
};

/// The two savers fill it differently.
struct HotspotStateRecord {
  static constexpr std::string_view kClassName = "HotspotStateRecord";
  static void Describe(auto& fields) {
    fields.Field("objectName", &HotspotStateRecord::objectName);
    fields.Field("flagA", &HotspotStateRecord::flagA);
    fields.Field("flagB", &HotspotStateRecord::flagB);
    fields.Field("flagC", &HotspotStateRecord::flagC);
    fields.Field("branchStates", &HotspotStateRecord::branchStates);
  }

  std::optional<std::string> objectName{};
  /// In a save-game file the hotspot's active flag; in a slot, whether its object is active in the hierarchy.
  bool flagA = false;
  /// Slots only: the hotspot's active flag.
  bool flagB = false;
  /// Slots only: the hotspot's visible flag.
  bool flagC = false;
  /// Save-game files only.
  engine::SharedList<ObjectStateRecord> branchStates{};
};

struct SceneStateRecord {
  static constexpr std::string_view kClassName = "SceneStateRecord";
  static void Describe(auto& fields) {
    fields.Field("sceneName", &SceneStateRecord::sceneName);
    fields.Field("fresh", &SceneStateRecord::fresh);
    fields.Field("reserved", &SceneStateRecord::reserved);
    fields.Field("hotspotRecords", &SceneStateRecord::hotspotRecords);
    fields.Field("objectActiveRecords", &SceneStateRecord::objectActiveRecords);
    fields.Field("branchStates", &SceneStateRecord::branchStates);
    fields.Field("playerPosition", &SceneStateRecord::playerPosition);
  }

  std::optional<std::string> sceneName{};
  /// Until the save-game writer first collects or applies the scene.
  bool fresh = true;
  /// Never set; it only holds its place in the stored form.
  std::optional<std::string> reserved{};
  engine::SharedList<HotspotStateRecord> hotspotRecords{};
  engine::SharedList<ObjectActiveRecord> objectActiveRecords{};
  /// Slots only.
  engine::SharedList<ObjectStateRecord> branchStates{};
  /// Save-game files only.
  std::optional<Vector3Data> playerPosition{};
};

/// The root of a save game, in a file of its own or as the state of a slot in the store.
struct SaveGameData {
  static constexpr std::string_view kClassName = "SaveGameData";
  static void Describe(auto& fields) {
    fields.Field("playerPosition", &SaveGameData::playerPosition);
    fields.Field("sceneName", &SaveGameData::sceneName);
    fields.Field("label", &SaveGameData::label);
    fields.Field("chapterIndex", &SaveGameData::chapterIndex);
    fields.Field("playTime", &SaveGameData::playTime);
    fields.Field("sceneStates", &SaveGameData::sceneStates);
    fields.Field("inventory", &SaveGameData::inventory);
    fields.Field("previousSceneName", &SaveGameData::previousSceneName);
    fields.Field("storyFlagsA", &SaveGameData::storyFlagsA);
    fields.Field("storyFlagsB", &SaveGameData::storyFlagsB);
    fields.Field("namedInts", &SaveGameData::namedInts);
  }

  std::optional<Vector3Data> playerPosition{};
  /// The scene to resume in.
  std::optional<std::string> sceneName{};
  std::optional<std::string> label = std::string(config::kDefaultSaveLabel);
  std::int32_t chapterIndex = -1;
  /// Seconds.
  float playTime = 0;
  /// At most one for a scene name.
  engine::SharedList<SceneStateRecord> sceneStates{};
  engine::SharedList<InventoryRecord> inventory{};
  std::optional<std::string> previousSceneName{};
  /// Slots only. These three may be the live lists of `GlobalGameState`.
  engine::SharedList<StoryFlagEntry> storyFlagsA{};
  engine::SharedList<StoryFlagEntry> storyFlagsB{};
  engine::SharedList<NamedIntEntry> namedInts{};
};

/// The furthest chapter reached in any slot.
struct ProgressRecord {
  static constexpr std::string_view kClassName = "ProgressRecord";
  static void Describe(auto& fields) {
    fields.Field("label", &ProgressRecord::label);
    fields.Field("progress", &ProgressRecord::progress);
  }

  std::optional<std::string> label{};
  /// -1 while none has been reached.
  std::int32_t progress = -1;
};

/// The volumes of the audio channels, each from 0 to 1.
struct AudioSettingsRecord {
  static constexpr std::string_view kClassName = "AudioSettingsRecord";
  static void Describe(auto& fields) {
    fields.Field("channel1Volume", &AudioSettingsRecord::channel1Volume);
    fields.Field("channel2Volume", &AudioSettingsRecord::channel2Volume);
    fields.Field("channel0Volume", &AudioSettingsRecord::channel0Volume);
    fields.Field("masterVolume", &AudioSettingsRecord::masterVolume);
  }

  float channel1Volume = 0.5f;
  float channel2Volume = 0.5f;
  float channel0Volume = 0.5f;
  float masterVolume = 1;
};

/// The player's game options, as `GameSettings` holds them.
struct GameSettingsRecord {
  static constexpr std::string_view kClassName = "GameSettingsRecord";
  static void Describe(auto& fields) {
    fields.Field("subtitles", &GameSettingsRecord::subtitles);
    fields.Field("storyOption", &GameSettingsRecord::storyOption);
    fields.Field("vibration", &GameSettingsRecord::vibration);
    fields.Field("textLanguage", &GameSettingsRecord::textLanguage);
    fields.Field("voiceLanguage", &GameSettingsRecord::voiceLanguage);
  }

  bool subtitles = true;
  bool storyOption = false;
  bool vibration = true;
  std::int32_t textLanguage = 1;
  std::int32_t voiceLanguage = 1;
};

/// The display and touch-interface options. A new record is all zeros.
struct ControlsOptionsRecord {
  static constexpr std::string_view kClassName = "ControlsOptionsRecord";
  static void Describe(auto& fields) {
    fields.Field("fullScreen", &ControlsOptionsRecord::fullScreen);
    fields.Field("brightness", &ControlsOptionsRecord::brightness);
    fields.Field("textSize", &ControlsOptionsRecord::textSize);
    fields.Field("scaleMode", &ControlsOptionsRecord::scaleMode);
    fields.Field("overlayFlag", &ControlsOptionsRecord::overlayFlag);
  }

  bool fullScreen = false;
  float brightness = 0;
  /// 0 to 2.
  std::int32_t textSize = 0;
  /// 0 or 1.
  std::int32_t scaleMode = 0;
  bool overlayFlag = false;
};

/// Calls `visit` with the object if it is one of the records that are stored on their own. A new record
/// of that kind is listed here, for `adventure dump` and the fuzzers.
void VisitRootRecord(const engine::nrbf::StoredObject& object, auto visit) {
  if (const auto record = object.As<SaveGameData>()) visit(*record);
  if (const auto record = object.As<ProgressRecord>()) visit(*record);
  if (const auto record = object.As<AudioSettingsRecord>()) visit(*record);
  if (const auto record = object.As<GameSettingsRecord>()) visit(*record);
  if (const auto record = object.As<ControlsOptionsRecord>()) visit(*record);
}
