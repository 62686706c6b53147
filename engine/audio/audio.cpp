/*
 * Keeps the playback of audio events as plain state and moves it along with a clock. `LoadBank`
 * checks each event and prepares a `Timeline` that its instances share; `CreateInstance` takes a
 * slot and gives out a handle made of the slot's index and generation. `Start`, `Stop` and the
 * other handle calls look the slot up again through `Find`, and `Advance` moves the playing slots,
 * collects the cues they pass and runs the callbacks. Callbacks may call back into this code and
 * make, restart or free instances, so slots are looked up afresh after each one.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/data/type_registry.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/log.h"

namespace engine::audio {

// Lets the free functions here make handles and read the numbers inside them without putting
// either into the handles' public interface.
struct detail::Handles {
  static EventInstance Instance(std::uint32_t slot, std::uint32_t generation) { return {slot, generation}; }
  static Mixer MakeMixer(Mixer::Kind kind, int index) { return {kind, index}; }
  static std::uint32_t SlotOf(EventInstance instance) { return instance.slot_; }
  static std::uint32_t GenerationOf(EventInstance instance) { return instance.generation_; }
  static Mixer::Kind KindOf(const Mixer& mixer) { return mixer.kind_; }
  static int IndexOf(const Mixer& mixer) { return mixer.index_; }
};

namespace {

using detail::Handles;

const Register<Bank> registerBank{"A set of events, volume channels and buses, as an asset."};
const Register<BankLoader> registerBankLoader{"Loads its banks when it wakes."};
const Register<EventEmitter> registerEventEmitter{
    "Plays the event at `eventPath`: from its object's `Start` when `playOnStart` is set, and on `Play`."};
const Register<AudioSource> registerAudioSource{"An engine sound of a clip length, played on real time."};

/// More beats than this in one event is a fault of its bank.
constexpr std::size_t kMaxBeats = 100'000;
/// A frame far longer than a loop passes its cues for this many laps at most, and lands where it would.
constexpr double kMaxLapsPerPhase = 1000;

/// A point of a timeline at which a callback may come.
struct Cue {
  double positionMs;
  CallbackType type;
  // Position in the description's `markers` or `beats`, depending on `type`.
  std::uint32_t index;
};

/// An event made ready to play: its beats listed, its markers and beats merged in timeline order.
struct Timeline {
  // A copy of the bank's event with any beats worked out from the tempo added, so the indices in
  // `cues` refer to these lists and not to the bank's.
  EventDescription description;
  std::vector<Cue> cues;
};

struct Slot {
  // Goes up each time the slot is freed, so handles to its earlier instances no longer match.
  std::uint32_t generation = 1;
  bool live = false;
  PlaybackState state = PlaybackState::Stopped;
  double positionMs = 0;
  // The first cue not yet passed in this lap; back to 0 on every start and every new lap.
  std::size_t nextCue = 0;
  std::shared_ptr<const Timeline> timeline;
  // Order of creation, which the slot's index can't tell because slots are reused.
  std::uint64_t serial = 0;
  /// Started since the last audio phase: the next one moves it by nothing, so cues at 0 come first.
  bool fresh = false;
  /// Started during this audio phase, which passes it by.
  bool startedInPhase = false;
  bool paused = false;
  // The owner is done with it: the slot is freed as soon as it is stopped.
  bool released = false;
  double fadeLeftMs = 0;
  /// Changes with every start and immediate stop, which end the cues due in the phase.
  std::uint32_t epoch = 0;
  std::uintptr_t userData = 0;
  EventCallback callback = nullptr;
  std::uint32_t mask = 0;
  // One value for each name in the description's `parameters`, in the same order.
  std::vector<float> parameters;
};

struct MixerState {
  std::string path;
  float volume = 1;
};

struct State {
  std::vector<Ref<Bank>> banks;
  // `std::less<>` allows a look-up by `std::string_view` without building a string.
  std::map<std::string, std::shared_ptr<const Timeline>, std::less<>> events;
  std::vector<MixerState> vcas;
  std::vector<MixerState> buses;
  std::vector<Slot> slots;
  // Used as a stack, so the slot freed last is reused first.
  std::vector<std::uint32_t> freeSlots;
  std::uint64_t serials = 0;
  std::int64_t beatsPassed = 0;
  bool inPhase = false;
  /// The slots whose instances were started during this phase.
  std::vector<std::uint32_t> startedInPhase;
  // Scratch list of the slot being advanced, cleared and refilled for each one.
  std::vector<Cue> due;
};
auto& state = RunStatic<State>();

// Null for an index out of range, a free slot or an old generation. If slot 3 is freed at
// generation 1, it goes on at 2 and the handle (3, 1) finds nothing. The pointer must not be kept
// across anything that can add a slot, as `state.slots` may then move.
Slot* Find(const EventInstance& instance) {
  const std::uint32_t index = Handles::SlotOf(instance);
  if (index >= state.slots.size()) return nullptr;
  Slot& found = state.slots[index];
  return found.live && found.generation == Handles::GenerationOf(instance) ? &found : nullptr;
}

void Free(std::uint32_t index) {
  Slot& slot = state.slots[index];
  // Kept apart from the reset below, which would otherwise put the generation back to 1 and bring
  // old handles to life again.
  const std::uint32_t generation = slot.generation + 1;
  slot = Slot{};
  slot.generation = generation;
  state.freeSlots.push_back(index);
}

const std::string& PathOf(const Slot& slot) {
  return slot.timeline->description.path;
}

/// Stops at once; a released instance is freed.
void StopNow(std::uint32_t index) {
  Slot& slot = state.slots[index];
  slot.state = PlaybackState::Stopped;
  slot.fadeLeftMs = 0;
  ++slot.epoch;
  // After this the slot may be blank, its timeline null, so callers must not go on using it.
  if (slot.released) Free(index);
}

std::vector<MixerState>& MixersOf(Mixer::Kind kind) {
  return kind == Mixer::Kind::Vca ? state.vcas : state.buses;
}

std::string_view KindName(Mixer::Kind kind) {
  return kind == Mixer::Kind::Vca ? "VCA" : "bus";
}

Result FindMixer(Mixer::Kind kind, std::string_view path, int& index) {
  const std::vector<MixerState>& mixers = MixersOf(kind);
  const auto found = std::ranges::find(mixers, path, &MixerState::path);
  if (found == mixers.end()) return Result::NotFound(KindName(kind), path);
  // Set only on success. Mixers are only ever appended here, so the index goes on naming the same
  // one as more banks load.
  index = static_cast<int>(found - mixers.begin());
  return {};
}

/// A fault of an event: the field it is in (empty for the event as a whole), the element of that field's
/// list when it is one, and the problem.
struct EventFault {
  std::string_view field;
  std::optional<std::size_t> element;
  std::string problem;
};

// Returns the first fault found. `Prepare` relies on these checks: it divides by `beatsPerBar`,
// and its loop over generated beats is kept short by the limit at the end.
std::optional<EventFault> FaultOf(const EventDescription& event) {
  if (event.path.empty()) return EventFault{"path", {}, "has no path"};
  if (event.lengthMs < 0) return EventFault{"lengthMs", {}, "has a negative length"};
  if (event.fadeOutMs < 0) return EventFault{"fadeOutMs", {}, "has a negative fade-out"};
  // The finite test is needed because NaN is not below 0 and would pass the comparison alone.
  if (!std::isfinite(event.tempo) || event.tempo < 0) return EventFault{"tempo", {}, "has a tempo below 0"};
  if (event.beatsPerBar < 1) return EventFault{"beatsPerBar", {}, "has fewer than 1 beat a bar"};
  for (std::size_t i = 0; i < event.markers.size(); ++i) {
    const Marker& marker = event.markers[i];
    if (marker.positionMs < 0 || marker.positionMs > event.lengthMs)
      return EventFault{"markers", i,
                        fmt::format("has the marker {} outside its length", Quoted(marker.name))};
  }
  for (std::size_t i = 0; i < event.beats.size(); ++i) {
    const Beat& beat = event.beats[i];
    if (beat.positionMs < 0 || beat.positionMs > event.lengthMs)
      return EventFault{"beats", i, "has a beat outside its length"};
    if (beat.bar < 1 || beat.beat < 1) return EventFault{"beats", i, "has a beat before bar 1, beat 1"};
  }
  // Applies only when beats are to be generated; listed ones aren't counted. The estimate is
  // length times beats per minute over 60000 ms a minute: 60000 ms at tempo 120 gives 120. It is
  // worked out in double, so a long event can't overflow it.
  if (event.beats.empty() && event.tempo > 0 &&
      static_cast<double>(event.lengthMs) * event.tempo / 60000.0 > static_cast<double>(kMaxBeats))
    return EventFault{"tempo", {}, "has too many beats"};
  return std::nullopt;
}

/// The index of the first event whose path an earlier one has.
std::optional<std::size_t> RepeatedEvent(const Bank& bank) {
  std::set<std::string_view> paths;
  for (std::size_t i = 0; i < bank.events.size(); ++i) {
    // `insert` reports false when the path is already in the set.
    if (!paths.insert(bank.events[i].path).second) return i;
  }
  return std::nullopt;
}

std::string EventProblem(const EventDescription& event, std::string_view problem) {
  return fmt::format("the event {} {}", Quoted(event.path), problem);
}

// Expects an event that has passed `FaultOf`. Listed beats are kept as they are; the tempo only
// fills an empty list.
std::shared_ptr<const Timeline> Prepare(const EventDescription& event) {
  auto timeline = std::make_shared<Timeline>();
  timeline->description = event;
  EventDescription& description = timeline->description;
  if (description.beats.empty() && description.tempo > 0) {
    const double interval = 60000.0 / description.tempo;
    for (std::int32_t k = 0;; ++k) {
      // Multiplied afresh for each beat instead of summed, so rounding doesn't build up along the
      // timeline.
      const double at = interval * k;
      // In a loop, a beat right at the end would fall together with the next lap's beat at 0, so
      // it is left out. At tempo 120 and 2000 ms, a loop gets beats at 0, 500, 1000 and 1500, and
      // a single run one at 2000 too. `k > 0` keeps the first beat when the length is 0.
      if (at > description.lengthMs || (description.loop && at >= description.lengthMs && k > 0)) break;
      // Bars and beats count from 1: with 4 beats a bar, `k` of 5 is bar 2, beat 2.
      description.beats.push_back({k / description.beatsPerBar + 1, k % description.beatsPerBar + 1,
                                   static_cast<std::int32_t>(std::lround(at))});
    }
  }
  for (std::uint32_t i = 0; i < description.markers.size(); ++i)
    timeline->cues.push_back({static_cast<double>(description.markers[i].positionMs), CallbackType::TimelineMarker, i});
  for (std::uint32_t i = 0; i < description.beats.size(); ++i)
    timeline->cues.push_back({static_cast<double>(description.beats[i].positionMs), CallbackType::TimelineBeat, i});
  // Markers before beats at the same place; otherwise in the order listed.
  std::ranges::stable_sort(timeline->cues, [](const Cue& a, const Cue& b) {
    if (a.positionMs != b.positionMs) return a.positionMs < b.positionMs;
    return a.type == CallbackType::TimelineMarker && b.type == CallbackType::TimelineBeat;
  });
  return timeline;
}

/// Moves the slot's timeline on by `deltaMs`, noting in `state.due` the cues it passes, in order.
/// True when a non-looping event has reached its end.
bool MoveTimeline(Slot& slot, double deltaMs) {
  const std::vector<Cue>& cues = slot.timeline->cues;
  const auto length = static_cast<double>(slot.timeline->description.lengthMs);
  double position = slot.positionMs + deltaMs;
  // Takes in a cue lying exactly at `upTo`; `nextCue` then stands behind it, so the next move
  // doesn't note it again.
  const auto pass = [&](double upTo) {
    for (; slot.nextCue < cues.size() && cues[slot.nextCue].positionMs <= upTo; ++slot.nextCue)
      state.due.push_back(cues[slot.nextCue]);
  };
  // A loop of length 0 goes this way too, since taking 0 off the position in the lap loop below
  // would never end. It reports no end.
  if (!slot.timeline->description.loop || length <= 0) {
    const bool ends = !slot.timeline->description.loop && position >= length;
    if (ends) position = length;
    pass(position);
    slot.positionMs = position;
    return ends;
  }
  // Whole laps beyond the limit are dropped but the place within the lap is kept. With a length of
  // 1000, a position of 5000250 becomes 1000250: 1000 laps are passed and it still lands at 250.
  if (position >= length * (kMaxLapsPerPhase + 1))
    position = std::fmod(position, length) + length * kMaxLapsPerPhase;
  // Finishes the lap under way, then each turn of the loop starts one from cue 0. From 900, a move
  // of 250 in a length of 1000 passes the cues up to the end and then those from 0 to 150. Landing
  // exactly on the end gives position 0 of the new lap, including its cues at 0.
  pass(position);
  while (position >= length) {
    position -= length;
    slot.nextCue = 0;
    pass(position);
  }
  slot.positionMs = position;
  return false;
}

}  // namespace

void Marker::Describe(Fields<Marker>& fields) {
  fields.Field("name", &Marker::name);
  fields.Field("positionMs", &Marker::positionMs);
}

void Beat::Describe(Fields<Beat>& fields) {
  fields.Field("bar", &Beat::bar);
  fields.Field("beat", &Beat::beat);
  fields.Field("positionMs", &Beat::positionMs);
}

void EventDescription::Describe(Fields<EventDescription>& fields) {
  fields.Field("path", &EventDescription::path);
  fields.Field("lengthMs", &EventDescription::lengthMs);
  fields.Field("loop", &EventDescription::loop);
  fields.Field("fadeOutMs", &EventDescription::fadeOutMs);
  fields.Field("parameters", &EventDescription::parameters);
  fields.Field("markers", &EventDescription::markers);
  fields.Field("beats", &EventDescription::beats);
  fields.Field("tempo", &EventDescription::tempo);
  fields.Field("beatsPerBar", &EventDescription::beatsPerBar);
}

void Bank::Describe(TypeInfo& type) {
  type.Field("events", &Bank::events);
  type.Field("vcas", &Bank::vcas);
  type.Field("buses", &Bank::buses);
  type.Check(&Bank::CheckData);
}

void Bank::CheckData(const Bank& bank, const DataValue& fields) {
  // A faulty bank has events, so the data lists them.
  for (std::size_t i = 0; i < bank.events.size(); ++i) {
    // The same test as in `LoadBank`, made here where the data is at hand, so that the message can
    // point at the faulty place.
    if (const std::optional<EventFault> fault = FaultOf(bank.events[i])) {
      const DataValue event = fields.Get("events").Elements()[i];
      const std::optional<DataValue> field = event.Find(fault->field);
      // The narrowest place available: the list element, else the field, else the whole event when
      // the data doesn't write the field out.
      const DataValue place = !field ? event : fault->element ? field->Elements()[*fault->element] : *field;
      place.Fail(EventProblem(bank.events[i], fault->problem));
    }
  }
  if (const std::optional<std::size_t> repeated = RepeatedEvent(bank)) {
    fields.Get("events").Elements()[*repeated].Get("path").Fail(
        EventProblem(bank.events[*repeated], "is listed twice"));
  }
}

Result Result::NotFound(std::string_view what, std::string_view path) {
  return {Code::NotFound, fmt::format("no loaded bank has the {} \"{}\"", what, path)};
}

Result Result::InvalidHandle(std::string_view call) {
  return {Code::InvalidHandle, fmt::format("{}: the handle is not valid", call)};
}

}  // namespace engine::audio

namespace engine::audio {
namespace {

/// Runs the callback of one cue, and traces it. False when the instance is gone or was started or
/// stopped at once by the callback, which ends its cues for this phase.
bool Deliver(std::uint32_t index, const Cue cue) {
  Slot* slot = &state.slots[index];
  const EventDescription& description = slot->timeline->description;
  // The handle and the epoch are taken before the callback, since `slot` may dangle after it;
  // together they show whether the same run is still going.
  const EventInstance handle = Handles::Instance(index, slot->generation);
  const std::uint32_t epoch = slot->epoch;
  const auto type = static_cast<std::uint32_t>(cue.type);
  const bool wanted = slot->callback != nullptr && (slot->mask & type) != 0;
  const EventCallback callback = slot->callback;
  if (cue.type == CallbackType::TimelineMarker) {
    const Marker& marker = description.markers[cue.index];
    Log::Info("Marker \"{}\" of audio event {} at {} ms", marker.name, description.path, marker.positionMs);
    if (!wanted) return true;
    // Lives on the stack and points into the description, so a callback that wants to keep any of
    // it must copy it.
    const TimelineMarkerProperties properties{marker.name.c_str(), marker.positionMs};
    Guard(nullptr, [&] { (void)callback(cue.type, handle, &properties); });
  } else {
    // Counted whether or not a callback wants the beat.
    ++state.beatsPassed;
    if (!wanted) return true;
    const Beat& beat = description.beats[cue.index];
    const TimelineBeatProperties properties{beat.bar, beat.beat, beat.positionMs, description.tempo,
                                            description.beatsPerBar, 4};
    Guard(nullptr, [&] { (void)callback(cue.type, handle, &properties); });
  }
  slot = Find(handle);
  // A stop with a fade leaves the epoch alone, so the remaining cues of this phase are still
  // delivered.
  return slot != nullptr && slot->epoch == epoch;
}

void AdvanceSlot(std::uint32_t index, double seconds) {
  Slot& slot = state.slots[index];
  // Pausing holds back the fade as well as the timeline. An instance started by a callback in this
  // phase waits for the next one; otherwise it would depend on its slot's index whether it moved
  // now.
  if (!slot.live || slot.state == PlaybackState::Stopped || slot.paused || slot.startedInPhase) return;
  const double deltaMs = slot.fresh ? 0.0 : seconds * 1000.0;
  slot.fresh = false;
  bool ends = false;
  if (slot.state == PlaybackState::Stopping) {
    // Counts down while the timeline keeps moving, so cues still come during the fade. At 300 ms
    // and 100 ms a frame, the third frame ends it.
    slot.fadeLeftMs -= deltaMs;
    ends = slot.fadeLeftMs <= 0;
  }
  state.due.clear();
  // The move stands on the left of `||` so that it is made even when the fade has just run out.
  ends = MoveTimeline(slot, deltaMs) || ends;
  // No callback has run, so `slot` still holds and can be stopped without looking it up again.
  if (state.due.empty()) {
    if (ends) StopNow(index);
    return;
  }
  const std::uint32_t generation = slot.generation;
  const std::uint32_t epoch = slot.epoch;
  // Callbacks may make instances, so the slots move: nothing holds on to one across a call.
  for (std::size_t i = 0; i < state.due.size(); ++i) {
    // Leaves without stopping: the callback has ended this run, and a new one that it may have
    // started must not be cut off by the old one's end.
    if (!Deliver(index, state.due[i])) return;
  }
  const Slot* after = Find(Handles::Instance(index, generation));
  // The end was worked out before the callbacks, so it counts only if the same run is still there
  // after the last cue.
  if (ends && after != nullptr && after->epoch == epoch) StopNow(index);
}

}  // namespace

void Runtime::LoadBank(Ref<Bank> bank) {
  // An empty reference or a bank already loaded is passed over without an error.
  if (!bank || std::ranges::find(state.banks, bank) != state.banks.end()) return;
  const auto fail = [&](const EventDescription& event, std::string_view problem) {
    throw DataError(fmt::format("the bank {}: {}", Quoted(bank->name()), EventProblem(event, problem)));
  };
  // All events are checked and prepared before `state` is touched, so a bank that throws leaves
  // nothing half loaded.
  for (const EventDescription& event : bank->events) {
    if (const std::optional<EventFault> fault = FaultOf(event)) fail(event, fault->problem);
  }
  std::map<std::string, std::shared_ptr<const Timeline>, std::less<>> events;
  for (const EventDescription& event : bank->events) {
    if (!events.emplace(event.path, Prepare(event)).second) fail(event, "is listed twice");
  }
  state.banks.push_back(bank);
  // The first bank to list a path keeps it.
  state.events.merge(events);
  for (const std::string& path : bank->vcas) {
    // A path known from an earlier bank keeps its entry, and with it the volume already set.
    if (std::ranges::find(state.vcas, path, &MixerState::path) == state.vcas.end()) state.vcas.push_back({path});
  }
  for (const std::string& path : bank->buses) {
    if (std::ranges::find(state.buses, path, &MixerState::path) == state.buses.end())
      state.buses.push_back({path});
  }
}

// Hands out a copy, while `GetEvent` gives a pointer to the shared description. Both include the
// beats worked out from the tempo.
std::optional<EventDescription> Runtime::GetEventDescription(const std::string& path) {
  const EventDescription* description = nullptr;
  if (!GetEvent(path, description).ok()) return std::nullopt;
  return *description;
}

Result Runtime::GetEvent(std::string_view path, const EventDescription*& description) {
  const auto found = state.events.find(path);
  if (found == state.events.end()) return Result::NotFound("event", path);
  description = &found->second->description;
  return {};
}

Result Runtime::CreateInstance(std::string_view path, EventInstance& instance) {
  const auto found = state.events.find(path);
  if (found == state.events.end()) return Result::NotFound("event", path);
  std::uint32_t index = 0;
  if (state.freeSlots.empty()) {
    index = static_cast<std::uint32_t>(state.slots.size());
    // May move all the slots, so no `Slot` pointer or reference survives the making of an
    // instance.
    state.slots.emplace_back();
  } else {
    index = state.freeSlots.back();
    state.freeSlots.pop_back();
  }
  Slot& slot = state.slots[index];
  // The rest of the slot has its default values, either new or reset by `Free`, so the instance
  // begins stopped and not paused.
  slot.live = true;
  slot.serial = ++state.serials;
  slot.timeline = found->second;
  slot.parameters.assign(slot.timeline->description.parameters.size(), 0.0f);
  instance = Handles::Instance(index, slot.generation);
  return {};
}

Result Runtime::GetVca(std::string_view path, Mixer& vca) {
  int index = 0;
  Result result = FindMixer(Mixer::Kind::Vca, path, index);
  if (result.ok()) vca = Handles::MakeMixer(Mixer::Kind::Vca, index);
  return result;
}

Result Runtime::GetBus(std::string_view path, Mixer& bus) {
  int index = 0;
  Result result = FindMixer(Mixer::Kind::Bus, path, index);
  if (result.ok()) bus = Handles::MakeMixer(Mixer::Kind::Bus, index);
  return result;
}

void Runtime::Advance(float seconds) {
  state.inPhase = true;
  // Fixed before the loop, because callbacks may add slots while it runs.
  const auto count = static_cast<std::uint32_t>(state.slots.size());
  for (std::uint32_t index = 0; index < count; ++index) AdvanceSlot(index, seconds);
  // Cleared only after the whole pass, so the flag protects an instance wherever its slot lies.
  // `exchange` empties the list for the next phase.
  for (const std::uint32_t index : std::exchange(state.startedInPhase, {})) {
    if (index < state.slots.size()) state.slots[index].startedInPhase = false;
  }
  state.inPhase = false;
}

std::vector<std::string> Runtime::Playing() {
  std::vector<const Slot*> playing;
  for (const Slot& slot : state.slots) {
    // Paused and fading instances count as playing.
    if (slot.live && slot.state != PlaybackState::Stopped) playing.push_back(&slot);
  }
  std::ranges::sort(playing, {}, &Slot::serial);
  std::vector<std::string> paths;
  for (const Slot* slot : playing) paths.push_back(PathOf(*slot));
  return paths;
}

std::size_t Runtime::LiveInstances() {
  // A slot is either in use or on the free list, so this also counts instances that are stopped
  // but not released.
  return state.slots.size() - state.freeSlots.size();
}

std::int64_t Runtime::BeatsPassed() {
  return state.beatsPassed;
}

bool EventInstance::isValid() const {
  return Find(*this) != nullptr;
}

// Also restarts an instance that is playing or fading, from the beginning. The pause is left as it
// is: a paused instance stays at 0 until it is resumed.
Result EventInstance::Start() const {
  Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::Start");
  slot->state = PlaybackState::Playing;
  slot->positionMs = 0;
  slot->nextCue = 0;
  slot->fresh = true;
  if (state.inPhase) {
    slot->startedInPhase = true;
    state.startedInPhase.push_back(slot_);
  }
  slot->fadeLeftMs = 0;
  // Tells a phase under way that the cues it still holds belong to the earlier run.
  ++slot->epoch;
  Log::Info("Playing audio event {}", PathOf(*slot));
  return {};
}

Result EventInstance::Stop(StopMode mode) const {
  Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::Stop");
  if (slot->state == PlaybackState::Stopped) return {};
  const std::int32_t fadeOut = slot->timeline->description.fadeOutMs;
  // With no fade-out time, a stop that allows fading is an immediate one.
  if (mode == StopMode::AllowFadeOut && fadeOut > 0) {
    // A second such stop during the fade changes nothing, so repeated calls can't draw it out; an
    // immediate stop still cuts it short.
    if (slot->state == PlaybackState::Playing) {
      slot->state = PlaybackState::Stopping;
      slot->fadeLeftMs = fadeOut;
      Log::Info("Stopping audio event {} over {} ms", PathOf(*slot), fadeOut);
    }
    return {};
  }
  // Logged before stopping, because `StopNow` may free the slot and with it the timeline that
  // `PathOf` reads.
  Log::Info("Stopped audio event {}", PathOf(*slot));
  StopNow(slot_);
  return {};
}

Result EventInstance::SetPaused(bool paused) const {
  Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::SetPaused");
  if (slot->paused == paused) return {};
  slot->paused = paused;
  // On a stopped instance the pause is stored without a log line and takes effect at its next
  // start.
  if (slot->state != PlaybackState::Stopped)
    Log::Info("{} audio event {}", paused ? "Paused" : "Resumed", PathOf(*slot));
  return {};
}

Result EventInstance::GetPaused(bool& paused) const {
  const Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::GetPaused");
  paused = slot->paused;
  return {};
}

Result EventInstance::Release() const {
  Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::Release");
  if (slot->released) return {};
  slot->released = true;
  Log::Info("Released audio event {}", PathOf(*slot));
  // One that still plays keeps its slot and a valid handle until it stops; a looping one therefore
  // goes on until `Stop` is called.
  if (slot->state == PlaybackState::Stopped) Free(slot_);
  return {};
}

Result EventInstance::GetPlaybackState(PlaybackState& playback) const {
  const Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::GetPlaybackState");
  playback = slot->state;
  return {};
}

Result EventInstance::GetTimelinePosition(std::int32_t& positionMs) const {
  const Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::GetTimelinePosition");
  // The fraction is cut off: 999.9 reads as 999.
  positionMs = static_cast<std::int32_t>(slot->positionMs);
  return {};
}

Result EventInstance::GetDescription(const EventDescription*& description) const {
  const Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::GetDescription");
  // Points into the prepared timeline, not into the slot, so it isn't affected when the slots
  // move.
  description = &slot->timeline->description;
  return {};
}

Result EventInstance::SetParameter(std::string_view name, float value) const {
  Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::SetParameter");
  const std::vector<std::string>& names = slot->timeline->description.parameters;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return Result::NotFound(fmt::format("parameter of {}", PathOf(*slot)), name);
  // `CreateInstance` sized the values to match the names, so a position found in one list is valid
  // in the other.
  slot->parameters[static_cast<std::size_t>(found - names.begin())] = value;
  Log::Info("Set parameter {} of audio event {} to {}", name, PathOf(*slot), value);
  return {};
}

Result EventInstance::GetParameter(std::string_view name, float& value) const {
  const Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::GetParameter");
  const std::vector<std::string>& names = slot->timeline->description.parameters;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return Result::NotFound(fmt::format("parameter of {}", PathOf(*slot)), name);
  value = slot->parameters[static_cast<std::size_t>(found - names.begin())];
  return {};
}

Result EventInstance::SetUserData(std::uintptr_t data) const {
  Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::SetUserData");
  slot->userData = data;
  return {};
}

Result EventInstance::GetUserData(std::uintptr_t& data) const {
  const Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::GetUserData");
  data = slot->userData;
  return {};
}

Result EventInstance::SetCallback(EventCallback callback, std::uint32_t mask) const {
  Slot* slot = Find(*this);
  if (!slot) return Result::InvalidHandle("EventInstance::SetCallback");
  slot->callback = callback;
  // Clearing the callback clears the mask with it, so no old choice of cues is left behind.
  slot->mask = callback != nullptr ? mask : 0;
  return {};
}

std::string EventInstance::path() const {
  const Slot* slot = Find(*this);
  return slot ? PathOf(*slot) : std::string();
}

Result Mixer::SetVolume(float volume) const {
  if (!isValid()) return Result::InvalidHandle("Mixer::SetVolume");
  MixerState& mixer = MixersOf(kind_)[static_cast<std::size_t>(index_)];
  // Setting the present volume again is a success without a log line, so calling this every frame
  // doesn't flood the log.
  if (mixer.volume == volume) return {};
  mixer.volume = volume;
  Log::Info("{} {} volume {}", kind_ == Kind::Vca ? "VCA" : "Bus", mixer.path, volume);
  return {};
}

Result Mixer::GetVolume(float& volume) const {
  if (!isValid()) return Result::InvalidHandle("Mixer::GetVolume");
  volume = MixersOf(kind_)[static_cast<std::size_t>(index_)].volume;
  return {};
}

bool Mixer::isValid() const {
  // The sign is tested first, since a negative index cast to `std::size_t` would become a huge
  // number.
  return index_ >= 0 && static_cast<std::size_t>(index_) < MixersOf(kind_).size();
}

std::string Mixer::path() const {
  return isValid() ? MixersOf(kind_)[static_cast<std::size_t>(index_)].path : std::string();
}

void BankLoader::Describe(TypeInfo& type) {
  type.Field("banks", &BankLoader::banks);
}

void BankLoader::Awake() {
  // List order matters: for a path in several banks, the first one loaded supplies the event. A
  // bank that throws keeps those after it from loading.
  for (const Ref<Bank>& bank : banks) Runtime::LoadBank(bank);
}

}  // namespace engine::audio
