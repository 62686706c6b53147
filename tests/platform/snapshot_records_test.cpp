#include "platform/snapshot_records.h"

#include "platform/android_services_proxies.h"
#include "tests/platform/java_fixture.h"
#include "tests/support/world_test.h"

namespace {

using namespace java_fixture;

class SnapshotRecordsTest : public WorldTest {};

TEST_F(SnapshotRecordsTest, MetadataAndContentsReadInTheirOrder) {
  const SnapshotMetadataRecord metadata = SnapshotMetadataRecord::FromJavaObject(Metadata("s1"));
  EXPECT_THAT(ObjectCalls(),
              ElementsAre("call Metadata.getSnapshotId()", "call Metadata.getUniqueName()",
                          "call Metadata.getPlayer()", "call Metadata.getLastModifiedTimestamp()",
                          "call Metadata.getPlayedTime()", "call Metadata.getCoverImageAspectRatio()",
                          "call Metadata.hasChangePending()", "call Metadata.getDescription()",
                          "call Metadata.getGame()", "call Metadata.getProgressValue()"));
  EXPECT_EQ(metadata.Id, "s1");
  EXPECT_EQ(metadata.Real1, 1.5f);
  EXPECT_FALSE(metadata.Player);
  EXPECT_FALSE(metadata.Game);
  JavaSide::ClearJournal();

  const SnapshotContentsRecord contents = SnapshotContentsRecord::FromJavaObject(Contents());
  EXPECT_THAT(ObjectCalls(), ElementsAre("call Contents.readFully()", "call Contents.getMode()",
                                         "call Contents.getOffset()", "call Contents.getLength()"));
  EXPECT_EQ(contents.Bytes, (engine::Bytes{7, 8}));
  EXPECT_EQ(contents.Int3, 3);
}

TEST_F(SnapshotRecordsTest, OpenResultsAndConflictsKeepWhatIsMissingNone) {
  EXPECT_FALSE(SnapshotOpenProxy::ConvertSnapshot(JavaObject()));

  const JavaObject conflict = FakeJavaObject(
      "Conflict",
      {{"getConflictingSnapshot", Snapshot(Metadata("a"), JavaObject())}, {"getSnapshotBase", JavaObject()}});
  const SnapshotOpenResultRecord result = SnapshotOpenResultRecord::FromJavaObject(
      FakeJavaObject("Opened", {{"getData", JavaObject()}, {"getConflict", conflict}}));
  EXPECT_FALSE(result.Snapshot);
  ASSERT_TRUE(result.Conflict);
  ASSERT_TRUE(result.Conflict->First);
  EXPECT_EQ(result.Conflict->First->Metadata->Id, "a");
  EXPECT_FALSE(result.Conflict->First->Contents);
  EXPECT_FALSE(result.Conflict->Second);

  const SnapshotOpenResultRecord plain = SnapshotOpenResultRecord::FromJavaObject(FakeJavaObject(
      "Opened", {{"getData", Snapshot(Metadata("b"), Contents())}, {"getConflict", JavaObject()}}));
  EXPECT_EQ(plain.Snapshot->Contents->Bytes, (engine::Bytes{7, 8}));
  EXPECT_FALSE(plain.Conflict);
}

class SnapshotWritersTest : public SnapshotRecordsTest {
 protected:
  SnapshotWritersTest() {
    DefineBuilder("net.adventure.services.SnapshotMetadataBuilder",
                  {{"setSnapshotId", JavaKind::String},
                   {"setUniqueName", JavaKind::String},
                   {"setPlayer", JavaKind::Object},
                   {"setLastModifiedTimestamp", JavaKind::Long},
                   {"setPlayedTime", JavaKind::Long},
                   {"setCoverImageAspectRatio", JavaKind::Float},
                   {"setChangePending", JavaKind::Boolean},
                   {"setDescription", JavaKind::String},
                   {"setGame", JavaKind::Object},
                   {"setProgressValue", JavaKind::Long}});
    DefineGameAndPlayerBuilders();
    DefineBuilder("net.adventure.services.SnapshotChangeBuilder", {{"setDescription", JavaKind::String},
                                                                   {"setPlayedTimeMillis", JavaKind::Long},
                                                                   {"setProgressValue", JavaKind::Long},
                                                                   {"setCoverImage", JavaKind::Object}});
    DefineBuilder("net.adventure.services.Snapshot",
                  {{"setMetadata", JavaKind::Object}, {"setSnapshotContents", JavaKind::Object}}, false);
    JavaSide::DefineConstructor("net.adventure.services.SnapshotContents", {JavaKind::ByteArray});
  }

