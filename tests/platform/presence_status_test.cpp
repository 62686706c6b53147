#include "platform/presence_status.h"

#include <gmock/gmock.h>

#include "core/config.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/prefs_facade.h"
#include "core/platform_string.h"
#include "engine/ui/graphic.h"
#include "platform/console_services.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using testing::ElementsAre;

/// What reached the platform's presence hook, by frame.
std::vector<std::pair<std::int64_t, std::string>> sends;

void Sent(std::string status) {
  sends.emplace_back(engine::Time::frameCount(), std::move(status));
}

class PresenceStatus : public WorldTest {
 protected:
  PresenceStatus() {
    sends.clear();
    PrefsFacade::presenceStatusSet.Add(&Sent);
  }

  /// Frames after `from` at which a text was sent.
  std::vector<std::int64_t> SendFrames(std::int64_t from) const {
    std::vector<std::int64_t> frames;
    for (const auto& [frame, text] : sends) frames.push_back(frame - from);
    return frames;
  }
};

TEST_F(PresenceStatus, StartSetsTheMenuTextUnsentAndTheFirstResendComesAtTheTwoThousandthFrame) {
  LoadScene("Courtyard");
  const Ref<PresenceStatusUpdater> updater = Spawn<PresenceStatusUpdater>("PresenceStatusUpdater");
  const std::int64_t start = engine::Time::frameCount();
  Step();
  EXPECT_EQ(updater->statusText, config::kMenuPresenceText);
  EXPECT_TRUE(sends.empty());
  Step(4000);
  EXPECT_THAT(SendFrames(start), ElementsAre(2000, 4000));
}

TEST_F(PresenceStatus, ASceneLoadSendsAtOnceThenAfter1300FramesThenEvery2000) {
  LoadScene("Courtyard");
  const Ref<PresenceStatusUpdater> updater = Spawn<PresenceStatusUpdater>("PresenceStatusUpdater");
  Step();
  const struct {
    std::string scene;
    std::string_view text;
  } cases[] = {{std::string(config::kResetSceneName), config::kMenuPresenceText},
               {std::string(config::kResetSceneName) + "Mobile", config::kInGamePresenceText},
               {"Cellar", config::kInGamePresenceText}};
  for (const auto& c : cases) {
    sends.clear();
    LoadScene(c.scene);
    const std::int64_t loaded = engine::Time::frameCount();
    Step(3300);
    EXPECT_THAT(SendFrames(loaded), ElementsAre(0, 1300, 3300)) << c.scene;
    EXPECT_EQ(sends.front().second, c.text) << c.scene;
  }
  EXPECT_EQ(PresenceStatusUpdater::Instance(), updater);
}

TEST_F(PresenceStatus, TheInstanceIsNoneWithALineWithoutAnUpdater) {
  EXPECT_FALSE(PresenceStatusUpdater::Instance());
  EXPECT_EQ(log.Count("There is no presence status updater"), 1);
}

TEST_F(PresenceStatus, ThePlatformTextShowsThePlatformStringOfTheLanguageWhenAsked) {
  LoadScene("Courtyard");
  const auto text = Spawn<engine::ui::Text>(std::string(config::kPlatformTextObjectName));
  const Ref<PresenceStatusUpdater> updater = Spawn<PresenceStatusUpdater>("PresenceStatusUpdater");
  GameSettings::textLanguage = 5;
  updater->ShowPlatformText();
  EXPECT_EQ(text->text, "");
  updater->showPlatformText = true;
  updater->ShowPlatformText();
  EXPECT_EQ(text->text, GetPlatformString(5));
}

TEST(PlatformString, EachTypeHasItsPartsAndTheRestShareTheCommonOnes) {
  const struct {
    std::int32_t type;
    std::string text;
  } cases[] = {{0, "Windows: Adventure for the desktop"}, {1, "Adventure for every platform"},
               {3, "Console: Adventure for the console"}, {6, "Console: Adventure for the handheld"},
               {7, "Adventure for every platform"},       {-1, "Adventure for every platform"}};
  for (const auto& c : cases) EXPECT_EQ(GetPlatformString(c.type), c.text) << c.type;
}

