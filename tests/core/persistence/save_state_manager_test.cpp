#include "core/persistence/save_state_manager.h"

#include "core/global_game_state.h"
#include "core/persistence/save_text.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_writer.h"
#include "tests/peer/peer.h"
#include "tests/support/sample_save.h"
#include "tests/support/world_test.h"

namespace {

using SaveStateCoding = WorldTest;

std::string Unmarked(std::string_view name) {
  return EncodeSaveText(name).substr(config::kSaveTextMarker.size());
}

TEST_F(SaveStateCoding, AnyNameSurvivesEncodingAndAnotherFormatter) {
  SKIP_WITHOUT_PEER();
  EXPECT_EQ(EncodeSaveText("a語"), "\uFDD0\uF861\u829E");

  // The last three shift onto the marker, onto surrogates, and from surrogates.
  const std::string names[] = {"",     "metGardener", "Tür_offen",    "дверь",
                               "문語", "\u05D0",      "\uE000\uE7FF", "key😀"};
  const auto state = std::make_shared<SaveGameData>();
  state->storyFlagsB = ListOf<StoryFlagEntry>({});
  for (const std::string& name : names) {
    EXPECT_FALSE(HasSaveTextMarker(name));
    EXPECT_TRUE(HasSaveTextMarker(EncodeSaveText(name)));
    state->storyFlagsB->push_back({name});
  }
  const std::vector<StoryFlagEntry> plain = *state->storyFlagsB;

  const std::string file = folder.path() / "state";
  engine::ReplaceFile(file, engine::nrbf::Writer::Write(*SaveStateManager::EncodeState(state)));
  RunPeer({"copy", file, file});
  const auto read = engine::nrbf::StoredObject(engine::ReadFile(file)).As<SaveGameData>();
  EXPECT_EQ(*SaveStateManager::DecodeState(read)->storyFlagsB, plain);
}

TEST_F(SaveStateCoding, DamagedTextIsLeftAsItIs) {
  EXPECT_EQ(DecodeSaveText(EncodeSaveText("cut\xE8\xAA")), "cut\xE8\xAA");
  EXPECT_EQ(DecodeSaveText("\uFDD0\uD000"), "\uFDD0\uD000");  // Would be half a surrogate pair.
}

TEST_F(SaveStateCoding, ChangesTheLiveStoryThatTheStateShares) {
  GlobalGameState::storyFlagsA = ListOf<StoryFlagEntry>({{"open", true}});
  GlobalGameState::namedInts = ListOf<NamedIntEntry>({{"coins", 3}});
  const auto state = std::make_shared<SaveGameData>();
  state->storyFlagsA = GlobalGameState::storyFlagsA;
  state->namedInts = GlobalGameState::namedInts;

  SaveStateManager::EncodeState(state);
  EXPECT_TRUE(GlobalGameState::GetStoryFlag(EncodeSaveText("open")));
  EXPECT_EQ(GlobalGameState::GetNamedInt(EncodeSaveText("coins")), 3);
  SaveStateManager::DecodeState(SaveStateManager::DecodeState(state));
  EXPECT_TRUE(GlobalGameState::GetStoryFlag("open"));
  EXPECT_EQ(GlobalGameState::GetNamedInt("coins"), 3);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(SaveStateCoding, OneMarkerDecidesForAllThreeLists) {
  EXPECT_EQ(SaveStateManager::DecodeState(nullptr), nullptr);

  const auto state = std::make_shared<SaveGameData>();
  state->storyFlagsA = ListOf<StoryFlagEntry>({{Unmarked("open")}});
  EXPECT_EQ(SaveStateManager::DecodeState(state)->storyFlagsA->front().name, Unmarked("open"));

  state->namedInts = ListOf<NamedIntEntry>({{EncodeSaveText("coins")}});
  EXPECT_EQ(SaveStateManager::DecodeState(state)->storyFlagsA->front().name, "open");
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
