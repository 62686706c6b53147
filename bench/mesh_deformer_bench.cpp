#include <benchmark/benchmark.h>

#include <vector>

#include "engine/maths/noise.h"
#include "engine/rendering/mesh.h"
#include "engine/world/world.h"
#include "scene/mesh_deformers.h"

namespace {

using engine::Vector3;
using engine::Vector4;

constexpr int kVertices = 10000;
constexpr float kFrameTime = 1.0f / 64;

/// A 100 by 100 sheet standing upright, so that the weights run from 0 at its foot to 1 at its top.
std::vector<Vector3> Sheet() {
  std::vector<Vector3> vertices;
  vertices.reserve(kVertices);
  for (int i = 0; i < kVertices; ++i) {
    vertices.emplace_back(static_cast<float>(i % 100) * 0.01f, static_cast<float>(i / 100) * 0.02f, 0.3f);
  }
  return vertices;
}

/// One frame of a world whose only object sways its 10,000-vertex mesh.
void MeshNoiseWobbleFrame(benchmark::State& state) {
  engine::World world;
  const auto mesh = engine::CreateAsset<engine::Mesh>("Sheet");
  mesh->vertices = Sheet();
  const auto plant = engine::GameObject::Create("Plant");
  plant->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
  plant->AddComponent<MeshNoiseWobble>();
  world.Step(kFrameTime);
  for (auto _ : state) {
    world.Step(kFrameTime);
    benchmark::DoNotOptimize(mesh->vertices.data());
  }
}
BENCHMARK(MeshNoiseWobbleFrame);

/// The same noise over the same arrays in a plain loop, and the same copy into the mesh's array.
void MeshNoiseWobbleBaselinePlainLoop(benchmark::State& state) {
  std::vector<Vector4> base;
  for (const Vector3& v : Sheet()) base.emplace_back(v, v.y / 1.98f);
  std::vector<Vector3> output(base.size());
  std::vector<Vector3> uploaded(base.size());
  float phase = 0;
  for (auto _ : state) {
    phase += kFrameTime;
    for (std::size_t i = 0; i < base.size(); ++i) {
      const Vector4 v = base[i];
      output[i] = {v.x + engine::PerlinNoise(v.z + phase, v.y + phase) * v.w,
                   v.y - engine::PerlinNoise(v.x + phase, v.z + phase) * v.w, v.z};
    }
    uploaded.assign(output.begin(), output.end());
    benchmark::DoNotOptimize(uploaded.data());
  }
}
BENCHMARK(MeshNoiseWobbleBaselinePlainLoop);

}  // namespace
