/*
 * Drives scene objects over time through independent behaviours that carry, turn, spin, lift or
 * spawn things, or ramp a look-at weight. They do not call one another; they share RateOf, and the
 * torque toys share one cached shader property id. The usual pattern is to take starting values on
 * enable or start, advance a timer or phase by the frame time, and derive a position, angle or
 * weight from it. ParentMoveToTarget, TargetHandover and TimedLerpMover end by switching their own
 * object off, and for the first of these that also brings on Finish.
 */
#include "scene/timed_movers.h"

#include <cmath>
#include <numbers>

#include "control/character_navigator.h"
#include "core/events.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/maths/random.h"
#include "engine/tween/tween.h"

using engine::Vector3;

namespace {

const engine::Register<ParentMoveToTarget> registerParentMoveToTarget{
    "Moves a rider's parent from its start to a target over a duration, once per enable."};
const engine::Register<TargetHandover> registerTargetHandover{
    "Hands the player's head a new look target, or hands it to the look-target mover."};
const engine::Register<TimedLerpMover> registerTimedLerpMover{
    "Faces `to` and moves from `from` to it over `duration`, then switches itself off."};
const engine::Register<WaypointMover> registerWaypointMover{
    "After `delay`, trails a goal that moves in depth from the first waypoint's Z to the second's."};
const engine::Register<RisingTransform> registerRisingTransform{
    "Lifts its target by 0.1 every frame, whatever the frame time."};
const engine::Register<RotationSway> registerRotationSway{
    "A spin that starts once the level has run for `startDelay` and ramps up over `rampTime`."};
const engine::Register<RigidbodyTorqueToy> registerRigidbodyTorqueToy{
    "A rigidbody that the Up and Down keys spin about its own X axis, showing its spin on its material."};
const engine::Register<AgentSpeedSetter> registerAgentSpeedSetter{"Gives an agent its speed at start."};
const engine::Register<EasedRotator> registerEasedRotator{
    "Rocks its object about its local Z and spawns prefabs on request."};
const engine::Register<RandomJitter> registerRandomJitter{
    "Spawns two prefabs near itself at random intervals."};
const engine::Register<InertHolder> registerInertHolder{"Placed in scenes; does nothing."};
const engine::Register<InertFlags> registerInertFlags{"Placed in scenes; does nothing."};

/// A rider this near the target is not carried.
constexpr float kSkipDistance = 1;
constexpr float kCarrierTurnTime = 0.1f;
constexpr float kWaypointFollow = 0.01f;
constexpr Vector3 kRise{0, 0.1f, 0};
constexpr float kMaxSpin = 100;
/// Angular velocity that shows as the full material value.
constexpr float kSpinScale = 100;
constexpr float kSpinShown = 0.25f;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// 1 / `duration`, or none for a duration too short to take any time.
float RateOf(float duration) {
  // A duration of 4 gives 0.25. A duration of 0, a negative one, or one so small that the division
  // overflows to infinity gives 0, which callers must read as "arrive at once" and not as a speed.
  const float rate = 1 / duration;
  return duration > 0 && std::isfinite(rate) ? rate : 0;
}

// Shared by all the torque toys and empty until the first of them with a renderer looks the id up,
// so the lookup by name is not repeated every frame.
auto& spinProperty = engine::RunStatic<std::optional<std::int32_t>>();

}  // namespace

// The running state is left out: Begin sets the start position, rate and progress afresh for each
// move, and Finish clears `skipped_`.
void ParentMoveToTarget::Describe(engine::TypeInfo& type) {
  type.Field("alternativeStart", &ParentMoveToTarget::alternativeStart);
  type.Field("target", &ParentMoveToTarget::target);
  type.Field("duration", &ParentMoveToTarget::duration);
  type.Field("startTrigger", &ParentMoveToTarget::startTrigger);
  type.Field("endTrigger", &ParentMoveToTarget::endTrigger);
  type.Field("rider", &ParentMoveToTarget::rider);
  type.Operation("Begin", &ParentMoveToTarget::Begin);
  type.Operation("Finish", &ParentMoveToTarget::Finish);
}

