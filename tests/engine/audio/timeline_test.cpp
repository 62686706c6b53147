/*
 * Plays events from a bank of short timelines and checks which markers and beats are reported,
 * where the position stands and when an instance is freed. Most tests start an event through Play,
 * step frames of a given length and look at its state, its position or the names that Record
 * appended to heard. The first frame after a start fires what lies at 0 and does not advance, even
 * if it is long, so time counts from the frame after it.
 */
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using audio::CallbackType;
using audio::EventInstance;
using audio::PlaybackState;
using audio::StopMode;

// Callbacks are passed as plain function pointers that can capture nothing, so what they write to
// and act on lives outside the fixture, whose constructor clears heard.
std::vector<std::string> heard;
EventInstance other;

// Any type but a marker is read as a beat, and parameters is cast without a check, so this must be
// registered for those two kinds alone.
audio::Result Record(CallbackType type, EventInstance /*instance*/, const void* parameters) {
  if (type == CallbackType::TimelineMarker) {
    heard.emplace_back(static_cast<const audio::TimelineMarkerProperties*>(parameters)->name);
  } else {
    const auto* beat = static_cast<const audio::TimelineBeatProperties*>(parameters);
    heard.push_back(fmt::format("{}.{}", beat->bar, beat->beat));
  }
  return {};
}

/// At "stop" it stops and lets go of itself and of the other instance.
audio::Result StopAll(CallbackType type, EventInstance instance, const void* parameters) {
  (void)Record(type, instance, parameters);
  // Record has just appended, so heard is not empty here. The release comes while the instance
  // still plays and has to wait; the stop after it is what frees the instance.
  if (heard.back() == "stop") {
    (void)instance.Release();
    (void)instance.Stop(StopMode::Immediate);
    (void)other.Stop(StopMode::Immediate);
  }
  return {};
}

class Timeline : public WorldTest {
 protected:
  Timeline() {
    heard.clear();
    bank = CreateAsset<audio::Bank>();
    bank->events = {
        {.path = "event:/Once",
         .lengthMs = 1000,
         .markers = {{"start", 0}, {"quarter", 250}, {"half", 500}, {"end", 1000}}},
        {.path = "event:/Loop", .lengthMs = 1000, .loop = true, .markers = {{"top", 0}, {"middle", 500}}},
        {.path = "event:/Fading", .lengthMs = 10000, .fadeOutMs = 500, .parameters = {"Surface"}},
        {.path = "event:/Song", .lengthMs = 2000, .tempo = 120, .beatsPerBar = 4},
        {.path = "event:/Stopper", .lengthMs = 1000, .markers = {{"a", 100}, {"stop", 200}, {"b", 300}}}};
    bank->vcas = {"vca:/Music"};
    audio::Runtime::LoadBank(bank);
  }

  static EventInstance Play(std::string_view path, audio::EventCallback callback = &Record) {
    EventInstance instance;
    EXPECT_TRUE(audio::Runtime::CreateInstance(path, instance).ok());
    EXPECT_TRUE(instance.SetCallback(callback, audio::kTimelineCallbacks).ok());
    EXPECT_TRUE(instance.Start().ok());
    return instance;
  }

  static PlaybackState StateOf(EventInstance instance) {
    PlaybackState state{};
    EXPECT_TRUE(instance.GetPlaybackState(state).ok());
    return state;
  }

  static std::int32_t PositionOf(EventInstance instance) {
    std::int32_t position = -1;
    EXPECT_TRUE(instance.GetTimelinePosition(position).ok());
    return position;
  }

  Ref<audio::Bank> bank;
};

TEST_F(Timeline, AMarkerFiresInTheFrameThatReachesItAndAnEventStopsAtItsLength) {
  const EventInstance once = Play("event:/Once");
  const std::vector<std::vector<std::string>> expected = {{"start"}, {"quarter"}, {"half"}, {}, {"end"}};
  for (const auto& markers : expected) {
    heard.clear();
    // The five frames stand at 0, 250, 500, 750 and 1000, so the fourth fires nothing, and the
    // last both fires "end" and stops the event.
    Step(1, 0.25f);
    EXPECT_EQ(heard, markers);
  }
  EXPECT_EQ(StateOf(once), PlaybackState::Stopped);
  EXPECT_EQ(PositionOf(once), 1000);
  EXPECT_EQ(log.Count("Marker \"half\" of audio event event:/Once at 500 ms"), 1);
  // Starting again starts from 0.
  (void)once.Start();
  heard.clear();
  Step(1, 0.25f);
  EXPECT_EQ(heard, std::vector<std::string>{"start"});
}

