/*
 * Checks the screens that come before the main menu: shader warm-up, a delayed load, the title
 * sequence, the opening movie and the brightness screen. The base fixture registers the scenes
 * they lead to and keeps an inactive fader prefab to clone from; the fixtures derived from it add
 * what one screen needs. A frame lasts 1/64 s, and limits are checked a frame or so before and
 * after they are due. Steps that leave no other trace are found by their log lines, so a test that
 * repeats a screen clears the log in between.
 */
#include "frontend/startup_screens.h"

#include "core/persistence/controls_options_settings.h"
#include "core/persistence/save_file_backend.h"
#include "core/persistence/save_game_writer.h"
#include "core/platform_input.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/rendering/cursor.h"
#include "engine/runtime/application.h"
#include "frontend/intro.h"
#include "frontend/scene_transitions.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::SceneManager;

class StartupScreens : public WorldTest {
 protected:
  StartupScreens() {
    // Registers the scenes without entering them, since a screen can load only a scene that is
    // known by name.
    for (const char* name : {"Title", "Next", "MainMenuMobile"}) SceneManager::AddScene(name, [] {});
    fader = engine::GameObject::Create("Fader");
    fader->SetActive(false);
    // Tests load scenes after this, which would otherwise destroy the prefab that the screens
    // clone.
    fader->KeepAcrossSceneLoads();
  }

  /// The frame, counted from the first after the component was made, in which the log gets the text.
  int FrameOf(std::string_view text, int most) {
    // The log is searched after every step, so the result is the first frame with the text, or -1
    // if it doesn't come within the limit. A line that was there before the call would be found in
    // frame 1, so the text must be new.
    for (int frame = 1; frame <= most; ++frame) {
      Step();
      if (log.Count(text) > 0) return frame;
    }
    return -1;
  }

  Ref<engine::GameObject> fader;
};

TEST_F(StartupScreens, WarmUpsEvery150FramesThenTheLoadTenSecondsLater) {
  // With three collections the warm-ups fall on frames 150, 300 and 450 and the completion on 600.
  // With none the completion comes on frame 150.
  for (const int collections : {3, 0}) {
    LoadScene("WarmUp" + std::to_string(collections));
    std::vector<Ref<engine::ShaderVariantCollection>> list;
    for (int i = 0; i < collections; ++i)
      list.push_back(engine::CreateAsset<engine::ShaderVariantCollection>());
    Spawn<ShaderWarmupLoader>("Loader", [&](ShaderWarmupLoader& it) { it.variantCollections = list; });
    int frame = 0;
    for (int i = 0; i < collections; ++i) {
      // FrameOf counts from its own call, so the results are added up to get the frame since the
      // loader was made.
      frame += FrameOf("Warming up shader collection " + std::to_string(i), 1000);
      EXPECT_EQ(frame, 150 * (i + 1));
      EXPECT_EQ(list[static_cast<std::size_t>(i)]->warmUps(), 1);
    }
    frame += FrameOf("Shader warm-up complete", 1000);
    EXPECT_EQ(frame, 150 * (collections + 1));
    // Long enough for two more rounds of 150 frames, so a completion that repeated would be
    // counted here.
    Step(400);
    EXPECT_EQ(log.Count("Shader warm-up complete"), 1);
    // Measured from the completion line: 10.2 s are about 653 frames. Less the 400 already stepped
    // and 2 as a margin, about 251 remain, and the four frames below must then bring Title.
    StepSeconds(10.2f - 400 * kFrameTime - 2 * kFrameTime);
    EXPECT_NE(SceneManager::activeScene().name, "Title");
    Step(4);
    EXPECT_EQ(SceneManager::activeScene().name, "Title");
    // The second round waits for the same completion text, which the lines of the first would
    // satisfy at once.
    log.lines.clear();
  }
}

TEST_F(StartupScreens, TheDelayedLoadStartsOnceOnFrame60) {
  LoadScene("Delay");
  Spawn<DelayedSceneLoad>();
  EXPECT_EQ(FrameOf("Start-up screen waiting", 100), 60);
  // Frames 120, 180 and 240 fall within these 200, so a load that repeated every 60 frames would
  // log again.
  Step(200);
  EXPECT_EQ(log.Count("Start-up screen waiting"), 1);
}

class Intro : public StartupScreens {
 protected:
  Ref<engine::ui::Image> MakeGraphic(std::string name) { return Spawn<engine::ui::Image>(std::move(name)); }

