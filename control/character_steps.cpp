/*
 * Interaction steps that walk a character, turn it or set one of its animator parameters.
 * `Execute` looks up what it needs, starts the action and sets `done` or a timer, and `Tick` then
 * decides when the step is over, so `Execute` has to come first. Walks and turns go through the
 * navigator or walker on the character's object. When the target of a turn carries such a mover
 * itself, helpers swap it for the body being moved, which can be a different object.
 */
#include "control/character_steps.h"

#include <cmath>

#include "control/character_navigator.h"
#include "control/character_walker.h"
#include "control/config.h"
#include "core/events.h"
#include "core/global_game_state.h"
#include "interaction/hotspot.h"
#include "interaction/speaker_profile.h"

using engine::Animator;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

const engine::Register<WalkToTargetInteraction> registerWalkToTargetInteraction{
    "Walks a character to a target, or as near as it gets."};
const engine::Register<TurnToTargetStep> registerTurnToTargetStep{"Turns a character towards a target."};
const engine::Register<AnimatorParameterStep> registerAnimatorParameterStep{
    "Sets one parameter of a character's animator and waits."};

// A little wider than a walker's default arrival distance of 0.2, so a walker that stops at its
// own limit already counts as there.
constexpr float kArrivalDistance = 0.25f;
/// How far to the side the direction of a target may lie and still count as straight ahead or behind.
constexpr float kStraightTolerance = 0.2f;

/// The character that the object's mover of this type moves; none if it has no such mover.
template <class Mover>
Ref<Transform> BodyMovedBy(const Transform& object) {
  const Ref<Mover> mover = object.GetComponent<Mover>();
  return mover ? &mover->character->transform() : nullptr;
}

/// Null for a target roughly ahead.
const char* TurnTriggerFor(Vector3 localTarget) {
  // Works on the normalized direction in the character's own space. (1, 0, 1) gives x = 0.71 and a
  // right turn, (-1, 0, 0) a left turn, (0.1, 0, -1) lies behind and turns right, and (0.1, 0, 1)
  // needs no turn. Height takes part in the normalizing: (1, 10, 0) gives x = 0.1 and counts as
  // straight.
  const Vector3 direction = engine::Normalized(localTarget);
  const bool behind = std::abs(direction.x) < kStraightTolerance && direction.z < 0;
  if (behind || direction.x > kStraightTolerance) return config::kTurnRightTrigger;
  return direction.x < -kStraightTolerance ? config::kTurnLeftTrigger : nullptr;
}

void Slide(CharacterWalker& walker, Transform& goal) {
  engine::Log::Info("Turning {}", walker.name());
  if (const Ref<Transform> player = BodyMovedBy<CharacterNavigator>(goal)) walker.SlideTo(player);
  const Ref<Transform> otherWalker = BodyMovedBy<CharacterWalker>(goal);
  walker.SlideTo(otherWalker ? otherWalker : &goal);
}

// Later sources win: the speaker's model, then the object's own animator, then the walker's, then
// the navigator's. An empty candidate leaves the earlier find in place.
Ref<Animator> FindAnimator(const engine::GameObject& character) {
  Ref<Animator> found;
  const auto prefer = [&](Ref<Animator> animator) {
    if (animator) found = animator;
  };
  if (const auto navigator = character.GetComponent<CharacterNavigator>()) prefer(navigator->animator);
  if (const auto walker = character.GetComponent<CharacterWalker>()) prefer(walker->GetAnimator());
  prefer(character.GetComponent<Animator>());
  if (const auto speaker = character.GetComponent<SpeakerProfile>(); speaker && speaker->model) {
    prefer(speaker->model->GetComponent<Animator>());
  }
  return found;
}

}  // namespace

void WalkToTargetInteraction::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("character", &WalkToTargetInteraction::character);
  type.Field("target", &WalkToTargetInteraction::target);
}

void WalkToTargetInteraction::Execute(Ref<Hotspot> hotspot) {
  // Unlike its other steps, a silent hotspot's walk does not become the game's current step.
  owner = hotspot;
  if (!HasSilentOwner()) {
    GlobalGameState::currentStep = this;
    EventBus<OnInteractionBusy>::Raise({.busy = true});
  }
  done = false;

  navigator_ = character ? character->GetComponent<CharacterNavigator>() : nullptr;
  walker_ = character ? character->GetComponent<CharacterWalker>() : nullptr;
  // `done` was just set to false, and the next `Tick` ends the step because no mover is under way.
  if (!navigator_ && !Require(walker_, "character that can walk")) return;

  // A walker without a target gets its own position as the goal, so it has arrived at once and the
  // step ends without a walk.
  const Ref<Transform> goal =
      navigator_ || target ? &OrOwnTransform(target) : &walker_->character->transform();
  // The point is fixed here. A target that moves later changes neither the arrival test nor the
  // destination already given.
  targetPoint_ = goal->position();
  done = HasArrived();
  if (done) return;
  if (navigator_) navigator_->WalkTo(targetPoint_);
  if (walker_ && target) walker_->WalkTo(target);
}

