/*
 * Checks the link between a slider and one audio channel. Each frame the slider's value goes to
 * the channel and the mixer, held axes step it while its item is highlighted, and a reset button
 * or a refresh event sets it from elsewhere. Within a frame the value is applied before the axes
 * are read, so a step made by an axis reaches the mixer one frame later.
 */
#include "frontend/audio/volume_slider.h"

#include "core/event_bus.h"
#include "core/events.h"
#include "core/platform_input.h"
#include "engine/audio/audio.h"
#include "frontend/audio/audio_volume_settings.h"
#include "interaction/highlight_target.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class VolumeSliderTest : public WorldTest {
 protected:
  VolumeSliderTest() {
    // The bindings made below carry only a Windows name, so the platform is fixed whatever the
    // tests run on.
    Application::platform = Platform::Windows;
    // These two axes have no keys, as the tests set their values directly; only the reset is bound
    // to one.
    InputDevice::DefineAxis({"Horizontal", {}, {}});
    InputDevice::DefineAxis({"VolumeStep", {}, {}});
    InputDevice::DefineAxis({"VolumeReset", {Key::R}, {}});
    const auto bank = CreateAsset<audio::Bank>();
    bank->vcas = {"vca:/Master", "vca:/Music", "vca:/Effects", "vca:/Voices"};
    audio::Runtime::LoadBank(bank);

    const auto object = GameObject::Create("MusicSlider");
    slider = object->AddComponent<ui::Slider>([](ui::Slider& s) { s.maxValue = 2; });
    item = object->AddComponent<HoverHighlight>();
    volume = object->AddComponent<VolumeSlider>([&](VolumeSlider& v) {
      v.channel = 1;
      v.slider = slider;
      v.stepAxis = Binding("VolumeStep");
      v.resetButton = Binding("VolumeReset");
    });
    slider->SetValue(0.5f);
    Step();
  }

  static Ref<PlatformInput> Binding(std::string name) {
    const auto binding = CreateAsset<PlatformInput>();
    binding->windowsName = std::move(name);
    return binding;
  }

  static float Vca(std::string_view path) {
    audio::Mixer vca;
    float value = -1;
    EXPECT_TRUE(audio::Runtime::GetVca(path, vca).ok() && vca.GetVolume(value).ok());
    return value;
  }

  Ref<ui::Slider> slider;
  Ref<HoverHighlight> item;
  Ref<VolumeSlider> volume;
};

TEST_F(VolumeSliderTest, TheSliderReachesItsChannelEveryFrameHighlightedOrNot) {
  // The set-up never assigned the item; the component found the highlight on its own object.
  EXPECT_EQ(volume->item, Ref<HighlightTargetBase>(item));
  slider->SetValue(1.5f);
  Step();
  EXPECT_FLOAT_EQ(AudioVolumeSettings::channel1Volume, 1.5f);
  // The part above 1 counts ten times: 1 + 0.5 * 10 = 6.
  EXPECT_FLOAT_EQ(Vca("vca:/Music"), 6.0f);
  // Not highlighted: the axis moves nothing.
  InputDevice::SetAxis("VolumeStep", 1);
  Step(30);
  EXPECT_FLOAT_EQ(slider->value(), 1.5f);
}

TEST_F(VolumeSliderTest, AHeldAxisStepsOnceAQuarterSecondOfRealTimeEvenWhenTimeStands) {
  item->Highlight();
  Time::SetTimeScale(0);
  InputDevice::SetAxis("VolumeStep", 1);
  // The first step comes at once, without waiting for the repeat time. A positive value on this
  // axis lowers the slider, 0.5 - 0.1 = 0.4.
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
  // A frame is 1/64 s long, so 15 frames fall just short of the quarter second and the sixteenth
  // completes it.
  Step(15);  // 0.234 s
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
  Step();  // 0.25 s
  EXPECT_FLOAT_EQ(slider->value(), 0.3f);
  EXPECT_FLOAT_EQ(Vca("vca:/Music"), 0.4f);  // applied before the step
  Step();
  EXPECT_FLOAT_EQ(Vca("vca:/Music"), 0.3f);
}

TEST_F(VolumeSliderTest, AxesPastTheirThresholdStepTheSliderInOppositeSenses) {
  item->Highlight();
  struct Case {
    float stepAxis;
    float engineAxis;
    float change;
  };
  // 0.75 is not yet past the threshold, 0.8 is. The step axis lowers the slider when positive and
  // the other axis raises it, so 0.8 on both cancels out. With 0.8 and -0.8 both lower it, yet the
  // change is a single 0.1.
  for (const Case c : {Case{0.75f, 0, 0}, {-0.75f, -0.75f, 0}, {0.8f, 0, -0.1f}, {0, -0.8f, -0.1f},
                       {-0.8f, 0, 0.1f}, {0, 0.8f, 0.1f}, {0.8f, 0.8f, 0}, {0.8f, -0.8f, -0.1f}}) {
    // Clears the wait left by the case before, which would otherwise swallow this step.
    volume->repeatTimer = 0;
    slider->SetValue(1);
    InputDevice::SetAxis("VolumeStep", c.stepAxis);
    InputDevice::SetAxis("Horizontal", c.engineAxis);
    Step();
    EXPECT_NEAR(slider->value(), 1 + c.change, 1e-6) << c.stepAxis << " " << c.engineAxis;
  }
}

TEST_F(VolumeSliderTest, ResetRestoresItsDefaultAndRefreshShowsTheVolumeWithTheMaster) {
  item->Highlight();
  slider->SetValue(0.9f);
  Step();
  // The reset reaches slider and mixer in the same step, unlike a step by axis.
  InputDevice::Press(Key::R);
  Step();
  InputDevice::Release(Key::R);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_FLOAT_EQ(Vca("vca:/Music"), 0.5f);

  AudioVolumeSettings::channel1Volume = 0.4f;
  AudioVolumeSettings::masterVolume = 0.5f;
  EventBus<OnVolumeSlidersRefresh>::Raise();
  // The refresh shows the channel with the master in it, 0.4 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
  // While inactive it does not hear the refresh, so the slider keeps the 1 set by hand.
  volume->gameObject().SetActive(false);
  slider->SetValue(1);
  EventBus<OnVolumeSlidersRefresh>::Raise();
  EXPECT_FLOAT_EQ(slider->value(), 1);

  // A direct call works even on the inactive object and writes 1 + 0.1 to the channel without
  // waiting for a frame.
  volume->StepUp();
  EXPECT_FLOAT_EQ(AudioVolumeSettings::channel1Volume, 1.1f);
}

}  // namespace
