/*
 * Moves a flock of birds by a few rules applied in each fixed step. The controller spawns the
 * members at start; in a step it collects the live ones with their positions, adds separation and
 * centring pushes to each, and then steps them in turn. A member blends its heading towards the
 * target, adds the pushes it was given, derives its body's velocity from the result and clears the
 * pushes. They must therefore be complete before the first member steps.
 */
#include "scene/flock.h"

#include "engine/maths/random.h"
#include "engine/physics/physics.h"

using engine::Vector3;

namespace {

const engine::Register<FlockMember> registerFlockMember{"One bird of a flock, next to a rigidbody."};
const engine::Register<FlockController> registerFlockController{
    "Spawns a flock at start and drives it towards a target in each fixed step."};

constexpr float kSpawnHeight = 5;
// Both weights act on a heading of length 1. Each near neighbour adds 0.01, so nine neighbours on
// the same side add 0.09, against 0.02 for the centring.
constexpr float kSeparation = 0.01f;
constexpr float kCentring = 0.02f;
/// How far a member turns its heading to the target in a step.
constexpr float kHeadingFactor = 0.05f;
constexpr float kJitter = 0.01f;
/// Units a second that a member without energy sinks.
constexpr float kSinkRate = 4;
constexpr float kGroundProbe = 2;
/// Units a second that the ground below gives, times the speed.
constexpr float kLift = 2;
constexpr float kClimbTurn = 0.2f;
constexpr float kGlideTurn = 0.1f;

}  // namespace

void FlockMember::Describe(engine::TypeInfo& type) {
  type.Field("heading", &FlockMember::heading);
  type.Field("target", &FlockMember::target);
  type.Field("speedFactor", &FlockMember::speedFactor);
  type.Field("controller", &FlockMember::controller);
  type.Field("groundMask", &FlockMember::groundMask);
}

void FlockMember::Awake() {
  body_ = GetComponent<engine::Rigidbody>();
}

void FlockMember::Step() {
  engine::Transform& own = transform();
  const Vector3 position = own.position();

  // Keeps 95% of the old heading and mixes in 5% of the direction to the target, so that a member
  // flies a curve instead of turning at once.
  heading = engine::Lerp(heading, engine::Normalized(target->position() - position), kHeadingFactor);
  heading.x += engine::Random::Range(-kJitter, kJitter);
  heading.y += engine::Random::Range(-kJitter, kJitter);
  heading.z += engine::Random::Range(-kJitter, kJitter);
  // Normalised last, so the blend, the jitter and the pushes change only the direction. The pace
  // comes from `speedFactor` and the flock's speed.
  heading = engine::Normalized(heading + separation);

  speed = controller->flockSpeed;
  body_->velocity = heading * speedFactor * speed;
  const Vector3 velocity = body_->velocity;
  // At a flock speed of 1 nothing is taken off. At 0.5 the member loses 2 units a second and gets
  // 1 back while the probe finds ground; at 0 it loses 4 and gets nothing back.
  float climb = velocity.y - kSinkRate * (1 - speed);
  if (engine::Physics::Raycast({position, -engine::kUp}, kGroundProbe, groundMask)) climb += kLift * speed;
  body_->velocity = {velocity.x, climb, velocity.z};

  if (body_->velocity.y > 0) {
    own.SetRotation(engine::Nlerp(own.rotation(), engine::LookRotation(heading), kClimbTurn));
  } else {
    // The aim point is put at the member's own height, so a bird that is not climbing turns
    // towards the player without tipping up or down.
    const Vector3 aim = engine::WithY(controller->player->GetPosition(), position.y);
    own.SetRotation(engine::Nlerp(own.rotation(), engine::LookRotation(aim - position), kGlideTurn));
  }
  separation = {};
}