  Ref<IntroSequence> MakeSequence(bool allowSkip, float firstTime = 0) {
    // The group, the canvas and the sequence share one object, so the sequence's own canvas can be
    // read through GetComponent.
    const auto group = Spawn<engine::ui::CanvasGroup>("Group");
    group->gameObject().AddComponent<engine::ui::Canvas>();
    return group->gameObject().AddComponent<IntroSequence>([&](IntroSequence& it) {
      it.firstGraphic = MakeGraphic("First");
      it.secondGraphic = MakeGraphic("Second");
      it.firstTime = firstTime;
      it.secondTime = 2;
      it.canvasGroup = group;
      it.nextScene = "Next";
      it.faderPrefab = fader;
      it.allowSkip = allowSkip;
    });
  }
};

TEST_F(Intro, TheSequenceFadesByItsClockAndEndsAtSixSeconds) {
  LoadScene("Title");
  const auto sequence = MakeSequence(false);
  // Still opaque as created; the sequence makes the graphics transparent when it starts, as the
  // second one shows after a step.
  EXPECT_EQ(sequence->firstGraphic->color.a, 1);
  Step();
  EXPECT_EQ(sequence->GetComponent<engine::ui::Canvas>()->sortOrder, 20);
  EXPECT_GT(sequence->firstGraphic->color.a, 0) << "a first time of 0 starts at the first frame";
  EXPECT_EQ(sequence->secondGraphic->color.a, 0);
  // The key stays down for the rest of the test, so a sequence that accepted it would end in the
  // very next frame.
  engine::InputDevice::Press(engine::Key::Space);
  Step(255);  // 4.0 s exactly, which is not after 4 s
  EXPECT_EQ(sequence->canvasGroup->alpha, 1) << "the group fades from the first frame after 4 s";
  Step();
  EXPECT_LT(sequence->canvasGroup->alpha, 1);
  EXPECT_EQ(sequence->secondGraphic->color.a, 1);
  EXPECT_TRUE(sequence->enabled()) << "keys do nothing without allowSkip";
  // The 257 frames so far and 128 more make 385, one past the 384 of six seconds, where the
  // sequence switches itself off. The load then has 0.6 s to get through its fade.
  StepSeconds(2);
  EXPECT_FALSE(sequence->enabled());
  StepSeconds(0.6f);
  EXPECT_EQ(SceneManager::activeScene().name, "Next");
  EXPECT_EQ(log.Count("Title sequence done, loading Next"), 1);
}

TEST_F(Intro, AKeyEndsASkippableSequenceInItsFrame) {
  LoadScene("Title");
  const auto sequence = MakeSequence(true, 1);
  // One second is well short of the sequence's end, so it is the key that switches it off in the
  // next frame.
  StepSeconds(1);
  engine::InputDevice::Press(engine::Key::Space);
  Step();
  EXPECT_FALSE(sequence->enabled());
}

class Movie : public StartupScreens {
 protected:
  Ref<IntroMoviePlayer> MakePlayer(std::string scene) {
    // The scene comes first: loading it later would destroy the overlay and the video, and the
    // player goes by the scene's name for the movie's length and file.
    LoadScene(std::move(scene));
    overlay = engine::GameObject::Create("PauseOverlay");
    const auto video = Spawn<engine::VideoPlayer>("Screen");
    return Spawn<IntroMoviePlayer>("Player", [&](IntroMoviePlayer& it) {
      it.pauseOverlay = overlay;
      it.faderPrefab = fader;
      // An old menu name on purpose: the log shows it as given, while the scene that gets loaded
      // is MainMenuMobile.
      it.nextScene = "OldMainMenu";
      it.videoPlayer = video;
    });
  }

  [[nodiscard]] int Faders() const {
    int count = 0;
    // Clones of the inactive prefab start out inactive, so a search of active objects alone could
    // miss them.
    for (const auto& object : engine::GameObject::All(engine::Inactive::Include))
      count += object->name() == "Fader(Clone)";
    return count;
  }

  Ref<engine::GameObject> overlay;
};

