/*
 * Copies objects to add light or shadow, and drives a projector and two kinds of light each frame.
 * `LightCloneSetup` and `ShadowOnlyClone` work once, at start: they have `StrippedCloneUtility`
 * copy and strip their own object, then set up one component on the copy. The other three work in
 * `Update`. `LightFlicker` and `LightByDistance` rely on `Start` to record what `Update` works
 * from, while the projector's far plane itself holds how far its easing has come.
 */
#include "scene/light_helpers.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/random.h"
#include "engine/objects/instantiate.h"
#include "engine/rendering/mesh.h"

namespace {

const engine::Register<StrippedCloneUtility> registerStrippedCloneUtility{
    "Makes copies of objects that keep only what draws or lights them."};
const engine::Register<LightCloneSetup> registerLightCloneSetup{
    "Adds a copy of its object that only adds light."};
const engine::Register<ShadowOnlyClone> registerShadowOnlyClone{
    "Adds a copy of its object that only casts its shadow."};
const engine::Register<BlobShadowProjector> registerBlobShadowProjector{
    "Keeps a blob-shadow projector above the middle of two points, facing the second."};
const engine::Register<LightFlicker> registerLightFlicker{
    "Moves a light's intensity towards a random whole level from 0 to 7, a new one every interval."};
const engine::Register<LightByDistance> registerLightByDistance{
    "Dims its light as a target moves from where it started towards the light."};

/// Flicker levels are whole numbers from 0 up to this, not included.
constexpr std::int64_t kFlickerLevels = 8;
constexpr float kGroundProbe = 0.1f;

}  // namespace

void StrippedCloneUtility::Describe(engine::TypeInfo& /*type*/) {}

// The copy includes the very component that asked for it. `DestroyImmediate` removes that one
// before it starts; otherwise it would clone itself in turn, without end.
engine::Ref<engine::GameObject> StrippedCloneUtility::CloneStripped(engine::Ref<engine::GameObject> source) {
  const engine::Ref<engine::Transform> parent = source->transform().parent();
  const engine::Ref<engine::GameObject> copy = engine::Instantiate(source, parent);
  for (const auto& component : copy->GetComponents<engine::Component>()) {
    if (!IsKeptType(*component)) engine::DestroyImmediate(component);
  }
  return copy;
}

bool StrippedCloneUtility::IsKeptType(const engine::Component& component) {
  // The mesh filter draws nothing itself but holds the mesh that a mesh renderer draws, so the two
  // have to be kept together.
  return engine::IsExactly<engine::Transform>(component) || engine::IsExactly<engine::MeshRenderer>(component) ||
         engine::IsExactly<engine::MeshFilter>(component) ||
         engine::IsExactly<engine::SkinnedMeshRenderer>(component) || engine::IsExactly<engine::Light>(component);
}

void LightCloneSetup::Describe(engine::TypeInfo& type) {
  type.Field("intensity", &LightCloneSetup::intensity);
  type.Field("shadowStrength", &LightCloneSetup::shadowStrength);
  type.Field("cullingMask", &LightCloneSetup::cullingMask);
}

void LightCloneSetup::Start() {
  const engine::Ref<engine::GameObject> copy = StrippedCloneUtility::CloneStripped(&gameObject());
  const auto light = copy->GetComponent<engine::Light>();
  if (!light) return;
  light->intensity = intensity;
  light->shadowStrength = shadowStrength;
  // The cast carries the bits over: a mask with all 32 bits set becomes -1, which still means
  // every layer.
  light->cullingMask = static_cast<std::int32_t>(cullingMask.bits);
  light->bounceIntensity = 0;
}

void ShadowOnlyClone::Describe(engine::TypeInfo& type) {
  type.Field("layer", &ShadowOnlyClone::layer);
  type.Field("castingMode", &ShadowOnlyClone::castingMode);
  type.Field("receiveShadows", &ShadowOnlyClone::receiveShadows);
}

void ShadowOnlyClone::Start() {
  const engine::Ref<engine::GameObject> copy = StrippedCloneUtility::CloneStripped(&gameObject());
  // Set before the renderer is looked up, so the layer applies even to a copy without a skinned
  // mesh renderer.
  copy->SetLayer(layer);
  const auto renderer = copy->GetComponent<engine::SkinnedMeshRenderer>();
  if (!renderer) return;
  renderer->shadowCastingMode = castingMode;
  renderer->receiveShadows = receiveShadows;
}

