#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/events.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/runtime/hook.h"
#include "engine/ui/graphic.h"
#include "interaction/config.h"

/// Gives one of two points by the height of a reference.
class TwoLevelAnchor : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The lower anchor's position when the reference is strictly below this object, else the upper's.
  [[nodiscard]] engine::Vector3 GetAnchorFor() const;

  engine::Ref<engine::Transform> UpperAnchor;
  engine::Ref<engine::Transform> LowerAnchor;
  engine::Ref<engine::Transform> ReferencePoint;
};

/// Shows a text that anyone may set.
class StaticTextRelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  static void SetText(std::string text) { RelayedText = std::move(text); }

  static inline std::string& RelayedText = engine::RunStatic<std::string>();
  engine::Ref<engine::ui::StyledText> TextTarget;

 private:
  void Update() override;
};

class InventoryItem;
class InventorySlot;
class PlatformInput;

/// Marks what a click of the spawn minigame may spawn on.
class ClickSpawnTarget : public engine::Behaviour {};

/// Spawns objects where the player clicks a target, or at a spread point for each of four buttons.
/// A hundred button spawns earn an achievement, and so does every one after.
class ClickSpawnMinigame : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Spawn(engine::Ref<engine::GameObject> prefab);

  /// Reports an achievement: the platform layer's part.
  static constinit inline engine::Hook<const std::string&> reportingAchievement;

  std::vector<engine::Ref<engine::GameObject>> Prefabs;
  engine::Ref<engine::GameObject> EffectPrefab;
  engine::LayerMask ClickMask;
  engine::Ref<PlatformInput> ButtonA;
  engine::Ref<PlatformInput> ButtonB;
  engine::Ref<PlatformInput> ButtonC;
  engine::Ref<PlatformInput> ButtonD;
  engine::Ref<engine::Transform> SpawnPoint;
  float SpreadX = 6;
  float SpreadY = 4;
  std::int32_t SpawnCount = 0;

 private:
  void Start() override { SpawnCount = 0; }
  void Update() override;
};

/// Shows its graphic, and sets its animator's bool, while the gamepad pointer targets its object.
class AnimatorEventListener : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Stop();

  engine::Ref<engine::Animator> TargetAnimator;
  /// Seconds before a delayed show.
  float Delay = 0.5f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleTarget(const AnimatorTargetEvent& event);
  void Show(bool shown);
  engine::Coroutine ShowAfterDelay();
};

/// Moves an object to a target and turns it the target's way, together.
class TweenToTargetMover : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void MoveToTarget();

  engine::Ref<engine::GameObject> Mover;
  engine::Ref<engine::Transform> Target;
  float Duration = 0.25f;
};

/// Spawns its prefab when a named trigger with exactly its key is raised.
class NamedEventSpawner : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::GameObject> Prefab;
  /// Its own transform when empty.
  engine::Ref<engine::Transform> SpawnAt;
  std::string Key;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleTrigger(const std::string& key);
};

class TextResetComponent : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Back to the main menu's scene name.
  void ResetText() { Text = config::kMainMenuSceneName; }

  float Unused = 0.1f;
  std::string Text{config::kMainMenuSceneName};
  bool Flag = false;
};

/// Passes two values that scene data animates on to an animator's bools, when they change.
class AnimatorBoolMirror : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Animator> TargetAnimator;
  std::string ParameterA;
  bool ValueA = false;
  bool LastA = false;
  std::string ParameterB;
  bool ValueB = false;
  bool LastB = false;

 private:
  void Update() override;
};

/// A badge with a named integer, which goes to the inventory slot of an item.
class InventoryItemCounter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::vector<std::string> HiddenInScenes;
  engine::Ref<engine::ui::StyledText> CounterText;
  std::string CounterName{config::kCounterName};
  /// 1-based position of the counter in the named integers; 0 until found.
  std::int32_t EntryPosition = 0;
  std::vector<engine::Ref<InventorySlot>> Slots;
  engine::Ref<InventoryItem> CountedItem;
  engine::Ref<engine::Transform> AttachedTo;

 private:
  void Start() override;
  void Update() override;
  [[nodiscard]] bool EntryStillThere() const;
};

/// An animator parameter name, for the lip-sync kit.
struct AnimatorParameterRef {
  AnimatorParameterRef(engine::Ref<engine::Object> first, engine::Ref<engine::Object> second,
                       std::string name)
      : owner(first), user(second), ParameterName(std::move(name)) {}

  [[nodiscard]] bool Exists(engine::Animator& animator) const;

  engine::Ref<engine::Object> owner;
  engine::Ref<engine::Object> user;
  std::string ParameterName;
};

class ObjectPairToggle : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void ToggleBoth();
  void ShowFirst();
  void HideFirst();

  engine::Ref<engine::GameObject> First;
  engine::Ref<engine::GameObject> Second;
};

class AnimatorRebindOnEnable : public engine::Behaviour {
 private:
  void OnEnable() override;
};
