#pragma once

#include <cstdint>
#include <optional>

#include "engine/java/java.h"
#include "platform/android_services_data.h"

// Saved-game snapshots of the games service, as plain records; see android_services_data.h.

struct SnapshotMetadataRecord {
  [[nodiscard]] static SnapshotMetadataRecord FromJavaObject(const engine::JavaObject& object);
  /// Built with every setter; the player's and the game's only when they are set.
  [[nodiscard]] engine::JavaObject ToJavaObject() const;

  /// The name that opens the snapshot.
  engine::JavaString Id;
  engine::JavaString Text1;
  std::optional<PlayerRecord> Player;
  std::int64_t Long1 = 0;
  std::int64_t Long2 = 0;
  float Real1 = 0;
  bool Flag1 = false;
  engine::JavaString Text2;
  std::optional<GameRecord> Game;
  std::int64_t Long3 = 0;
};

struct SnapshotContentsRecord {
  /// Reads the bytes first, then the three integers.
  [[nodiscard]] static SnapshotContentsRecord FromJavaObject(const engine::JavaObject& object);
  /// Made from the bytes alone, even when they are empty.
  [[nodiscard]] engine::JavaObject ToJavaObject() const;

  std::int32_t Int1 = 0;
  /// The saved data.
  engine::Bytes Bytes;
  std::int32_t Int2 = 0;
  std::int32_t Int3 = 0;
};

struct SnapshotRecord {
  [[nodiscard]] static SnapshotRecord FromJavaObject(const engine::JavaObject& object);
  /// A snapshot object with the setters of what is set; there is no build step.
  [[nodiscard]] engine::JavaObject ToJavaObject() const;

  std::optional<SnapshotMetadataRecord> Metadata;
  std::optional<SnapshotContentsRecord> Contents;
};

struct SnapshotConflictRecord {
  [[nodiscard]] static SnapshotConflictRecord FromJavaObject(const engine::JavaObject& object);

  std::optional<SnapshotRecord> First;
  std::optional<SnapshotRecord> Second;
};

struct SnapshotOpenResultRecord {
  [[nodiscard]] static SnapshotOpenResultRecord FromJavaObject(const engine::JavaObject& object);

  std::optional<SnapshotRecord> Snapshot;
  std::optional<SnapshotConflictRecord> Conflict;
};

/// Filled by callers before a commit or a resolve; never read from Java.
struct SnapshotChangeRecord {
  [[nodiscard]] engine::JavaObject ToJavaObject() const;

  engine::JavaString Text1;
  std::int64_t Long1 = 0;
  std::int64_t Long2 = 0;
  /// Any value the Java setter takes, handed over as it is; none unless a caller sets it.
  engine::JavaValue Object1;
};
