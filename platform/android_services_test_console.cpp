#include "platform/android_services_test_console.h"

#include "platform/android_services_bridge.h"

namespace {

const engine::Register<AndroidServicesTestConsole> registerAndroidServicesTestConsole{
    "A developer screen for trying the games-services bridge by hand."};

using Bridge = AndroidServicesBridge;
using Console = AndroidServicesTestConsole;
using console_text::IsMissing;
using console_text::Shown;
namespace text = config::console;

/// What an action needs remembered before it calls the bridge.
enum class Need {
  Nothing,
  AchievementId,
  EventIds,
  LeaderboardId,
  /// The metadata; a missing name only warns.
  Snapshot,
  /// Warns only: the call goes ahead with the name as it is.
  SnapshotName,
};

/// The second message an action logs.
enum class Second { None, Id, StepsAndId, IdAndScore, IdScoreAndSuffix, AfterCall };

struct Action {
  const text::Entry& texts;
  void (*call)();
  Need need = Need::Nothing;
  Second second = Second::None;
  /// The announcement ends with the step count.
  bool announcesSteps = false;
};

const engine::JavaString& AchievementId() {
  return Console::LoadedAchievementIds.front();
}

const auto& Loggers() {
  return Console::Loggers;
}

SnapshotContentsRecord Contents(std::string_view data) {
  SnapshotContentsRecord contents;
  contents.Bytes.assign(data.begin(), data.end());
  return contents;
}

SnapshotChangeRecord Change(std::string_view description, std::int64_t playedTime, std::int64_t progress) {
  SnapshotChangeRecord change;
  change.Text1 = std::string(description);
  change.Long1 = playedTime;
  change.Long2 = progress;
  return change;
}

/// Logs the warning of a missing value; false when the action must stop there.
bool HasWhatItNeeds(Need need) {
  switch (need) {
    case Need::Nothing:
      return true;
    case Need::AchievementId:
      if (!Console::LoadedAchievementIds.empty()) return true;
      Console::Log(text::kNoAchievements);
      return false;
    case Need::EventIds:
      if (!Console::LoadedEventIds.empty()) return true;
      Console::Log(text::kNoEvents);
      return false;
    case Need::LeaderboardId:
      if (!IsMissing(Console::CurrentLeaderboardId)) return true;
      Console::Log(text::kNoLeaderboard);
      return false;
    case Need::Snapshot:
      if (IsMissing(Console::CurrentSnapshotName) || !Console::CurrentSnapshotMetadata)
        Console::Log(text::kNoSnapshot);
      return Console::CurrentSnapshotMetadata.has_value();
    case Need::SnapshotName:
      if (IsMissing(Console::CurrentSnapshotName)) Console::Log(text::kNoSnapshot);
      return true;
  }
  return true;
}

std::string SecondMessage(const Action& action) {
  std::string message(action.texts.second);
  switch (action.second) {
    case Second::Id:
      return message + Shown(AchievementId());
    case Second::StepsAndId:
      return message + Shown(text::kTestSteps) + std::string(" steps: ") + Shown(AchievementId());
    case Second::IdAndScore:
    case Second::IdScoreAndSuffix:
      message += Shown(Console::CurrentLeaderboardId) + std::string(" the score ") + Shown(text::kTestScore);
      if (action.second == Second::IdScoreAndSuffix) message += " with a tag";
      return message;
    case Second::None:
    case Second::AfterCall:
      break;
  }
  return message;
}

/// The steps every action takes. Errors of the bridge are not caught: the button's guard logs them.
void Run(const Action& action) {
  std::string announcement(action.texts.announce);
  if (action.announcesSteps) announcement += Shown(text::kTestSteps);
  Console::Log(announcement);
  if (!HasWhatItNeeds(action.need)) return;
  if (action.second != Second::None && action.second != Second::AfterCall)
    Console::Log(SecondMessage(action));
  action.call();
  if (action.second == Second::AfterCall) Console::Log(action.texts.second);
}

const Action kSignIn{text::kSignIn, [] { Bridge::SignInNoCallback(); }, Need::Nothing, Second::AfterCall};
const Action kSignInWithCallback{text::kSignInWithCallback,
                                 [] { Bridge::SignInWithCallbackA(Loggers().signIn); }};

const auto& kAchievementTexts = text::kAchievementsMenu;
const Action kAchievementsActions[] = {
    {kAchievementTexts[0], [] { Bridge::LoadAchievements(true, Loggers().achievementsLoad); }},
    {kAchievementTexts[1], [] { Bridge::ShowAchievements(Loggers().achievementsShow); }},
    {kAchievementTexts[2], [] { Bridge::RevealAchievement(AchievementId()); }, Need::AchievementId,
     Second::Id},
    {kAchievementTexts[3],
     [] { Bridge::RevealAchievementWithCallback(AchievementId(), Loggers().achievementReveal); },
     Need::AchievementId, Second::Id},
    {kAchievementTexts[4], [] { Bridge::IncrementAchievement(AchievementId(), text::kTestSteps); },
     Need::AchievementId, Second::StepsAndId, true},
    {kAchievementTexts[5],
     [] {
       Bridge::IncrementAchievementWithCallback(AchievementId(), text::kTestSteps,
                                                Loggers().achievementIncrement);
     },
     Need::AchievementId, Second::StepsAndId, true},
    {kAchievementTexts[6], [] { Bridge::SetAchievementSteps(AchievementId(), text::kTestSteps); },
     Need::AchievementId, Second::StepsAndId, true},
    {kAchievementTexts[7],
     [] {
       Bridge::SetAchievementStepsWithCallback(AchievementId(), text::kTestSteps,
                                               Loggers().achievementSetSteps);
     },
     Need::AchievementId, Second::StepsAndId, true},
    {kAchievementTexts[8], [] { Bridge::UnlockAchievement(AchievementId()); }, Need::AchievementId,
     Second::Id},
    {kAchievementTexts[9],
     [] { Bridge::UnlockAchievementWithCallback(AchievementId(), Loggers().achievementUnlock); },
     Need::AchievementId, Second::Id},
};

const auto& kEventTexts = text::kEventsMenu;
const Action kEventsActions[] = {
    {kEventTexts[0], [] { Bridge::LoadEvents(false, Loggers().eventsLoad); }},
    {kEventTexts[1], [] { Bridge::LoadEvents(true, Loggers().eventsLoad); }},
    {kEventTexts[2], [] { Bridge::LoadEventsByIds(false, Console::LoadedEventIds, Loggers().eventsLoad); },
     Need::EventIds},
    {kEventTexts[3], [] { Bridge::LoadEventsByIds(true, Console::LoadedEventIds, Loggers().eventsLoad); },
     Need::EventIds},
    {kEventTexts[4], [] { Bridge::IncrementEvent(Console::LoadedEventIds.front(), text::kTestEventAmount); },
     Need::EventIds},
};

const auto& kLeaderboardTexts = text::kLeaderboardsMenu;
const engine::JavaString& LeaderboardId() {
  return Console::CurrentLeaderboardId;
}
const Action kLeaderboardsActions[] = {
    {kLeaderboardTexts[0], [] { Bridge::LoadLeaderboards(true, Loggers().leaderboardsLoadAll); }},
    {kLeaderboardTexts[1], [] { Bridge::GetLeaderboardsValue(Loggers().leaderboardsValue); }},
    {kLeaderboardTexts[2], [] { Bridge::GetLeaderboardsValueWithInt(0, Loggers().leaderboardsValue); }},
    {kLeaderboardTexts[3], [] { Bridge::GetLeaderboardsValueWithInt(1, Loggers().leaderboardsValue); }},
    {kLeaderboardTexts[4], [] { Bridge::SubmitScore(LeaderboardId(), text::kTestScore); },
     Need::LeaderboardId, Second::IdAndScore},
    {kLeaderboardTexts[5],
     [] { Bridge::SubmitScoreWithCallback(LeaderboardId(), text::kTestScore, Loggers().scoreSubmit); },
     Need::LeaderboardId, Second::IdAndScore},
    {kLeaderboardTexts[6],
     [] { Bridge::SubmitTaggedScore(LeaderboardId(), text::kTestScore, std::string(text::kScoreTag)); },
     Need::LeaderboardId, Second::IdScoreAndSuffix},
    {kLeaderboardTexts[7],
     [] {
       Bridge::SubmitTaggedScoreWithCallback(LeaderboardId(), text::kTestScore, std::string(text::kScoreTag),
                                             Loggers().scoreSubmit);
     },
     Need::LeaderboardId, Second::IdScoreAndSuffix},
    {kLeaderboardTexts[8], [] { Bridge::ShowLeaderboards(Loggers().leaderboardView); }},
    {kLeaderboardTexts[9], [] { Bridge::ShowLeaderboard(LeaderboardId(), Loggers().leaderboardView); },
     Need::LeaderboardId},
    {kLeaderboardTexts[10],
     [] { Bridge::LoadLeaderboard(LeaderboardId(), true, Loggers().leaderboardRecord); },
     Need::LeaderboardId},
    {kLeaderboardTexts[11],
     [] {
       Bridge::LoadScoresA(LeaderboardId(), text::kTestScore, text::kTestScoreCount, true,
                           Loggers().leaderboardScores);
     },
     Need::LeaderboardId},
    {kLeaderboardTexts[12],
     [] { Bridge::LoadScore(LeaderboardId(), text::kTestScore, Loggers().leaderboardScore); },
     Need::LeaderboardId},
    {kLeaderboardTexts[13],
     [] {
       Bridge::LoadScoresB(LeaderboardId(), text::kTestScore, text::kTestScoreCount, true,
                           Loggers().leaderboardScores);
     },
     Need::LeaderboardId},
    {kLeaderboardTexts[14],
     [] {
       Bridge::LoadScoresC(LeaderboardId(), std::int64_t{0}, text::kTestScoreCount, 0, text::kTestScore,
                           Loggers().leaderboardScores);
     },
     Need::LeaderboardId},
};

const Action kGameActions[] = {
    {text::kGameMenu[0], [] { Bridge::LoadGame(Loggers().gameLoad); }},
    {text::kGameMenu[1], [] { Bridge::LoadGameAlt(Loggers().gameLoad); }},
};

const Action kGamesGroupActions[] = {
    {text::kGamesGroupMenu[0], [] { Bridge::LoadGamesGroupRecord(false, Loggers().gamesGroupRecord); }},
};

const auto& kSnapshotTexts = text::kSnapshotsMenu;
const Action kSnapshotsActions[] = {
    {kSnapshotTexts[0], [] { Bridge::CallGamesC(); }},
    {kSnapshotTexts[1], [] { Bridge::GetSnapshotsValueA(Loggers().snapshotsValue); }},
    {kSnapshotTexts[2], [] { Bridge::GetSnapshotsValueB(Loggers().snapshotsValue); }},
    {kSnapshotTexts[3],
     [] {
       const SnapshotContentsRecord contents = Contents(text::kCommitData);
       const SnapshotChangeRecord change =
           Change(text::kCommitDescription, text::kCommitPlayedTime, text::kCommitProgress);
       Bridge::CommitSnapshot(contents, change, true, Loggers().snapshotCommit);
     }},
    {kSnapshotTexts[4], [] { Bridge::LoadSnapshots(true, Loggers().snapshotsLoad); }},
    {kSnapshotTexts[5],
     [] { Bridge::LoadSnapshotByMetadata(Console::CurrentSnapshotMetadata, Loggers().snapshotByMetadata); },
     Need::Snapshot},
    {kSnapshotTexts[6],
     [] { Bridge::OpenSnapshot(Console::CurrentSnapshotName, text::kTestOpenValue, Loggers().snapshotOpen); },
     Need::SnapshotName},
    {kSnapshotTexts[7],
     [] {
       const SnapshotContentsRecord contents = Contents(text::kResolveData);
       const SnapshotChangeRecord change =
           Change(text::kResolveDescription, text::kResolvePlayedTime, text::kResolveProgress);
       Bridge::ResolveSnapshotWithData(Console::CurrentSnapshotName, change, contents,
                                       Loggers().snapshotOpen);
     },
     Need::SnapshotName},
    {kSnapshotTexts[8],
     [] { Bridge::DeleteSnapshot(Console::CurrentSnapshotMetadata, Loggers().snapshotDelete); },
     Need::Snapshot},
};

const Action kGamesCallsActions[] = {
    {text::kGamesCallsMenu[0], [] { Bridge::CallGamesA(); }},
    {text::kGamesCallsMenu[1], [] { Bridge::CallGamesB(); }},
};

template <std::size_t Size>
Console::Menu MakeMenu(const Action (&actions)[Size]) {
  Console::Menu menu;
  for (const Action& action : actions) {
    menu.labels.emplace_back(action.texts.label);
    menu.actions.emplace_back([&action] { Run(action); });
  }
  return menu;
}

/// The object of that name among the active ones, with the component; an error naming it if not.
template <class T>
engine::Ref<T> FindNamed(std::string_view name, std::string_view componentName) {
  const engine::Ref<engine::GameObject> object = engine::GameObject::Find(name);
  if (!object) {
    engine::Log::Error("The services console finds no object {}", name);
    return {};
  }
  const engine::Ref<T> component = object->GetComponent<T>();
  if (!component) engine::Log::Error("The services console's object {} lacks its {}", name, componentName);
  return component;
}

}  // namespace

