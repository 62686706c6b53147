#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

/// A panel of four parts and a canvas group, each fading towards shown or hidden as its state says,
/// every frame on scaled time. The pointer controllers show and hide the panel; the gamepad cursor
/// hides all its parts.
class CanvasGroupFader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// A state of 0 fades towards alpha 1, 1 towards alpha 0; any other holds the alpha.
  static constexpr std::int32_t kShow = 0;
  static constexpr std::int32_t kHide = 1;

  void ShowPart1() { part1State = kShow; }
  void ShowPart2() { part2State = kShow; }
  void ShowPart3() { part3State = kShow; }
  void ShowPart4() { part4State = kShow; }
  void HidePart1() { part1State = kHide; }
  void HidePart2() { part2State = kHide; }
  void HidePart3() { part3State = kHide; }
  void HidePart4() { part4State = kHide; }
  void ShowGroup() { groupState = kShow; }
  void HideGroup() { groupState = kHide; }
  /// Activates the panel and fades the fourth part in.
  void ShowPanel();
  /// Deactivates the panel and fades the fourth part out.
  void HidePanel();
  /// Deactivates the colour source, the extras and the panel at once; all four parts fade out.
  void HideAllParts();

  /// Its colour gives the parts theirs at start.
  engine::Ref<engine::ui::Graphic> colourSource;
  engine::Ref<engine::ui::Graphic> part1;
  engine::Ref<engine::Component> extra1;
  engine::Ref<engine::ui::Graphic> part2;
  engine::Ref<engine::Component> extra2;
  engine::Ref<engine::ui::Graphic> part3;
  /// Shown and hidden with the panel.
  engine::Ref<engine::ui::Graphic> part4;
  engine::Ref<engine::Component> extra3;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> panel;
  /// Seconds of a full fade.
  float fadeTime = 0.3f;
  /// Alpha per second; 1 / `fadeTime` from start.
  float fadeRate = 1 / 0.3f;
  std::int32_t part1State = kHide;
  std::int32_t part2State = kHide;
  std::int32_t part3State = kHide;
  std::int32_t part4State = kHide;
  std::int32_t groupState = kHide;

 private:
  void Start() override;
  void Update() override;
};