TEST_F(Timeline, ALoopWrapsAndFiresAgainWithoutDriftingOverLongRuns) {
  const EventInstance loop = Play("event:/Loop");
  Step(1, 0.75f);
  Step(1, 0.75f);
  // The frames stand at 0, 750 and 1500, which wraps to 500; this third one passes "top" at 1000
  // and then "middle" at 1500.
  Step(1, 0.75f);
  EXPECT_EQ(heard, (std::vector<std::string>{"top", "middle", "top", "middle"}));
  EXPECT_EQ(PositionOf(loop), 500);

  (void)loop.Stop(StopMode::Immediate);
  const EventInstance minutes = Play("event:/Loop", nullptr);
  Step(36'000, 1.0f / 64);  // over nine minutes
  // 35,999 frames of 15.625 ms are 562,484.375 ms, or 562 laps and 484 ms. Cutting each frame to
  // 15 ms would give 539,985 ms and end at 985 instead.
  EXPECT_EQ(PositionOf(minutes), 484);  // 35,999 frames after the one it started in
  // The start and 562 wraps make 563 here; the other 2 were logged by the first loop.
  EXPECT_EQ(log.Count("Marker \"top\" of audio event event:/Loop"), 2 + 563);

  // A frame of days passes a thousand laps and lands where it would have.
  (void)minutes.Stop(StopMode::Immediate);
  const EventInstance days = Play("event:/Loop", nullptr);
  Step(1, 0);
  Step(1, 200'000.25f);
  EXPECT_EQ(PositionOf(days), 250);
  // The start adds one. The long frame spans 200,000 laps but reports the marker 1000 times, while
  // the position still comes out right.
  EXPECT_EQ(log.Count("Marker \"top\" of audio event event:/Loop"), 2 + 563 + 1 + 1000);
}

TEST_F(Timeline, PausedInstancesStandStillButTheTimeScaleStopsNothing) {
  const EventInstance once = Play("event:/Once");
  Time::SetTimeScale(0);
  // The first frame starts the event and the second takes it to 250, in spite of the time scale.
  // Time spent paused is not made up for: one frame after resuming, the position is 500.
  Step(2, 0.25f);
  EXPECT_EQ(PositionOf(once), 250);
  (void)once.SetPaused(true);
  Step(4, 0.25f);
  EXPECT_EQ(PositionOf(once), 250);
  EXPECT_EQ(StateOf(once), PlaybackState::Playing);
  (void)once.SetPaused(false);
  Step(1, 0.25f);
  EXPECT_EQ(PositionOf(once), 500);
}

TEST_F(Timeline, AFadingStopLastsItsFadeAndAReleasedInstanceIsFreedOnceStopped) {
  const EventInstance fading = Play("event:/Fading");
  Step();
  (void)fading.Stop(StopMode::AllowFadeOut);
  (void)fading.Release();
  // Released during its fade, the instance stays valid until the 500 ms are over, which takes two
  // frames of 250 ms.
  EXPECT_EQ(StateOf(fading), PlaybackState::Stopping);
  Step(1, 0.25f);
  EXPECT_EQ(StateOf(fading), PlaybackState::Stopping);
  EXPECT_EQ(log.Count("Stopping audio event event:/Fading over 500 ms"), 1);
  Step(1, 0.25f);
  EXPECT_FALSE(fading.isValid());

  // A released loop plays on until stopped.
  const EventInstance loop = Play("event:/Loop");
  (void)loop.Release();
  Step(1, 5.0f);
  EXPECT_EQ(StateOf(loop), PlaybackState::Playing);
  (void)loop.Stop(StopMode::Immediate);
  // Stopping a released instance frees it at once, without a further frame.
  EXPECT_FALSE(loop.isValid());
  EXPECT_EQ(audio::Runtime::LiveInstances(), 0u);
}

TEST_F(Timeline, DeadHandlesAndUnknownPathsAreRefusedAndChangeNothing) {
  EventInstance instance;
  EXPECT_EQ(audio::Runtime::CreateInstance("event:/Nowhere", instance).code(), audio::Result::Code::NotFound);
  EXPECT_THAT(audio::Runtime::CreateInstance("event:/Nowhere", instance).message(),
              testing::HasSubstr("\"event:/Nowhere\""));
  audio::Mixer bus;
  EXPECT_EQ(audio::Runtime::GetBus("bus:/Nowhere", bus).code(), audio::Result::Code::NotFound);
  EXPECT_EQ(bus.SetVolume(1).code(), audio::Result::Code::InvalidHandle);

  const EventInstance fading = Play("event:/Fading");
  EXPECT_EQ(fading.SetParameter("Nothing", 1).code(), audio::Result::Code::NotFound);
  EXPECT_TRUE(fading.SetParameter("Surface", 1).ok());
  (void)fading.Release();
  (void)fading.Stop(StopMode::Immediate);
  // Refused calls must not write to the log either, so its length is taken before they are made.
  const std::size_t lines = log.lines.size();
  for (const EventInstance dead : {EventInstance(), fading}) {
    EXPECT_EQ(dead.Start().code(), audio::Result::Code::InvalidHandle);
    EXPECT_EQ(dead.Stop(StopMode::Immediate).code(), audio::Result::Code::InvalidHandle);
    EXPECT_EQ(dead.SetPaused(true).code(), audio::Result::Code::InvalidHandle);
    EXPECT_EQ(dead.SetUserData(1).code(), audio::Result::Code::InvalidHandle);
    EXPECT_EQ(dead.Release().code(), audio::Result::Code::InvalidHandle);
  }
  EXPECT_EQ(log.lines.size(), lines);
  // A new instance in the freed place is not the dead one.
  const EventInstance next = Play("event:/Once");
  EXPECT_FALSE(fading.isValid());
  EXPECT_TRUE(next.isValid());
}

TEST_F(Timeline, BeatsComeFromTheTempoAndAreCountedNotListed) {
  Play("event:/Song");
  Step(1, 0);
  // At 120 beats a minute a beat lasts 0.5 seconds. The fifth falls at 2000 ms, exactly the length
  // of the event, and still counts, as 2.1.
  Step(4, 0.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"1.1", "1.2", "1.3", "1.4", "2.1"}));
  EXPECT_EQ(audio::Runtime::BeatsPassed(), 5);
}

