#include "engine/data/data_value.h"
#include "platform/saved_games_stand_in.h"
#include "tests/support/world_test.h"

namespace {

class SavedGamesStandInTest : public WorldTest {};

TEST_F(SavedGamesStandInTest, StatusCodesAreDecimalOrHexadecimalAndNothingElse) {
  const auto stand = Spawn<SavedGamesStandIn>("ConsoleSaveServices");
  for (const char* code : {"0", "0x809F0008", "0X809f000f", "4294967295", "0xFFFFFFFF"}) {
    EXPECT_NO_THROW(stand->AnswerExists(code)) << code;
    EXPECT_NO_THROW(stand->QueueSaveError(code)) << code;
  }
  for (const char* code : {"", "zero", "0x", "-1", "+1", " 1", "12abc", "0x1FFFFFFFF", "4294967296", "0b1"}) {
    EXPECT_THROW(stand->AnswerExists(code), engine::DataError) << '"' << code << '"';
    EXPECT_THROW(stand->QueueSaveError(code), engine::DataError) << '"' << code << '"';
  }
}

}  // namespace
