/*
 * Casts a ray downwards each frame to notice a landing, then a second one to learn the surface.
 * `Update` keeps the grounded state and calls `PlayFootstep` when it changes from air to ground.
 * `PlayFootstep` casts along the ray that `Update` stored, places the sound prefab and starts a
 * coroutine that sets the surface parameter on its emitter.
 */
#include "frontend/audio/footstep_sounds.h"

#include "engine/physics/rigidbody.h"
#include "frontend/config.h"

namespace {

const engine::Register<FootstepSurface> registerFootstepSurface{
    "The kind of ground its object is, for footsteps: 0 to 21."};
const engine::Register<FootstepSounds> registerFootstepSounds{
    "Sounds a footstep each time its point comes down onto ground, telling the sound what it lands on."};

/// The object a hit counts for: that of its collider's rigidbody, if it has one, else the collider's.
engine::Ref<engine::GameObject> HitObject(const engine::RaycastHit& hit) {
  // Climbs from the collider to the root, and the nearest rigidbody wins. A `FootstepSurface` on a
  // child collider is therefore passed over when the rigidbody sits on its parent.
  for (engine::Ref<engine::Transform> at = &hit.collider->transform(); at; at = at->parent()) {
    if (at->gameObject().GetComponent<engine::Rigidbody>()) return &at->gameObject();
  }
  return &hit.collider->gameObject();
}

}  // namespace

void FootstepSurface::Describe(engine::TypeInfo& type) {
  type.Field("surfaceIndex", &FootstepSurface::surfaceIndex);
}

void FootstepSounds::Describe(engine::TypeInfo& type) {
  type.Field("groundMask", &FootstepSounds::groundMask);
  type.Field("surfaceMask", &FootstepSounds::surfaceMask);
  type.Field("groundProbeLength", &FootstepSounds::groundProbeLength);
  type.Field("surfaceProbeLength", &FootstepSounds::surfaceProbeLength);
  type.Field("grounded", &FootstepSounds::grounded);
  type.Field("footstepPrefab", &FootstepSounds::footstepPrefab);
  type.Field("surfaceIndex", &FootstepSounds::surfaceIndex);
}

void FootstepSounds::Update() {
  if (!footstepPrefab) return;
  surfaceIndex = config::kDefaultSurface;
  probeRay = {transform().position(), engine::Vector3(0, -1, 0)};
  probeHit = engine::Physics::Raycast(probeRay, groundProbeLength, groundMask);
  if (!probeHit) {
    // Only a miss makes the next hit count as a landing: hits in frames 1 to 3 sound once, then a
    // miss in frame 4 and a hit in frame 5 sound again.
    grounded = false;
  } else if (!grounded) {
    grounded = true;
    PlayFootstep();
  }
}

void FootstepSounds::PlayFootstep() {
  surfaceIndex = config::kDefaultSurface;
  probeHit = engine::Physics::Raycast(probeRay, surfaceProbeLength, surfaceMask);
  if (probeHit) {
    // Ground without a `FootstepSurface` keeps the default index set above.
    if (const auto surface = HitObject(*probeHit)->GetComponent<FootstepSurface>()) surfaceIndex = surface->surfaceIndex;
  }
  const engine::Ref<engine::GameObject> sound =
      engine::Instantiate(footstepPrefab, transform().position(), engine::Quaternion());
  // The index is handed over as a value because `Update` resets the field while the coroutine is
  // still waiting.
  StartCoroutine(SetSurfaceParameter(surfaceIndex, sound->GetComponent<engine::audio::EventEmitter>()));
}

engine::Coroutine FootstepSounds::SetSurfaceParameter(std::int32_t surface,
                                                      engine::Ref<engine::audio::EventEmitter> emitter) {
  co_await engine::Seconds(config::kSurfaceParameterDelay);
  // The emitter may have been destroyed during the wait. The sign is tested before the cast, which
  // would turn a negative index into a huge one.
  if (!emitter || surface < 0 || surface >= static_cast<std::int32_t>(config::kSurfaceParameters.size())) co_return;
  emitter->SetParameter(std::string(config::kSurfaceParameters[static_cast<std::size_t>(surface)]), 1.0f);
}
