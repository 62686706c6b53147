#pragma once

#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

// A timed choice raises `OnCountdownStart` with its seconds; these widgets count down on scaled
// time, colour themselves from a start towards an end colour and raise `OnCountdownExpired` when the
// time is up. `OnChoiceButton` stops them where they are.

/// Drains two sliders inside a panel that it shows while counting.
class CountdownBarPanel : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void StartCountdown(float seconds);
  void StopCountdown(engine::Ref<engine::Object> /*button*/) { running = false; }
  void Expire();

  engine::Ref<engine::ui::Slider> firstSlider;
  engine::Ref<engine::ui::Slider> secondSlider;
  engine::Ref<engine::ui::Graphic> firstColouredGraphic;
  engine::Ref<engine::ui::Graphic> secondColouredGraphic;
  bool running = false;
  float remaining = 0;
  float duration = 0;
  /// Opaque while counting.
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Color endColour;
  engine::Color startColour;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetColour(engine::Color colour) const;

  Subscription listening_;
};

/// Fills an image from empty to full as the time runs out.
class CountdownFillImage : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void StartCountdown(float seconds);
  void StopCountdown(engine::Ref<engine::Object> /*button*/) { running = false; }
  void Expire();

  engine::Ref<engine::ui::Image> fillImage;
  bool running = false;
  float remaining = 0;
  float duration = 0;
  engine::Color endColour;
  engine::Color startColour;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Subscription listening_;
};

/// Raises one of the two choice events, then hides itself.
class ChoiceEventRaiser : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Raise();

  bool useSecondEvent = false;
};
