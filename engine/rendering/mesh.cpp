/*
 * Stores geometry as plain lists and gives a mesh filter its private copy on demand. The bounds
 * are a stored value that does not follow the vertices, so RecalculateBounds has to run after they
 * change. CopyOf duplicates every list and the bounds, and MeshFilter::mesh() relies on it to
 * separate its mesh from the shared one.
 */
#include "engine/rendering/mesh.h"

#include <algorithm>

#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<Mesh> registerMesh{
    "Geometry held on the CPU: vertices, colours, triangles per sub-mesh and blend-shape names."};
const Register<MeshFilter> registerMeshFilter{"Holds the mesh that the renderer on its object draws."};

}  // namespace

void Mesh::Describe(TypeInfo& type) {
  type.Field("vertices", &Mesh::vertices);
  type.Field("colors", &Mesh::colors);
  type.Field("subMeshes", &Mesh::subMeshes);
  type.Field("blendShapeNames", &Mesh::blendShapeNames);
}

std::vector<std::int32_t> Mesh::GetIndices(std::int32_t subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return {};
  return subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetIndices(std::int32_t subMesh, std::vector<std::int32_t> indices) {
  if (subMesh < 0) return;
  // With one sub-mesh, setting index 3 grows the list to four and leaves 1 and 2 empty.
  if (subMesh >= subMeshCount()) subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
  subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
}

std::int32_t Mesh::GetBlendShapeIndex(std::string_view name) const {
  const auto found = std::ranges::find(blendShapeNames, name);
  // If a name occurs twice, the first index is returned.
  return found != blendShapeNames.end() ? static_cast<std::int32_t>(found - blendShapeNames.begin()) : -1;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starting from a vertex, not from zero, keeps the origin out of the box unless the vertices
  // reach it. For x values 2 and 6 the centre is 4 and the size 4.
  Vector3 low = vertices.front();
  Vector3 high = vertices.front();
  for (const Vector3& vertex : vertices) {
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
  }
  bounds = {(low + high) * 0.5f, high - low};
}

std::unique_ptr<Mesh> CopyOf(const Mesh& original) {
  auto copy = std::make_unique<Mesh>();
  copy->SetName(original.name());
  copy->vertices = original.vertices;
  copy->colors = original.colors;
  copy->subMeshes = original.subMeshes;
  copy->blendShapeNames = original.blendShapeNames;
  copy->bounds = original.bounds;
  return copy;
}

void MeshFilter::Describe(TypeInfo& type) {
  type.Field("mesh", &MeshFilter::sharedMesh);
}

Ref<Mesh> MeshFilter::mesh() {
  // While sharedMesh is empty nothing is stored, so a call after one is assigned still makes the
  // copy.
  if (!ownMesh_ && sharedMesh) {
    ownMesh_ = CopyOf(*sharedMesh);
    // ownMesh_ keeps ownership; sharedMesh merely refers to the copy, so both names now lead to
    // the same mesh.
    sharedMesh = ownMesh_.get();
  }
  return ownMesh_ ? Ref<Mesh>(ownMesh_.get()) : Ref<Mesh>();
}

}  // namespace engine
