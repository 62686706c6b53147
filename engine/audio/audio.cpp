#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

#include "engine/data/type_registry.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace engine::audio {
namespace {

const Register<Bank> registerBank;
const Register<BankLoader> registerBankLoader;
const Register<EventEmitter> registerEventEmitter;

auto& loadedBanks = RunStatic<std::vector<Ref<Bank>>>();
auto& playing = RunStatic<std::vector<const EventInstance*>>();

}  // namespace

void EventDescription::Describe(Fields<EventDescription>& fields) {
  fields.Field("path", &EventDescription::path);
  fields.Field("lengthMs", &EventDescription::lengthMs);
}

void Bank::Describe(TypeInfo& type) {
  type.Field("events", &Bank::events);
}

void Runtime::LoadBank(Ref<Bank> bank) {
  if (bank && std::ranges::find(loadedBanks, bank) == loadedBanks.end()) loadedBanks.push_back(bank);
}

std::optional<EventDescription> Runtime::GetEventDescription(const std::string& path) {
  for (const Ref<Bank>& bank : loadedBanks) {
    if (!bank) continue;
    const auto found = std::ranges::find(bank->events, path, &EventDescription::path);
    if (found != bank->events.end()) return *found;
  }
  return std::nullopt;
}

std::vector<std::string> Runtime::Playing() {
  std::vector<std::string> paths;
  for (const EventInstance* instance : playing) {
    if (instance->isPlaying()) paths.push_back(instance->description().path);
  }
  return paths;
}

void BankLoader::Describe(TypeInfo& type) {
  type.Field("banks", &BankLoader::banks);
}

void BankLoader::Awake() {
  for (const Ref<Bank>& bank : banks) Runtime::LoadBank(bank);
}

void EventInstance::Start() {
  if (startTime_) return;
  startTime_ = Time::unscaledTime();
  playing.push_back(this);
  Log::Info("Playing audio event {}", description_.path);
}

void EventInstance::Stop() {
  if (!startTime_) return;
  if (isPlaying()) Log::Info("Stopped audio event {}", description_.path);
  startTime_.reset();
  pausedAt_.reset();
  std::erase(playing, this);
}

void EventInstance::SetPaused(bool paused) {
  if (!startTime_ || paused == isPaused()) return;
  const float now = Time::unscaledTime();
  if (paused) {
    pausedAt_ = now;
    Log::Info("Paused audio event {}", description_.path);
  } else {
    *startTime_ += now - *std::exchange(pausedAt_, std::nullopt);
    Log::Info("Resumed audio event {}", description_.path);
  }
}

bool EventInstance::isPlaying() const {
  const float now = pausedAt_.value_or(Time::unscaledTime());
  return startTime_ && now - *startTime_ < static_cast<float>(description_.lengthMs) * 0.001f;
}

void EventEmitter::SetPaused(bool paused) {
  if (instance_) instance_->SetPaused(paused);
}

void EventEmitter::Describe(TypeInfo& type) {
  type.Field("eventPath", &EventEmitter::eventPath);
  type.Field("playOnStart", &EventEmitter::playOnStart);
  type.Operation("Play", &EventEmitter::Play);
  type.Operation("Stop", &EventEmitter::Stop);
}

void EventEmitter::Start() {
  if (playOnStart) Play();
}

void EventEmitter::Play() {
  Stop();
  const std::optional<EventDescription> description = Runtime::GetEventDescription(eventPath);
  if (!description) {
    Log::Error("{}: no loaded bank has the audio event \"{}\"", ToString(), eventPath);
    return;
  }
  instance_.emplace(*description);
  instance_->Start();
}

void EventEmitter::Stop() {
  instance_.reset();
}

}  // namespace engine::audio
