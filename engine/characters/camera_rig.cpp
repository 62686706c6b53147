/*
 * Registers the camera components with their descriptions and lists the fields that each exposes
 * by name. The registering constants sit at namespace scope, so they are built without a call from
 * this code. The two composer accessors hand out references into the component itself.
 */
#include "engine/characters/camera_rig.h"

#include <stdexcept>

#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<CameraBrain> registerCameraBrain{
    "Sits on the real camera and follows the live virtual camera of the highest priority."};
const Register<VirtualCamera> registerVirtualCamera{"A camera pose that a brain may take."};
const Register<FreeLookCamera> registerFreeLookCamera{
    "A virtual camera that orbits its target on three rigs (top, middle, bottom), each with a composer."};

}  // namespace

void CameraBrain::Describe(TypeInfo& type) {
  type.Field("showDebugText", &CameraBrain::showDebugText);
  type.Field("defaultBlendSeconds", &CameraBrain::defaultBlendSeconds);
}

void VirtualCamera::Describe(TypeInfo& type) {
  type.Field("lookAt", &VirtualCamera::lookAt);
  type.Field("follow", &VirtualCamera::follow);
  type.Field("priority", &VirtualCamera::priority);
}

// A repeated call gives the same composer, so a screen position already set is kept. The reference
// must not outlive the component.
Composer& VirtualCamera::AddComposer() {
  if (!composer_) composer_.emplace();
  return *composer_;
}

void FreeLookCamera::Describe(TypeInfo& type) {
  type.Field("lookAt", &FreeLookCamera::lookAt);
  type.Field("follow", &FreeLookCamera::follow);
  type.Field("priority", &FreeLookCamera::priority);
}

// Checked while still signed, as -1 cast first would become a huge index. With three rigs, 2
// passes and 3 throws.
Composer& FreeLookCamera::GetRig(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(rigs_.size())) {
    throw std::out_of_range("a free-look camera has rigs 0, 1 and 2");
  }
  return rigs_[static_cast<std::size_t>(index)];
}

}  // namespace engine