  static std::vector<std::string> Setters(const std::string& builder) {
    std::vector<std::string> names;
    for (const engine::JavaCall& call : JavaSide::Journal()) {
      if (call.kind == engine::JavaCall::Kind::Call && call.className == builder)
        names.push_back(call.member);
    }
    return names;
  }
};

TEST_F(SnapshotWritersTest, MetadataSetsPlayerAndGameOnlyWhenThereAreSome) {
  SnapshotMetadataRecord metadata;
  metadata.Id = "s1";
  (void)metadata.ToJavaObject();
  const std::string builder = "net.adventure.services.SnapshotMetadataBuilder";
  EXPECT_THAT(Setters(builder), ElementsAre("setSnapshotId", "setUniqueName", "setLastModifiedTimestamp",
                                            "setPlayedTime", "setCoverImageAspectRatio", "setChangePending",
                                            "setDescription", "setProgressValue", "build"));
  JavaSide::ClearJournal();

  metadata.Player.emplace();
  metadata.Game.emplace();
  (void)metadata.ToJavaObject();
  EXPECT_THAT(Setters(builder),
              ElementsAre("setSnapshotId", "setUniqueName", "setPlayer", "setLastModifiedTimestamp",
                          "setPlayedTime", "setCoverImageAspectRatio", "setChangePending", "setDescription",
                          "setGame", "setProgressValue", "build"));
  EXPECT_THAT(ObjectCalls(), testing::IsSupersetOf({"new net.adventure.services.PlayerBuilder()",
                                                    "call net.adventure.services.PlayerBuilder.build()",
                                                    "new net.adventure.services.GameBuilder()",
                                                    "call net.adventure.services.GameBuilder.build()"}));
}

TEST_F(SnapshotWritersTest, SnapshotContentsAndChangeBuildFromWhatTheyCarry) {
  SnapshotRecord snapshot;
  snapshot.Metadata.emplace();
  const JavaObject made = snapshot.ToJavaObject();
  EXPECT_EQ(made.className(), "net.adventure.services.Snapshot");
  EXPECT_THAT(Setters("net.adventure.services.Snapshot"), ElementsAre("setMetadata"));
  JavaSide::ClearJournal();

  SnapshotContentsRecord contents;
  contents.Int1 = 1;
  contents.Int2 = 2;
  contents.Int3 = 3;
  (void)contents.ToJavaObject();
  contents.Bytes = {4, 5};
  (void)contents.ToJavaObject();
  EXPECT_THAT(ObjectCalls(), ElementsAre("new net.adventure.services.SnapshotContents(byte[])",
                                         "new net.adventure.services.SnapshotContents(byte[4, 5])"));
  JavaSide::ClearJournal();

  SnapshotChangeRecord change;
  change.Text1 = "saved";
  change.Long1 = 600;
  (void)change.ToJavaObject();
  EXPECT_THAT(ObjectCalls(),
              ElementsAre("new net.adventure.services.SnapshotChangeBuilder()",
                          "call net.adventure.services.SnapshotChangeBuilder.setDescription(\"saved\")",
                          "call net.adventure.services.SnapshotChangeBuilder.setPlayedTimeMillis(600L)",
                          "call net.adventure.services.SnapshotChangeBuilder.setProgressValue(0L)",
                          "call net.adventure.services.SnapshotChangeBuilder.setCoverImage(null)",
                          "call net.adventure.services.SnapshotChangeBuilder.build()"));
}

}  // namespace
