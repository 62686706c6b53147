/*
 * Runs the audio components against a made-up bank and checks when their events start, loop, reach
 * markers and are let go. The fixture's bank gives each event a length in milliseconds and, where
 * a test needs them, a loop, markers, a tempo or a parameter. The tests step the world by frames
 * or seconds and then compare the list of playing events, the live instances and the log. The
 * marker tests use the same bank through a derived fixture.
 */
#include "frontend/audio/fmod_components.h"

#include "frontend/audio/fmod_event_lifetime.h"
#include "frontend/audio/fmod_timeline.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class FmodComponents : public WorldTest {
 protected:
  FmodComponents() {
    const auto bank = CreateAsset<audio::Bank>();
    // The tests count on these times. The bell ends after 2.5 s, and the chime reaches Lamp at 0.5
    // s and Door at 1.5 s of its 2 s loop.
    bank->events = {{.path = "event:/Music/Courtyard", .lengthMs = 60000, .loop = true, .parameters = {"Tension"}},
                    {.path = "event:/Music/Cellar", .lengthMs = 60000, .loop = true},
                    {.path = "event:/Props/Bell", .lengthMs = 2500},
                    {.path = "event:/Ambience/Wind", .lengthMs = 1000},
                    {.path = "event:/Ambience/Rain", .lengthMs = 1000, .loop = true},
                    {.path = "event:/Music/Timeline",
                     .lengthMs = 4000,
                     .markers = {{"Verse", 1000}},
                     .tempo = 60,
                     .beatsPerBar = 2},
                    {.path = "event:/Props/Chime",
                     .lengthMs = 2000,
                     .loop = true,
                     .markers = {{"Lamp", 500}, {"Door", 1500}}}};
    bank->buses = {"bus:/", "bus:/Ambience"};
    audio::Runtime::LoadBank(bank);
  }

  // The emitter does not play on its own start, which leaves it to the singleton whether the music
  // is heard. It is added first, because the singleton's set-up needs the reference to it.
  static Ref<FmodMusicSingleton> Music(std::string name, std::string path) {
    const auto object = GameObject::Create(std::move(name));
    const auto emitter = object->AddComponent<audio::EventEmitter>([&](audio::EventEmitter& e) {
      e.eventPath = std::move(path);
      e.playOnStart = false;
    });
    return object->AddComponent<FmodMusicSingleton>([&](FmodMusicSingleton& m) { m.emitter = emitter; });
  }
};

