/*
 * Builds the ground and the two movers that character tests use. The constructor lays the nav mesh
 * boxes first, then gives each mover a model of its own, with an agent and an animator that run
 * the same graph. It ends with one frame, so a test body begins with both movers already started.
 */
#include "tests/support/character_test.h"

#include "control/root_motion_agent.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The conditions on `Walk` and `Run` exclude one another, so one transition fits each pair of
// values: with `Walk` false that is "Stand", whatever `Run` holds. The 1.5 of "Walk" has to stay
// equal to `kWalkSpeed`.
constexpr std::string_view kCharacterGraph = R"({
  "parameters": [
    {"name": "Idle", "type": "bool"}, {"name": "Walk", "type": "bool"}, {"name": "Run", "type": "bool"},
    {"name": "Blend", "type": "float"}, {"name": "Mood", "type": "integer"},
    {"name": "TurnLeft", "type": "trigger"}, {"name": "TurnRight", "type": "trigger"},
    {"name": "SignalA", "type": "trigger"}, {"name": "SignalB", "type": "trigger"},
    {"name": "SignalC", "type": "trigger"}],
  "states": [{"name": "Stand"}, {"name": "Walk", "velocity": [0, 0, 1.5]}, {"name": "Run", "velocity": [0, 0, 4]}],
  "transitions": [
    {"to": "Stand", "when": [{"parameter": "Walk", "equals": false}]},
    {"to": "Walk", "when": [{"parameter": "Walk"}, {"parameter": "Run", "equals": false}]},
    {"to": "Run", "when": [{"parameter": "Walk"}, {"parameter": "Run"}]}]})";

Ref<engine::NavMeshBox> AddBox(std::string name, Vector3 center, Vector3 size, bool walkable) {
  const auto object = GameObject::Create(std::move(name));
  object->transform().localPosition = center;
  return object->AddComponent<engine::NavMeshBox>([&](engine::NavMeshBox& box) {
    box.size = size;
    box.walkable = walkable;
  });
}

}  // namespace

Ref<engine::NavMeshBox> AddWalkable(Vector3 center, Vector3 size) {
  return AddBox("Floor", center, size, true);
}

Ref<engine::NavMeshBox> AddObstacle(Vector3 center, Vector3 size) {
  return AddBox("Obstacle", center, size, false);
}

Ref<engine::AnimatorController> MakeController(std::string_view graph) {
  const auto controller = engine::CreateAsset<engine::AnimatorController>();
  controller->graph = engine::Read<decltype(controller->graph)>(engine::DataValue::Parse(graph, "graph"));
  return controller;
}

CharacterTest::CharacterTest() {
  // A box 1 high centred at -0.5 has its top at y = 0. The floor ends at x = 8 and the island
  // spans 10 to 12, which leaves a gap of 2 m.
  AddWalkable({0, -0.5f, 0}, {16, 1, 16});
  AddWalkable(engine::WithY(kIsland, -0.5f), {2, 1, 2});
  // Covers z from 2 to 4, across the straight line from the origin to `kBehindObstacle`.
  AddObstacle(engine::WithY(kObstacle, 1), {2, 2, 2});

  navigator = Spawn<CharacterNavigator>("Player");
  navigator->character = MakeModel("PlayerModel", {});
  navigator->agent = navigator->character->GetComponent<engine::NavMeshAgent>();
  navigator->animator = navigator->character->GetComponent<engine::Animator>();
  navigator->follower = Marker({});
  navigator->character->AddComponent<RootMotionAgent>()->navigator = navigator;

  walker = Spawn<CharacterWalker>("Gardener");
  walker->character = MakeModel("GardenerModel", kWalkerStart);
  walker->character->AddComponent<CharacterWalkerDriver>();
  Step();
}

Ref<GameObject> CharacterTest::MakeModel(std::string name, Vector3 position) {
  const auto model = GameObject::Create(std::move(name));
  model->transform().localPosition = position;
  model->AddComponent<engine::NavMeshAgent>();
  // Parses the graph anew for each model, so changing one model's controller leaves the other's
  // alone.
  model->AddComponent<engine::Animator>()->controller = MakeController(kCharacterGraph);
  return model;
}

Ref<engine::Transform> CharacterTest::Marker(Vector3 position) {
  engine::Transform& marker = GameObject::Create("Marker")->transform();
  marker.localPosition = position;
  return &marker;
}
