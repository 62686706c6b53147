#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/temporary_folder.h"
#include "tests/support/run_adventure.h"
#include "tests/support/world_test.h"

// The demo played as a player plays it: only keys and clicks, no calls into its components but the one that
// takes the game to a scene.
namespace {

using testing::HasSubstr;
using testing::Not;

/// Through the start-up screens to the title menu, which the boot scene shows from frame 3453 on, with its
/// first slot.
constexpr std::string_view kToTheTitle = R"(1 social success 3
3420 key down Space
3421 key up Space
)";

/// Points of the demo's default screen, 2048 x 1536.
constexpr std::string_view kSlot = "400 1000";
constexpr std::string_view kPanelButton = "1024 800";
constexpr std::string_view kCloseInventory = "1948 1236";
constexpr std::string_view kGround = "890 608";

std::string Click(int frame, std::string_view point) {
  return fmt::format("{0} mouse move {1}\n{0} mouse down 0\n{2} mouse up 0\n", frame, point, frame + 1);
}

RunResult Play(const TemporaryFolder& saves, const std::string& script) {
  const TemporaryFolder folder;
  WriteFile(folder.path() / "play.txt", std::string(kToTheTitle) + script);
  return Adventure({"--save-dir", saves.path(), "--script", folder.path() / "play.txt"});
}

void ExpectInOrder(const RunResult& run, std::initializer_list<std::string_view> texts) {
  EXPECT_EQ(run.status, kExitSuccess) << run.errors;
  ExpectInOutput(run, texts);
}

std::string Shown(int frame, std::string_view object, bool active) {
  return fmt::format("{} info    {} is at (0.00, 0.00, 0.00) facing (0.00, 0.00, 1.00){}\n", frame, object,
                     active ? "" : ", inactive");
}

TEST(Play, FromTheTitleAClickStartsANewGameAndOnTheNextRunAClickContinuesIt) {
  const TemporaryFolder saves;
  // The empty slot offers a new game; Escape goes back to the slots and on to the main panel, whose first
  // button shows the slots again.
  const RunResult first = Play(saves, Click(3472, kSlot) + "3475 show NewGamePanel\n" +
                                          "3476 key down Escape\n3477 key up Escape\n3478 show NewGamePanel\n" +
                                          "3480 key down Escape\n3481 key up Escape\n3482 show SlotPanel\n" +
                                          Click(3485, kPanelButton) + "3487 show MainPanel\n" +
                                          Click(3490, kSlot) + Click(3494, kPanelButton) + "3600 app quit\n");
  ExpectInOrder(first, {"3473 info    > selected NewGameButton", Shown(3475, "NewGamePanel", true),
                        "3476 info    > selected Slot1View", Shown(3478, "NewGamePanel", false),
                        "3480 info    > selected PlayButton", Shown(3482, "SlotPanel", false),
                        "3486 info    > selected Slot1View", Shown(3487, "MainPanel", false),
                        "3491 info    > selected NewGameButton", "Loaded scene Courtyard", "Wrote the save file"});
  EXPECT_THAT(first.out, Not(HasSubstr("Continuing")));

  const RunResult next = Play(saves, Click(3472, kSlot) + "3560 app quit\n");
  ExpectInOrder(next, {"Prologue", "3473 info    Continuing Slot1", "Continuing in Courtyard",
                       "Loaded scene Courtyard"});
  EXPECT_THAT(next.out, Not(HasSubstr("> selected NewGameButton")));
}

TEST(Play, EveryPanelOfAGameplaySceneClosesByOrdinaryInputAndAGroundClickThenWalks) {
  struct Scene {
    std::string name;
    /// A hotspot's point, and where a click closes the menu that it opens.
    std::string_view hotspot;
    std::string_view closeMenu;
    std::string menuOpen;
    std::string menuClosed;
  };
  const Scene scenes[] = {
      {"Courtyard", "720 893", "720 783", "3744 info    Menu's group has alpha 1.00",
       "3754 info    Menu's group has alpha 0.00"},
      {"Cellar", "1130 800", "1132 738", "3744 info    Menu's group has alpha 1.00",
       "3754 info    Menu's group has alpha 0.00"},
      // The touch menu closes at a tap elsewhere.
      {"Terrace", "720 893", "1500 300", "3740 info    The touch menu shows the verbs of Gardener",
       "3751 info    The touch menu closes"},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    std::string script = Click(3472, kSlot) + Click(3476, kPanelButton);
    if (scene.name != "Courtyard") {
      script += fmt::format("3560 call GameState GlobalGameState SceneSwitchHandler \"{}\"\n", scene.name);
    }
    // The pointer moves first: a scene takes clicks only once it has.
    script += "3700 mouse move 100 100\n3701 mouse move " + std::string(kGround) +
              "\n3702 key down I\n3703 key up I\n3705 show InventoryView\n" + Click(3706, kGround) +
              Click(3710, kCloseInventory) + "3714 show InventoryView\n" + Click(3716, kGround) +
              Click(3740, scene.hotspot) + Click(3750, scene.closeMenu) + Click(3760, kGround) + "3800 app quit\n";
    if (scene.name != "Terrace") script += "3744 show Menu\n3754 show Menu\n";

    const TemporaryFolder saves;
    const RunResult run = Play(saves, script);
    ExpectInOrder(run, {"Loaded scene " + scene.name, Shown(3705, "InventoryView", true),
                        Shown(3714, "InventoryView", false), "3716 info    Walking to the clicked point",
                        scene.menuOpen, scene.menuClosed, "3760 info    Walking to the clicked point"});
    EXPECT_THAT(run.out, Not(HasSubstr("3706 info    Walking"))) << "the open inventory takes no ground click";
  }
}

TEST(Play, TheCellarsHotspotsOpenTheirMenusAtAClickAndRunTheVerbChosen) {
  // The crate's verb lights the lamp; the ladder's leads back up to the courtyard.
  const TemporaryFolder saves;
  const RunResult run = Play(
      saves, Click(3472, kSlot) + Click(3476, kPanelButton) +
                 "3560 call GameState GlobalGameState SceneSwitchHandler \"Cellar\"\n3700 mouse move 100 100\n" +
                 "3700 show Lamp\n" + Click(3701, "1130 800") + Click(3710, "1022 848") + "3720 show Lamp\n" +
                 Click(3730, "728 1024") + Click(3740, "618 1024") + "3900 app quit\n");
  ExpectInOrder(run, {"Loaded scene Cellar", Shown(3700, "Lamp", false), "3702 info    Menu for Crate: [verb 1]",
                      "3711 info    > busy with LightLamp (InteractionActivator)", Shown(3720, "Lamp", true),
                      "3731 info    Menu for Ladder: [verb 1]", "3741 info    > busy with ClimbUp",
                      "Loaded scene Courtyard"});
}

}  // namespace
