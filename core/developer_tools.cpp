/*
 * Five components run from the engine's callbacks, and none calls another. What links them is the
 * engine clock: the keypad component changes the time scale, the frame rate texts follow it
 * because they divide by scaled time, and the overlay measures unscaled time and so does not. The
 * overlay and the console add a listener when enabled and remove it when disabled. The keypad
 * component and the texts each register one instance in Awake and clear it in OnDestroy.
 */
#include "core/developer_tools.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config.h"
#include "engine/input/input.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/runtime/clocks.h"

namespace {

using engine::Color;
using engine::Key;
using engine::Log;
using engine::Time;

const engine::Register<DebugOverlay> registerDebugOverlay{
    "A label along the top of the screen with the scene's name, memory use and frame rate."};
const engine::Register<DebugKeys> registerDebugKeys{
    "Keypad keys that set the time scale: 0 to 9 set it to their number, plus and minus change it by 0.2."};
const engine::Register<ShaderWhitelistCheck> registerShaderWhitelistCheck{
    "Logs every material of the active renderers whose shader is not an allowed one."};
const engine::Register<FpsCounterText> registerFpsCounterText{
    "The frame rate in two interface texts: one every frame, the other every refresh interval."};
const engine::Register<TextConsole> registerTextConsole{
    "A text input whose submitted lines go, time-stamped, to the end of a scrolling log text."};

constexpr float kSmoothing = 0.1f;
constexpr float kTimeScaleStep = 0.2f;
constexpr std::int64_t kMebibyte = 1048576;

/// In the order tested, each with the time scale it sets; none for the two steps.
struct TimeScaleKey {
  Key key;
  float scale;
};
constexpr TimeScaleKey kFirstKeys[] = {
    {Key::Keypad0, 0}, {Key::Keypad1, 1}, {Key::Keypad2, 2}, {Key::Keypad3, 3}, {Key::Keypad4, 4}};
// Kept apart from the first five because plus and minus are tested between the two tables: 3 and
// plus in one frame give 3.2, while 7 and plus give 7.
constexpr TimeScaleKey kLastKeys[] = {
    {Key::Keypad5, 5}, {Key::Keypad6, 6}, {Key::Keypad7, 7}, {Key::Keypad8, 8}, {Key::Keypad9, 9}};

// Does not stop at the first hit, so the later entry decides when two keys go down in one frame.
void PollTimeScaleKeys(std::span<const TimeScaleKey> keys) {
  for (const TimeScaleKey& entry : keys) {
    if (engine::Input::GetKeyDown(entry.key)) Time::SetTimeScale(entry.scale);
  }
}

}  // namespace

void DebugOverlay::Describe(engine::TypeInfo& /*type*/) {}

Color DebugOverlay::ColourFor(float framesPerSecond) {
  Color colour{0, 1, 0, 1};
  // The two tests overlap and the later one overrides: 20 passes both and ends red, 45 is yellow,
  // and exactly 28 stays yellow.
  if (framesPerSecond <= 45) colour = {1, 1, 0, 1};
  if (framesPerSecond < 28) colour = {1, 0, 0, 1};
  return colour;
}

void DebugOverlay::RecordScene(const engine::Scene& scene) {
  // OnGui shows whichever scene was loaded last, so an additive load replaces the name too.
  sceneName = scene.name;
  Log::Info("Scene loaded");
  Log::Info("{}", scene.name);
  Log::Info("{}", engine::SceneManager::lastLoadMode() == engine::LoadSceneMode::Additive ? "Additive" : "Single");
}

void DebugOverlay::Awake() {
  const engine::Resolution screen = engine::Screen::resolution();
  screenWidth = screen.width;
  screenHeight = screen.height;
  style.alignment = engine::TextAnchor::UpperLeft;
  // Multiplied before dividing, to lose less to integer division: a height of 1080 gives a font
  // size of 21 and, below, a label 43 high.
  style.fontSize = 2 * screenHeight / 100;
  style.bold = true;
  labelRect = {0, 0, static_cast<float>(screenWidth), static_cast<float>(2 * screenHeight / 50)};
  gameObject().KeepAcrossSceneLoads();
}

void DebugOverlay::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &DebugOverlay::RecordScene});
}

void DebugOverlay::OnDisable() {
  // Must name the same object and method as OnEnable, since that pair identifies the listener.
  engine::SceneManager::sceneLoaded.Remove({this, &DebugOverlay::RecordScene});
}

void DebugOverlay::Update() {
  // Moves a tenth of the way towards the newest frame: from 0.020, a frame of 0.030 gives 0.021.
  // The average starts at 0 and needs a few dozen frames to settle; a first frame of 0.020 leaves
  // it at 0.002, shown as 500 fps.
  smoothedFrameTime += (Time::unscaledDeltaTime() - smoothedFrameTime) * kSmoothing;
}

void DebugOverlay::OnGui() {
  const float framesPerSecond = 1 / smoothedFrameTime;
  style.textColor = ColourFor(framesPerSecond);
  const engine::MemoryCounters memory = engine::Profiler::memory();
  overlayText =
      fmt::format("{} MB allocated, {} MB reserved, {} MB unused", memory.totalAllocated / kMebibyte,
                  memory.totalReserved / kMebibyte, memory.unusedReserved / kMebibyte);
  overlayText += fmt::format(" | {:.1f} ms ({:.0f} fps)", smoothedFrameTime * 1000, framesPerSecond);
  engine::Gui::Label(labelRect, sceneName + " | " + overlayText, style);
}

