#pragma once

#include <cstdint>
#include <vector>

#include "core/event_bus.h"
#include "interaction/interaction_step.h"

/// Offers the player options and goes on with the one picked, or with a preselected one when a
/// countdown runs out. The buttons and the countdown are others' work, reached through events.
class ChoiceStep : public InteractionStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;
  /// Finishes the step once it is done.
  // Kept on purpose: the hotspot finishes it too, so a choice closes twice and listeners hear both.
  void Tick() override;
  void Finish() override;

  /// An object that is not a live step ends the chain.
  void HandleButton(engine::Ref<engine::Object> option);
  void HandleCountdownExpired() { done = true; }

  /// In button order; entries may be empty.
  std::vector<engine::Ref<InteractionStep>> options = decltype(options)(5);
  /// Seconds; 0 or less for no countdown.
  float timeLimit = 0;
  /// The preselection, counted from 1 among the options that are not empty. Any other number picks at random.
  std::int32_t defaultOption = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StartCountdown();
  void Choose(engine::Ref<InteractionStep> option);

  /// The choice buttons, heard while the choice is shown.
  Subscription buttonListening_;
  Subscription countdownListening_;
};
