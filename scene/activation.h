#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/rendering/renderer.h"
#include "scene/config.h"
#include "scene/configuration_fault.h"

// Components that switch objects, behaviours, renderers and layers, at once or after a wait. Each
// `Apply` also runs when the component starts. Waits run on scaled time and end for good when the
// holder is deactivated.

/// Sets the enabled flag of every live entry.
class BehaviourListToggle : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  bool EnableState = true;
  std::vector<engine::Ref<engine::Behaviour>> Behaviours;

 private:
  void Start() override { Apply(); }
};

/// Shows the Czech or the Polish variant in place of the default one, by the text language.
class LanguageObjectSwitch : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  engine::Ref<engine::GameObject> DefaultObject;
  engine::Ref<engine::GameObject> CzechObject;
  engine::Ref<engine::GameObject> PolishObject;

 private:
  void Start() override { Apply(); }
};

class ActiveStateSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();
  void ApplyInverse();

  engine::Ref<engine::GameObject> Target;
  bool State = true;

 private:
  void Start() override { Apply(); }
};

class ObjectActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  engine::Ref<engine::GameObject> Target;

 private:
  void Start() override { Apply(); }
};

/// Activates one object, then deactivates the other.
class ObjectSwap : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  engine::Ref<engine::GameObject> ShowObject;
  engine::Ref<engine::GameObject> HideObject;

 private:
  void Start() override { Apply(); }
};

/// Puts its own object on the named layer; an unknown name keeps the layer and is logged.
class LayerByName : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  std::string LayerName{config::kDefaultSceneLayerName};

 private:
  void Start() override { Apply(); }
};

/// Activates its target `Delay` seconds after it starts.
class DelayedActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float Delay = 0.5f;
  engine::Ref<engine::GameObject> Target;

 private:
  void Start() override;
  engine::Coroutine ActivateAfterDelay();
};

/// At start, gives every entry a wait of its own, drawn between the bounds, after which it is activated.
class RandomDelayActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::vector<engine::Ref<engine::GameObject>> Targets;
  float MinDelay = 0;
  float MaxDelay = 2.0f;

 private:
  void Start() override;
  engine::Coroutine ActivateAfter(engine::Ref<engine::GameObject> target, float delay);
};

/// The content that `DelayedGroupDeactivator` looks for on each of its entries: an entry shows only
/// when the first object reference of its content is set.
class GroupEntryContent : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Object> Content;
};

class DelayedGroupDeactivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  /// After `Delay`, activates the entries whose content is set. Each call has a wait of its own.
  void ShowDelayed();
  /// Ends every wait of this component, then deactivates every entry.
  void HideAll();

  float Delay = 0.3f;
  std::vector<engine::Ref<engine::GameObject>> Targets;

 private:
  engine::Coroutine ShowAfterDelay();

  ConfigurationFault missingContent_;
  ConfigurationFault contentWithoutReference_;
};

/// Hides its renderers at start and shows them, every frame, once `ShowDelay` has run down to 0.
class RendererBlink : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float ShowDelay = 1.5f;
  std::vector<engine::Ref<engine::Renderer>> Renderers;

 private:
  void Start() override;
  void Update() override;
};

/// Destroys every entry at the end of the frame.
class DestroyTargets : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  std::vector<engine::Ref<engine::Object>> Targets;

 private:
  void Start() override { Apply(); }
};

class DestroySelf : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

 private:
  void Start() override { Apply(); }
};