// Needs `target` and a `rider` that has a parent, since it is the parent that moves. A rider that
// is near but inactive is still carried, because the move may first have to switch its
// surroundings on.
void ParentMoveToTarget::Begin() {
  if (engine::Distance(target->position(), rider->transform().position()) <= kSkipDistance &&
      rider->activeInHierarchy()) {
    engine::Log::Info("{}", gameObject().name());
    // Set before the object goes off, because the disable runs Finish, which must know that no
    // move took place and leave the animator and the carrier alone.
    skipped_ = true;
    gameObject().SetActive(false);
    return;
  }
  rate_ = RateOf(duration);
  progress_ = 0;

  engine::Transform& carrier = Carrier();
  const engine::Ref<engine::Transform> base = carrier.parent();
  // An inactive parent of the carrier is switched on, and the move then starts from
  // `alternativeStart`, which is needed only in this case. Otherwise the carrier starts where it
  // stands.
  if (base && !base->gameObject().activeInHierarchy()) {
    base->gameObject().SetActive(true);
    startPosition_ = alternativeStart->position();
  } else {
    startPosition_ = carrier.position();
  }
  const engine::Ref<engine::Animator> animator = rider->GetComponent<engine::Animator>();
  animator->SetTrigger(startTrigger);
  carrier.SetPosition(startPosition_);
  engine::tween::Play(engine::tween::LookAt(&carrier, target->position(), kCarrierTurnTime,
                                            engine::tween::AxisConstraint::Y));
  animator->SetTrigger(startTrigger);
  engine::Log::Info("{} carries {} from ({:.2f}, {:.2f}, {:.2f})", gameObject().name(), rider->name(),
                    startPosition_.x, startPosition_.y, startPosition_.z);
}

void ParentMoveToTarget::Update() {
  // With a duration of 3 the rate is about 0.33, so a frame of 0.3 s adds 0.1. Clamp01 stops at
  // exactly 1, which is what lets the test below compare for equality.
  progress_ = rate_ > 0 ? engine::Clamp01(progress_ + engine::Time::deltaTime() * rate_) : 1;
  // The start is fixed but the target is read every frame, so a target that moves is still met at
  // the end.
  Carrier().SetPosition(engine::Lerp(startPosition_, target->position(), progress_));
  if (progress_ == 1) gameObject().SetActive(false);
}

void ParentMoveToTarget::Finish() {
  // Reading the flag also clears it, so a skipped move silences just this one disable and the next
  // one acts as usual.
  if (std::exchange(skipped_, false)) return;
  // The scene may be going, rider first.
  if (!rider || !target || !rider->transform().parent()) return;
  rider->GetComponent<engine::Animator>()->SetTrigger(endTrigger);
  // On arrival the carrier stands at the target, so looking one step ahead of it gives the carrier
  // the target's own facing. If the object is switched off midway, the carrier stays where it is
  // and turns towards that point instead.
  Carrier().LookAt(target->position() + target->forward());
  engine::Log::Info("{} set {} down", gameObject().name(), rider->name());
}

void TargetHandover::Describe(engine::TypeInfo& type) {
  type.Field("rig", &TargetHandover::rig);
  type.Field("target", &TargetHandover::target);
  type.Field("weightSpeed", &TargetHandover::weightSpeed);
  type.Field("endWeight", &TargetHandover::endWeight);
  type.Field("handoffObject", &TargetHandover::handoffObject);
  type.Field("sendTarget", &TargetHandover::sendTarget);
}

