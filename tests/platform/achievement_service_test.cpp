/*
 * Tests the achievement service against a simulated social platform whose answers arrive some
 * frames after the question. Tests either hand the service an answer directly through
 * OnAuthenticated or let a request run and step past the delay. Results are read from the
 * platform's counters and reports, the log and a hook that notes when a main menu asks about the
 * sign-in. The trigger and button components are tested through the same service.
 */
#include "platform/achievement_service.h"

#include <gmock/gmock.h>

#include "core/global_game_state.h"
#include "engine/social/social.h"
#include "frontend/main_menu.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::Social;
using testing::ElementsAre;
using testing::Pair;

class Achievements : public WorldTest {
 protected:
  Achievements() {
    // The platform's state is static and outlives a test, so the answer and its delay are set here
    // before the scene is loaded.
    Social::answer = Social::Answer::Success;
    Social::answerFrames = 1;
    LoadScene("Menu");
    service = Spawn<AchievementService>("AchievementService");
  }

  // Signs in at once, without a platform request or a frame in between.
  void SignIn() {
    service->OnAuthenticated(true);
  }

  Ref<AchievementService> service;
};

// Each time a main menu asks whether the player is signed in: the service's flag at that moment.
std::vector<bool> menuAsked;
// Leaves its argument untouched, so the menu behaves as it would without the hook. A missing
// service is noted as false.
void RecordMenuAsking(bool&) {
  const auto service = AchievementService::Instance();
  menuAsked.push_back(service && service->signedIn);
}
// Stays in place for the whole run of the program, so a test clears the notes before it counts
// them.
const engine::Hook<bool&>::Entry recordMenuAsking(MainMenu::askingSignedIn, &RecordMenuAsking);

TEST_F(Achievements, OnlyASuccessTellsTheMenuAndOnlyOnceSignedIn) {
  Spawn<MainMenu>("MainMenu");
  // A failure before the success adds no asking, and one after it neither adds an asking nor takes
  // the sign-in back. Each expected true also says that the flag was set before the menu asked.
  const struct {
    std::vector<bool> answers;
    std::vector<bool> asked;
  } cases[] = {
      {{false, true}, {true}},
      {{true, false}, {true}},
      {{false}, {}},
  };
  for (const auto& c : cases) {
    service->signedIn = false;
    menuAsked.clear();
    for (const bool answer : c.answers) service->OnAuthenticated(answer);
    EXPECT_EQ(menuAsked, c.asked) << c.answers.front();
    EXPECT_EQ(service->signedIn, c.asked.size() == 1);
  }
}

TEST_F(Achievements, ReportsBeforeTheSignInAreLostAfterItTheyGoOutComplete) {
  service->ReportProgress("early");
  EXPECT_TRUE(Social::progressReports().empty());
  EXPECT_EQ(log.Count("Reporting"), 0);
  SignIn();
  service->OnAuthenticated(false);
  EXPECT_TRUE(service->IsAuthenticated()) << "a later failure keeps the success";
  // The same id as the report that was lost. It appears once in the result below, so the first was
  // dropped and not kept for later.
  service->ReportProgress("early");
  service->ReportProgress("late");
  EXPECT_THAT(Social::progressReports(), ElementsAre(Pair("early", 100.0), Pair("late", 100.0)));
  ASSERT_EQ(log.Count("Reporting"), 2);
  EXPECT_EQ(log.Count("early"), 0) << "one fixed line, whatever the id";
  EXPECT_EQ(log.Count("late"), 0);
  EXPECT_TRUE(AchievementService::reportDone) << "one callback for every report";
}