void FlockController::Describe(engine::TypeInfo& type) {
  type.Field("memberCount", &FlockController::memberCount);
  type.Field("neighbourDistance", &FlockController::neighbourDistance);
  type.Field("memberPrefab", &FlockController::memberPrefab);
  type.Field("target", &FlockController::target);
  type.Field("spawnSpread", &FlockController::spawnSpread);
  type.Field("members", &FlockController::members);
  type.Field("player", &FlockController::player);
  type.Field("flockSpeed", &FlockController::flockSpeed);
  type.Operation("Tick", &FlockController::Tick);
  type.Operation("ReportCentre", &FlockController::ReportCentre);
}

void FlockController::Start() {
  Spawn();
}

void FlockController::Spawn() {
  for (std::int32_t i = 0; i < memberCount; ++i) {
    const Vector3 centre = target->position() + Vector3{0, kSpawnHeight, 0};
    // Drawn one by one, as the order of a call's arguments is not fixed.
    const float x = engine::Random::Range(-spawnSpread, spawnSpread);
    const float y = engine::Random::Range(-spawnSpread, spawnSpread);
    const float z = engine::Random::Range(-spawnSpread, spawnSpread);
    const engine::Quaternion rotation = engine::Random::Rotation();
    const engine::Ref<FlockMember> member =
        engine::Instantiate(memberPrefab, centre + Vector3{x, y, z}, rotation)->GetComponent<FlockMember>();
    // `Step` dereferences both the target and the controller, so each member receives them as soon
    // as it is spawned.
    member->target = target;
    member->SetController(this);
    members.push_back(member);
  }
}

void FlockController::Tick() {
  GatherLive();
  ApplySeparation();
  ApplyCentring();
  for (FlockMember* member : live_) member->Step();
}

// The raw pointers hold for one step only and are collected anew each time, since members can be
// destroyed in between. Both lists grow together, so an index means the same member in each.
void FlockController::GatherLive() {
  live_.clear();
  positions_.clear();
  // A negative count becomes 0 here; cast directly, it would turn into a huge unsigned number.
  const std::size_t wanted = memberCount > 0 ? static_cast<std::size_t>(memberCount) : 0;
  for (std::size_t i = 0; i < wanted && i < members.size(); ++i) {
    if (FlockMember* member = members[i].Get()) {
      live_.push_back(member);
      positions_.push_back(member->transform().position());
    }
  }
  // The exchange runs only when members are missing, so a complete step does not use up the single
  // report.
  if (live_.size() < wanted && !std::exchange(reportedMissing_, true)) {
    engine::Log::Error("{} steps {} of its {} members; the others are missing", gameObject().name(),
                       live_.size(), wanted);
  }
}

// Visits every ordered pair, so two near members each get their own push, in opposite directions.
// The object test skips a member paired with itself, where the distance of 0 has no direction.
void FlockController::ApplySeparation() {
  for (std::size_t i = 0; i < live_.size(); ++i) {
    for (std::size_t j = 0; j < live_.size(); ++j) {
      if (&live_[i]->gameObject() == &live_[j]->gameObject()) continue;
      const Vector3 away = positions_[i] - positions_[j];
      if (engine::Length(away) < neighbourDistance)
        live_[i]->separation += engine::Normalized(away) * kSeparation;
    }
  }
}

void FlockController::ApplyCentring() {
  // Avoids a division by 0; `flockCentre` then keeps its value from the last step that had
  // members.
  if (live_.empty()) return;
  Vector3 sum;
  for (const Vector3& position : positions_) sum += position;
  flockCentre = sum / static_cast<float>(live_.size());
  // The same push for all: the flock drifts on along the line from the controller to its centre.
  const Vector3 push = engine::Normalized(flockCentre - transform().position()) * kCentring;
  for (FlockMember* member : live_) member->separation += push;
}

void FlockController::ReportCentre() {
  engine::Log::Info("{} centre is ({:.2f}, {:.2f}, {:.2f})", gameObject().name(), flockCentre.x,
                    flockCentre.y, flockCentre.z);
}