// Works in one of two ways. With a `handoffObject` it raises one event, leaves the rig alone and
// switches itself off; that object serves here only as a sign. Otherwise it takes over the rig's
// look-at itself, and Update ramps the weight.
void TargetHandover::Start() {
  if (handoffObject) {
    if (sendTarget) {
      EventBus<OnLookTargetSet>::Raise(target);
    } else {
      EventBus<OnLookTargetReset>::Raise();
    }
    gameObject().SetActive(false);
    return;
  }
  progress_ = 0;
  // A target that is a character with a look point is replaced by that point, so the head turns to
  // it and not to the character's own transform.
  if (const auto navigator = target->GetComponent<CharacterNavigator>(); navigator && navigator->lookPoint) {
    target = navigator->lookPoint;
  }
  engine::LookAtIk& lookAt = *rig->lookAt;
  startWeight_ = lookAt.weight();
  lookAt.target = target;
  // A factor of 0 yields the weight the rig already had, so the ramp sets out from there.
  lookAt.SetWeight(engine::Lerp(startWeight_, endWeight, 0));
}

void TargetHandover::Update() {
  if (handoffObject) return;
  // At a `weightSpeed` of 2 the progress passes 1 after about 0.5 s. The weight is set before the
  // test, so the last step is applied before the object goes off.
  progress_ += engine::Time::deltaTime() * weightSpeed;
  rig->lookAt->SetWeight(engine::Lerp(startWeight_, endWeight, progress_));
  if (progress_ > 1) {
    progress_ = 0;
    gameObject().SetActive(false);
  }
}

void TimedLerpMover::Describe(engine::TypeInfo& type) {
  type.Field("from", &TimedLerpMover::from);
  type.Field("to", &TimedLerpMover::to);
  type.Field("duration", &TimedLerpMover::duration);
}

// The facing is set once. If `to` moves later the path follows it, but the object does not turn
// again.
void TimedLerpMover::Start() {
  elapsed_ = 0;
  transform().LookAt(to->position());
}

void TimedLerpMover::Update() {
  // There is no return here on purpose of the final step: the lines below still place the object
  // at `to` in the same call. With a duration of 1 and frames of 0.25 s, `elapsed_` reads 0, 0.25,
  // 0.5, 0.75 and 1, so the fifth Update both arrives and switches off.
  if (duration <= elapsed_) gameObject().SetActive(false);
  const float rate = RateOf(duration);
  transform().SetPosition(engine::Lerp(from->position(), to->position(), rate > 0 ? elapsed_ * rate : 1));
  elapsed_ += engine::Time::deltaTime();
}

void WaypointMover::Describe(engine::TypeInfo& type) {
  type.Field("waypoints", &WaypointMover::waypoints);
  type.Field("duration", &WaypointMover::duration);
  type.Field("delay", &WaypointMover::delay);
}

void WaypointMover::Start() {
  elapsed_ = 0;
  // The size is tested before the entries are read, so a short list is not indexed past its end.
  // Waypoints after the second are not used.
  ready_ = waypoints.size() >= 2 && waypoints[0] && waypoints[1];
  if (!ready_) {
    engine::Log::Error("{} needs two waypoints", gameObject().name());
    return;
  }
  // Only Z comes from the waypoints. Both points keep the object's own X and Y, so it stays on its
  // line however the waypoints are placed sideways or in height.
  const Vector3 own = transform().position();
  pointA_ = {own.x, own.y, waypoints[0]->position().z};
  pointB_ = {own.x, own.y, waypoints[1]->position().z};
  goal_ = pointA_;
  transform().SetPosition(pointA_);
}

void WaypointMover::LateUpdate() {
  if (!ready_) return;
  // The delay has its own timer, so `elapsed_` is still 0 when the goal sets out.
  delayTimer_ += engine::Time::deltaTime();
  if (delayTimer_ < delay) return;
  if (elapsed_ < duration) goal_ = engine::Lerp(pointA_, pointB_, elapsed_ / duration);
  elapsed_ += engine::Time::deltaTime();
  // Closes 1% of the remaining gap per frame, whatever the frame time, so half of a gap to a
  // resting goal takes about 69 frames. The object therefore lags behind the goal and goes on
  // creeping after it has stopped.
  transform().SetPosition(engine::Lerp(transform().position(), goal_, kWaypointFollow));
}

void RisingTransform::Describe(engine::TypeInfo& type) {
  type.Field("target", &RisingTransform::target);
}

