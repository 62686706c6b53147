/*
 * Drives the first start-up step by the clock: Update waits, asks AchievementService to sign in,
 * then waits for OnSignInResult or the timeout. Both outcomes, like ContinueDefault and
 * ContinueWithData, meet in Continue, which lets one call through, loads the save store and then
 * starts loading the next scene. waitingForSignIn decides whether an answer still counts, and
 * continued_ whether the start-up has already gone on. The dialog and popup methods change only
 * what is shown and their flags; none of them moves the start-up on.
 */
#include "platform/startup_sign_in_screen.h"

#include <exception>

#include "core/persistence/quality_settings_manager.h"
#include "core/persistence/save_file_backend.h"
#include "engine/ui/graphic.h"
#include "frontend/scene_transitions.h"
#include "platform/achievement_service.h"
#include "platform/config.h"

namespace {
const engine::Register<StartupSignInScreen> registerStartupSignInScreen{
    "The first start-up screen: signs the player in, loads the save store and moves on."};
}

// The timers and state flags are left out, since Start gives them their values; only the two scene
// objects are registered as fields.
void StartupSignInScreen::Describe(engine::TypeInfo& type) {
  type.Field("statusPopup", &StartupSignInScreen::statusPopup);
  type.Field("platformDialog", &StartupSignInScreen::platformDialog);
  type.Operation("OnSignInResult", &StartupSignInScreen::OnSignInResult);
  type.Operation("ContinueDefault", &StartupSignInScreen::ContinueDefault);
  type.Operation("ShowPlatformDialog", &StartupSignInScreen::ShowPlatformDialog);
  type.Operation("ConfirmPlatformDialog", &StartupSignInScreen::ConfirmPlatformDialog);
  type.Operation("ShowStatusPopup", &StartupSignInScreen::ShowStatusPopup);
  type.Operation("ShowStatusMessage", &StartupSignInScreen::ShowStatusMessage);
  type.Operation("ShowErrorMessage", &StartupSignInScreen::ShowErrorMessage);
}

// Leaves continued_ alone, so a screen that has gone on once cannot do so again.
void StartupSignInScreen::Start() {
  requestTime = 0;
  waitingForSignIn = dialogConfirmed = signInStarted = quitBlocked = popupShown = false;
  startTime = engine::Time::time();
}

void StartupSignInScreen::Update() {
  if (!signInStarted) {
    // With a wait of 2 s and a start at 10.0, the request goes out on the first frame at or after
    // 12.0. The return below puts off the timeout check to the next frame at the earliest.
    if (engine::Time::time() - startTime >= config::kSignInRequestAfter) {
      signInStarted = quitBlocked = true;
      BeginSignIn();
    }
    return;
  }
  if (waitingForSignIn && engine::Time::time() - requestTime > config::kSignInTimeout) {
    waitingForSignIn = false;
    engine::Log::Error("The sign-in has not answered; going on");
    Continue(false, {});
  }
}

void StartupSignInScreen::BeginSignIn() {
  engine::Log::Error("Signing in");
  // The time and the flag are set before Authenticate, so an answer that came back from inside
  // that call would still be accepted. Without a service the flag stays set, and the timeout in
  // Update carries the start-up on.
  requestTime = engine::Time::time();
  waitingForSignIn = true;
  if (const auto service = AchievementService::Instance()) service->Authenticate();
}

void StartupSignInScreen::OnSignInResult(bool) {
  // Clears the flag as it reads it, so a second answer, or one that comes after the timeout, is
  // dropped.
  if (!std::exchange(waitingForSignIn, false)) return;
  Continue(false, {});
}

// ContinueDefault and ContinueWithData do not clear waitingForSignIn, so a later answer or timeout
// can still arrive here; continued_ then stops it with a log line.
void StartupSignInScreen::Continue(bool fromBytes, engine::ByteView bytes) {
  // Loading the store again would drop what was entered since, and the next scene would load twice.
  if (std::exchange(continued_, true)) {
    engine::Log::Error("The start-up has already gone on");
    return;
  }
  engine::Log::Error("Going on with the start-up");
  if (const auto quality = QualitySettingsManager::instance) {
    quality->ApplyQualityLevel();
  } else {
    engine::Log::Error("There is no quality settings manager; the graphics level stays as it is");
  }
  // Comes before the scene load, so that the next scene starts with the store already read.
  // LoadStore catches standard exceptions, so a damaged save does not keep the coroutine from
  // starting.
  LoadStore(fromBytes, bytes);
  engine::Log::Error("The save store is loaded");
  StartCoroutine(LoadSceneRoutine(
      std::string(config::kAfterSignInSceneName),
      {.indicator = false, .wait = config::kSignInLoadWait, .logPrefix = "Sign-in done, loading "}));
}

void StartupSignInScreen::LoadStore(bool fromBytes, engine::ByteView bytes) {
  const auto backend = SaveFileBackend::Instance();
  if (!backend) {
    engine::Log::Error("There is no save file backend; the store is not loaded");
    return;
  }
  try {
    backend->Load(fromBytes, bytes);
  } catch (const std::exception& error) {
    // The backend has kept the damaged file aside; the game goes on with the empty store.
    engine::Log::Error("The save store cannot be loaded, so it starts empty: {}", error.what());
  }
}

// When `ok` is false the bytes are ignored, whatever they hold, and the save file is used instead.
void StartupSignInScreen::ContinueWithData(bool ok, const std::vector<std::uint8_t>& bytes) {
  if (ok) {
    Continue(true, bytes);
  } else {
    Continue(false, {});
  }
}

void StartupSignInScreen::ShowPlatformDialog() {
  popupShown = true;
  platformDialog->SetActive(true);
}

// Changes only the flags; the dialog object keeps its active state.
void StartupSignInScreen::ConfirmPlatformDialog() {
  popupShown = false;
  dialogConfirmed = true;
}

void StartupSignInScreen::ShowStatusPopup() {
  statusPopup->SetActive(true);
}

void StartupSignInScreen::ShowStatusMessage() {
  SetPopupText("Signing in...");
  popupShown = false;
}

void StartupSignInScreen::ShowErrorMessage(const std::string& message) {
  SetPopupText(std::string("Sign-in failed: ") + message);
  popupShown = false;
}

void StartupSignInScreen::SetPopupText(const std::string& text) {
  // The popup is activated before its text is looked for, so with no matching child or no Text on
  // that child it still appears, with its old text, and the new text goes to the log.
  statusPopup->SetActive(true);
  const auto child = statusPopup->transform().FindChild(config::kStatusPopupTextName);
  const auto label = child ? child->gameObject().GetComponent<engine::ui::Text>() : nullptr;
  if (!label) {
    engine::Log::Error("{} has no text {} to show \"{}\"", statusPopup->name(), config::kStatusPopupTextName,
                       text);
    return;
  }
  label->text = text;
}
