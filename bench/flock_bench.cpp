/*
 * Measures one step of a flock of 200, once through FlockController and its members and once as
 * the same kind of arithmetic over arrays. Both sides make the same ground and player and seed the
 * random generator alike. The plain version goes through four stages in order: pushes between
 * neighbours, a shared push, new headings and velocities, then rotations. Only the step is timed;
 * spawning and setup come before the loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/maths/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/world.h"
#include "scene/flock.h"

namespace {

using engine::Vector3;

// The pair loop grows with the square of this: 200 members make 200 * 199 = 39,800 distance checks
// a step.
constexpr std::size_t kMembers = 200;
constexpr float kSpread = 10;

/// A floor on layer 1 that half the members are near enough to probe.
void MakeGround() {
  // The position in this list is the layer's number, so "Ground" is layer 1, which the floor and
  // the masks below use.
  engine::Layers::names = {"Default", "Ground"};
  const auto floor = engine::GameObject::Create("Floor");
  floor->SetLayer(1);
  floor->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
  floor->transform().SetPosition({0, -1, 0});
}

engine::Ref<CharacterNavigator> MakePlayer() {
  return engine::GameObject::Create("Player")->AddComponent<CharacterNavigator>(
      [](CharacterNavigator& navigator) {
        navigator.locked = true;
        navigator.character = engine::GameObject::Create("Body");
        navigator.character->transform().SetPosition({3, 0, -10});
      });
}

void FlockStepThroughTheComponents(benchmark::State& state) {
  engine::World world;
  // A fixed seed makes the random starting places and jitter repeat from run to run.
  engine::Random::Seed(1);
  MakeGround();
  const auto prefab = engine::GameObject::Create("Bird");
  prefab->AddComponent<engine::Rigidbody>();
  prefab->AddComponent<FlockMember>()->groundMask = engine::LayerMask::Of(1);
  const auto flock =
      engine::GameObject::Create("Flock")->AddComponent<FlockController>([&](FlockController& controller) {
        controller.memberCount = static_cast<std::int32_t>(kMembers);
        controller.spawnSpread = kSpread;
        controller.memberPrefab = prefab;
        controller.target = &engine::GameObject::Create("Perch")->transform();
        controller.target->SetPosition({0, -4, 20});
        controller.player = MakePlayer();
      });
  world.Step(0.001f);  // Spawns the members.
  // Calls the controller directly instead of stepping the world, so the rest of a frame is not in
  // the measurement.
  for (auto _ : state) flock->Tick();
}
BENCHMARK(FlockStepThroughTheComponents);

/// The same arithmetic and probes over plain arrays.
void FlockStepBaselinePlainArrays(benchmark::State& state) {
  const engine::World world;
  engine::Random::Seed(1);
  MakeGround();
  const auto player = MakePlayer();
  const Vector3 target{0, -4, 20};
  const Vector3 own;
  const engine::LayerMask ground = engine::LayerMask::Of(1);
  std::vector<Vector3> positions(kMembers), headings(kMembers), pushes(kMembers), velocities(kMembers);
  std::vector<engine::Quaternion> rotations(kMembers);
  for (std::size_t i = 0; i < kMembers; ++i) {
    for (int axis = 0; axis < 3; ++axis) positions[i][axis] = engine::Random::Range(-kSpread, kSpread);
    // Centres the cloud 5 above the target, at (0, 1, 20), so heights run from -9 to 11.
    positions[i] += target + Vector3{0, 5, 0};
    rotations[i] = engine::Random::Rotation();
  }

  // Velocities are worked out but never applied to the positions, so each iteration finds the same
  // neighbours and the load stays even.
  for (auto _ : state) {
    for (std::size_t i = 0; i < kMembers; ++i) {
      for (std::size_t j = 0; j < kMembers; ++j) {
        if (i == j) continue;
        const Vector3 away = positions[i] - positions[j];
        // Each neighbour nearer than 10 pushes by 0.01 whatever its distance. Both orders of a
        // pair are visited, so the two members push each other apart.
        if (engine::Length(away) < 10) pushes[i] += engine::Normalized(away) * 0.01f;
      }
    }
    Vector3 sum;
    for (const Vector3& position : positions) sum += position;
    // One push of length 0.02 for the whole flock, pointing from `own`, the origin, to the average
    // position.
    const Vector3 push = engine::Normalized(sum / static_cast<float>(kMembers) - own) * 0.02f;
    for (Vector3& each : pushes) each += push;

    const float speed = 1;
    for (std::size_t i = 0; i < kMembers; ++i) {
      Vector3& heading = headings[i];
      // Turns 5% of the way to the target each step; the jitter and the pushes are added before
      // the length is brought back to 1.
      heading = engine::Lerp(heading, engine::Normalized(target - positions[i]), 0.05f);
      heading.x += engine::Random::Range(-0.01f, 0.01f);
      heading.y += engine::Random::Range(-0.01f, 0.01f);
      heading.z += engine::Random::Range(-0.01f, 0.01f);
      heading = engine::Normalized(heading + pushes[i]);
      velocities[i] = heading * speed;
      // With speed 1 the second term is 0; at 0.5 it would take 2 from the climb.
      float climb = velocities[i].y - 4 * (1 - speed);
      // Ground within 2 below adds 2 to the climb, which normally turns a sinking member into a
      // rising one and so decides the branch below.
      if (engine::Physics::Raycast({positions[i], -engine::kUp}, 2, ground)) climb += 2 * speed;
      velocities[i].y = climb;
      if (velocities[i].y > 0) {
        rotations[i] = engine::Nlerp(rotations[i], engine::LookRotation(heading), 0.2f);
      } else {
        // Taking the member's own height keeps the aim level, so a member that is not rising turns
        // to the player without tilting.
        const Vector3 aim = engine::WithY(player->GetPosition(), positions[i].y);
        rotations[i] = engine::Nlerp(rotations[i], engine::LookRotation(aim - positions[i]), 0.1f);
      }
      // The pushes are summed with +=, so they must start from zero in the next step.
      pushes[i] = {};
    }
    benchmark::DoNotOptimize(rotations.data());
  }
}
BENCHMARK(FlockStepBaselinePlainArrays);

}  // namespace
