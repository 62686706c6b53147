#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "scene/configuration_fault.h"

// Components that make objects from prefabs. A list that must not be empty is logged once and then
// does nothing.

/// Spawns a random prefab of its list, never the last unless it is the only one, at its own position.
class RandomPrefabSpawner : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  std::vector<engine::Ref<engine::GameObject>> Prefabs;

 private:
  void Start() override { Apply(); }

  ConfigurationFault emptyList_;
};

/// Spawns any prefab of its list at its own position, unless its last copy still exists.
class RandomListPicker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  std::vector<engine::Ref<engine::GameObject>> Prefabs;
  engine::Ref<engine::GameObject> Spawned;

 private:
  void Start() override { Apply(); }

  ConfigurationFault emptyList_;
};

/// While the first serialised flags of both gates are set, spawns its prefabs in turn, one every
/// `Interval` seconds, the first at once. The timer runs down whether or not the gates are open.
class TimedPrefabCycler : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void SpawnNext();

  std::vector<engine::Ref<engine::GameObject>> Prefabs;
  float Interval = 4.0f;
  float Timer = 0;
  std::int32_t NextIndex = 0;
  engine::Ref<engine::Component> GateA;
  engine::Ref<engine::Component> GateB;

 private:
  void Update() override;

  ConfigurationFault emptyList_;
  ConfigurationFault gateWithoutFlag_;
};

/// A link of the chain, carrying an object towards the link before it.
class ChainLink : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<ChainLink> Next;
  engine::Ref<engine::Transform> Carried;
};

/// At start lays a link at each item and closes them into a ring; then carries each item from the next
/// link to its own over every interval and hands it on, round and round.
class ObjectChainSpawner : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::vector<engine::Ref<engine::Transform>> Items;
  std::vector<engine::Ref<ChainLink>> Links;
  engine::Ref<engine::GameObject> LinkPrefab;
  engine::Ref<ChainLink> LastBuilt;
  engine::Ref<ChainLink> FirstLink;
  engine::Ref<ChainLink> LastLink;
  float Interval = 1.0f;
  float Elapsed = 0;
  float Phase = 0;
  float Speed = 0;
  float Acceleration = 0.3f;

 private:
  void Start() override;
  void Update() override;

  ConfigurationFault emptyList_;
  ConfigurationFault badInterval_;
};

struct GalleryEntry {
  static void Describe(engine::Fields<GalleryEntry>& fields);

  std::string Title;
  std::string Description;
  bool ShowFlaggedObject = false;
  engine::Ref<engine::GameObject> Prefab;
  engine::Vector3 Offset;
  /// Euler angles in degrees.
  engine::Vector3 Rotation;
};

/// Shows one entry at a time at its anchor, with its title, description and counter.
class PrefabGalleryCycler : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  /// Moves by `step` entries, wrapping at both ends, and shows that entry.
  void Step(std::int32_t step);

  std::vector<GalleryEntry> Entries;
  engine::Ref<engine::GameObject> FlaggedObject;
  std::int32_t CurrentIndex = 0;
  engine::Ref<engine::GameObject> Shown;
  engine::Ref<engine::Transform> Anchor;
  engine::Ref<engine::ui::StyledText> TitleText;
  engine::Ref<engine::ui::StyledText> DescriptionText;
  engine::Ref<engine::ui::StyledText> CounterText;

 private:
  void Start() override;
};

/// `index` brought into 0 .. `count` - 1 for any index; `count` must be positive.
[[nodiscard]] std::int32_t WrapIndex(std::int64_t index, std::size_t count);
