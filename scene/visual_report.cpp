/*
 * Builds one line of text per target and logs it. `Report` runs only when called, directly or as
 * the described operation, and changes nothing on the targets.
 */
#include "scene/visual_report.h"

#include <fmt/format.h>

#include <string>

#include "engine/rendering/light.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"

namespace {

const engine::Register<VisualReport> registerVisualReport{
    "A developer aid that logs how its targets look, one line each."};

}  // namespace

void VisualReport::Describe(engine::TypeInfo& type) {
  type.Field("targets", &VisualReport::targets);
  type.Operation("Report", &VisualReport::Report);
}

// Each part is added only if the target has the matching component, so a bare object logs just its
// name and, where it applies, the inactive mark.
void VisualReport::Report() {
  for (const auto& target : targets) {
    std::string line = target->name() + (target->activeInHierarchy() ? "" : " (inactive)");
    if (const auto renderer = target->GetComponent<engine::Renderer>()) {
      const auto material = renderer->material();
      // A renderer without a material is reported as "none" with a black colour; the zeros become
      // floats in the conditional, which the format needs.
      line += fmt::format(", material {} colour ({:.2f}, {:.2f}, {:.2f})", material ? material->name() : "none",
                          material ? material->color.r : 0, material ? material->color.g : 0,
                          material ? material->color.b : 0);
    }
    if (const auto light = target->GetComponent<engine::Light>()) line += fmt::format(", intensity {:.2f}", light->intensity);
    if (const auto skin = target->GetComponent<engine::SkinnedMeshRenderer>(); skin && skin->sharedMesh) {
      for (std::int32_t i = 0; i < skin->sharedMesh->blendShapeCount(); ++i) {
        line += fmt::format(", {} {:.2f}", skin->sharedMesh->blendShapeNames[static_cast<std::size_t>(i)],
                            skin->GetBlendShapeWeight(i));
      }
    }
    if (const auto filter = target->GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh &&
                                                                       !filter->sharedMesh->vertices.empty()) {
      // This is the last vertex in the mesh's list, in the mesh's own space, whatever its height.
      // The emptiness test above is needed because `back` on an empty vector is undefined.
      const engine::Vector3 v = filter->sharedMesh->vertices.back();
      line += fmt::format(", top vertex ({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
    }
    engine::Log::Info("{}", line);
  }
}
