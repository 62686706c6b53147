/*
 * Three ways to walk a character by pointer, and a relay for its animation events.
 * `ClickMoveCharacter` goes from idle to walk to stop: arrival only raises `stopRequested`, a step
 * event of the animation then starts the stop, and a last event leads back to idle.
 * `ClickMoveSimple` has no states and compares the distance to the target every frame, blending a
 * speed up or down. Both share a pointer helper that changes the target only on a hit. `NavWalker`
 * moves its own object by click or stick and passes root motion to the agent as velocity.
 */
#include "control/click_walkers.h"

#include "control/path_steering.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/rendering/camera.h"

using engine::Input;
using engine::Vector3;

namespace {

const engine::Register<ClickMoveCharacter> registerClickMoveCharacter{
    "Click-to-walk that stops by stop animations, on animation events."};
const engine::Register<ClickMoveSimple> registerClickMoveSimple{
    "Click-to-walk that blends the float \"Speed\" from 0 to 1 while it walks and back at the target."};
const engine::Register<NavWalker> registerNavWalker{
    "Walks its own object by a click or by two stick axes, snapping onto the target on arrival."};
const engine::Register<AnimationEventRelay> registerAnimationEventRelay{
    "Passes a character model's animation events on to its click walker."};

constexpr float kPointerRayLength = 1000;
// The ray starts 1 above the reference and is 2 long, so it finds ground from 1 above the
// reference to 1 below it.
constexpr float kGroundRayRise = 1;
constexpr float kGroundRayLength = 2;
// Share of the agent's stopping distance at which `NavWalker` has arrived: a stopping distance of
// 0.5 leaves 0.05.
constexpr float kArrivalShare = 0.1f;
constexpr float kClickSampleRadius = 100;
constexpr const char* kWalkFlag = "Walk";
constexpr const char* kSpeedParameter = "Speed";

/// The pointer ray through the mouse, when button 0 went down this frame; none without a main camera.
std::optional<engine::Ray> ClickRay() {
  if (!Input::GetMouseButtonDown(0)) return std::nullopt;
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Vector2 mouse = Input::mousePosition();
  return camera->ScreenPointToRay({mouse.x, mouse.y, 0});
}

/// On a click that hits the layers, the point hit becomes the target; true then.
bool TakePointerTarget(const engine::Object& owner, engine::Ray& lastRay, std::optional<engine::RaycastHit>& lastHit,
                       engine::LayerMask layers, Vector3& target) {
  const std::optional<engine::Ray> ray = ClickRay();
  if (!ray) return false;
  // Logged before the next line replaces it, so this is the ray of the click before.
  engine::Log::Info("{}: the last pointer ray ran from ({}, {}, {})", owner.name(), lastRay.origin.x,
                    lastRay.origin.y, lastRay.origin.z);
  lastRay = *ray;
  // A miss empties `lastHit` but leaves `target` as it was, so a click into the void does not send
  // the character anywhere.
  lastHit = engine::Physics::Raycast(*ray, kPointerRayLength, layers);
  if (!lastHit) return false;
  target = lastHit->point;
  return true;
}

}  // namespace

void ClickMoveCharacter::Describe(engine::TypeInfo& type) {
  type.Field("character", &ClickMoveCharacter::character);
  type.Field("groundReference", &ClickMoveCharacter::groundReference);
  type.Field("animator", &ClickMoveCharacter::animator);
  type.Field("agent", &ClickMoveCharacter::agent);
  type.Field("layerMask", &ClickMoveCharacter::layerMask);
  type.Field("arrivalDistance", &ClickMoveCharacter::arrivalDistance);
  type.Field("pathSampleDistance", &ClickMoveCharacter::pathSampleDistance);
  type.Field("turnSpeed", &ClickMoveCharacter::turnSpeed);
  type.Field("marker", &ClickMoveCharacter::marker);
  type.Field("goToMarker", &ClickMoveCharacter::goToMarker);
  type.Operation("OnAnimationEventA", &ClickMoveCharacter::OnAnimationEventA);
  type.Operation("OnAnimationEventB", &ClickMoveCharacter::OnAnimationEventB);
  type.Operation("OnAnimationEventC", &ClickMoveCharacter::OnAnimationEventC);
  type.Operation("SnapToGround", &ClickMoveCharacter::SnapToGround);
}

std::string_view ClickMoveCharacter::StateName() const {
  const StateMachineState* state = machine_.CurrentState();
  // States are told apart by their address. Before `Start` has set one the result is an empty
  // string.
  if (state == &idle_) return "Idle";
  if (state == &walk_) return "Walk";
  if (state == &stop_) return "Stop";
  return state == &spare_ ? "Spare" : "";
}