TEST_F(Timeline, ACallbackMayStopAndReleaseItsOwnInstanceAndOthers) {
  other = Play("event:/Loop", nullptr);
  const EventInstance stopper = Play("event:/Stopper", &StopAll);
  Step(1, 0);
  Step(1, 0.5f);
  // Its last marker is passed but never heard.
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "stop"}));
  // Released and stopped inside its own callback, the stopper is gone; the other was stopped but
  // not released, so its handle still answers.
  EXPECT_FALSE(stopper.isValid());
  EXPECT_EQ(StateOf(other), PlaybackState::Stopped);
}

TEST_F(Timeline, AFaultyBankIsADataErrorAndLoadsNothing) {
  // A marker may lie at the length itself, as "end" does in event:/Once, but 101 in an event of
  // 100 ms is refused.
  for (const audio::EventDescription& faulty :
       {audio::EventDescription{.path = "event:/Late", .lengthMs = 100, .markers = {{"after", 101}}},
        audio::EventDescription{.path = "", .lengthMs = 100},
        audio::EventDescription{.path = "event:/Short", .lengthMs = -1},
        audio::EventDescription{.path = "event:/Beat", .lengthMs = 100, .beats = {{0, 1, 0}}}}) {
    const auto bad = CreateAsset<audio::Bank>();
    bad->events = {faulty};
    EXPECT_THROW(audio::Runtime::LoadBank(bad), DataError) << faulty.path;
  }
  const auto twice = CreateAsset<audio::Bank>();
  twice->events = {{.path = "event:/Twice"}, {.path = "event:/Twice"}};
  EXPECT_THROW(audio::Runtime::LoadBank(twice), DataError);
  // The first of the two entries would be fine alone, yet it must not be registered either: a bank
  // loads whole or not at all.
  EXPECT_FALSE(audio::Runtime::GetEventDescription("event:/Twice"));
}

}  // namespace