TEST_F(Achievements, ShowOrAuthenticateSignsInFirstAndASuccessOpensNothingByItself) {
  // Requests made while the fixture was set up are already counted, so only the difference from
  // here on matters.
  const int asked = Social::authenticateCount();
  service->ShowOrAuthenticate();
  EXPECT_EQ(Social::authenticateCount(), asked + 1);
  // The answer takes one frame; three leave room for it to be handled.
  Step(3);
  EXPECT_TRUE(service->signedIn);
  EXPECT_EQ(Social::achievementsShown(), 0);
  service->ShowOrAuthenticate();
  EXPECT_EQ(Social::achievementsShown(), 1);
  EXPECT_EQ(Social::authenticateCount(), asked + 1);
}

TEST_F(Achievements, TheListIsEmptyAtTheReturnAndFilledLaterTheLastOfAnIdWinning) {
  Social::achievements = {{"a", false}, {"b", true}};
  // Not signed in yet, so there is nothing to load.
  EXPECT_TRUE(service->LoadAchievements()->empty());
  service->Authenticate();
  Step(3);
  service->ReportProgress("a");  // the platform now also holds "a" as complete
  // The caller shares this list with the service, which fills it when the answer comes: empty now,
  // two entries after the frames below.
  const auto list = service->LoadAchievements();
  EXPECT_TRUE(list->empty());
  Step(2);
  // "a" is held twice, first as incomplete and then as complete, and the later entry wins.
  EXPECT_THAT(*list, ElementsAre(Pair("a", true), Pair("b", true)));

  // An answer after the service is gone is dropped.
  const auto orphan = service->LoadAchievements();
  // Must happen before the frames that bring the answer, so that it finds no service to handle it.
  engine::DestroyImmediate(&service->gameObject());
  Step(2);
  EXPECT_TRUE(orphan->empty());
}

TEST_F(Achievements, ClearSignedInDropsLaterReports) {
  SignIn();
  service->ClearSignedIn();
  service->ReportProgress("a");
  EXPECT_TRUE(Social::progressReports().empty());
}

TEST_F(Achievements, TheTriggerRemovesItselfOrReportsWhenItsNamedIntegerMatches) {
  SignIn();
  // An absent integer counts as 0: it meets a required 0, with an extra log line, but not a
  // required 2. Without the condition the trigger reports straight away, and one that removes
  // itself reports nothing.
  const struct {
    bool removeOnStart, requireNamedInt;
    std::string name;
    std::int32_t required;
    bool reported, infoLine;
  } cases[] = {
      {true, false, "", 0, false, false},
      {false, false, "", 0, true, false},
      {false, true, "absent", 0, true, true},
      {false, true, "absent", 2, false, false},
  };
  for (const auto& c : cases) {
    // Reports and log lines pile up over the cases, so each is judged by what it adds.
    const std::size_t before = Social::progressReports().size();
    const int lines = log.Count("The achievement trigger's condition holds");
    const auto trigger = Spawn<AchievementTrigger>("Trigger", [&](AchievementTrigger& it) {
      it.removeOnStart = c.removeOnStart;
      it.achievementId = "cellar";
      it.requireNamedInt = c.requireNamedInt;
      it.namedIntName = c.name;
      it.requiredValue = c.required;
    });
    Step();
    EXPECT_EQ(Social::progressReports().size(), before + (c.reported ? 1 : 0)) << c.required;
    EXPECT_EQ(log.Count("The achievement trigger's condition holds"), lines + (c.infoLine ? 1 : 0));
    // The reference turns false once its object is destroyed, which tells removal from merely
    // staying quiet.
    EXPECT_EQ(static_cast<bool>(trigger), !c.removeOnStart);
  }
}

TEST_F(Achievements, TheButtonOpensTheScreenOrSignsInAndDoesNothingWithoutAService) {
  const auto button = Spawn<AchievementsButton>("Button");
  button->OnClick();
  Step(3);
  EXPECT_TRUE(service->signedIn);
  button->OnClick();
  EXPECT_EQ(Social::achievementsShown(), 1);
  engine::DestroyImmediate(&service->gameObject());
  // With the service gone the click must pass without an error, and the count stays at the 1 from
  // before.
  button->OnClick();
  EXPECT_EQ(Social::achievementsShown(), 1);
}

}  // namespace