void LogToServicesTestConsole(std::string_view message) {
  Console::Log(message);
}

void AndroidServicesTestConsole::Describe(engine::TypeInfo& type) {
  type.Field("ButtonTemplate", &AndroidServicesTestConsole::ButtonTemplate);
  type.Operation("ShowAchievementsMenu", &AndroidServicesTestConsole::ShowAchievementsMenu);
  type.Operation("ShowEventsMenu", &AndroidServicesTestConsole::ShowEventsMenu);
  type.Operation("ShowLeaderboardsMenu", &AndroidServicesTestConsole::ShowLeaderboardsMenu);
  type.Operation("ShowGameMenu", &AndroidServicesTestConsole::ShowGameMenu);
  type.Operation("ShowGamesGroupMenu", &AndroidServicesTestConsole::ShowGamesGroupMenu);
  type.Operation("ShowSnapshotsMenu", &AndroidServicesTestConsole::ShowSnapshotsMenu);
  type.Operation("ShowGamesCallsMenu", &AndroidServicesTestConsole::ShowGamesCallsMenu);
}

AndroidServicesTestConsole::AndroidServicesTestConsole()
    : achievementsMenu_(MakeMenu(kAchievementsActions)),
      eventsMenu_(MakeMenu(kEventsActions)),
      leaderboardsMenu_(MakeMenu(kLeaderboardsActions)),
      gameMenu_(MakeMenu(kGameActions)),
      gamesGroupMenu_(MakeMenu(kGamesGroupActions)),
      snapshotsMenu_(MakeMenu(kSnapshotsActions)),
      gamesCallsMenu_(MakeMenu(kGamesCallsActions)) {}