TEST_F(Movie, TheLengthGoesByTheSceneAndTheCountRestartsWhenPrepared) {
  struct Case {
    std::string scene;
    float length;
    std::string file;
  };
  for (const Case& c : {Case{"Movie", 133.9f, "/opening.mp4"}, Case{"ShortMovie", 29.9f, "/short.mp4"}}) {
    const auto player = MakePlayer(c.scene);
    Step();
    EXPECT_TRUE(player->videoPlayer->url.ends_with(c.file));
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(engine::Cursor::visible);
    StepSeconds(0.25f);  // the stand-in is prepared a quarter second of real time after the request
    Step();
    ASSERT_TRUE(player->playbackStarted);
    // More than a quarter second has passed since the player was made. Without a restart that time
    // would be missing here, and the count would be below the length less 0.1.
    EXPECT_GT(player->remainingTime, c.length - 0.1f) << "restarted with the picture";
    // Stops just before two seconds are left, when the first fader is due. With 29.5 s remaining
    // this would be 27.5 * 64 - 1 = 1759 frames; the two steps below cross the mark.
    Step(static_cast<int>((player->remainingTime - 2) / kFrameTime) - 1);
    EXPECT_EQ(Faders(), 0);
    Step(2);
    EXPECT_EQ(Faders(), 1);
    EXPECT_LT(player->remainingTime, 2);
    const int unloads = engine::Resources::unloadCount();
    // The movie ends half a second after its count has passed zero, hence the 0.5 added to what
    // remains. The two steps below cross that point, and the end brings a second fader.
    Step(static_cast<int>((player->remainingTime + 0.5f) / kFrameTime) - 1);
    EXPECT_FALSE(player->ended);
    Step(2);
    EXPECT_TRUE(player->ended);
    EXPECT_EQ(Faders(), 2);
    EXPECT_EQ(log.Count("Stopped the video"), 1);
    // The count is compared with the one taken before the end, because it carries on from one case
    // to the next.
    EXPECT_EQ(engine::Resources::unloadCount(), unloads + 1);
    StepSeconds(0.6f);
    EXPECT_EQ(SceneManager::activeScene().name, "MainMenuMobile");
    EXPECT_EQ(log.Count("Movie done, loading OldMainMenu"), 1) << "logged before the menu-scene rule";
    // Start the next case afresh.
    for (const auto& object : engine::GameObject::All(engine::Inactive::Include)) {
      // Inactive objects go too, but the prefab stays, since the next case hands it to its own
      // player.
      if (object != fader) engine::DestroyImmediate(object);
    }
    log.lines.clear();
  }
}

TEST_F(Movie, OtherScenesNeverEndAndAPauseHoldsTheCountAndTheMusic) {
  engine::audio::Runtime::LoadBank([] {
    const auto bank = engine::CreateAsset<engine::audio::Bank>();
    // Ten minutes, longer than the 300 s stepped below, so the music can't run out during the
    // test.
    bank->events = {{.path = "event:/Music", .lengthMs = 600000}};
    return bank;
  }());
  const auto player = MakePlayer("Elsewhere");
  const auto music =
      Spawn<engine::audio::EventEmitter>("Music", [](auto& it) { it.eventPath = "event:/Music"; });
  StepSeconds(1);
  EXPECT_TRUE(music->isPlaying());
  player->PauseMovie();
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(player->videoPlayer->isPaused());
  EXPECT_TRUE(music->isPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The pause sets the time scale to 0, so the count must be the same after three more seconds of
  // frames.
  const float remaining = player->remainingTime;
  StepSeconds(3);
  EXPECT_EQ(player->remainingTime, remaining);
  player->ResumeMovie();
  EXPECT_FALSE(music->isPaused());
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // More than twice the longer movie's 133.9 s. In a scene that is neither of the two movie scenes
  // the player doesn't end by itself, and EndMovie has to be called.
  StepSeconds(300);
  EXPECT_FALSE(player->ended);

  player->EndMovie();
  EXPECT_FALSE(player->videoPlayer) << "forgotten, so later calls leave it alone";
  player->PauseMovie();
  player->ResumeMovie();
  // The one line comes from the first pause; the call after the end found no video to pause.
  EXPECT_EQ(log.Count("Paused the video"), 1);
}

}  // namespace

namespace {

class Brightness : public StartupScreens {
 protected:
  Brightness() {
    engine::InputDevice::DefineAxis({"Submit", {engine::Key::Return}, {}});
    // Adjust has no keys, so it moves only when a test sets its value.
    engine::InputDevice::DefineAxis({"Adjust", {}, {}});
    // Makes both inputs read the axis in their windowsName.
    engine::Application::platform = engine::Platform::Windows;
    confirm->windowsName = "Submit";
    adjust->windowsName = "Adjust";
    LoadScene("Brightness");
    backend->Load(false);
  }

  Ref<BrightnessCalibrationScreen> MakeScreen() {
    const auto slider = Spawn<engine::ui::Slider>("Slider", [](engine::ui::Slider& it) {
      // Equal distances to both sides of the fresh record's brightness of 1.
      it.minValue = 0.5f;
      it.maxValue = 1.5f;
    });
    const auto text = Spawn<engine::ui::Text>("Value");
    return Spawn<BrightnessCalibrationScreen>("Screen", [&](BrightnessCalibrationScreen& it) {
      it.slider = slider;
      it.valueText = text;
      it.confirmInput = confirm;
      it.adjustInput = adjust;
      it.adjustSpeed = 0.5f;
    });
  }

