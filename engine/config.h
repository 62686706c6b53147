#pragma once

#include <cstddef>
#include <string_view>

namespace engine::config {

inline constexpr float kFixedDeltaTime = 0.02f;
inline constexpr float kMaxTimeScale = 100.0f;
/// The side of the squares by which triggers look for what they touch.
inline constexpr float kTriggerCellSize = 4.0f;

/// Progress of a scene load that only waits for its activation.
inline constexpr float kSceneReadyProgress = 0.9f;

// Bounds that turn runaway data (a prefab that spawns itself, say) into an error or a slow game
// instead of a stack overflow or a frame that never ends.
inline constexpr int kMaxFixedStepsPerFrame = 1000;
inline constexpr int kMaxStartRoundsPerFrame = 8;
inline constexpr int kMaxInstantiateNesting = 32;
inline constexpr int kMaxHierarchyDepth = 256;

/// The library that a stream of the binary object format names as the home of the game's records.
inline constexpr std::string_view kRecordLibrary =
    "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Bounds on what is read from save files, far above anything a game writes.
inline constexpr std::size_t kMaxSaveBytes = 256 << 20;
inline constexpr std::size_t kMaxStreamObjects = 1 << 20;
inline constexpr std::size_t kMaxClassMembers = 1024;
inline constexpr int kMaxStreamNesting = 64;
/// Bytes of memory that one byte of a stream may take while it is read, and the amount any stream may take.
inline constexpr std::size_t kMaxGraphExpansion = 16;
inline constexpr std::size_t kGraphMemoryAllowance = 1 << 20;
/// Bytes of records that one byte of a stream may grow into.
inline constexpr std::size_t kMaxStreamExpansion = 32;

/// The player preferences' file in the persistent data folder.
inline constexpr std::string_view kPlayerPrefsFile = "player_prefs.json";
/// Unscaled seconds between tries to read a preferences file that could not be read for an I/O error.
inline constexpr float kPlayerPrefsReadRetryDelay = 2.0f;

}  // namespace engine::config