void AndroidServicesTestConsole::Log(std::string_view message) {
  if (interface_.logText) interface_.logText->text = std::string(message);
  engine::Log::Info("Services console: {}", message);
}

void AndroidServicesTestConsole::ClearMenu() {
  if (!interface_.menuContainer) return;
  const engine::Transform& container = *interface_.menuContainer;
  for (std::size_t child = 0; child < container.childCount(); ++child) {
    engine::Destroy(&container.GetChild(child)->gameObject());
  }
}

void AndroidServicesTestConsole::SignIn() {
  Run(kSignIn);
}

void AndroidServicesTestConsole::SignInWithCallback() {
  Run(kSignInWithCallback);
}

void AndroidServicesTestConsole::Start() {
  FindInterfaceObjects();
  WireMainButtons();
  StartServices();
}

void AndroidServicesTestConsole::FindInterfaceObjects() {
  interface_.logText = FindNamed<engine::ui::Text>(text::kLogTextObject, "Text");
  interface_.menuContainer = FindNamed<engine::Transform>(text::kMenuContainerObject, "Transform");
  interface_.signInButton = FindNamed<engine::ui::Button>(text::kSignInButton, "Button");
  interface_.signInWithCallbackButton =
      FindNamed<engine::ui::Button>(text::kSignInWithCallbackButton, "Button");
  for (std::size_t menu = 0; menu < text::kMenuButtons.size(); ++menu) {
    interface_.menuButtons[menu] = FindNamed<engine::ui::Button>(text::kMenuButtons[menu], "Button");
  }
  templateUsable_ = CheckButtonTemplate();
  ClearMenu();
}

