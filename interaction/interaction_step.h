#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

class Hotspot;

/// One link of a hotspot's chain. The hotspot executes it, ticks it every frame until it is done,
/// finishes it and goes on with `next`.
class InteractionStep : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Starts the step. Overrides call this first.
  virtual void Execute(engine::Ref<Hotspot> hotspot);
  /// Sets `done` when the work is over.
  virtual void Tick() = 0;
  /// Ends the step. Overrides call this too.
  virtual void Finish();
  /// Whether a new ground target ends a chain that is on this step, as it ends a walk.
  [[nodiscard]] virtual bool GivesWayToNewTarget() const { return false; }
  /// Whether the chain waits for the next frame after starting it, as it does after a spoken line.
  [[nodiscard]] virtual bool YieldsAfterExecute() const { return false; }
  /// What a choice button that offers the step says.
  [[nodiscard]] virtual std::string ChoiceText() const { return Label; }

  /// The text of a choice button that offers this step.
  std::string Label;
  bool done = false;
  /// Whether the player's skip input makes the step done.
  bool skippable = false;
  /// A once-only step that is already used is no longer offered as a choice.
  bool onceOnly = false;
  bool alreadyUsed = false;
  /// None ends the chain. Flow and choice steps rewrite it as they run.
  engine::Ref<InteractionStep> next;
  engine::Ref<Hotspot> owner;

 protected:
  /// False for a step without an owner.
  [[nodiscard]] bool HasSilentOwner() const;
  /// Whether a reference that the step cannot work without is there. If not, it logs an error.
  [[nodiscard]] bool Require(engine::Ref<engine::Object> reference, std::string_view field) const;
  [[nodiscard]] engine::Transform& OrOwnTransform(engine::Ref<engine::Transform> place) const {
    return place ? *place : transform();
  }
};

/// A step that does all its work in `Execute`.
class InstantStep : public InteractionStep {
 public:
  void Tick() override { done = true; }
};
