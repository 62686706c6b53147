#pragma once

#include <string>
#include <string_view>

#include "control/character_navigator.h"
#include "control/character_walker.h"
#include "engine/navigation/nav_mesh_source.h"
#include "tests/support/world_test.h"

engine::Ref<engine::NavMeshBox> AddWalkable(engine::Vector3 center, engine::Vector3 size);
engine::Ref<engine::NavMeshBox> AddObstacle(engine::Vector3 center, engine::Vector3 size);
/// From the JSON of its graph.
engine::Ref<engine::AnimatorController> MakeController(std::string_view graph);

/// A floor at y = 0 that reaches 8 m from the origin, with a block 2 m wide on it and an island off
/// its edge. The main character stands at the origin and a walker at `kWalkerStart`, both facing +Z,
/// started and idle. Each mover is on an object of its own, apart from its character.
class CharacterTest : public WorldTest {
 protected:
  static constexpr engine::Vector3 kObstacle{0, 0, 3};
  static constexpr engine::Vector3 kBehindObstacle{0, 0, 6};
  static constexpr engine::Vector3 kIsland{11, 0, 0};
  /// The point of the floor's mesh nearest to the island, to within 0.1.
  static constexpr engine::Vector3 kShore{7.6f, 0, 0};
  static constexpr engine::Vector3 kWalkerStart{-4, 0, 0};
  static constexpr float kWalkSpeed = 1.5f;

  CharacterTest();

  /// An object with an agent and an animator. Besides what the movers use, the animator has the triggers
  /// "TurnLeft" and "TurnRight" and the integer "Mood". No transition uses a trigger up.
  static engine::Ref<engine::GameObject> MakeModel(std::string name, engine::Vector3 position);
  /// An empty object to walk to or look at.
  static engine::Ref<engine::Transform> Marker(engine::Vector3 position);

  [[nodiscard]] engine::Vector3 WalkerPosition() const { return walker->character->transform().position(); }

  engine::Ref<CharacterNavigator> navigator;
  engine::Ref<CharacterWalker> walker;
};