TEST_F(PresenceStatus, TheDelayedLoadWaitsHalfAGameSecondAndTakesTheMainMenuForAMenuScene) {
  engine::SceneManager::AddScene("MainMenuMobile", [] {});
  LoadScene("Courtyard");
  engine::Time::SetTimeScale(0);
  PlatformHooks::LoadSceneDelayed("MainMenuOld");
  Step(100);
  EXPECT_EQ(engine::SceneManager::activeScene().name, "Courtyard") << "a paused game holds the load";
  engine::Time::SetTimeScale(1);
  Step(31);  // 0.5 s is 32 frames; the coroutine was first asked in the frame after the call
  EXPECT_EQ(engine::SceneManager::activeScene().name, "Courtyard");
  EXPECT_TRUE(StepUntil([] { return engine::SceneManager::activeScene().name == "MainMenuMobile"; }, 0.1f));
}

/// The overlay watcher, on the console services (reset and armed at each load of its scene) and on the
/// presence updater (armed by scene data, never reset).
class OverlayWatcher : public WorldTest {
 protected:
  OverlayWatcher() {
    overlay = engine::GameObject::Create("Overlay");
    overlay->SetActive(false);
    overlay->KeepAcrossSceneLoads();
  }

  static void Build() { engine::GameObject::Create("OverlayParent"); }

  Ref<engine::GameObject> overlay;
};

TEST_F(OverlayWatcher, WithoutItsParentTheWatcherWaitsAndChecksAgainThirtyFramesLater) {
  LoadScene("Courtyard");
  const Ref<PresenceStatusUpdater> updater =
      Spawn<PresenceStatusUpdater>("PresenceStatusUpdater", [&](PresenceStatusUpdater& it) {
        it.overlayPrefab = overlay;
        it.overlayArmed = true;
      });
  engine::GameObject::Create("OverlayMarker");
  Step(30);
  EXPECT_EQ(updater->overlayState, 0);
  Build();
  Step(29);
  EXPECT_FALSE(updater->overlayInstance);
  Step();
  EXPECT_EQ(updater->overlayState, 1);
  ASSERT_TRUE(updater->overlayInstance);
}

TEST_F(OverlayWatcher, OnceRemovedItStopsCountingAndOnlyTheConsoleServicesRearmAtTheirScene) {
  LoadScene("Courtyard", Build);
  const Ref<PresenceStatusUpdater> updater =
      Spawn<PresenceStatusUpdater>("PresenceStatusUpdater", [&](PresenceStatusUpdater& it) {
        it.overlayPrefab = overlay;
        it.overlayArmed = true;
      });
  const Ref<ConsoleServices> services = Spawn<ConsoleServices>(
      "ConsoleServices", [&](ConsoleServices& it) { it.overlayPrefab = overlay; });
  engine::SceneManager::AddScene(std::string(config::kBootSceneName), Build);
  Step(3);  // the services' start loads the boot scene, which is not the overlay scene
  EXPECT_FALSE(services->overlayArmed);

  LoadScene("Cellar", Build);
  const auto marker = engine::GameObject::Create("OverlayMarker");
  Step(30);
  ASSERT_TRUE(services->overlayInstance);
  ASSERT_TRUE(updater->overlayInstance);
  engine::Destroy(marker);
  Step(30);
  EXPECT_EQ(services->overlayState, 2);
  EXPECT_EQ(updater->overlayState, 2);
  EXPECT_FALSE(services->overlayInstance);
  const std::int32_t counter = updater->overlayFrameCounter;
  engine::GameObject::Create("OverlayMarker");
  Step(60);
  EXPECT_EQ(updater->overlayFrameCounter, counter) << "no counting once removed";
  EXPECT_FALSE(services->overlayInstance) << "no overlay until the next load";

  LoadScene("Cellar", Build);
  engine::GameObject::Create("OverlayMarker");
  EXPECT_EQ(services->overlayState, 0);
  Step(30);
  EXPECT_TRUE(services->overlayInstance);
  EXPECT_EQ(updater->overlayState, 2);

  // Another scene drops the shown overlay without destroying it.
  const Ref<engine::GameObject> shown = services->overlayInstance;
  shown->KeepAcrossSceneLoads();
  LoadScene("Courtyard", Build);
  EXPECT_FALSE(services->overlayInstance);
  EXPECT_FALSE(services->overlayArmed);
  EXPECT_TRUE(shown);
}

}  // namespace
