#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "platform/android_services_test_console_loggers.h"
#include "platform/snapshot_records.h"

/// A developer screen for trying the games-services bridge by hand: a text with the latest log
/// message, a main panel of two sign-in buttons and seven menu buttons, and a menu area whose buttons
/// are made at run time from the template, one per entry of the menu shown. Results come back to the
/// shared loggers, which log them and remember what later buttons act on.
class AndroidServicesTestConsole : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// One button per entry: its label and what it runs.
  struct Menu {
    std::vector<std::string> labels;
    std::vector<std::function<void()>> actions;
  };

  AndroidServicesTestConsole();

  /// Shows the message and writes it to the engine log with the console's prefix. Main thread only.
  static void Log(std::string_view message);
  /// Destroys the menu buttons at the end of the frame.
  static void ClearMenu();

  void ShowAchievementsMenu() { ShowMenu(achievementsMenu_); }
  void ShowEventsMenu() { ShowMenu(eventsMenu_); }
  void ShowLeaderboardsMenu() { ShowMenu(leaderboardsMenu_); }
  void ShowGameMenu() { ShowMenu(gameMenu_); }
  void ShowGamesGroupMenu() { ShowMenu(gamesGroupMenu_); }
  void ShowSnapshotsMenu() { ShowMenu(snapshotsMenu_); }
  void ShowGamesCallsMenu() { ShowMenu(gamesCallsMenu_); }

  /// The start sequence, in this order.
  void FindInterfaceObjects();
  void WireMainButtons();
  void StartServices();

  /// The two direct actions of the main panel.
  static void SignIn();
  static void SignInWithCallback();

  /// Instantiated once per menu entry: a button on its root, a text on itself or below.
  engine::Ref<engine::GameObject> ButtonTemplate;

  // Shared by every console for the whole run. The loggers write them, on the main thread; the
  // actions read them.
  static inline auto& LoadedAchievementIds = engine::RunStatic<engine::JavaStrings>();
  static inline auto& LoadedEventIds = engine::RunStatic<engine::JavaStrings>();
  static inline auto& CurrentLeaderboardId = engine::RunStatic<engine::JavaString>("");
  static inline auto& CurrentSnapshotName = engine::RunStatic<engine::JavaString>("");
  static inline auto& CurrentSnapshotMetadata = engine::RunStatic<std::optional<SnapshotMetadataRecord>>();
  /// One of each, made in slot order.
  static inline auto& Loggers = engine::RunStatic<AndroidServicesTestConsoleLoggers>();

 private:
  /// What the start found.
  struct InterfaceObjects {
    engine::Ref<engine::ui::Text> logText;
    engine::Ref<engine::Transform> menuContainer;
    engine::Ref<engine::ui::Button> signInButton;
    engine::Ref<engine::ui::Button> signInWithCallbackButton;
    std::array<engine::Ref<engine::ui::Button>, 7> menuButtons;
  };

  void Start() override;
  void ShowMenu(const Menu& menu);
  /// Whether the template has what each menu button needs; logs what it lacks.
  [[nodiscard]] bool CheckButtonTemplate() const;

  static inline auto& interface_ = engine::RunStatic<InterfaceObjects>();

  Menu achievementsMenu_;
  Menu eventsMenu_;
  Menu leaderboardsMenu_;
  Menu gameMenu_;
  Menu gamesGroupMenu_;
  Menu snapshotsMenu_;
  Menu gamesCallsMenu_;
  /// Set at start: the template can make menu buttons.
  bool templateUsable_ = false;
};
