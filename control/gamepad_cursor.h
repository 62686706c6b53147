#pragma once

#include <array>

#include "core/event_bus.h"
#include "core/events.h"
#include "core/state_machine.h"
#include "engine/engine.h"
#include "engine/objects/layers.h"
#include "engine/ui/rect_transform.h"

class CanvasGroupFader;
class CharacterNavigator;
class Hotspot;

/// A simpler gamepad cursor that reads the engine's axes and buttons directly: it moves a cursor image,
/// picks the hotspot under it, shows the verbs that hotspot offers, runs one on a button press and walks
/// the main character along the world's axes with the other stick.
class GamepadCursor : public engine::Behaviour {
 public:
  enum State : std::size_t { kCursor = 0, kStickWalk = 1, kBusy = 3, kInventory = 4, kStateCount = 7 };

  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] engine::Ref<Hotspot> hovered() const { return hovered_; }
  [[nodiscard]] bool IsIn(State state) const { return machine_.CurrentState() == &states_[state]; }

  engine::LayerMask pickMask;
  engine::Ref<CharacterNavigator> navigator;
  /// Anchored units per second at full deflection.
  float cursorSpeed = 30.0f;
  engine::Ref<engine::ui::RectTransform> cursor;
  /// Carries the panel's fader.
  engine::Ref<engine::GameObject> verbPanel;
  engine::Ref<engine::GameObject> startObject;
  /// Shown while a part of the hovered hotspot's first item combination is held.
  engine::Ref<engine::GameObject> combinationIndicator;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ChangeState(State next) { machine_.ChangeState(&states_[next]); }
  void EnterCursor();
  void UpdateCursor();
  void ExitCursor();
  void StickWalk();
  /// Shows the verb's part; on its button, runs it and goes busy. True when it ran.
  bool OfferVerb(engine::Ref<InteractionStep> action, int part, std::string_view button, void (Hotspot::*run)());
  void OfferItems(Hotspot& hotspot);
  void SetPartHidden(int part, bool hidden);
  void HideAllParts();
  void HandleBusy(InteractionBusyEvent event);

  StateMachine machine_;
  std::array<StateMachineState, kStateCount> states_;
  bool started_ = false;
  engine::Ref<CanvasGroupFader> panelFader_;
  /// The hotspot of the last ray hit.
  engine::Ref<Hotspot> pick_;
  engine::Ref<Hotspot> hovered_;

  Subscription listening_;
};