void ClickMoveCharacter::Start() {
  if (!character || !agent || !animator) {
    engine::Log::Error("{} needs a character, an agent and an animator", ToString());
    return SetEnabled(false);
  }
  agent->isStopped = true;
  // The target starts at the character's own position, so nothing is left to walk to before the
  // first click.
  target = character->transform().position();
  idle_ = {.enter =
               [this] {
                 animator->SetBool(kWalkFlag, false);
                 engine::Log::Info("{} is idle", name());
               },
           .update = [this] { UpdateIdle(); }};
  walk_ = {.enter =
               [this] {
                 // Drops a stop request left over from an earlier walk, which would otherwise end
                 // this one at its first step event.
                 stopRequested = false;
                 animator->SetBool(kWalkFlag, true);
               },
           .update = [this] { UpdateWalk(); }};
  // Clicks are not read in this state. It is left by the closing animation event or by a marker
  // order.
  stop_ = {.update = [this] { engine::Log::Info("{} is stopping", name()); }};
  machine_.SetInitialState(&idle_);
}

void ClickMoveCharacter::Update() {
  machine_.Update();
  // Runs after the state's own update, so a marker order wins over a click taken in the same
  // frame. The flag is cleared even without a marker, so the order is not kept for later.
  if (goToMarker && marker) {
    target = marker->position();
    machine_.ChangeState(&walk_);
  }
  goToMarker = false;
}

void ClickMoveCharacter::UpdateIdle() {
  if (!TakePointerTarget(*this, lastRay, lastHit, layerMask, target)) return;
  // A click closer than the arrival distance still replaces the target but starts no walk.
  if (engine::Distance(character->transform().position(), target) > arrivalDistance) machine_.ChangeState(&walk_);
}

void ClickMoveCharacter::UpdateWalk() {
  engine::Log::Info("{} walks", name());
  // A click during the walk redirects it, since the destination is set again every frame below.
  TakePointerTarget(*this, lastRay, lastHit, layerMask, target);
  if (engine::Distance(character->transform().position(), target) <= arrivalDistance || stopRequested) {
    // The character keeps its walk animation until the next step event, so that the stop begins on
    // a footfall. Once raised, the flag holds until that event or a new walk clears it, and no new
    // destination is set meanwhile.
    stopRequested = true;
    return;
  }
  agent->SetDestination(target);
  TurnAlongPath(character->transform(), *agent, pathSampleDistance, turnSpeed);
}

void ClickMoveCharacter::StopStep(const char* trigger) {
  engine::Log::Info("{} hears the stop step {}", name(), trigger);
  // Step events also come during an ordinary walk and count only once a stop is requested.
  // Clearing the flag below makes a second step event of the same stop do nothing.
  if (!stopRequested || !animator) return;
  animator->SetTrigger(trigger);
  stopRequested = false;
  machine_.ChangeState(&stop_);
}

void ClickMoveCharacter::OnAnimationEventA() {
  StopStep("StopA");
}

void ClickMoveCharacter::OnAnimationEventB() {
  StopStep("StopB");
}

void ClickMoveCharacter::OnAnimationEventC() {
  engine::Log::Info("{} has stopped", name());
  // The walk flag is still true during the stop and falls only here, through the enter action of
  // idle.
  machine_.ChangeState(&idle_);
}

void ClickMoveCharacter::SnapToGround() {
  if (!groundReference || !character) return;
  const engine::Ray down{groundReference->position() + engine::kUp * kGroundRayRise, -engine::kUp};
  if (const auto hit = engine::Physics::Raycast(down, kGroundRayLength, layerMask)) {
    character->transform().SetPosition(hit->point);
  }
}

void ClickMoveSimple::Describe(engine::TypeInfo& type) {
  type.Field("turnSpeed", &ClickMoveSimple::turnSpeed);
  type.Field("animator", &ClickMoveSimple::animator);
  type.Field("agent", &ClickMoveSimple::agent);
  type.Field("character", &ClickMoveSimple::character);
  type.Field("arrivalDistance", &ClickMoveSimple::arrivalDistance);
  type.Field("pathSampleDistance", &ClickMoveSimple::pathSampleDistance);
  type.Field("layerMask", &ClickMoveSimple::layerMask);
  type.Field("speedBlendRate", &ClickMoveSimple::speedBlendRate);
}

void ClickMoveSimple::Start() {
  if (!character || !agent || !animator) {
    engine::Log::Error("{} needs a character, an agent and an animator", ToString());
    return SetEnabled(false);
  }
  agent->isStopped = true;
  target = character->transform().position();
}