void BlobShadowProjector::Describe(engine::TypeInfo& type) {
  type.Field("endA", &BlobShadowProjector::endA);
  type.Field("endB", &BlobShadowProjector::endB);
  type.Field("groundMask", &BlobShadowProjector::groundMask);
  type.Field("projector", &BlobShadowProjector::projector);
  type.Field("approachSpeed", &BlobShadowProjector::approachSpeed);
  type.Field("farOnHit", &BlobShadowProjector::farOnHit);
  type.Field("farOnMiss", &BlobShadowProjector::farOnMiss);
  type.Field("height", &BlobShadowProjector::height);
}

void BlobShadowProjector::Update() {
  const engine::Vector3 middle = (endA->position() + endB->position()) * 0.5f;
  engine::Transform& pose = transform();
  pose.SetPosition(middle + engine::kUp * height);
  const engine::Vector3 towardsB = endB->position();
  // Aims at B's x and z but at the projector's own height, so it turns without tilting. The
  // position has to be set first, as its y is read here. With A at (0, 0, 0), B at (2, 0, 0) and
  // height 1, it stands at (1, 1, 0) and looks at (2, 1, 0).
  pose.LookAt({towardsB.x, pose.position().y, towardsB.z});
  // Probes from the middle of the two points, not from the raised projector: ground 0.05 below
  // counts, ground 0.3 below does not.
  const bool grounded = engine::Physics::Linecast(middle, middle - engine::kUp * kGroundProbe, groundMask).has_value();
  const float goal = grounded ? farOnHit : farOnMiss;
  const float step = approachSpeed * engine::Time::deltaTime();
  // Moves by at most `step` and lands exactly on the goal. At speed 20 and 0.02 s a frame the step
  // is 0.4, so 1 reaches 5 in ten frames. The speed must not be negative, as `std::clamp` needs
  // its lower bound first.
  projector->farClipPlane += std::clamp(goal - projector->farClipPlane, -step, step);
}

void LightFlicker::Describe(engine::TypeInfo& type) {
  type.Field("light", &LightFlicker::light);
  type.Field("interval", &LightFlicker::interval);
  type.Field("speed", &LightFlicker::speed);
}

void LightFlicker::Start() {
  timer_ = interval;
  targetLevel_ = static_cast<float>(engine::Random::RangeInt(0, kFlickerLevels));
}

void LightFlicker::Update() {
  timer_ -= engine::Time::deltaTime();
  if (timer_ <= 0) {
    targetLevel_ = static_cast<float>(engine::Random::RangeInt(0, kFlickerLevels));
    timer_ = interval;
  }
  // Closes a share of the gap each frame: at speed 3 and 0.02 s that is 6 %, so 2 heading for 7
  // becomes 2.3.
  light->intensity = engine::Lerp(light->intensity, targetLevel_, speed * engine::Time::deltaTime());
}

void LightByDistance::Describe(engine::TypeInfo& type) {
  type.Field("target", &LightByDistance::target);
  type.Field("exponent", &LightByDistance::exponent);
}

// `length` is the squared length, which makes the quotient a ratio without a square root. From (0,
// 0, 0) to (4, 0, 0), the value (1, 3, 0) gives 4 / 16 = 0.25: sideways distance does not count.
// The result is not clamped.
float LightByDistance::ProjectRatio(engine::Vector3 origin, engine::Vector3 end, engine::Vector3 value) {
  const engine::Vector3 line = end - origin;
  const float length = glm::dot(line, line);
  return length > 0 ? glm::dot(value - origin, line) / length : 1;
}

void LightByDistance::Start() {
  light_ = gameObject().GetComponent<engine::Light>();
  // Read once, because `Update` overwrites the intensity and would otherwise scale its own result
  // again.
  baseIntensity_ = light_->intensity;
  startPoint_ = target->position();
}

void LightByDistance::Update() {
  const engine::Vector3 here = transform().position();
  engine::Log::Info("{} from its light: {}", target->gameObject().name(), engine::Distance(target->position(), here));
  // Past the light the ratio is negative, which no fractional power takes: the light is out there.
  const float ratio = std::max(0.0f, ProjectRatio(here, startPoint_, target->position()));
  // With exponent 1.2, a target halfway to the light leaves about 0.44 of the base intensity.
  // Beyond its starting distance along the line, the ratio passes 1 and the light exceeds its
  // base.
  light_->intensity = std::pow(ratio, exponent) * baseIntensity_;
}