void RisingTransform::Update() {
  engine::Transform& moved = target->transform();
  // The rise depends on the frame rate: 60 frames a second lift the target by 6 units a second, 30
  // by 3.
  moved.SetPosition(moved.position() + kRise);
}

void RotationSway::Describe(engine::TypeInfo& type) {
  type.Field("speed", &RotationSway::speed);
  type.Field("rampTime", &RotationSway::rampTime);
  type.Field("startDelay", &RotationSway::startDelay);
  type.Field("ownAxes", &RotationSway::ownAxes);
  type.Field("swayAxis", &RotationSway::swayAxis);
}

void RotationSway::Update() {
  // This clock counts from the level's load, not from when the object appeared, so an object
  // enabled later than `startDelay` begins its ramp at once.
  if (engine::Time::timeSinceLevelLoad() < startDelay) return;
  elapsed_ += engine::Time::deltaTime();
  // With a `rampTime` of 3 and a speed of 5, 1.5 s into the ramp the factor is 0.5 and the spin
  // 2.5 degrees a second. A `rampTime` of 0 or less gives full speed at once and avoids the
  // division.
  ramp_ = rampTime > 0 ? elapsed_ / rampTime : 1;
  if (elapsed_ > rampTime) {
    elapsed_ = rampTime;
    ramp_ = 1;
  }
  const float angle = speed * ramp_ * engine::Time::deltaTime();
  engine::Transform& own = transform();
  // For an unrotated object both settings of `ownAxes` give the same axis, and for axis 1 the
  // setting makes no difference. An axis outside 0 to 2 turns nothing, though the ramp still
  // advances.
  switch (swayAxis) {
    case 0:
      own.Rotate(ownAxes ? engine::kRight : own.right(), angle);
      break;
    case 1:
      own.Rotate(engine::kUp, angle);
      break;
    case 2:
      own.Rotate(ownAxes ? engine::kForward : own.forward(), angle);
      break;
    default:
      break;
  }
}

void RigidbodyTorqueToy::Describe(engine::TypeInfo& type) {
  type.Field("torqueStrength", &RigidbodyTorqueToy::torqueStrength);
  type.Field("renderer", &RigidbodyTorqueToy::renderer);
}

void RigidbodyTorqueToy::Start() {
  body_ = GetComponent<engine::Rigidbody>();
  // The cap equals `kSpinScale`, the divisor used when the spin is shown.
  body_->maxAngularVelocity = kMaxSpin;
}

void RigidbodyTorqueToy::Update() {
  using engine::Input;
  using engine::Key;
  // Up wins when both keys are held. The torque comes before the renderer check, so a toy without
  // a renderer still spins.
  if (Input::GetKey(Key::Up)) {
    body_->AddRelativeTorque({-torqueStrength, 0, 0}, engine::ForceMode::Acceleration);
  } else if (Input::GetKey(Key::Down)) {
    body_->AddRelativeTorque({torqueStrength, 0, 0}, engine::ForceMode::Acceleration);
  }
  const float spin = body_->angularVelocity.x;
  if (!renderer) return;
  if (!spinProperty) spinProperty = engine::Shader::PropertyToId(config::kSpinProperty);
  if (const auto material = renderer->material()) {
    // The sign is turned round and the value limited: a spin of -10 shows as 0.1, and anything
    // beyond 25 either way shows as 0.25.
    material->SetFloat(*spinProperty, engine::Clamp(-spin / kSpinScale, -kSpinShown, kSpinShown));
  }
}

void AgentSpeedSetter::Describe(engine::TypeInfo& type) {
  type.Field("agent", &AgentSpeedSetter::agent);
  type.Field("speed", &AgentSpeedSetter::speed);
}

void AgentSpeedSetter::Start() {
  // Copied once, so changing this component's `speed` afterwards does not reach the agent.
  agent->speed = speed;
}

