#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/java/java.h"

// What the games service's Java result objects say, as plain records. Each `FromJavaObject` makes one
// Java call per property, in the order of its table (android_services_data.cpp); the snapshot records
// are in snapshot_records.h. Properties keep the names of the service's documentation.

struct PlayerRecord {
  [[nodiscard]] static PlayerRecord FromJavaObject(const engine::JavaObject& object);
  /// A player built from the setters of all but the two object texts.
  [[nodiscard]] engine::JavaObject ToJavaObject() const;

  engine::JavaString Text1;
  engine::JavaString ObjectText1;
  engine::JavaString ObjectText2;
  engine::JavaString Text2;
  engine::JavaString Text3;
  engine::JavaString Text4;
  std::int32_t Int1 = 0;
};

struct GameRecord {
  [[nodiscard]] static GameRecord FromJavaObject(const engine::JavaObject& object);
  /// A game built from the setters of all but the two object texts.
  [[nodiscard]] engine::JavaObject ToJavaObject() const;

  std::int32_t Int1 = 0;
  engine::JavaString Text1;
  engine::JavaString Text2;
  engine::JavaString Text3;
  engine::JavaString ObjectText1;
  engine::JavaString ObjectText2;
  std::int32_t Int2 = 0;
  engine::JavaString Text4;
  engine::JavaString Text5;
};

struct AchievementRecord {
  [[nodiscard]] static AchievementRecord FromJavaObject(const engine::JavaObject& object);

  /// What the achievement operations take.
  engine::JavaString Id;
  std::int32_t Int1 = 0;
  engine::JavaString Text1;
  engine::JavaString Text2;
  engine::JavaString ObjectText1;
  engine::JavaString ObjectText2;
  std::int32_t Int2 = 0;
  std::int32_t Int3 = 0;
  std::int32_t Int4 = 0;
  std::int64_t Long1 = 0;
};

struct EventRecord {
  [[nodiscard]] static EventRecord FromJavaObject(const engine::JavaObject& object);

  /// What the event operations take.
  engine::JavaString Id;
  engine::JavaString Text1;
  engine::JavaString Text2;
  engine::JavaString ObjectText1;
  std::int64_t Long1 = 0;
  engine::JavaString Text3;
  bool Flag1 = false;
  std::optional<PlayerRecord> Player;
};

struct LeaderboardVariantRecord {
  [[nodiscard]] static LeaderboardVariantRecord FromJavaObject(const engine::JavaObject& object);

  engine::JavaString Text1;
  engine::JavaString Text2;
  engine::JavaString Text3;
  std::int64_t Long1 = 0;
  std::int64_t Long2 = 0;
  std::int64_t Long3 = 0;
  std::int32_t Int1 = 0;
  bool Flag1 = false;
};

struct LeaderboardRecord {
  [[nodiscard]] static LeaderboardRecord FromJavaObject(const engine::JavaObject& object);

  /// What the leaderboard operations take.
  engine::JavaString Id;
  engine::JavaString Text1;
  engine::JavaString ObjectText1;
  std::int32_t Int1 = 0;
  std::optional<std::vector<LeaderboardVariantRecord>> Variants;
};

struct LeaderboardScoreRecord {
  [[nodiscard]] static LeaderboardScoreRecord FromJavaObject(const engine::JavaObject& object);

  engine::JavaString Text1;
  engine::JavaString Text2;
  std::int32_t Int1 = 0;
  std::int64_t Long1 = 0;
  std::int64_t Long2 = 0;
  std::optional<PlayerRecord> Player;
  engine::JavaString Text3;
  std::int64_t Long3 = 0;
};

struct LeaderboardScoresRecord {
  /// Throws a `engine::JavaError` when the result has no leaderboard, which it must have.
  [[nodiscard]] static LeaderboardScoresRecord FromJavaObject(const engine::JavaObject& object);

  std::optional<LeaderboardRecord> Leaderboard;
  std::optional<std::vector<LeaderboardScoreRecord>> Scores;
};

/// Read from the fields of its Java object, not from getters.
struct ScoreResultRecord {
  [[nodiscard]] static ScoreResultRecord FromJavaObject(const engine::JavaObject& object);

  std::int64_t Long1 = 0;
  engine::JavaString Text1;
  engine::JavaString Text2;
  bool Flag1 = false;
};

struct ScoreSubmissionRecord {
  [[nodiscard]] static ScoreSubmissionRecord FromJavaObject(const engine::JavaObject& object);

  engine::JavaString LeaderboardId;
  engine::JavaString Text1;
  /// Under the keys 0, 1 and 2, those the Java result has.
  std::optional<std::map<std::int32_t, ScoreResultRecord>> Results;
};

struct GamesGroupRecord {
  [[nodiscard]] static GamesGroupRecord FromJavaObject(const engine::JavaObject& object);

  float Real1 = 0;
  std::int32_t Int1 = 0;
  std::int32_t Int2 = 0;
  std::int32_t Int3 = 0;
  std::int32_t Int4 = 0;
};

struct SignInAccountRecord {
  [[nodiscard]] static SignInAccountRecord FromJavaObject(const engine::JavaObject& object);

  engine::JavaString Text1;
  engine::JavaString Text2;
  engine::JavaString Text3;
  engine::JavaString Text4;
  engine::JavaString Text5;
  engine::JavaString Text6;
  engine::JavaString Text7;
  engine::JavaString Text8;
  engine::JavaString Text9;
  engine::JavaString Text10;
  engine::JavaString Text11;
  std::int32_t Int1 = 0;
  std::int32_t Int2 = 0;
  engine::JavaString Text12;
  engine::JavaString Text13;
  std::int64_t Long1 = 0;
  engine::JavaString Text14;
};
