/*
 * Moves the vertices of a mesh each frame by Perlin noise whose sampling point drifts with
 * `phase`. `TakeMesh` must succeed first: it keeps the rest positions and sizes the output that
 * `Upload` writes to the mesh. Each update starts again from stored positions, so offsets do not
 * add up. `MeshNoiseWobble` and `MeshWaveDeformer` put a weight in the w of each base vertex, from
 * height or from `DistanceInfluence`, for `MeshWeightedDeformer` to apply; `MeshNoiseWave` uses no
 * weights.
 */
#include "scene/mesh_deformers.h"

#include <algorithm>
#include <limits>

#include "engine/maths/noise.h"

namespace {

const engine::Register<DistanceInfluence> registerDistanceInfluence;
const engine::Register<MeshNoiseWobble> registerMeshNoiseWobble;
const engine::Register<MeshWaveDeformer> registerMeshWaveDeformer;
const engine::Register<MeshNoiseWave> registerMeshNoiseWave;

}  // namespace

void DistanceInfluence::Describe(engine::TypeInfo& type) {
  type.Field("referencePoint", &DistanceInfluence::referencePoint);
  type.Field("centre", &DistanceInfluence::centre);
}

// A weight already above 0 passes through untouched. Otherwise it falls from 1 at the centre to 0
// at the reference distance: with a distance of 4, a point 1 away gets 0.75, and one 5 away keeps
// the weight passed in.
float DistanceInfluence::Evaluate(engine::Vector3 point, float weight) {
  if (weight > 0) return weight;
  if (!measured) Measure();
  const float ratio = engine::Distance(point, centre->position()) / referenceDistance;
  return ratio <= 1 ? 1 - ratio : weight;
}

// Runs once, on first need, and fixes the radius from then on. The object is switched off
// afterwards, yet `Evaluate` can still be called on it.
void DistanceInfluence::Measure() {
  referenceDistance = engine::Distance(centre->position(), referencePoint->position());
  measured = true;
  gameObject().SetActive(false);
}

void MeshNoiseDeformer::DescribeNoise(engine::TypeInfo& type) {
  type.Field("phase", &MeshNoiseDeformer::phase);
  type.Field("amplitudeX", &MeshNoiseDeformer::amplitudeX);
  type.Field("amplitudeY", &MeshNoiseDeformer::amplitudeY);
  type.Field("speed", &MeshNoiseDeformer::speed);
  type.Field("noiseScale", &MeshNoiseDeformer::noiseScale);
}

bool MeshNoiseDeformer::TakeMesh() {
  const auto filter = gameObject().GetComponent<engine::MeshFilter>();
  mesh_ = filter ? filter->mesh() : nullptr;
  if (!mesh_) {
    engine::Log::Error("{} has no mesh to deform", gameObject().name());
    // Switches the component off, so that no update runs without a mesh; callers only have to
    // leave `Start`.
    SetEnabled(false);
    return false;
  }
  // A copy is needed because `Upload` overwrites the mesh's own vertices.
  restVertices_ = mesh_->vertices;
  outputVertices_.assign(restVertices_.size(), {});
  return true;
}

void MeshNoiseDeformer::AdvancePhase() {
  phase += engine::Time::deltaTime() * speed;
}

void MeshNoiseDeformer::Upload() {
  // The same length every frame: the mesh's array is overwritten in place.
  mesh_->vertices.assign(outputVertices_.begin(), outputVertices_.end());
}

void MeshWeightedDeformer::Update() {
  AdvancePhase();
  DeformWeighted(baseVertices_, outputVertices_, phase, noiseScale, amplitudeX, amplitudeY);
  Upload();
}

void MeshNoiseWobble::Describe(engine::TypeInfo& type) {
  DescribeNoise(type);
  type.Field("invertWeight", &MeshNoiseWobble::invertWeight);
}

// Writes by index, so `output` must be at least as long as `base`. A weight of 0 leaves a vertex
// at rest, and z never changes.
void MeshWeightedDeformer::DeformWeighted(const std::vector<engine::Vector4>& base,
                                          std::vector<engine::Vector3>& output, float phase, float scale,
                                          float amplitudeX, float amplitudeY) {
  for (std::size_t i = 0; i < base.size(); ++i) {
    const engine::Vector4 v = base[i];
    output[i] = {v.x + engine::PerlinNoise(v.z * scale + phase, v.y * scale + phase) * amplitudeX * v.w,
                 v.y - engine::PerlinNoise(v.x * scale + phase, v.z * scale + phase) * amplitudeY * v.w, v.z};
  }
}

void MeshNoiseWobble::Start() {
  if (!TakeMesh()) return;
  float lowest = std::numeric_limits<float>::infinity();
  float highest = -std::numeric_limits<float>::infinity();
  for (const engine::Vector3& v : restVertices_) {
    lowest = std::min(lowest, v.y);
    highest = std::max(highest, v.y);
  }
  const float range = highest - lowest;
  // Also catches a mesh without vertices, whose range is minus infinity.
  if (!(range > 0)) {
    engine::Log::Warning("{} has all its vertices at one height: nothing sways", gameObject().name());
  }
  baseVertices_.clear();
  baseVertices_.reserve(restVertices_.size());
  for (const engine::Vector3& v : restVertices_) {
    // Weight is the relative height: between 1 and 5, a vertex at 2 gets 0.25, or 0.75 when
    // inverted. A flat mesh skips the inversion, which would turn its 0 into a full 1.
    const float weight = range > 0 ? std::abs(lowest - v.y) / range : 0;
    baseVertices_.emplace_back(v, invertWeight && range > 0 ? 1 - weight : weight);
  }
}

void MeshWaveDeformer::Describe(engine::TypeInfo& type) {
  DescribeNoise(type);
  type.Field("influences", &MeshWaveDeformer::influences);
}

void MeshWaveDeformer::Start() {
  if (!TakeMesh()) return;
  localToWorld_ = transform().localToWorldMatrix();
  baseVertices_.clear();
  baseVertices_.reserve(restVertices_.size());
  for (const engine::Vector3& v : restVertices_) {
    // Influences measure in world space. The matrix is taken once, so moving the object later does
    // not change the weights.
    const engine::Vector3 world = engine::MultiplyPoint3x4(localToWorld_, v);
    float weight = 0;
    // The first influence to give more than 0 decides, so their order matters: 0.2 followed by 0.9
    // stays 0.2.
    for (const auto& influence : influences) weight = influence->Evaluate(world, weight);
    baseVertices_.emplace_back(v, weight);
  }
}

void MeshNoiseWave::Describe(engine::TypeInfo& type) {
  DescribeNoise(type);
  type.Field("amplitudeZ", &MeshNoiseWave::amplitudeZ);
}

void MeshNoiseWave::Start() {
  // The result can be dropped, as a failed `TakeMesh` has already disabled the component and
  // nothing else follows.
  static_cast<void>(TakeMesh());
}

void MeshNoiseWave::Update() {
  AdvancePhase();
  const float s = noiseScale;
  for (std::size_t i = 0; i < restVertices_.size(); ++i) {
    const engine::Vector3 v = restVertices_[i];
    // Both coordinates of the vertical noise come from the height, so a whole layer moves alike.
    outputVertices_[i] = {v.x + engine::PerlinNoise(v.z * s + phase, v.y * s + phase) * amplitudeX,
                          v.y + engine::PerlinNoise(v.y * s + phase, v.y * s + phase) * amplitudeY,
                          v.z + engine::PerlinNoise(v.x * s + phase, v.y * s + phase) * amplitudeZ};
  }
  Upload();
}
