#include "platform/android_services_proxies.h"

engine::JavaString JavaObjectAsText::Convert(const engine::JavaValue& value) {
  return engine::JavaClass(std::string(config::java::kConversionClass))
      .CallStatic<engine::JavaString>(config::java::kConversionToText, value.As<engine::JavaObject>());
}

ScoreResultRecord ScoreSubmitProxy::ConvertScoreResult(const engine::JavaObject& result) {
  return ScoreResultRecord::FromJavaObject(result);
}

std::optional<SnapshotRecord> SnapshotOpenProxy::ConvertSnapshot(const engine::JavaObject& snapshot) {
  if (!snapshot) return std::nullopt;
  return SnapshotRecord::FromJavaObject(snapshot);
}

void AndroidSignInProxy::OnNoResult() {
  if (callback()) callback()->OnNoResult();
}

void AndroidSignInProxy::Invoke(std::string_view method, const std::vector<engine::JavaValue>& arguments) {
  if (method == config::java::kOnNoResult && arguments.empty()) {
    OnNoResult();
  } else {
    AndroidServicesCallbackProxy::Invoke(method, arguments);
  }
}
