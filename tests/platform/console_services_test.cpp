#include "platform/console_services.h"

#include "core/screen_message_log.h"
#include "engine/console/saved_games.h"
#include "engine/console/toolkit.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::SavedGames;
using engine::SavedGamesEvent;

class ConsoleServicesTest : public WorldTest {};

TEST_F(ConsoleServicesTest, SavedGamesRegisterTheTenHandlersThenInitialise) {
  const auto wrapper = std::make_shared<engine::ScriptedSavedGames>();
  SavedGames::Use(wrapper);
  LoadScene("Console");
  const Ref<ConsoleServices> services = Spawn<ConsoleServices>("ConsoleServices");
  services->InitSavedGamesWithoutToolkit();
  EXPECT_TRUE(services->toolkitReady);
  ASSERT_EQ(wrapper->Calls().size(), 11u);
  EXPECT_EQ(wrapper->Calls().front(), "Register Message");
  EXPECT_EQ(wrapper->Calls()[9], "Register Notice");
  EXPECT_EQ(wrapper->Calls().back(), "PrxSavedGamesInitialise");
}

}  // namespace