TEST_F(FmodComponents, MusicOfTheSamePathPlaysOnAcrossScenesAndOtherMusicReplacesIt) {
  Ref<FmodMusicSingleton> first;
  LoadScene("Courtyard", [&] { first = Music("Music", "event:/Music/Courtyard"); });
  Step();
  EXPECT_EQ(FmodMusicSingleton::Instance, first);
  Ref<FmodMusicSingleton> again;
  // The same path in the next scene: the newcomer is removed and the first one plays on without a
  // restart, hence a single "Playing" line in the log.
  LoadScene("Courtyard2", [&] { again = Music("Music", "event:/Music/Courtyard"); });
  Step(2);
  EXPECT_FALSE(again);
  EXPECT_EQ(FmodMusicSingleton::Instance, first);
  EXPECT_EQ(log.Count("Playing audio event event:/Music/Courtyard"), 1);

  Ref<FmodMusicSingleton> cellar;
  // With another path it goes the other way round: the newcomer becomes the instance, and the old
  // object goes together with its event.
  LoadScene("Cellar", [&] { cellar = Music("Music", "event:/Music/Cellar"); });
  Step(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(FmodMusicSingleton::Instance, cellar);
  EXPECT_THAT(audio::Runtime::Playing(), testing::ElementsAre("event:/Music/Cellar"));

  // Stopped, then new music of the same path in the same frame: it plays.
  MusicSingletonStopper::StopMusic();
  // Without the stop this newcomer would have given way to the cellar music already playing, as
  // the second courtyard music did.
  const auto next = Music("Next", "event:/Music/Cellar");
  Step(2);
  EXPECT_EQ(FmodMusicSingleton::Instance, next);
  EXPECT_THAT(audio::Runtime::Playing(), testing::ElementsAre("event:/Music/Cellar"));
}

TEST_F(FmodComponents, TheParameterSetterSendsItsDelayedValueShortlyAfterItStarts) {
  const auto music = Music("Music", "event:/Music/Courtyard");
  const auto setter = Spawn<MusicParameterSetter>("Setter", [](auto& s) { s.parameterName = "Tension"; });
  Step();
  // The setter sends 1 or 0 here, never -1, so a 0 below was really read from the event.
  float value = -1;
  (void)music->emitter->instance().GetParameter("Tension", value);
  EXPECT_EQ(value, 0);
  Step();
  (void)music->emitter->instance().GetParameter("Tension", value);
  EXPECT_EQ(value, 1);
  // Sends its value within the call, so the parameter goes from the delayed 1 back to 0 without a
  // step.
  setter->SetNow();
  (void)music->emitter->instance().GetParameter("Tension", value);
  EXPECT_EQ(value, 0);
}

TEST_F(FmodComponents, AnEventsObjectIsDeactivatedAtItsLengthAndDestroyedASecondLaterOnScaledTime) {
  // The two flags are set as opposites, so each object shows just one of the two effects.
  const auto spawn = [](bool destroy) {
    const auto object = GameObject::Create(destroy ? "Destroyed" : "Deactivated");
    object->AddComponent<audio::EventEmitter>([](auto& e) { e.eventPath = "event:/Props/Bell"; });
    return object->AddComponent<FmodEventLifetime>([&](FmodEventLifetime& l) {
      l.destroyAfterEvent = destroy;
      l.deactivateAfterEvent = !destroy;
    });
  };
  const auto destroyed = spawn(true);
  const auto deactivated = spawn(false);
  Step();  // both start
  // Five seconds are stepped at a scale of 0, twice the bell's length, and neither object may
  // expire, since the lifetime counts scaled time.
  Time::SetTimeScale(0);
  StepSeconds(5);
  Time::SetTimeScale(1);
  EXPECT_TRUE(destroyed && deactivated->gameObject().activeSelf());
  // Stops one frame short of the bell's 2.5 s, so that the single step after it pins down the
  // frame of the deactivation.
  StepSeconds(2.5f - kFrameTime);
  EXPECT_TRUE(deactivated->gameObject().activeSelf());
  Step();
  EXPECT_FALSE(deactivated->gameObject().activeSelf());
  // Destruction comes one second after the event's length, at 3.5 s in all; again the last frame
  // is stepped alone.
  StepSeconds(1 - kFrameTime);
  EXPECT_TRUE(destroyed);
  Step();
  EXPECT_FALSE(destroyed);
  // The lifetime itself plays nothing; the emitter did, once each.
  EXPECT_EQ(log.Count("Playing audio event event:/Props/Bell"), 2);
}

TEST_F(FmodComponents, TheStarterLetsItsEventGoAndTheBusSetterSetsBothBuses) {
  // Without a name the starter plays its default, the wind. For the other one "Rain" is enough, as
  // the starter puts the folder in front of it.
  Spawn<FmodEventStarter>();
  Spawn<FmodEventStarter>("Rain", [](auto& s) { s.eventName = "Rain"; });
  Spawn<FmodBusVolumeSetter>("Buses", [](auto& b) { b.busPath2 = "bus:/Ambience"; });
  Step();
  EXPECT_EQ(audio::Runtime::LiveInstances(), 2u);
  StepSeconds(2);
  // The wind has played out and is gone; the rain loops on.
  EXPECT_THAT(audio::Runtime::Playing(), testing::ElementsAre("event:/Ambience/Rain"));
  // The wind is 1 s long and does not loop, so it has ended within the 2 s. Its instance no longer
  // counts as live because the starter kept no hold on it.
  EXPECT_EQ(audio::Runtime::LiveInstances(), 1u);
  EXPECT_EQ(log.Count("Bus bus:/Ambience volume 0.75"), 1);

  // A bus that the bank lacks is reported as an error, and the list below must hold this one
  // alone.
  Spawn<FmodBusVolumeSetter>("Lost", [](auto& b) { b.busPath1 = "bus:/Nowhere"; });
  Step();
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("\"bus:/Nowhere\"")));
}

class MarkerActivator : public FmodComponents {
 protected:
  // The key serves both as the object's name and as the marker it answers to. Targets are switched
  // off once spawned, so that being active later can only come from a marker.
  static Ref<FmodMarkerTarget> Target(std::string key) {
    const auto target = Spawn<FmodMarkerTarget>(key, [&](FmodMarkerTarget& t) { t.markerKey = key; });
    target->gameObject().SetActive(false);
    return target;
  }

