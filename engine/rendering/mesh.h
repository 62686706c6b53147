#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/objects/component.h"

namespace engine {

class TypeInfo;

/// An axis-aligned box.
struct Bounds {
  Vector3 center;
  Vector3 size;

  [[nodiscard]] Vector3 min() const { return center - size * 0.5f; }
  [[nodiscard]] Vector3 max() const { return center + size * 0.5f; }
  bool operator==(const Bounds&) const = default;
};

/// Geometry held on the CPU: vertices with their colours, one list of triangle indices per sub-mesh,
/// and the names of its blend shapes.
class Mesh : public Object {
 public:
  static void Describe(TypeInfo& type);

  [[nodiscard]] std::int32_t vertexCount() const { return static_cast<std::int32_t>(vertices.size()); }
  [[nodiscard]] std::int32_t subMeshCount() const { return static_cast<std::int32_t>(subMeshes.size()); }
  /// Empty for a sub-mesh the mesh lacks.
  [[nodiscard]] std::vector<std::int32_t> GetIndices(std::int32_t subMesh) const;
  /// Adds empty sub-meshes up to the one set.
  void SetIndices(std::int32_t subMesh, std::vector<std::int32_t> indices);
  [[nodiscard]] std::int32_t blendShapeCount() const { return static_cast<std::int32_t>(blendShapeNames.size()); }
  /// -1 for a name it lacks.
  [[nodiscard]] std::int32_t GetBlendShapeIndex(std::string_view name) const;
  /// The box around the vertices; an empty box at the origin without any.
  void RecalculateBounds();

  std::vector<Vector3> vertices;
  /// One for each vertex, or none.
  std::vector<Color> colors;
  std::vector<std::vector<std::int32_t>> subMeshes;
  std::vector<std::string> blendShapeNames;
  Bounds bounds;
};

/// Holds the mesh that the renderer on its object draws.
class MeshFilter : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// The filter's own copy of the shared mesh, made at the first call, which then becomes the shared
  /// mesh too; none without one.
  [[nodiscard]] Ref<Mesh> mesh();

  Ref<Mesh> sharedMesh;

 private:
  std::unique_ptr<Mesh> ownMesh_;
};

/// A copy of the mesh, named as it is.
[[nodiscard]] std::unique_ptr<Mesh> CopyOf(const Mesh& original);

}  // namespace engine
