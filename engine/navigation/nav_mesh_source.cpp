/*
 * Turns the sources of the active scene into one baked mesh, and does so only when `SceneMesh` is
 * asked for it. Switching a source just raises a flag; the next request sees the flag or a new
 * scene index and calls `BakeScene`. That gathers each source's `LocalShape` through `WorldShape`,
 * then takes up a kept bake or makes a new one.
 */
#include "engine/navigation/nav_mesh_source.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/type_registry.h"
#include "engine/navigation/baked_mesh.h"
#include "engine/navigation/config.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/log.h"
#include "engine/runtime/run_static.h"
#include "engine/scenes/scene_manager.h"

namespace engine {
namespace {

const Register<NavMeshBox> registerNavMeshBox{"A solid box."};
const Register<NavMeshTriangles> registerNavMeshTriangles{"A surface of triangles."};

auto& sceneMesh = RunStatic<std::shared_ptr<BakedMesh>>();

/// The latest bakes of the scenes played, the most recent last.
struct KeptBake {
  int sceneIndex;
  std::shared_ptr<BakedMesh> mesh;
};
auto& keptBakes = RunStatic<std::vector<KeptBake>>();
bool& sourcesChanged = RunStatic(false);
int& bakedSceneIndex = RunStatic(-1);

}  // namespace

void NavMeshSource::Describe(TypeInfo& type) {
  type.Field("walkable", &NavMeshSource::walkable);
}

const std::shared_ptr<BakedMesh>& NavMeshSource::SceneMesh() {
  // An agent may ask before the first source of a new scene has had its `OnEnable`.
  const int sceneIndex = SceneManager::activeScene().buildIndex;
  if (sourcesChanged || bakedSceneIndex != sceneIndex) {
    // Both are noted before the bake, so one that fails or yields null is not tried again until a
    // source or the scene changes.
    sourcesChanged = false;
    bakedSceneIndex = sceneIndex;
    sceneMesh = BakeScene(sceneIndex);
  }
  return sceneMesh;
}

void NavMeshSource::ForgetBakes() {
  keptBakes.clear();
}

void NavMeshSource::OnEnable() {
  // A source that a bake has already taken in needs no second one when its message arrives.
  if (!baked_) sourcesChanged = true;
}

void NavMeshSource::OnDisable() {
  baked_ = false;
  sourcesChanged = true;
}

std::shared_ptr<BakedMesh> NavMeshSource::BakeScene(int sceneIndex) {
  std::vector<NavShape> shapes;
  NavBounds bounds;
  for (const Ref<NavMeshSource>& source : FindObjectsOfType<NavMeshSource>()) {
    // Set before the shape is made, so a source whose shape is refused does not ask for another
    // bake in its `OnEnable`.
    source->baked_ = source->enabled() && !source->isBeingDestroyed();
    if (!source->baked_) continue;
    try {
      shapes.push_back(source->WorldShape());
      // Obstacles do not widen the bounds, so a scene with nothing but obstacles has no mesh.
      if (source->walkable) bounds.Add(shapes.back());
    } catch (const std::runtime_error& error) {
      Log::Error("{} is left out of the navigation mesh: {}", source->ToString(), error.what());
      NoteRefusedData();
    }
  }
  if (bounds.isEmpty()) return nullptr;

  // A scene loaded again unchanged takes up its bake; a change bakes only the tiles it reaches.
  const auto kept = std::ranges::find(keptBakes, sceneIndex, &KeptBake::sceneIndex);
  std::shared_ptr<BakedMesh> mesh = kept != keptBakes.end() ? kept->mesh : nullptr;
  if (!mesh || !mesh->IsBakeOf(shapes)) {
    try {
      // `mesh` still owns the earlier bake while the new one is made from it, and lets go of it on
      // the assignment.
      mesh = std::make_shared<BakedMesh>(shapes, bounds, mesh.get());
    } catch (const std::runtime_error& error) {
      Log::Error("The navigation mesh cannot be baked: {}", error.what());
      NoteRefusedData();
      return nullptr;
    }
  }
  // Moves the scene to the end of the list: with 1, 2 and 3 kept, playing 1 gives 2, 3, 1, and 2
  // is the next to be dropped.
  if (kept != keptBakes.end()) keptBakes.erase(kept);
  keptBakes.push_back({sceneIndex, mesh});
  if (keptBakes.size() > config::kNavKeptBakes) keptBakes.erase(keptBakes.begin());
  return mesh;
}

NavShape NavMeshSource::WorldShape() const {
  NavShape shape = LocalShape();
  shape.walkable = walkable;
  for (NavTriangle& triangle : shape.triangles) {
    for (Vector3& corner : triangle) {
      corner = transform().TransformPoint(corner);
      if (!IsInNavigableSpace(corner)) throw std::runtime_error("it reaches too far from the origin");
    }
  }
  return shape;
}

void NavMeshBox::Describe(TypeInfo& type) {
  NavMeshSource::Describe(type);
  type.Field("center", &NavMeshBox::center);
  type.Field("size", &NavMeshBox::size);
}

// Each axis gives two opposite faces, each split into two triangles along a diagonal, 12 in all.
// For a size of (2, 4, 6), axis 0 puts faces 1 to either side of the center, with corners 2 away
// in y and 3 in z. Opposite faces are wound alike, so the winding does not tell the outside.
NavShape NavMeshBox::LocalShape() const {
  NavShape shape{.triangles = {}, .solid = true};
  const glm::mat3 half{{size.x / 2, 0, 0}, {0, size.y / 2, 0}, {0, 0, size.z / 2}};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 u = half[(axis + 1) % 3];
    const Vector3 v = half[(axis + 2) % 3];
    for (const Vector3& face : {center - half[axis], center + half[axis]}) {
      shape.triangles.push_back({face - u - v, face + u - v, face + u + v});
      shape.triangles.push_back({face - u - v, face + u + v, face - u + v});
    }
  }
  return shape;
}

void NavMeshTriangles::Describe(TypeInfo& type) {
  NavMeshSource::Describe(type);
  type.Field("vertices", &NavMeshTriangles::vertices);
  type.Field("indices", &NavMeshTriangles::indices);
}

NavShape NavMeshTriangles::LocalShape() const {
  if (indices.size() % 3 != 0) throw std::runtime_error("its indices do not come in threes");
  NavShape shape{.triangles = std::vector<NavTriangle>(indices.size() / 3)};
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // A negative index turns into a huge unsigned one, so the single comparison below refuses it
    // as well.
    const auto vertex = static_cast<std::size_t>(indices[i]);
    if (vertex >= vertices.size()) throw std::runtime_error(fmt::format("it has no vertex {}", indices[i]));
    shape.triangles[i / 3][i % 3] = vertices[vertex];
  }
  return shape;
}

}  // namespace engine
