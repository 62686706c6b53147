/*
 * Receives calls from Java by method name, checks name and argument count, and posts the matching
 * handler to the main thread. The handlers then act on the screen if it still exists.
 */
#include "platform/sign_in_callback_proxy.h"

#include "engine/runtime/main_thread.h"
#include "platform/config.h"
#include "platform/startup_sign_in_screen.h"

SignInCallbackProxy::SignInCallbackProxy(engine::Ref<StartupSignInScreen> screen)
    : JavaProxy(std::string(config::java::kSignInScreenCallback)), screen_(screen) {}

void SignInCallbackProxy::Invoke(std::string_view method, const std::vector<engine::JavaValue>& arguments) {
  // The closures hold this shared pointer, which keeps the proxy alive until they have run. The
  // proxy must itself be owned by a `std::shared_ptr`, or `shared_from_this` throws.
  const auto self = std::static_pointer_cast<SignInCallbackProxy>(shared_from_this());
  if (method == config::java::kOnSignInConfirm && arguments.empty()) {
    engine::MainThread::Post([self] { self->OnConfirm(); });
  } else if (method == config::java::kOnSignInStatus && arguments.size() == 1) {
    engine::MainThread::Post(
        [self, status = arguments[0].As<engine::JavaObject>()] { self->OnStatus(status); });
  } else if (method == config::java::kOnSignInError && arguments.size() == 1) {
    engine::MainThread::Post(
        [self, message = arguments[0].As<engine::JavaString>()] { self->OnError(message); });
  } else {
    // Thrown at once on the calling thread, before anything is posted; a known name with the wrong
    // number of arguments ends here too.
    throw engine::JavaError(
        fmt::format("{} has no method {} of {} arguments", interfaceName(), method, arguments.size()));
  }
}

void SignInCallbackProxy::OnConfirm() {
  engine::Log::Info("The platform's sign-in dialog is confirmed");
  if (screen_) screen_->ConfirmPlatformDialog();
}

void SignInCallbackProxy::OnStatus(engine::JavaObject status) {
  engine::Log::Info("The platform's sign-in reports its status");
  if (!screen_) return;
  screen_->ShowStatusMessage();
  // The target and the notifier are each optional and are called only after the screen shows its
  // message.
  if (screen_->javaTarget) screen_->javaTarget.Call(config::java::kSignInTargetMethod, status);
  if (screen_->javaNotifier) screen_->javaNotifier.Call(config::java::kSignInNotifierMethod);
}

void SignInCallbackProxy::OnError(engine::JavaString message) {
  engine::Log::Info("The platform's sign-in reports an error");
  if (screen_) screen_->ShowErrorMessage(message.value_or(""));
}
