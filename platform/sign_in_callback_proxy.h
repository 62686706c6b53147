#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/java/java.h"

class StartupSignInScreen;

/// What the Android platform layer hands to its Java sign-in: the confirmation, status and error
/// callbacks of the sign-in screen. The Java side may call from any thread, so each call is taken over
/// by the frame loop before it reaches the screen, which it skips once the screen is gone.
class SignInCallbackProxy : public engine::JavaProxy {
 public:
  explicit SignInCallbackProxy(engine::Ref<StartupSignInScreen> screen);

  void OnConfirm();
  void OnStatus(engine::JavaObject status);
  void OnError(engine::JavaString message);

 protected:
  void Invoke(std::string_view method, const std::vector<engine::JavaValue>& arguments) override;

 private:
  engine::Ref<StartupSignInScreen> screen_;
};
