#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/java/java_side.h"

#include <gmock/gmock.h>

namespace java_fixture {

using engine::JavaKind;
using engine::JavaObject;
using engine::JavaSide;
using engine::JavaValue;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A Java result object whose getters answer the given values, each of its value's kind.
inline engine::JavaObject FakeJavaObject(
    const std::string& className, const std::vector<std::pair<std::string, engine::JavaValue>>& getters) {
  const engine::JavaObject object = engine::JavaSide::NewObject(className);
  for (const auto& [name, value] : getters) engine::JavaSide::DefineGetter(object, name, value);
  return object;
}

/// A Java list object of these items.
inline engine::JavaObject JavaList(std::vector<engine::JavaObject> items, std::int32_t count = -1) {
  const engine::JavaObject list = engine::JavaSide::NewObject("List");
  engine::JavaSide::DefineGetter(list, "size", count < 0 ? static_cast<std::int32_t>(items.size()) : count);
  engine::JavaSide::DefineMethod(
      list, "get", {engine::JavaKind::Int}, engine::JavaKind::Object,
      [items](const engine::JavaObject&, const std::vector<engine::JavaValue>& arguments) {
        return engine::JavaValue(items.at(static_cast<std::size_t>(arguments[0].As<std::int32_t>())));
      });
  return list;
}

/// What game code asked of Java objects, as text.
inline std::vector<std::string> ObjectCalls() {
  using Kind = engine::JavaCall::Kind;
  return engine::JavaSide::JournalText({Kind::New, Kind::Call, Kind::Get});
}

// Result objects that answer every getter their records read.
inline engine::JavaObject Image(const std::string& text) {
  return FakeJavaObject("Image", {{"toString", text}});
}

inline engine::JavaObject Player(const std::string& id) {
  return FakeJavaObject("Player", {{"getDisplayName", "Ada"},
                                   {"getIconImage", Image("icon")},
                                   {"getHiResImage", engine::JavaObject()},
                                   {"getPlayerId", id},
                                   {"getTitle", engine::JavaValue::NoneString()},
                                   {"getBannerImageUrl", ""},
                                   {"getLevel", 4}});
}

inline engine::JavaObject Game() {
  return FakeJavaObject("Game", {{"getAchievementTotalCount", 12},
                                 {"getApplicationId", "app"},
                                 {"getDescription", "about"},
                                 {"getDisplayName", "Demo"},
                                 {"getIconImage", engine::JavaObject()},
                                 {"getHiResImage", Image("hires")},
                                 {"getLeaderboardCount", 2},
                                 {"getPrimaryCategory", "Adventure"},
                                 {"getDeveloperName", "Us"}});
}

inline engine::JavaObject Variant() {
  return FakeJavaObject("Variant", {{"getCollectionName", "public"},
                                    {"getDisplayPlayerRank", "1st"},
                                    {"getDisplayPlayerScore", "900"},
                                    {"getNumScores", std::int64_t{40}},
                                    {"getRawScore", std::int64_t{900}},
                                    {"getPlayerRank", std::int64_t{1}},
                                    {"getTimeSpan", 2},
                                    {"hasPlayerInfo", true}});
}

inline engine::JavaObject Leaderboard(engine::JavaValue variants) {
  return FakeJavaObject("Leaderboard", {{"getLeaderboardId", "board"},
                                        {"getDisplayTitle", "Fastest"},
                                        {"getIconImageUri", engine::JavaObject()},
                                        {"getScoreOrder", 1},
                                        {"getVariants", std::move(variants)}});
}

inline engine::JavaObject Score() {
  return FakeJavaObject("Score", {{"getDisplayRank", "2nd"},
                                  {"getDisplayScore", "800"},
                                  {"getTimeSpan", 0},
                                  {"getRawScore", std::int64_t{800}},
                                  {"getRank", std::int64_t{2}},
                                  {"getScoreHolder", engine::JavaObject()},
                                  {"getScoreTag", engine::JavaValue::NoneString()},
                                  {"getTimestamp", std::int64_t{99}}});
}

inline engine::JavaObject Metadata(const std::string& id) {
  return FakeJavaObject("Metadata", {{"getSnapshotId", id},
                                     {"getUniqueName", "slot"},
                                     {"getPlayer", engine::JavaObject()},
                                     {"getLastModifiedTimestamp", std::int64_t{1}},
                                     {"getPlayedTime", std::int64_t{2}},
                                     {"getCoverImageAspectRatio", 1.5f},
                                     {"hasChangePending", false},
                                     {"getDescription", "chapter 1"},
                                     {"getGame", engine::JavaObject()},
                                     {"getProgressValue", std::int64_t{3}}});
}

inline engine::JavaObject Contents() {
  return FakeJavaObject(
      "Contents", {{"getMode", 1}, {"readFully", engine::Bytes{7, 8}}, {"getOffset", 2}, {"getLength", 3}});
}

inline engine::JavaObject Snapshot(engine::JavaValue metadata, engine::JavaValue contents) {
  return FakeJavaObject("Snapshot",
                        {{"getMetadata", std::move(metadata)}, {"getSnapshotContents", std::move(contents)}});
}

inline engine::JavaObject Account() {
  std::vector<std::pair<std::string, engine::JavaValue>> getters = {{"getDisplayName", "Ada"}};
  for (const char* name : {"getEmail", "getFamilyName", "getGivenName", "getId", "getIdToken",
                           "getServerCode", "getPhotoUrl", "getAccountName", "getAccountType", "getScopes"}) {
    getters.emplace_back(name, std::string(name).substr(3));
  }
  getters.insert(getters.end(), {{"getScopeCount", 1},
                                 {"getFlags", 2},
                                 {"getObfuscatedId", "x"},
                                 {"getHostedDomain", engine::JavaValue::NoneString()},
                                 {"getExpirationTime", std::int64_t{3}},
                                 {"getLocale", "en"}});
  return FakeJavaObject("Account", getters);
}

inline engine::JavaObject Stats() {
  return FakeJavaObject(
      "Stats", {{"getFraction", 0.5f}, {"getFirst", 1}, {"getSecond", 2}, {"getThird", 3}, {"getFourth", 4}});
}

/// Builder classes whose setters take anything and whose build method answers a made object.
inline void DefineBuilder(const std::string& className,
                          const std::vector<std::pair<std::string, engine::JavaKind>>& setters,
                          bool build = true) {
  engine::JavaSide::DefineClass(className);
  for (const auto& [name, kind] : setters) {
    engine::JavaSide::DefineMethod(className, name, {kind}, engine::JavaKind::Void, {});
  }
  if (build) {
    engine::JavaSide::DefineMethod(
        className, "build", {}, engine::JavaKind::Object,
        [className](const engine::JavaObject&, const std::vector<engine::JavaValue>&) {
          return engine::JavaValue(engine::JavaSide::NewObject(className + "Built"));
        });
  }
}

/// The builders of the game and the player records.
inline void DefineGameAndPlayerBuilders() {
  DefineBuilder("net.adventure.services.GameBuilder", {{"setAchievementTotalCount", JavaKind::Int},
                                                       {"setApplicationId", JavaKind::String},
                                                       {"setDescription", JavaKind::String},
                                                       {"setDisplayName", JavaKind::String},
                                                       {"setLeaderboardCount", JavaKind::Int},
                                                       {"setPrimaryCategory", JavaKind::String},
                                                       {"setDeveloperName", JavaKind::String}});
  DefineBuilder("net.adventure.services.PlayerBuilder", {{"setDisplayName", JavaKind::String},
                                                         {"setPlayerId", JavaKind::String},
                                                         {"setTitle", JavaKind::String},
                                                         {"setLevel", JavaKind::Int},
                                                         {"setBannerImageUrl", JavaKind::String}});
}

/// An achievement with its id and steps.
inline engine::JavaObject Achievement(const std::string& id, std::int32_t currentSteps = 0) {
  return FakeJavaObject("Achievement", {{"getAchievementId", id},
                                        {"getType", 1},
                                        {"getName", "Explorer"},
                                        {"getDescription", ""},
                                        {"getUnlockedImage", engine::JavaObject()},
                                        {"getRevealedImage", engine::JavaObject()},
                                        {"getTotalSteps", 10},
                                        {"getCurrentSteps", currentSteps},
                                        {"getState", 2},
                                        {"getLastUpdated", std::int64_t{1'700'000'000'000}}});
}

}  // namespace java_fixture