void ClickMoveSimple::Update() {
  // The result is not needed, because the distance test below decides every frame whether to walk.
  TakePointerTarget(*this, lastRay, lastHit, layerMask, target);
  // Change of the blend in this frame: a rate of 2 takes half a second from 0 to 1.
  const float step = speedBlendRate * engine::Time::deltaTime();
  if (engine::Distance(character->transform().position(), target) > arrivalDistance) {
    agent->SetDestination(target);
    TurnAlongPath(character->transform(), *agent, pathSampleDistance, turnSpeed);
    speed += step;
  } else {
    speed -= step;
  }
  // Without the clamp a long walk would pile up speed, and the blend back to 0 would start late.
  speed = engine::Clamp01(speed);
  animator->SetFloat(kSpeedParameter, speed);
}

void NavWalker::Describe(engine::TypeInfo& type) {
  type.Field("animator", &NavWalker::animator);
  type.Field("agent", &NavWalker::agent);
  type.Field("stickMode", &NavWalker::stickMode);
  type.Field("horizontalAxis", &NavWalker::horizontalAxis);
  type.Field("verticalAxis", &NavWalker::verticalAxis);
  type.Field("minimumTurningSpeed", &NavWalker::minimumTurningSpeed);
  type.Field("turnRate", &NavWalker::turnRate);
}

void NavWalker::Start() {
  if (!agent || !animator) {
    engine::Log::Error("{} needs an agent and an animator", ToString());
    return SetEnabled(false);
  }
  // `Update` turns the object itself, so the agent must not turn it as well.
  agent->updateRotation = false;
  target = transform().position();
}

void NavWalker::Update() {
  // Paths are found at once here, so none is ever pending.
  if (agent->remainingDistance() <= kArrivalShare * agent->stoppingDistance) {
    engine::Log::Info("{} has arrived", name());
    agent->isStopped = true;
    // Runs on every frame in which the remaining distance is that small, so it also undoes a small
    // displacement at rest. A click or stick input further down can still start a new walk in the
    // same frame.
    transform().SetPosition(target);
    animator->SetBool(kWalkFlag, false);
  } else if (const Vector3 wish = agent->desiredVelocity(); engine::Length(wish) > minimumTurningSpeed) {
    // Covers a share of the remaining turn each frame: a rate of 10 at 0.02 seconds gives 0.2. The
    // minimum speed above keeps out wishes too short to give a clear direction.
    transform().SetRotation(engine::Nlerp(transform().rotation(), engine::LookRotation(wish),
                                          turnRate * engine::Time::deltaTime()));
    animator->SetBool(kWalkFlag, true);
  }

  Vector3 point;
  if (stickMode) {
    const float horizontal = horizontalAxis ? horizontalAxis->GetAxis() : 0;
    const float vertical = verticalAxis ? verticalAxis->GetAxis() : 0;
    // Aims at most one unit along each axis from where the object is now, with both signs
    // reversed: a vertical axis of 1 gives a point one unit towards negative z. A centred stick
    // gives the object's own position, which ends the walk.
    point = transform().position() + Vector3(-horizontal, 0, -vertical);
  } else if (const std::optional<engine::Ray> ray = ClickRay()) {
    const auto hit = engine::Physics::Raycast(*ray, kPointerRayLength);
    // A click that hits nothing also aims at the object's own position and so halts it.
    point = hit ? hit->point : transform().position();
  } else {
    return;
  }
  // When no point of the mesh lies within the radius, the earlier target is kept and set again
  // below.
  if (const std::optional<Vector3> sampled = engine::NavMesh::SamplePosition(point, kClickSampleRadius)) {
    target = *sampled;
  }
  agent->SetDestination(target);
  agent->isStopped = false;
}

void NavWalker::OnAnimatorMove() {
  const float seconds = engine::Time::deltaTime();
  // Root motion divided by a frame time of 0 would give no usable velocity.
  if (seconds == 0 || !agent || !animator) return;
  agent->SetVelocity(animator->deltaPosition() / seconds);
}

void AnimationEventRelay::Describe(engine::TypeInfo& type) {
  type.Field("mover", &AnimationEventRelay::mover);
  type.Operation("OnStopEnd", &AnimationEventRelay::OnStopEnd);
  type.Operation("OnStopStepA", &AnimationEventRelay::OnStopStepA);
  type.Operation("OnStopStepB", &AnimationEventRelay::OnStopStepB);
}

// The end of the stop goes to event C, which leads back to idle. The two steps below go to A and
// B, which begin the stop.
void AnimationEventRelay::OnStopEnd() {
  if (mover) mover->OnAnimationEventC();
}

void AnimationEventRelay::OnStopStepA() {
  if (mover) mover->OnAnimationEventA();
}

void AnimationEventRelay::OnStopStepB() {
  if (mover) mover->OnAnimationEventB();
}