void DebugKeys::Describe(engine::TypeInfo& type) {
  type.Field("speed", &DebugKeys::speed);
  type.Field("statusText", &DebugKeys::statusText);
  type.Operation("SpeedUp", &DebugKeys::SpeedUp);
  type.Operation("SlowDown", &DebugKeys::SlowDown);
  type.Operation("Hide", &DebugKeys::Hide);
}

void DebugKeys::SpeedUp() {
  Time::SetTimeScale(Time::timeScale() + kTimeScaleStep);
}

void DebugKeys::SlowDown() {
  Time::SetTimeScale(Time::timeScale() - kTimeScaleStep);
}

void DebugKeys::Hide() {
  gameObject().SetActive(false);
}

void DebugKeys::Awake() {
  if (instance && instance != this) {
    // At once, so that it never gets to poll in this frame.
    engine::DestroyImmediate(&gameObject());
    // Leaves before the duplicate can register itself or be kept across scene loads.
    return;
  }
  instance = this;
  gameObject().KeepAcrossSceneLoads();
}

void DebugKeys::Update() {
  if (statusText) statusText->text.clear();
  PollTimeScaleKeys(kFirstKeys);
  if (engine::Input::GetKeyDown(Key::KeypadPlus)) SpeedUp();
  if (engine::Input::GetKeyDown(Key::KeypadMinus)) SlowDown();
  PollTimeScaleKeys(kLastKeys);
}

void DebugKeys::OnDestroy() {
  // A duplicate is destroyed too, and must not clear the registration of the instance that stays.
  if (instance == this) instance = nullptr;
}

void FpsCounterText::Describe(engine::TypeInfo& type) {
  type.Field("perFrameText", &FpsCounterText::perFrameText);
  type.Field("sampledText", &FpsCounterText::sampledText);
  type.Field("refreshInterval", &FpsCounterText::refreshInterval);
}

void FpsCounterText::Awake() {
  if (instance && instance != this) {
    // At once, so that it never gets to poll in this frame.
    engine::DestroyImmediate(&gameObject());
    return;
  }
  // Unlike the keypad component, this one does not ask to be kept across scene loads, so a counter
  // in the next scene can register once this one has cleared the entry.
  instance = this;
}

void FpsCounterText::Update() {
  // Scaled time makes the figure depend on the time scale: at scale 2, a real frame of 0.02
  // seconds counts as 0.04 and shows 25.0.
  const auto rate = [] { return fmt::format("{:.1f}", 1 / Time::deltaTime()); };
  perFrameText->text = rate();
  countdown -= Time::deltaTime();
  // The countdown starts at 0, so the first update with time passing fills the sampled text at
  // once.
  if (countdown > 0) return;
  if (countdown < 0) countdown = 0;
  sampledText->text = rate();
  // A full interval starts here and the overshoot is not carried over: with 0.2 and frames of
  // 0.03, the text changes every seventh frame, or every 0.21 seconds.
  countdown = refreshInterval;
}

void FpsCounterText::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ShaderWhitelistCheck::Describe(engine::TypeInfo& type) {
  type.Operation("CheckRenderers", &ShaderWhitelistCheck::CheckRenderers);
}

void ShaderWhitelistCheck::Awake() {
  unusedList.clear();
  reportedList.clear();
  gameObject().KeepAcrossSceneLoads();
}

void ShaderWhitelistCheck::CheckRenderers() {
  const std::vector<engine::Ref<engine::Renderer>> renderers = engine::FindObjectsOfType<engine::Renderer>();
  for (const engine::Ref<engine::Renderer>& renderer : renderers) {
    // Nothing is remembered between renderers, so a material shared by two of them is logged
    // twice, once with each object's name.
    for (const engine::Ref<engine::Material>& material : renderer->materials()) {
      if (!material) continue;
      // A material without a shader still goes through the lookup, under an empty name, while an
      // empty material slot is skipped.
      const std::string shaderName = material->shader ? material->shader->name() : std::string();
      if (std::ranges::find(config::kAllowedShaders, shaderName) == std::end(config::kAllowedShaders))
        Log::Error("{} on {} uses the shader \"{}\", which is not allowed", material->name(),
                   renderer->gameObject().name(), shaderName);
    }
  }
  Log::Error("Checked {} renderers", renderers.size());
  Log::Error("Listed {} shaders", reportedList.size());
}

void TextConsole::Describe(engine::TypeInfo& type) {
  type.Field("inputField", &TextConsole::inputField);
  type.Field("logText", &TextConsole::logText);
  type.Field("scrollView", &TextConsole::scrollView);
  type.Operation("AppendLine", &TextConsole::AppendLine);
}

void TextConsole::OnEnable() {
  // The field should stay the same while this is enabled, because OnDisable removes the listener
  // from whichever field is set by then.
  if (inputField) inputField->onSubmit.Add({this, &TextConsole::AppendLine});
}

void TextConsole::OnDisable() {
  if (inputField) inputField->onSubmit.Remove({this, &TextConsole::AppendLine});
}

void TextConsole::AppendLine(std::string text) {
  // The line was passed by value, so emptying the field cannot change it. All three references
  // must be set by now; only the listener code tests the field.
  inputField->SetText("");
  const engine::LocalTime now = engine::Clocks::LocalNow();
  // At five past nine and three seconds, "hello" becomes "[09:05:03] hello".
  logText->text += fmt::format("[{:02}:{:02}:{:02}] {}\n", now.hour, now.minute, now.second, text);
  inputField->ActivateInputField();
  // Comes after the text has grown, so that the new line is part of what is scrolled to.
  scrollView->SetVerticalNormalizedPosition(0);
}
