/*
 * Moves a foot up and down above a ground box and checks when a footstep sounds and which surface
 * parameter its event gets; the last test covers a source that pauses with the game. On contact
 * the foot uses the fixture's prefab to play the step event, and the parameter follows a little
 * later on scaled time. The tests therefore step a few frames and count lines in the log.
 */
#include "frontend/audio/footstep_sounds.h"

#include "core/event_bus.h"
#include "core/events.h"
#include "engine/objects/lifecycle.h"
#include "engine/physics/collider.h"
#include "frontend/audio/pausable_audio_source.h"
#include "frontend/config.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class Footsteps : public WorldTest {
 protected:
  Footsteps() {
    const auto bank = CreateAsset<audio::Bank>();
    bank->events = {{.path = "event:/Steps", .lengthMs = 300}};
    // Each surface parameter name is declared on the event, so the bank knows whichever one the
    // foot sets.
    for (const std::string_view name : config::kSurfaceParameters) bank->events[0].parameters.emplace_back(name);
    audio::Runtime::LoadBank(bank);
    // The prefab is built dormant because its emitter must not play by itself; the counts below
    // include only the steps of the foot.
    prefab = Lifecycle::BuildDormant([] {
               GameObject::Create("Step")->AddComponent<audio::EventEmitter>(
                   [](auto& e) { e.eventPath = "event:/Steps"; });
             }).front();
    ground = GameObject::Create("Ground");
    ground->AddComponent<BoxCollider>()->size = {10, 1, 10};
    // The box is 1 high and centred at -0.5, which puts its top at y = 0. The foot's y is thus its
    // height above the ground.
    ground->transform().SetPosition({0, -0.5f, 0});
    foot = Spawn<FootstepSounds>("Foot", [&](FootstepSounds& f) {
      f.groundMask = LayerMask::All();
      f.surfaceMask = LayerMask::All();
      f.footstepPrefab = prefab;
    });
    // High enough to be clear of the ground, so no contact is counted before a test makes one.
    foot->transform().SetPosition({0, 1, 0});
  }

  /// Lowers the foot onto the ground and lifts it again, a frame each.
  void TouchDown() {
    foot->transform().SetPosition({0, 0.05f, 0});
    Step();
    foot->transform().SetPosition({0, 1, 0});
    Step();
  }

  /// The parameters set to 1 on footstep events so far.
  [[nodiscard]] int SetParameters(std::string_view name) const {
    return log.Count(fmt::format("Set parameter {} of audio event event:/Steps to 1", name));
  }

  Ref<GameObject> prefab;
  Ref<GameObject> ground;
  Ref<FootstepSounds> foot;
};

TEST_F(Footsteps, ARestingPointSoundsOnceAtContactOnTheDefaultSurface) {
  Step();
  foot->transform().SetPosition({0, 0.05f, 0});
  // Ten frames at rest give one sound, because only the change from lifted to grounded counts.
  Step(10);
  EXPECT_EQ(log.Count("Playing audio event event:/Steps"), 1);
  EXPECT_EQ(SetParameters("Stone"), 1);
  // The ground has no FootstepSurface in this test, so the default applies, index 3 with the
  // parameter "Stone".
  EXPECT_EQ(foot->surfaceIndex, 3);
  // Lifted by less than the probe: still down.
  foot->transform().SetPosition({0, 0.08f, 0});
  Step();
  EXPECT_EQ(log.Count("Playing audio event event:/Steps"), 1);
  // The probe's reach lies between 0.08 and 0.11. This lift ends the contact, and coming back to
  // 0.08 is then a new one with a second sound.
  foot->transform().SetPosition({0, 0.11f, 0});
  Step();
  EXPECT_FALSE(foot->grounded);
  foot->transform().SetPosition({0, 0.08f, 0});
  Step(2);
  EXPECT_EQ(log.Count("Playing audio event event:/Steps"), 2);
}

TEST_F(Footsteps, TheSurfaceUnderTheCharacterPicksItsParameterAndAnUnknownOneNone) {
  const auto surface = ground->AddComponent<FootstepSurface>();
  Step();
  // Indices 21 and 0 have a parameter, 22 and -1 have none. The counts are running totals: still 1
  // after 22 means that "Bones" was not set again, although the step itself sounded.
  for (const auto& [index, parameter, count] :
       {std::tuple{21, "Bones", 1}, {0, "Grass", 1}, {22, "Bones", 1}, {-1, "Grass", 1}}) {
    surface->surfaceIndex = index;
    TouchDown();
    Step();
    EXPECT_EQ(SetParameters(parameter), count) << index;
  }
  EXPECT_EQ(log.Count("Playing audio event event:/Steps"), 4);
}

TEST_F(Footsteps, WhileTimeStandsTheParameterWaits) {
  Step();
  // The contact is still noticed at a scale of 0, but the delay before the parameter does not run
  // down, however many frames pass.
  Time::SetTimeScale(0);
  TouchDown();
  Step(10);
  EXPECT_EQ(SetParameters("Stone"), 0);
  Time::SetTimeScale(1);
  Step(2);
  EXPECT_EQ(SetParameters("Stone"), 1);
}

TEST_F(Footsteps, APausableSourcePausesWithTheGameAndResumesAtItsChannelsVolume) {
  const auto object = GameObject::Create("Hum");
  const auto source = object->AddComponent<audio::AudioSource>([](audio::AudioSource& s) { s.clipLength = 1; });
  const auto pausable = object->AddComponent<PausableAudioSource>([](PausableAudioSource& p) { p.channel = 3; });
  Step();
  EventBus<OnPauseToggle>::Raise();
  // The clip lasts 1 s and does not loop. The pause does not hold up the object's destruction:
  // after 3 s it is gone, though nothing resumed the source.
  StepSeconds(3);
  EXPECT_EQ(log.Count("Paused the audio source of Hum"), 1);
  EXPECT_FALSE(object);  // destroyed after its clip

  const auto looped = GameObject::Create("Drone");
  const auto drone = looped->AddComponent<audio::AudioSource>([](audio::AudioSource& s) { s.loop = true; });
  const auto held = looped->AddComponent<PausableAudioSource>();
  Step();
  // Set to 0 so that the 0.5 at the end must have been written by the resume.
  drone->volume = 0;
  // Once disabled it no longer pauses, even when enabled again, but still resumes.
  held->SetEnabled(false);
  held->SetEnabled(true);
  EventBus<OnPauseToggle>::Raise();
  EXPECT_EQ(log.Count("Paused the audio source of Drone"), 0);
  // Raise calls its listeners before it returns, so the results can be checked without a step.
  EventBus<OnPauseAudio>::Raise();
  EXPECT_TRUE(drone->isPlaying());
  EXPECT_FLOAT_EQ(drone->volume, 0.5f);
  (void)pausable;
  (void)source;
}

}  // namespace
