#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/navigation/nav_geometry.h"
#include "engine/objects/behaviour.h"

namespace engine {

class BakedMesh;

/// Geometry that the navigation mesh is baked from. Switching a source on or off bakes anew the
/// tiles of the mesh that the changed geometry reaches; moving it or changing its fields does not.
class NavMeshSource : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// The mesh of the sources that are on, baked now if they have changed; null when there is none.
  [[nodiscard]] static const std::shared_ptr<BakedMesh>& SceneMesh();

  /// Lets go of the bakes kept for scenes loaded again, so that the next bake starts from nothing.
  static void ForgetBakes();

  /// False makes it an obstacle.
  bool walkable = true;

 private:
  void OnEnable() final;
  void OnDisable() final;

  static std::shared_ptr<BakedMesh> BakeScene(int sceneIndex);
  /// In the object's own space. Throws a `std::runtime_error` if the fields make no shape.
  [[nodiscard]] virtual NavShape LocalShape() const = 0;
  [[nodiscard]] NavShape WorldShape() const;

  /// A bake during a scene load takes in sources that have yet to get their `OnEnable`.
  bool baked_ = false;
};

/// A solid box.
class NavMeshBox final : public NavMeshSource {
 public:
  static void Describe(TypeInfo& type);

  Vector3 center;
  Vector3 size{1, 1, 1};

 private:
  NavShape LocalShape() const override;
};

/// A surface of triangles.
class NavMeshTriangles final : public NavMeshSource {
 public:
  static void Describe(TypeInfo& type);

  std::vector<Vector3> vertices;
  /// Three for each triangle, in either winding.
  std::vector<std::int32_t> indices;

 private:
  NavShape LocalShape() const override;
};

}  // namespace engine
