/*
 * Steps the start-up sign-in screen frame by frame against a scripted Social answer and reads the
 * outcome from the log, the achievement service and the active scene. A run goes through four
 * stages: a wait, the sign-in request, an answer or a time-out, and a short pause before "WarmUp"
 * loads. The expected frame counts rest on a frame of 1/64 s. Later tests call the screen's
 * methods directly or send callbacks through the Java proxy, which hands them over in the next
 * frame.
 */
#include "platform/startup_sign_in_screen.h"

#include "core/persistence/quality_settings_manager.h"
#include "core/persistence/save_file_backend.h"
#include "engine/java/java_side.h"
#include "engine/social/social.h"
#include "engine/ui/graphic.h"
#include "platform/achievement_service.h"
#include "platform/sign_in_callback_proxy.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::SceneManager;
using engine::Social;

class SignIn : public WorldTest {
 protected:
  SignIn() {
    SceneManager::AddScene("WarmUp", [] {});
    LoadScene("SignIn");
  }

  // Kept apart from the constructor, so a test can write a store file first or leave some of the
  // managers out.
  void MakeManagers() {
    Spawn<SaveFileBackend>("SaveFileBackend");
    Spawn<QualitySettingsManager>("Quality");
    service = Spawn<AchievementService>("AchievementService");
  }

  Ref<StartupSignInScreen> MakeScreen() { return Spawn<StartupSignInScreen>("Screen"); }

  /// Frames after the screen's first, until the log has the text; -1 when it never comes.
  int FramesUntil(std::string_view text, int most = 1000) {
    // Steps before it looks, so the smallest result is 1. The count covers the whole log, so a
    // text that is already there also gives 1; callers need a text that is new since the log was
    // last cleared.
    for (int frame = 1; frame <= most; ++frame) {
      Step();
      if (log.Count(text) > 0) return frame;
    }
    return -1;
  }

  // Stays null in tests that do not call MakeManagers.
  Ref<AchievementService> service;
};

TEST_F(SignIn, TheRequestAtTwoSecondsAndTheTimeOutJustPastSeven) {
  // The screen starts in frame 1; 128 frames later 2.0 s have passed exactly, and the request goes out.
  struct Case {
    Social::Answer answer;
    int answerFrames;
    int continuedAfter;  // frames after the request
    bool signedIn;
  };
  // An answer, good or bad, moves the start-up on in the frame it arrives; only signedIn differs.
  // Without an answer the limit is 7.0 s * 64 = 448 frames, and the first frame past it is 449.
  const Case cases[] = {
      {Social::Answer::Success, 1, 1, true},
      {Social::Answer::Failure, 3, 3, false},
      {Social::Answer::None, 1, 449, false},  // 7.0 s exactly does not time out; the next frame does
  };
  for (const Case& c : cases) {
    Social::answer = c.answer;
    Social::answerFrames = c.answerFrames;
    MakeManagers();
    MakeScreen();
    // The counter runs on across the cases, so only its difference tells whether this screen sent
    // exactly one request.
    const int before = Social::authenticateCount();
    EXPECT_EQ(FramesUntil("Signing in"), 129);
    EXPECT_EQ(Social::authenticateCount(), before + 1);
    EXPECT_EQ(FramesUntil("Going on with the start-up"), c.continuedAfter) << static_cast<int>(c.answer);
    EXPECT_EQ(service->signedIn, c.signedIn);
    // 0.2 s is 12.8 frames of 1/64 s, so the pause ends in the 13th.
    EXPECT_EQ(FramesUntil("Sign-in done, loading WarmUp"), 13) << "0.2 s later";
    Step(2);
    EXPECT_EQ(SceneManager::activeScene().name, "WarmUp");
    EXPECT_EQ(log.Count("Loading the save store"), 1);
    // FramesUntil would otherwise find the previous case's lines and return 1 at once.
    log.lines.clear();
    // Clears every object by hand, so the managers made for the next case are the only ones.
    for (const auto& object : engine::GameObject::All()) engine::DestroyImmediate(object);
    LoadScene("SignIn");
  }
}

TEST_F(SignIn, ALateAnswerOrASecondContinueLoadsNothingAgain) {
  Social::answer = Social::Answer::Success;
  // Counted from the request, the time-out comes at frame 449 and the scene load at 449 + 13 =
  // 462, so 455 falls between the two.
  Social::answerFrames = 455;  // after the time-out, before the next scene
  MakeManagers();
  const auto screen = MakeScreen();
  EXPECT_EQ(FramesUntil("Going on with the start-up"), 129 + 449);
  // Both ways of continuing meet the same guard: each call logs a refusal, and neither loads the
  // store or the scene a second time.
  screen->ContinueDefault();
  screen->ContinueWithData(true, {1, 2, 3});
  EXPECT_EQ(log.Count("The start-up has already gone on"), 2);
  // Ends 449 + 14 = 463 frames after the request, past both the late answer at 455 and the scene
  // load at 462.
  Step(14);
  EXPECT_TRUE(service->signedIn) << "the late answer still signs in";
  EXPECT_EQ(log.Count("Loading the save store"), 1);
  EXPECT_EQ(log.Count("Sign-in done, loading"), 1);
}