void EasedRotator::Describe(engine::TypeInfo& type) {
  type.Field("amplitude", &EasedRotator::amplitude);
  type.Field("phaseSpeed", &EasedRotator::phaseSpeed);
  type.Field("speedFactor", &EasedRotator::speedFactor);
  type.Field("prefabA", &EasedRotator::prefabA);
  type.Field("prefabB", &EasedRotator::prefabB);
  type.Field("prefabC", &EasedRotator::prefabC);
  type.Operation("Spawn", &EasedRotator::Spawn);
}

void EasedRotator::Start() {
  currentPrefab_ = prefabA;
  // The angles it rocks about are its own object's.
  baseAngles_ = transform().localEulerAngles();
}

void EasedRotator::Update() {
  phase += engine::Time::deltaTime() * phaseSpeed * speedFactor;
  // Taking off a full turn leaves the sine unchanged and keeps the phase small, so it does not
  // lose precision over a long run.
  if (phase > kTurn) phase -= kTurn;
  sine_ = std::sin(phase);
  // Built from the angles stored at start, not added to the current ones, so the rocking does not
  // drift. With an amplitude of 10 the Z angle swings between 10 degrees below and above its base.
  transform().SetLocalEulerAngles(baseAngles_ + Vector3{0, 0, sine_ * amplitude});
  // The reference tests false once the spawned C is gone. That is noticed here, so a new C can
  // come only from a Spawn after this Update.
  if (!spawnedC_) cAlive_ = false;
}

void EasedRotator::Spawn() {
  const Vector3 position = transform().position();
  engine::Instantiate(currentPrefab_, position, {});
  // The first call spawns A, the next B, and so on. C is outside this alternation and depends on
  // `cAlive_` alone, which is set right away so that two calls in one frame make one C.
  currentPrefab_ = currentPrefab_ == prefabA ? prefabB : prefabA;
  if (!cAlive_) {
    spawnedC_ = engine::Instantiate(prefabC, position, {});
    cAlive_ = true;
  }
}

void RandomJitter::Describe(engine::TypeInfo& type) {
  type.Field("maxInterval", &RandomJitter::maxInterval);
  type.Field("rangeX", &RandomJitter::rangeX);
  type.Field("rangeY", &RandomJitter::rangeY);
  type.Field("rangeZ", &RandomJitter::rangeZ);
  type.Field("prefabA", &RandomJitter::prefabA);
  type.Field("prefabB", &RandomJitter::prefabB);
  type.Operation("Spawn", &RandomJitter::Spawn);
}

void RandomJitter::Start() {
  interval_ = engine::Random::Range(0, maxInterval);
  countdown_ = interval_;
}

void RandomJitter::Update() {
  countdown_ -= engine::Time::deltaTime();
  // At most one Spawn happens per frame, however far below 0 the countdown has run.
  if (countdown_ <= 0) Spawn();
}

void RandomJitter::Spawn() {
  const float x = engine::Random::Range(-rangeX, rangeX);
  const float y = engine::Random::Range(-rangeY, rangeY);
  const float z = engine::Random::Range(-rangeZ, rangeZ);
  // Both prefabs appear at the same random point, inside a box around the object; a range of 0.3
  // makes it 0.6 wide on that axis.
  const Vector3 point = transform().position() + Vector3{x, y, z};
  engine::Instantiate(prefabA, point, {});
  engine::Instantiate(prefabB, point, {});
  // Spawn restarts the countdown itself, so a call from outside also puts off the next timed one.
  // The time overshot is dropped, not carried over.
  interval_ = engine::Random::Range(0, maxInterval);
  countdown_ = interval_;
}

// The value is described but not used by this class, whose Start is empty.
void InertHolder::Describe(engine::TypeInfo& type) {
  type.Field("value", &InertHolder::value);
}

// As above, the flags are described while Start and Update stay empty, so changing them has no
// effect within this class.
void InertFlags::Describe(engine::TypeInfo& type) {
  type.Field("first", &InertFlags::first);
  type.Field("second", &InertFlags::second);
  type.Field("third", &InertFlags::third);
}
