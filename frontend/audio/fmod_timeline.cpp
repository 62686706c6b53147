/*
 * Follows the bars and markers of audio events through callbacks that find their owner by a key,
 * not by a pointer. At start a behaviour pins its info under a new key, gives the key to the event
 * as user data, sets the callback and starts the event. The callback looks the key up in `records`
 * and notes the bar or marker; an activator then switches on the matching targets. `OnDestroy`
 * takes the record out again through `Unhook`.
 */
#include "frontend/audio/fmod_timeline.h"

#include <unordered_map>
#include <variant>

#include "frontend/config.h"

namespace {

const engine::Register<FmodTimelineListener> registerFmodTimelineListener{
    "Plays an event of its own and follows its bars and markers."};
const engine::Register<FmodMarkerTarget> registerFmodMarkerTarget{
    "Names the markers that switch its object on."};
const engine::Register<FmodMarkerActivator> registerFmodMarkerActivator{
    "Switches on the targets named by the markers of its emitter's event."};

using engine::audio::CallbackType;
using engine::audio::EventInstance;
using engine::audio::Result;

/// The records that events may call back to, by the key they carry as user data. A record leaves
/// before its event is stopped and let go, so a late callback finds nothing and does nothing.
using Record = std::variant<FmodTimelineInfo*, FmodMarkerInfo*>;
// `live` holds plain addresses of members inside the behaviours and owns nothing, so an entry must
// be erased before its behaviour is gone.
struct Records {
  std::unordered_map<std::uintptr_t, Record> live;
  std::uintptr_t last = 0;
};
auto& records = engine::RunStatic<Records>();

// The count is raised before use, so the first key is 1 and 0 stays free to mean none. A key is
// not handed out again after its record leaves, so a late callback cannot reach a newer record.
std::uintptr_t Pin(Record record) {
  const std::uintptr_t key = ++records.last;
  records.live.emplace(key, record);
  return key;
}

// Null when the user data cannot be read, is 0, or names a record that has left. A live key of the
// other kind throws instead: a listener's key, say, looked up as `FmodMarkerInfo`.
template <class Info>
Info* Target(EventInstance instance) {
  std::uintptr_t key = 0;
  if (!instance.GetUserData(key).ok() || key == 0) return nullptr;
  const auto found = records.live.find(key);
  if (found == records.live.end()) return nullptr;
  Info* const* info = std::get_if<Info*>(&found->second);
  if (!info) throw std::logic_error("the event's user data is a record of another kind");
  return *info;
}

// The type decides what `parameters` points to, so each cast must stay under its own test. The
// marker name is copied into the info's string and does not depend on the parameters afterwards.
template <class Info>
void Note(Info& info, CallbackType type, const void* parameters) {
  if (type == CallbackType::TimelineMarker) {
    info.lastMarkerName = static_cast<const engine::audio::TimelineMarkerProperties*>(parameters)->name;
  } else if (type == CallbackType::TimelineBeat) {
    info.currentBar = static_cast<const engine::audio::TimelineBeatProperties*>(parameters)->bar;
  }
}

/// Unhooks the event before it stops, then lets it go.
void Unhook(EventInstance& instance, std::uintptr_t& key) {
  (void)instance.SetCallback(nullptr, 0);
  (void)instance.SetUserData(0);
  // The owner's key becomes 0 as the record leaves. Erasing key 0 removes nothing, so this also
  // holds for an owner that never pinned a record.
  records.live.erase(std::exchange(key, 0));
  (void)instance.Stop(engine::audio::StopMode::Immediate);
  (void)instance.Release();
}

}  // namespace

void FmodTimelineListener::Describe(engine::TypeInfo& /*type*/) {}

void FmodTimelineListener::Start() {
  if (const Result result =
          engine::audio::Runtime::CreateInstance(config::kTimelineListenerEventPath, eventInstance_);
      !result.ok()) {
    engine::Log::Error("{}: {}", ToString(), result.message());
    return;
  }
  // The record and user data come before the callback, and the callback before the start, so that
  // even the first beat finds its info.
  handle_ = Pin(&info_);
  (void)eventInstance_.SetUserData(handle_);
  (void)eventInstance_.SetCallback(&FmodTimelineCallback, engine::audio::kTimelineCallbacks);
  (void)eventInstance_.Start();
}

void FmodTimelineListener::OnDestroy() {
  Unhook(eventInstance_, handle_);
}

Result FmodTimelineListener::FmodTimelineCallback(CallbackType type, EventInstance instance, const void* parameters) {
  if (FmodTimelineInfo* info = Target<FmodTimelineInfo>(instance)) Note(*info, type, parameters);
  return {};
}

void FmodMarkerTarget::Describe(engine::TypeInfo& type) {
  type.Field("markerKey", &FmodMarkerTarget::markerKey);
}

void FmodMarkerActivator::Describe(engine::TypeInfo& type) {
  type.Field("targets", &FmodMarkerActivator::targets);
}

void FmodMarkerActivator::Start() {
  // The whole shared list is replaced, even if this object turns out to have no emitter.
  ActiveTargets = targets;
  if (const auto emitter = GetComponent<engine::audio::EventEmitter>()) eventInstance_ = emitter->instance();
  handle_ = Pin(&info_);
  // With no instance yet these are refused, and no marker comes.
  (void)eventInstance_.SetUserData(handle_);
  (void)eventInstance_.SetCallback(&MarkerCallback, engine::audio::kTimelineCallbacks);
  (void)eventInstance_.Start();
}

// The instance was taken from the emitter, so destroying the activator stops the emitter's event
// at once.
void FmodMarkerActivator::OnDestroy() {
  Unhook(eventInstance_, handle_);
}

Result FmodMarkerActivator::MarkerCallback(CallbackType type, EventInstance instance, const void* parameters) {
  engine::Log::Info("Marker activator called back");
  FmodMarkerInfo* info = Target<FmodMarkerInfo>(instance);
  if (!info) return {};
  Note(*info, type, parameters);
  // A copy: what the marker switches on may destroy this activator.
  if (type == CallbackType::TimelineMarker) ActivateByMarker(std::string(info->lastMarkerName));
  return {};
}

// The match is exact, and every target with that key is switched on: "drop" reaches two targets
// keyed "drop" but none keyed "Drop". Targets destroyed since are skipped.
void FmodMarkerActivator::ActivateByMarker(const std::string& name) {
  // A copy: an object switched on may start another activator.
  const std::vector<engine::Ref<FmodMarkerTarget>> targets = ActiveTargets;
  for (const engine::Ref<FmodMarkerTarget>& target : targets) {
    if (target && target->markerKey == name) target->gameObject().SetActive(true);
  }
}
