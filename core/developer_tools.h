#pragma once

// Tools that developers and testers place in scenes. None is called by the game, and none changes more
// than the engine's time scale; shipped scenes leave them out.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"

/// A label along the top of the screen, kept across scene loads: the loaded scene's name, memory use,
/// frame time and the frame rate, green, yellow at 45 frames a second or fewer, red below 28.
class DebugOverlay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] static engine::Color ColourFor(float framesPerSecond);

  void RecordScene(const engine::Scene& scene);

  /// Unscaled seconds.
  float smoothedFrameTime = 0;
  std::string sceneName;
  std::int32_t screenWidth = 0;
  std::int32_t screenHeight = 0;
  engine::GuiStyle style;
  engine::Rect labelRect;
  std::string overlayText;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnGui() override;
};

/// Keypad keys that set the time scale: 0 to 9 set it to their number, plus and minus change it by
/// 0.2. When several go down in a frame, the last in that order wins. The first instance is kept across
/// scene loads; a later one removes its object.
class DebugKeys : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void SpeedUp();
  void SlowDown();
  /// Deactivates its object.
  void Hide();

  /// Not read.
  float speed = 1;
  /// Emptied every frame before the keys are read; optional.
  engine::Ref<engine::ui::Text> statusText;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static inline auto& instance = engine::RunStatic<engine::Ref<DebugKeys>>();
};

/// The frame rate in two interface texts: one every frame, the other every refresh interval of scaled
/// time. The first instance registers; a later one removes its object.
class FpsCounterText : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::ui::Text> perFrameText;
  engine::Ref<engine::ui::Text> sampledText;
  /// Scaled seconds.
  float refreshInterval = 0.2f;
  float countdown = 0;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static inline auto& instance = engine::RunStatic<engine::Ref<FpsCounterText>>();
};

/// Kept across scene loads; when it starts, logs every material of the active renderers whose shader is
/// not one of the allowed ones.
class ShaderWhitelistCheck : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void CheckRenderers();

  std::vector<std::string> unusedList;
  /// Never filled; its count is logged.
  std::vector<std::string> reportedList;

 private:
  void Awake() override;
  void Start() override { CheckRenderers(); }
};

/// A text input whose submitted lines go, stamped with the local time of day, to the end of a log text
/// that scrolls to show them.
class TextConsole : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Empties the input field, adds "[hh:mm:ss] text" and a line break to the log text, gives the field
  /// the focus again and scrolls to the bottom.
  void AppendLine(std::string text);

  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<engine::ui::StyledText> logText;
  engine::Ref<engine::ui::ScrollRect> scrollView;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
