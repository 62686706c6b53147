#pragma once

#include <string>

#include "interaction/interaction_step.h"

/// A step that ends once more scaled time has passed than its timer was set to.
class CountdownStep : public InteractionStep {
 public:
  void Tick() override;

 protected:
  /// Takes the frame time off the timer and returns what is left.
  float CountDown() { return timer_ -= engine::Time::deltaTime(); }

  float timer_ = 0;
};

/// Holds the chain for a while.
class InteractionWait : public CountdownStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  float duration = 1;
};

/// Sets an animator trigger of the main character and waits for the animation.
class EventAndWaitStep : public CountdownStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  std::string command;
  float wait = 1;
};

/// Spawns a prefab, placed and turned like the spawn point, and waits.
class SpawnOnUseInteraction : public CountdownStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  /// Without either of the two, the step only waits.
  engine::Ref<engine::GameObject> prefab;
  engine::Ref<engine::Transform> spawnPoint;
  float duration = 0;
};

/// Spawns a prefab without rotation and waits. It reports busy even for a silent hotspot.
class TimedStep : public CountdownStep {
 public:
  static void Describe(engine::TypeInfo& type);

  void Execute(engine::Ref<Hotspot> hotspot) override;

  float duration = 0;
  engine::Ref<engine::GameObject> prefab;
  /// None stands for the step's own place.
  engine::Ref<engine::Transform> spawnPoint;
};
