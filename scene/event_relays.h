#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/data/object_event.h"
#include "engine/engine.h"

class Hotspot;

/// Raises `OnNamedTrigger` with the key its caller passes.
class TypedEventRaiser : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Raise(const std::string& key);
};

/// Raises `OnSceneStarted` as the game state does when a scene starts, so its listeners act again.
class ParameterlessEventRaiser : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Raise();
};

/// At every enable: waits a tenth of a second, raises `OnOverlayClosed` and deactivates its object.
class HideAfterEventDelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

 private:
  void OnEnable() override;
  engine::Coroutine RaiseAndHide();
};

/// Runs the hotspot's third verb once, in the first frame in which `Remaining` has run down to 0.
class CountdownTimer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  /// Counts again; a countdown that had run out fires in the next frame.
  void Rearm();
  /// Sets a short countdown without counting again.
  void ResetShort();

  float Remaining = 0.1f;
  engine::Ref<Hotspot> TargetHotspot;
  bool Fired = false;

 private:
  void Update() override;
};

/// Three slots, each a list of scene-wired calls and code's subscribers, to which animation and
/// interface events pass an object.
class CallbackRelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void RelayFirst(engine::Ref<engine::Object> argument);
  void RelaySecond(engine::Ref<engine::Object> argument);
  void RelayThird(engine::Ref<engine::Object> argument);

  engine::ObjectEvent FirstCallback;
  engine::ObjectEvent SecondCallback;
  engine::ObjectEvent ThirdCallback;
};

/// Switches two animators between two bools, and on the relay's second event switches them off and
/// makes a hotspot usable again three seconds later.
class AnimatorPairToggle : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void SetPairOn();
  void SetPairOff();
  void OnFirstRelayEvent(engine::Ref<engine::Object> argument);
  void OnSecondRelayEvent(engine::Ref<engine::Object> argument);

  engine::Ref<engine::Animator> AnimatorA;
  engine::Ref<engine::Animator> AnimatorB;
  engine::Ref<CallbackRelay> Relay;
  engine::Ref<Hotspot> ReenableHotspot;
  engine::Ref<engine::GameObject> ReenableObjectA;
  engine::Ref<engine::GameObject> ReenableObjectB;

 private:
  void Start() override;
  void SetPair(bool on);
  engine::Coroutine Reenable();
};
