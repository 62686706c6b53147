/*
 * One press of the fire button becomes one shot. `Update` decides whether the shot may go, `Fire`
 * plays the muzzle effects and casts a ray, and the name of the physic material that was hit is
 * looked up in `kImpactMaterials`. Its place in that list selects the prefabs that `PlaceImpacts`
 * puts on the surface, so the order of the list and the cases of the switch must change together.
 * A shot that hits nothing, or a surface with no listed material, still plays its effects and uses
 * up the interval.
 */
#include "scene/impact_shooter.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/maths/random.h"
#include "engine/physics/physics.h"
#include "scene/config.h"

namespace {

const engine::Register<ShooterHolder> registerShooterHolder{
    "Carries a shooter; firing is blocked while `blocking` is set."};
const engine::Register<ImpactShooter> registerImpactShooter{
    "Fires on the fire button and places an impact effect chosen by the surface's physic material."};

/// The place of a physic material's name among the configured ones, exactly as written.
std::optional<std::size_t> ImpactMaterial(std::string_view name) {
  const auto found = std::ranges::find(config::kImpactMaterials, name);
  if (found == config::kImpactMaterials.end()) return std::nullopt;
  return static_cast<std::size_t>(found - config::kImpactMaterials.begin());
}

/// Itself or the nearest of its parents that has one.
template <class T>
engine::Ref<T> FindInParents(engine::Transform& from) {
  // The search starts at the node itself, so a component on the same object wins over one further
  // up. It ends past the root with an empty reference.
  for (engine::Ref<engine::Transform> node = &from; node; node = node->parent()) {
    if (const auto found = node->GetComponent<T>()) return found;
  }
  return {};
}

}  // namespace

void ShooterHolder::Describe(engine::TypeInfo& type) {
  type.Field("blocking", &ShooterHolder::blocking);
}

void ImpactShooter::Describe(engine::TypeInfo& type) {
  type.Field("fireInterval", &ImpactShooter::fireInterval);
  type.Field("range", &ImpactShooter::range);
  type.Field("muzzle", &ImpactShooter::muzzle);
  type.Field("muzzleEffectA", &ImpactShooter::muzzleEffectA);
  type.Field("muzzleEffectB", &ImpactShooter::muzzleEffectB);
  type.Field("primaryImpact", &ImpactShooter::primaryImpact);
  type.Field("secondImpact", &ImpactShooter::secondImpact);
  type.Field("thirdImpact", &ImpactShooter::thirdImpact);
  type.Field("fourthImpact", &ImpactShooter::fourthImpact);
  type.Field("fifthImpact", &ImpactShooter::fifthImpact);
  type.Field("randomImpacts", &ImpactShooter::randomImpacts);
  type.Field("sixthImpact", &ImpactShooter::sixthImpact);
  type.Field("nextFireTime", &ImpactShooter::nextFireTime);
}

void ImpactShooter::Start() {
  shooterAnimator_ = GetComponent<engine::Animator>();
  // Looked up once: moving the shooter under another holder later does not change which `blocking`
  // flag it obeys.
  holder_ = FindInParents<ShooterHolder>(transform());
}

void ImpactShooter::Update() {
  if (!engine::Input::GetButtonDown(config::kFireButton)) return;
  // A press that comes too early is dropped, not saved for later. With an interval of 0.25, a shot
  // at 10.0 refuses presses up to and including 10.25.
  if (!(engine::Time::time() > nextFireTime) || holder_->blocking) return;
  Fire();
}

void ImpactShooter::Fire() {
  nextFireTime = engine::Time::time() + fireInterval;
  muzzleEffectA->Play();
  muzzleEffectB->Play();
  shooterAnimator_->SetTrigger(std::string(config::kShotTrigger));

  const auto hit = engine::Physics::Raycast({muzzle->position(), muzzle->forward()}, range,
                                            engine::LayerMask::DefaultRaycastLayers());
  if (!hit || !hit->collider->sharedMaterial) return;
  if (const auto material = ImpactMaterial(hit->collider->sharedMaterial->name()))
    PlaceImpacts(*material, *hit);
}

void ImpactShooter::PlaceImpacts(std::size_t material, const engine::RaycastHit& hit) {
  // Places count from 0 and the cases from 1, so the first configured name is case 1.
  switch (material + 1) {
    case 1:
      PlaceImpact(primaryImpact, hit);
      break;
    case 2:
      PlaceImpact(secondImpact, hit);
      break;
    case 3:
      PlaceImpact(thirdImpact, hit);
      break;
    case 4:
      PlaceImpact(fourthImpact, hit);
      PlaceImpact(primaryImpact, hit);
      break;
    case 5:
      // The field names do not follow the cases: the fifth material takes `sixthImpact`, while
      // `fifthImpact` belongs to the eighth.
      PlaceImpact(sixthImpact, hit);
      break;
    case 6:
    case 7:
      // An empty list has no index to draw, so the shot is logged and leaves no impact.
      if (randomImpacts.empty()) {
        engine::Log::Error("{} has no random impacts for {}", gameObject().name(),
                           hit.collider->sharedMaterial->name());
        break;
      }
      PlaceImpact(randomImpacts[static_cast<std::size_t>(
                      engine::Random::RangeInt(0, static_cast<std::int64_t>(randomImpacts.size())))],
                  hit);
      break;
    case 8:
      PlaceImpact(fifthImpact, hit);
      PlaceImpact(primaryImpact, hit);
      break;
    default:
      break;
  }
}

void ImpactShooter::PlaceImpact(engine::Ref<engine::GameObject> prefab, const engine::RaycastHit& hit) {
  // The effect's forward axis points along the surface normal, away from what was hit.
  const engine::Ref<engine::GameObject> impact =
      engine::Instantiate(prefab, hit.point, engine::LookRotation(hit.normal, engine::kUp));
  engine::Transform& surface = hit.collider->transform();
  // As a child of the struck object, the effect moves along with it.
  impact->transform().SetParent(&surface);
  engine::Log::Info("{} placed {} on {}", gameObject().name(), impact->name(), surface.name());
}