void WalkToTargetInteraction::Tick() {
  // A character comes to rest short of a target that is off the mesh or out of reach.
  if (!IsUnderWay() || HasArrived()) done = true;
}

void WalkToTargetInteraction::Finish() {
  // Only the navigator is halted when the step ends. A walker keeps the destination it was given.
  if (navigator_ && navigator_->agent) navigator_->Stop();
  InteractionStep::Finish();
}

// One mover within reach is enough. Height counts: a point 0.3 above the spot where the body can
// stand is never reached, and the step then ends when the walk does.
bool WalkToTargetInteraction::HasArrived() const {
  const auto isThere = [&](const auto& mover) {
    return mover &&
           engine::Distance(mover->character->transform().position(), targetPoint_) < kArrivalDistance;
  };
  return isThere(navigator_) || isThere(walker_);
}

bool WalkToTargetInteraction::IsUnderWay() const {
  const auto walks = [](const auto& mover) { return mover && mover->character && mover->IsWalking(); };
  return walks(navigator_) || walks(walker_);
}

void TurnToTargetStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("turnTime", &TurnToTargetStep::turnTime);
  type.Field("target", &TurnToTargetStep::target);
  type.Field("character", &TurnToTargetStep::character);
}

void TurnToTargetStep::Execute(Ref<Hotspot>) {
  done = false;
  // With the timer at 0, a turn that sets off no animation does not hold up the chain.
  timer_ = 0;
  EventBus<OnInteractionBusy>::Raise({.busy = true});
  if (!Require(character, "character")) return;

  Transform& goal = OrOwnTransform(target);
  if (const auto navigator = character->GetComponent<CharacterNavigator>()) Turn(*navigator, goal);
  if (const auto walker = character->GetComponent<CharacterWalker>()) {
    Slide(*walker, goal);
    // The slide plays out by itself, so the step does not wait for it.
    done = true;
  }
}

void TurnToTargetStep::Tick() {
  if (CountDown() <= 0) done = true;
}

void TurnToTargetStep::Turn(CharacterNavigator& navigator, Transform& goal) {
  const engine::GameObject& body = *navigator.character;
  // Without a trigger the timer stays at 0, but the character is still told to face the point
  // below. With one, a duration of 0.5 and a delay of 0.1 hold the chain for 0.6 seconds.
  if (const char* trigger = TurnTriggerFor(body.transform().InverseTransformPoint(goal.position()))) {
    timer_ = navigator.turnDuration + navigator.turnDelay;
    if (const auto animator = body.GetComponent<Animator>()) animator->SetTrigger(trigger);
  }

  Ref<Transform> lookTarget = BodyMovedBy<CharacterWalker>(goal);
  if (!lookTarget) lookTarget = BodyMovedBy<CharacterNavigator>(goal);
  navigator.FacePoint(lookTarget ? lookTarget->position() : goal.position());
}

void AnimatorParameterStep::Describe(engine::TypeInfo& type) {
  InteractionStep::Describe(type);
  type.Field("duration", &AnimatorParameterStep::duration);
  type.Field("target", &AnimatorParameterStep::target);
  type.Field("kind", &AnimatorParameterStep::kind);
  type.Field("parameterName", &AnimatorParameterStep::parameterName);
  type.Field("boolValue", &AnimatorParameterStep::boolValue);
  type.Field("number", &AnimatorParameterStep::number);
}

void AnimatorParameterStep::Execute(Ref<Hotspot> hotspot) {
  InteractionStep::Execute(hotspot);
  // Set before the animator is looked up, so a target without an animator still takes the full
  // wait.
  timer_ = duration;
  const Ref<Animator> animator = Require(target, "target") ? FindAnimator(*target) : nullptr;
  if (!animator) return;

  switch (kind) {
    case Kind::Bool:
      return animator->SetBool(parameterName, boolValue);
    case Kind::Trigger:
      return animator->SetTrigger(parameterName);
    case Kind::Integer:
      // 2.9 is set as 2 and -2.9 as -2.
      return animator->SetInteger(parameterName, engine::TruncateToInt(number));
    case Kind::Float:
      return animator->SetFloat(parameterName, number);
  }
}

void AnimatorParameterStep::Tick() {
  if (CountDown() <= 0) done = true;
}
