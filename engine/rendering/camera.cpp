#include "engine/rendering/camera.h"

#include <algorithm>

#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<Camera> registerCamera;

auto& mainCamera = RunStatic<Ref<Camera>>();

/// Does not depend on the camera's own messages, so that any `Awake` of its scene finds it.
bool CanBeMain(Ref<Camera> camera) {
  return camera && camera->enabled() && camera->gameObject().activeInHierarchy() &&
         camera->gameObject().tag == kMainCameraTag;
}

}  // namespace

Ref<Camera> Camera::main() {
  if (!CanBeMain(mainCamera)) {
    const std::vector<Ref<Camera>> cameras = FindObjectsOfType<Camera>();
    const auto found = std::ranges::find_if(cameras, CanBeMain);
    mainCamera = found != cameras.end() ? *found : nullptr;
  }
  return mainCamera;
}

}  // namespace engine
