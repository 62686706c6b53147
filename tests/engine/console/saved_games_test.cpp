/*
 * Checks how the scripted and the null saved-game wrappers answer calls and report back through
 * events. The fixture turns what its handlers receive into strings in one list, so a test can
 * compare names, error codes and order together. Saves, loads and deletes return first and their
 * events arrive in the next frame, so the tests step before they expect them.
 */
#include "engine/console/saved_games.h"

#include "engine/runtime/main_thread.h"
#include "tests/support/world_test.h"

namespace {

using engine::SavedGamesEvent;
using engine::SavedGamesEventData;
using testing::ElementsAre;

class SavedGamesTest : public WorldTest {
 protected:
  void Register(engine::SavedGames& wrapper) {
    for (std::size_t i = 0; i < engine::kSavedGamesEventCount; ++i) {
      const auto event = static_cast<SavedGamesEvent>(i);
      // The event is captured by value because the loop variable is gone when the handler runs.
      wrapper.Register(event, [this, event](const SavedGamesEventData& data) {
        heard.push_back(std::string(engine::NameOf(event)) +
                        (data.errorCode ? " " + std::to_string(*data.errorCode) : ""));
      });
    }
  }

  std::vector<std::string> heard;
};

TEST_F(SavedGamesTest, ScriptedTableRoundTripsWithEventsInTheNextFrame) {
  engine::ScriptedSavedGames wrapper;
  Register(wrapper);
  engine::SavedGameRequest request;
  request.slotName = "Chapter1";
  EXPECT_EQ(wrapper.Exists(request), engine::kSavedGameNotFound);
  wrapper.Save(engine::Bytes{1, 2}, request, true);
  EXPECT_TRUE(heard.empty());  // Never inside the call.
  Step();
  EXPECT_EQ(wrapper.Exists(request), engine::kSavedGameOk);

  request.slotName = "Chapter*";
  wrapper.Load(request, true);  // The list gives the last saved of the prefix.
  Step();
  EXPECT_EQ(wrapper.GetGameData(), (engine::Bytes{1, 2}));
  request.slotName = "Chapter1";
  // Both calls are made before one Step, and the load must already miss the slot that the delete
  // ahead of it removed. The code is printed in decimal: 2157903880 is 0x809F0008.
  wrapper.Delete(request);
  wrapper.Load(request, false);
  Step();
  EXPECT_THAT(heard, ElementsAre("Saved", "Loaded", "Deleted", "LoadError 2157903880"));
  EXPECT_EQ(wrapper.Calls().back(), "PrxSavedGameLoad Chapter1");
  // Two Exists, one Save, one Delete and two Loads make six, so index 1 is the Save.
  ASSERT_EQ(wrapper.Requests().size(), 6u);
  EXPECT_EQ(*wrapper.Requests()[1].buffer, (engine::Bytes{1, 2}));
  EXPECT_TRUE(wrapper.Requests()[1].dialog);
}

TEST_F(SavedGamesTest, ScriptedAnswersAndOutcomesComeFirst) {
  engine::ScriptedSavedGames wrapper;
  Register(wrapper);
  engine::SavedGameRequest request;
  request.slotName = "MainSave";
  wrapper.existsAnswers["MainSave"] = 0x809F0003;
  wrapper.existsSequence = {engine::kSavedGameOk};
  // An answer set for the slot wins and leaves the sequence unused. "Other" then takes its single
  // entry, and the third query falls back to the table, which is still empty.
  EXPECT_EQ(wrapper.Exists(request), 0x809F0003u);
  request.slotName = "Other";
  EXPECT_EQ(wrapper.Exists(request), engine::kSavedGameOk);
  EXPECT_EQ(wrapper.Exists(request), engine::kSavedGameNotFound);

  engine::SavedGamesOutcome failed, empty;
  failed.event = SavedGamesEvent::SaveError;
  failed.data.errorCode = engine::kSavedGameBrokenData;
  empty.event = SavedGamesEvent::Loaded;
  wrapper.QueueOutcome(engine::SavedGamesOperation::Save, failed);
  wrapper.QueueOutcome(engine::SavedGamesOperation::Load, empty);
  // The first Save uses up the queued failure, so the second acts on the table. The Load takes its
  // queued outcome, which has no data, although the table holds a save for "Other".
  wrapper.Save(engine::Bytes{1}, request, false);
  wrapper.Save(engine::Bytes{2}, request, false);
  wrapper.Load(request, false);
  Step();
  EXPECT_THAT(heard, ElementsAre("SaveError 2157903887", "Saved", "Loaded"));
  EXPECT_EQ(wrapper.GetGameData(), std::nullopt);
  EXPECT_EQ(*wrapper.Table().at("Other"), engine::Bytes{2});
}

TEST_F(SavedGamesTest, NullWrapperAnswersWithErrors) {
  engine::NullSavedGames wrapper;
  Register(wrapper);
  const engine::SavedGameRequest request;
  EXPECT_FALSE(wrapper.Initialise());
  EXPECT_EQ(wrapper.Exists(request), engine::kSavedGamesUnavailable);
  wrapper.Load(request, false);
  wrapper.Save(engine::Bytes{}, request, false);
  Step();
  EXPECT_THAT(heard, ElementsAre("LoadError 2157903873", "SaveError 2157903873"));
}

}  // namespace
