#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/objects/behaviour.h"
#include "engine/objects/transform.h"

// The camera-rig kit: virtual cameras that a brain on the real camera follows. Nothing is aimed or
// blended here; the components hold what the game sets.
namespace engine {

class TypeInfo;

/// Sits on the real camera and follows the live virtual camera of the highest priority.
class CameraBrain : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  bool showDebugText = false;
  /// Seconds over which a cut between virtual cameras blends.
  float defaultBlendSeconds = 2;
};

/// Keeps a target at a place on the screen, in fractions of its size.
struct Composer {
  float screenX = 0.5f;
  float screenY = 0.5f;
};

/// A camera pose that a brain may take.
class VirtualCamera : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Adds the aiming stage to its pipeline, or gives the one it has.
  Composer& AddComposer();
  /// None before `AddComposer`.
  [[nodiscard]] Composer* composer() { return composer_ ? &*composer_ : nullptr; }

  Ref<Transform> lookAt;
  Ref<Transform> follow;
  std::int32_t priority = 10;

 private:
  std::optional<Composer> composer_;
};

/// A virtual camera that orbits its target on three rigs: top (0), middle (1) and bottom (2), each with
/// its own composer.
class FreeLookCamera : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Throws `std::out_of_range` for a rig other than 0, 1 or 2.
  [[nodiscard]] Composer& GetRig(std::int32_t index);

  Ref<Transform> lookAt;
  Ref<Transform> follow;
  std::int32_t priority = 10;

 private:
  std::array<Composer, 3> rigs_;
};

}  // namespace engine
