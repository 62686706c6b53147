#pragma once

#include <string_view>

#include "engine/objects/behaviour.h"

namespace engine {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

class Camera : public Behaviour {
 public:
  /// An enabled camera on an active object tagged `kMainCameraTag`, or none. The first one found
  /// stays the main camera for as long as it qualifies.
  [[nodiscard]] static Ref<Camera> main();
};

}  // namespace engine
