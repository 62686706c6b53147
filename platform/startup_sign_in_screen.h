#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/java/java.h"
#include "engine/serialisation/bytes.h"

/// The first start-up screen: two seconds after it starts it asks the platform to sign the player in;
/// at the answer, or seven seconds after the request without one, it applies the graphics level, loads
/// the save store and moves on to the next start-up scene. Escape never quits here.
class StartupSignInScreen : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The platform's answer, whatever it is, continues the start-up while the request is waiting.
  void OnSignInResult(bool success);
  /// Goes on with the start-up, from the bytes when `fromBytes` is set and else from the save file.
  /// Only the first call does anything.
  void Continue(bool fromBytes, engine::ByteView bytes);
  void ContinueWithData(bool ok, const std::vector<std::uint8_t>& bytes);
  void ContinueDefault() { Continue(false, {}); }

  void ShowPlatformDialog();
  void ConfirmPlatformDialog();
  void ShowStatusPopup();
  void ShowStatusMessage();
  void ShowErrorMessage(const std::string& message);

  float startTime = 0;
  bool signInStarted = false;
  engine::Ref<engine::GameObject> statusPopup;
  engine::Ref<engine::GameObject> platformDialog;
  bool quitBlocked = false;
  bool popupShown = false;
  bool dialogConfirmed = false;
  float requestTime = 0;
  bool waitingForSignIn = false;
  /// Set by the platform layer: told when the status callback arrives, and given its object.
  engine::JavaObject javaNotifier;
  engine::JavaObject javaTarget;

 private:
  void Start() override;
  void Update() override;

  void BeginSignIn();
  void LoadStore(bool fromBytes, engine::ByteView bytes);
  void SetPopupText(const std::string& text);

  bool continued_ = false;
};
