#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

/// Tints an image opaque white while it shows one sprite, and gives it back its own colour otherwise.
class ConditionalGraphicColor : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Sprite> ReferenceSprite;
  /// The image's colour at start, given back while another sprite shows.
  engine::Color StoredColour;
  engine::Ref<engine::ui::Image> TargetImage;

 private:
  void Start() override;
  void Update() override;
};

/// Makes the image of its object take the pointer only on its visible pixels, or not at all.
class UiHighlightHelper : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void EnableHitArea();
  void DisableHitArea();

 private:
  [[nodiscard]] engine::Ref<engine::ui::Image> OwnImage() const;
};

/// Shows a group at `AlphaAtOne`, and after a delay blends it towards `AlphaAtZero` as `FadeProgress`
/// runs down to 0.
class TimedCanvasFade : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float StartDelay = 0;
  /// Progress lost a second.
  float FadeSpeed = 2;
  /// From 0 to 1; at 0, as soon as the delay is over, the group stands at `AlphaAtZero`.
  float FadeProgress = 0;
  float AlphaAtZero = 0;
  float AlphaAtOne = 1;
  engine::Ref<engine::ui::CanvasGroup> Group;

 private:
  void Start() override;
  void Update() override;
};

/// Fades a graphic in at start; once asked, fades it out and destroys its own object.
class FadeOutAndDestroy : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Sets `FadeOutRequested`, for interface bindings and scripts.
  void RequestFadeOut() { FadeOutRequested = true; }

  bool FadeOutRequested = false;
  /// Set once the request is honoured, so it is honoured once.
  bool Done = false;
  engine::Ref<engine::ui::Graphic> FadeGraphic;
  float FadeInDuration = 0.5f;
  float FadeOutDuration = 0.5f;

 private:
  void Start() override;
  void Update() override;
};

/// Cycles the text of its object through three phases on a 1.5 s rhythm of game time.
class TextPhaseCycler : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The game time at which the current cycle began.
  float PhaseStart = 0;
  engine::Ref<engine::ui::Text> Label;

 private:
  void Start() override;
  void Update() override;
};