bool AndroidServicesTestConsole::CheckButtonTemplate() const {
  if (!ButtonTemplate) {
    engine::Log::Error("The services console has no ButtonTemplate");
    return false;
  }
  const bool hasButton = static_cast<bool>(ButtonTemplate->GetComponent<engine::ui::Button>());
  const bool hasText =
      static_cast<bool>(ButtonTemplate->GetComponentInChildren<engine::ui::Text>(engine::Inactive::Include));
  if (!hasButton)
    engine::Log::Error("The services console's ButtonTemplate {} lacks its Button", ButtonTemplate->name());
  if (!hasText)
    engine::Log::Error("The services console's ButtonTemplate {} lacks its Text", ButtonTemplate->name());
  return hasButton && hasText;
}

void AndroidServicesTestConsole::WireMainButtons() {
  if (interface_.signInButton) interface_.signInButton->AddClickListener(&AndroidServicesTestConsole::SignIn);
  if (interface_.signInWithCallbackButton) {
    interface_.signInWithCallbackButton->AddClickListener(&AndroidServicesTestConsole::SignInWithCallback);
  }
  constexpr void (AndroidServicesTestConsole::*kShows[])() = {
      &AndroidServicesTestConsole::ShowAchievementsMenu, &AndroidServicesTestConsole::ShowEventsMenu,
      &AndroidServicesTestConsole::ShowLeaderboardsMenu, &AndroidServicesTestConsole::ShowGameMenu,
      &AndroidServicesTestConsole::ShowGamesGroupMenu,   &AndroidServicesTestConsole::ShowSnapshotsMenu,
      &AndroidServicesTestConsole::ShowGamesCallsMenu};
  static_assert(std::size(kShows) == text::kMenuButtons.size());
  for (std::size_t menu = 0; menu < text::kMenuButtons.size(); ++menu) {
    if (!interface_.menuButtons[menu]) continue;
    interface_.menuButtons[menu]->AddClickListener([console = engine::Ref(this), show = kShows[menu]] {
      if (console) (console.Get()->*show)();
    });
  }
}

void AndroidServicesTestConsole::StartServices() {
  Log("Starting the games services");
  Bridge::Initialise();
  Log("The games services are ready");
}

void AndroidServicesTestConsole::ShowMenu(const Menu& menu) {
  ClearMenu();
  // What a missing container or an unusable template would need was logged at start.
  if (!interface_.menuContainer || !templateUsable_ || !ButtonTemplate) return;
  for (std::size_t entry = 0; entry < menu.labels.size(); ++entry) {
    const engine::Ref<engine::GameObject> copy =
        engine::Instantiate(ButtonTemplate, interface_.menuContainer);
    const engine::Ref<engine::ui::Button> button = copy->GetComponent<engine::ui::Button>();
    copy->GetComponentInChildren<engine::ui::Text>(engine::Inactive::Include)->text = menu.labels[entry];
    copy->SetName(menu.labels[entry]);
    button->AddClickListener(menu.actions[entry]);
    copy->SetActive(true);
  }
}