TEST_F(SignIn, ADamagedStoreOrMissingManagersAreLoggedAndTheStartUpGoesOn) {
  // Has to be on disk before the start-up reads the store.
  WriteFile(folder.path() / "store.dat", "not a store");
  Spawn<SaveFileBackend>("SaveFileBackend");
  const auto screen = MakeScreen();
  Step();
  // Continues by hand after one frame, without the two-second wait or any request.
  screen->ContinueDefault();
  EXPECT_EQ(log.Count("no quality settings manager"), 1);
  EXPECT_EQ(log.Count("The save store cannot be loaded, so it starts empty"), 1);
  // The unreadable store is kept under a new name, so its contents are still there after the empty
  // start.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "store.dat.bad1"));
  // About 19 frames, which covers the 13 of the pause and the few that the scene load takes.
  StepSeconds(0.3f);
  EXPECT_EQ(SceneManager::activeScene().name, "WarmUp");

  LoadScene("SignIn");
  // Removes the first half's backend too, so the next screen finds neither manager.
  for (const auto& object : engine::GameObject::All()) engine::DestroyImmediate(object);
  MakeScreen()->ContinueDefault();
  EXPECT_EQ(log.Count("no save file backend"), 1);
}

TEST_F(SignIn, OnlyThePlatformDialogLeavesAPopupWaiting) {
  const auto popup = engine::GameObject::Create("Popup");
  const auto text = engine::GameObject::Create("Text");
  // The screen is handed only the popup; the label it writes to sits on a child, and the popup is
  // still inactive at that point.
  text->transform().SetParent(&popup->transform());
  const auto label = text->AddComponent<engine::ui::Text>();
  popup->SetActive(false);
  const auto dialog = engine::GameObject::Create("Dialog");
  dialog->SetActive(false);
  const auto screen = Spawn<StartupSignInScreen>("Screen", [&](StartupSignInScreen& it) {
    it.statusPopup = popup;
    it.platformDialog = dialog;
  });
  screen->ShowPlatformDialog();
  EXPECT_TRUE(screen->popupShown && dialog->activeSelf());
  screen->ShowErrorMessage("no network");
  EXPECT_FALSE(screen->popupShown);
  EXPECT_EQ(label->text, "Sign-in failed: no network");
  // Raises the flag again, so the check after ShowStatusMessage cannot pass on the value that the
  // error message left.
  screen->ShowPlatformDialog();
  screen->ShowStatusMessage();
  EXPECT_FALSE(screen->popupShown);
  EXPECT_EQ(label->text, "Signing in...");
  screen->ConfirmPlatformDialog();
  EXPECT_TRUE(screen->dialogConfirmed);
}

TEST_F(SignIn, OnlyTheServiceThatIsTheInstanceEmptiesItWhenItGoes) {
  const auto first = Spawn<AchievementService>("AchievementService");
  const auto second = Spawn<AchievementService>("Other");
  EXPECT_EQ(AchievementService::Instance(), second);
  // The second service took over the instance when it was spawned. Removing the first must not
  // clear a reference that no longer points to it.
  engine::DestroyImmediate(&first->gameObject());
  EXPECT_EQ(AchievementService::instance, second);
  second->OnAuthenticated(false);
  EXPECT_FALSE(second->IsAuthenticated());
  // Success is kept: true followed by false stays authenticated, while the lone false before it
  // did not count as signed in.
  second->OnAuthenticated(true);
  second->OnAuthenticated(false);
  EXPECT_TRUE(second->IsAuthenticated()) << "a later failure keeps an earlier success";
}

}  // namespace

namespace {

TEST_F(SignIn, TheJavaCallbacksReachTheScreenInTheFrameLoop) {
  using engine::JavaKind;
  using engine::JavaSide;
  using engine::JavaValue;
  const auto popup = engine::GameObject::Create("Popup");
  const auto text = engine::GameObject::Create("Text");
  text->transform().SetParent(&popup->transform());
  const auto label = text->AddComponent<engine::ui::Text>();
  const auto screen =
      Spawn<StartupSignInScreen>("Screen", [&](StartupSignInScreen& it) { it.statusPopup = popup; });
  screen->javaTarget = JavaSide::NewObject("Target");
  screen->javaNotifier = JavaSide::NewObject("Notifier");
  // Stands in for both Java methods; the test needs only the calls in the journal, not a result.
  const auto none = [](const engine::JavaObject&, const std::vector<JavaValue>&) { return JavaValue(); };
  JavaSide::DefineMethod(screen->javaTarget, "accept", {JavaKind::Object}, JavaKind::Void, none);
  JavaSide::DefineMethod(screen->javaNotifier, "notifyDone", {}, JavaKind::Void, none);
  const auto proxy = std::make_shared<SignInCallbackProxy>(screen);
  const engine::JavaObject status = JavaSide::NewObject("Status");

  // The callback arrives from the Java side, and Wait returns once it has run. The label is still
  // empty then, because Receive leaves the work for the next frame.
  JavaSide::Post([&] { proxy->Receive("onStatus", {JavaValue(status)}); });
  JavaSide::Wait();
  EXPECT_EQ(label->text, "") << "not before the frame takes it over";
  Step();
  EXPECT_EQ(label->text, "Signing in...");
  // The order matters: the status object is accepted before the notifier is told that it is done.
  EXPECT_THAT(JavaSide::JournalText({engine::JavaCall::Kind::Call}),
              testing::ElementsAre(testing::HasSubstr("accept(Status"), testing::HasSubstr("notifyDone()")));

  // Two callbacks received between frames are both handled in the one step that follows.
  proxy->Receive("onError", {JavaValue(engine::JavaString("timed out"))});
  proxy->Receive("onConfirm", {});
  Step();
  EXPECT_EQ(label->text, "Sign-in failed: timed out");
  EXPECT_TRUE(screen->dialogConfirmed);

  // The proxy outlives the screen and keeps its reference, so a callback after this point has to
  // notice that the screen is gone. The count of 2 below is one confirmation from before and one
  // from after.
  engine::Destroy(&screen->gameObject());
  Step();
  proxy->Receive("onConfirm", {});
  Step();
  EXPECT_EQ(log.Count("sign-in dialog is confirmed"), 2) << "logged, and the gone screen skipped";
}

}  // namespace
