#pragma once

#include <string>

#include "core/event_bus.h"
#include "engine/engine.h"

class Hotspot;
class InteractionStep;

/// A way out of the scene. Walking the player into its trigger volume, or a pointer controller's
/// `Trigger`, arms it; once its delay has run out it writes the arrival position and asks for the
/// change to its target scene, once in its life. A click on the exit itself runs a step.
class SceneExitTrigger : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Starts the exit whatever `ZoneEnabled` says; the volume is ignored from then on.
  void Trigger();
  /// Runs the click step when the clicked exit is this one.
  void HandleExitClicked(engine::Ref<SceneExitTrigger> exit);

  std::string TargetScene;
  engine::Ref<Hotspot> ClickOwner;
  engine::Ref<InteractionStep> ClickStep;
  engine::Ref<engine::GameObject> ExitPrefab;
  engine::Ref<engine::Transform> ArrivalPoint;
  bool ZoneEnabled = true;
  bool Armed = false;
  float ExitDelay = 0.5f;
  bool Clicked = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void Update() override;

  void Arm();

  bool requested_ = false;

  Subscription listening_;
};