  // The activator works with the emitter on its own object, which, unlike that of the music, plays
  // from its own start.
  static Ref<FmodMarkerActivator> Activator(std::vector<Ref<FmodMarkerTarget>> targets) {
    const auto object = GameObject::Create("Chime");
    object->AddComponent<audio::EventEmitter>([](auto& e) { e.eventPath = "event:/Props/Chime"; });
    return object->AddComponent<FmodMarkerActivator>([&](FmodMarkerActivator& a) { a.targets = std::move(targets); });
  }
};

TEST_F(MarkerActivator, AMarkerSwitchesOnEveryTargetOfItsNameInTheLastStartedList) {
  const auto lampA = Target("Lamp");
  const auto lampB = Target("Lamp");
  const auto door = Target("Door");
  const auto first = Activator({lampA, door});
  Step();
  const auto laterLamp = Target("Lamp");
  // Starting this activator replaces the list that markers are matched against, whichever chime
  // they come from.
  Activator({lampB, laterLamp});
  Step();
  StepSeconds(0.5f);
  // The first activator's marker resolves against the second's list.
  EXPECT_FALSE(lampA->gameObject().activeSelf());
  EXPECT_TRUE(lampB->gameObject().activeSelf() && laterLamp->gameObject().activeSelf());
  // The list is shared, but each activator keeps its own record of the last marker.
  EXPECT_EQ(first->info().lastMarkerName, "Lamp");
  // The first chime has now passed Door at 1.5 s. The second list has no target of that name, so
  // the first activator's door stays off.
  StepSeconds(1);
  EXPECT_FALSE(door->gameObject().activeSelf());
}

TEST_F(MarkerActivator, AfterItsTeardownTheEventNoLongerReachesItAndTheListOutlivesIt) {
  const auto door = Target("Door");
  const auto activator = Activator({door});
  Step();
  // The handle is copied while the activator still lives, to show afterwards that its event
  // instance is gone.
  const audio::EventInstance instance = activator->GetComponent<audio::EventEmitter>()->instance();
  Destroy(activator);
  Step();
  // A copy of the old user data on a live event finds no record.
  audio::EventInstance stray;
  (void)audio::Runtime::CreateInstance("event:/Props/Chime", stray);
  (void)stray.SetUserData(1);
  (void)stray.SetCallback(&FmodMarkerActivator::MarkerCallback, audio::kTimelineCallbacks);
  (void)stray.Start();
  // One second takes the stray chime past Lamp at 0.5 s but not to Door, so exactly one callback
  // comes in, and it has to end without switching on a target.
  StepSeconds(1);
  EXPECT_EQ(log.Count("Marker activator called back"), 1);
  EXPECT_FALSE(door->gameObject().activeSelf());
  EXPECT_FALSE(instance.isValid());
  // The list does not belong to the activator, so the door can still be found by name after the
  // activator's end.
  FmodMarkerActivator::ActivateByMarker("Door");
  EXPECT_TRUE(door->gameObject().activeSelf());
  Destroy(&door->gameObject());
  Step();
  // The list still holds a reference to the destroyed door, and the call has to pass over it.
  FmodMarkerActivator::ActivateByMarker("Door");
}

TEST_F(FmodComponents, TheListenerFollowsBarsAndMarkersApartAndItsEventStopsAtOnceWithIt) {
  const auto listener = Spawn<FmodTimelineListener>();
  Step();
  // Bars count from 1.
  EXPECT_EQ(listener->info().currentBar, 1);
  // At a tempo of 60 a beat lasts a second and two make a bar. After 1 s the marker has come while
  // bar 1 goes on; after 2 s bar 2 begins and the marker's name stays.
  StepSeconds(1);
  EXPECT_EQ(listener->info().lastMarkerName, "Verse");
  EXPECT_EQ(listener->info().currentBar, 1);
  StepSeconds(1);
  EXPECT_EQ(listener->info().currentBar, 2);
  EXPECT_EQ(listener->info().lastMarkerName, "Verse");
  // The event would run for 4 s. Only about two have passed, so it falls silent because it was
  // stopped and not because it ran out.
  Destroy(listener);
  Step();
  EXPECT_TRUE(audio::Runtime::Playing().empty());
  EXPECT_EQ(log.Count("Stopped audio event event:/Music/Timeline"), 1);
}

}  // namespace