  [[nodiscard]] static float StoredBrightness() {
    const auto stored = SaveGameWriter::LoadControlsOptions("Controls");
    // -1 stands for no record. It lies outside the slider's range, so it can't be taken for a
    // brightness the player chose.
    return stored ? stored->brightness : -1;
  }

  // These three are made before the constructor body, which names the inputs and loads the
  // backend.
  Ref<SaveFileBackend> backend = Spawn<SaveFileBackend>("SaveFileBackend");
  Ref<PlatformInput> confirm = engine::CreateAsset<PlatformInput>();
  Ref<PlatformInput> adjust = engine::CreateAsset<PlatformInput>();
};

TEST_F(Brightness, WithASavedRecordTheScreenLeadsOnInItsFirstFrame) {
  // Saved before the screen exists, so its first frame finds a record. The text size is set as
  // well, to show that storing the brightness again leaves the other values alone.
  SaveGameWriter::SaveControlsOptions("Controls", {.brightness = 1.25f, .textSize = 2});
  MakeScreen();
  Step();
  EXPECT_EQ(ControlsOptionsSettings::Brightness, 1.25f);
  EXPECT_EQ(log.Count("Brightness 1.25 stored, loading MainMenuMobile"), 1);
  Step();
  EXPECT_EQ(SceneManager::activeScene().name, "MainMenuMobile");
  EXPECT_EQ(StoredBrightness(), 1.25f);
  EXPECT_EQ(SaveGameWriter::LoadControlsOptions("Controls")->textSize, 2) << "the rest of the record kept";
}

TEST_F(Brightness, OnTheFirstRunTheAxisMovesTheSliderBeyondItsDeadZoneOnScaledTime) {
  const auto screen = MakeScreen();
  Step();
  EXPECT_TRUE(ControlsOptionsSettings::FirstRun);
  EXPECT_EQ(screen->slider->value(), 1) << "a fresh record's brightness";
  EXPECT_EQ(screen->valueText->text, "1");
  struct Case {
    float axis;
    float timeScale;
    float change;  // in one frame of kFrameTime, at an adjust speed of 0.5
  };
  // 0.2 either way lies within the dead zone and changes nothing. Beyond it the direction counts
  // and the strength doesn't: 0.21 and -1 both move the slider by 0.5/64, about 0.008, in a frame.
  // At time scale 0 even a full axis moves nothing.
  for (const auto& [axis, timeScale, change] :
       {Case{0.2f, 1, 0}, Case{-0.2f, 1, 0}, Case{0.21f, 1, 0.5f * kFrameTime},
        Case{-1, 1, -0.5f * kFrameTime}, Case{1, 0, 0}}) {
    engine::InputDevice::SetAxis("Adjust", axis);
    engine::Time::SetTimeScale(timeScale);
    const float before = screen->slider->value();
    Step();
    EXPECT_FLOAT_EQ(screen->slider->value() - before, change) << axis << " at time scale " << timeScale;
    EXPECT_EQ(ControlsOptionsSettings::Brightness, screen->slider->value()) << "it follows each frame";
  }
  engine::Time::SetTimeScale(1);
  engine::InputDevice::SetAxis("Adjust", -1);
  // At half a unit a second the slider needs one second to get from about 1 to its minimum of 0.5,
  // so the other second pushes against the limit.
  StepSeconds(2);
  EXPECT_EQ(screen->slider->value(), 0.5f) << "held within the slider's range";
  EXPECT_EQ(screen->valueText->text, "0.5");
  EXPECT_EQ(SceneManager::activeScene().name, "Brightness") << "the screen waits for the player";
  EXPECT_EQ(StoredBrightness(), -1) << "nothing is stored before the confirmation";
}

TEST_F(Brightness, ConfirmingStoresTheSliderAndLoadsTheMainMenuAtOnce) {
  const auto screen = MakeScreen();
  Step();
  // Set directly, with no frame in between, so the frame that sees the key must take the value
  // from the slider itself.
  screen->slider->SetValue(0.75f);
  engine::InputDevice::Press(engine::Key::Return);
  Step();
  EXPECT_EQ(StoredBrightness(), 0.75f);
  EXPECT_EQ(ControlsOptionsSettings::Brightness, 0.75f);
  // One frame after the confirmation is enough, so this load doesn't wait for a fade.
  Step();
  EXPECT_EQ(SceneManager::activeScene().name, "MainMenuMobile");
}

}  // namespace
