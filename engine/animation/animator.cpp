/*
 * Runs a state machine over an `AnimatorGraph`. Enabled animators subscribe to one shared signal,
 * and `AdvanceAll` raises it to make each of them take a step. A step takes at most one
 * transition, works out root motion, calls the events it passes, moves the object and then sends
 * the move and inverse-kinematics messages. Access from outside goes through `Graph()`, which
 * rebinds when the controller's graph has changed; the private helpers read `graph_`, `values_`
 * and `state_` directly and rely on that call having come first.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <functional>

#include "engine/data/type_registry.h"
#include "engine/runtime/log.h"
#include "engine/runtime/run_static.h"
#include "engine/runtime/signal.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

const Register<Animator> registerAnimator{"Plays the states of a controller as its parameters direct."};

using Type = AnimatorParameterType;

auto& animationStep = RunStatic<Signal<>>();

// Without a controller or a graph, the result is one shared empty graph instead of null. It has to
// be the same object each time: `Graph()` compares pointers, and a new one per call would rebind
// on every access.
const std::shared_ptr<AnimatorGraph>& GraphOf(Ref<AnimatorController> controller) {
  static const auto empty = std::make_shared<AnimatorGraph>();
  return controller && controller->graph ? controller->graph : empty;
}

}  // namespace

void Animator::Describe(TypeInfo& type) {
  type.Field("controller", &Animator::controller);
  type.Field("speed", &Animator::speed);
  type.Field("applyRootMotion", &Animator::applyRootMotion);
  type.Operation("SetBool", &Animator::SetBool);
  type.Operation("SetTrigger", &Animator::SetTrigger);
  type.Operation("SetFloat", &Animator::SetFloat);
  type.Operation("SetInteger", &Animator::SetInteger);
  type.Operation("Rebind", &Animator::Rebind);
}

void Animator::AdvanceAll() {
  animationStep.RaiseGuarded();
}

void Animator::SetBool(const std::string& name, bool value) {
  Set(name, Type::Bool, value);
}

// A set trigger is held as 1, the value that a condition's default test looks for.
void Animator::SetTrigger(const std::string& name) {
  Set(name, Type::Trigger, 1);
}

void Animator::SetFloat(const std::string& name, float value) {
  Set(name, Type::Float, value);
}

void Animator::SetInteger(const std::string& name, std::int32_t value) {
  Set(name, Type::Integer, value);
}

bool Animator::GetBool(const std::string& name) {
  return Get(name, Type::Bool) != 0;
}

bool Animator::IsTriggerSet(const std::string& name) {
  return Get(name, Type::Trigger) != 0;
}

float Animator::GetFloat(const std::string& name) {
  return static_cast<float>(Get(name, Type::Float));
}

std::int32_t Animator::GetInteger(const std::string& name) {
  return static_cast<std::int32_t>(Get(name, Type::Integer));
}

std::span<const AnimatorParameter> Animator::parameters() {
  return Graph().parameters;
}

void Animator::Rebind() {
  graph_ = GraphOf(controller);
  values_.clear();
  // One value per parameter, in the graph's order, because conditions and `velocityScale` use the
  // parameter's position as the index into `values_`.
  for (const AnimatorParameter& parameter : graph_->parameters) values_.push_back(parameter.defaultValue);
  state_ = 0;
  stateTime_ = 0;
}

std::string_view Animator::currentStateName() {
  const auto& states = Graph().states;
  // `state_` is 0 even when the graph has no states, so the empty case must be caught before
  // indexing.
  return states.empty() ? std::string_view() : states[state_].name;
}

void Animator::ApplyBuiltinRootMotion() {
  if (deltaPosition_ != Vector3{}) transform().SetPosition(transform().position() + deltaPosition_);
}

void Animator::OnEnable() {
  animationStep.Add({this, &Animator::Advance});
}

void Animator::OnDisable() {
  animationStep.Remove({this, &Animator::Advance});
  // Otherwise a switched-off animator would go on reporting its last frame's motion.
  deltaPosition_ = {};
}

void Animator::Advance() {
  // An earlier animator's message may have switched this one off.
  if (!isActiveAndEnabled()) return;

  deltaPosition_ = {};
  if (!Graph().states.empty()) {
    // Taken before the state is read, so a newly entered state already plays for this frame, from
    // time 0.
    TakeTransition();
    const AnimatorGraph::State& state = graph_->states[state_];
    const float seconds = Time::deltaTime() * speed;
    const float scale = state.velocityScale ? static_cast<float>(values_[*state.velocityScale]) : 1;
    // The rotation turns the state's own axes into world space. A velocity of 2 along one axis, a
    // scale of 0.5 and 0.02 seconds give a step of 0.02.
    const Vector3 delta = transform().rotation() * state.velocity * (scale * seconds);
    // A parameter or speed that makes the step infinite or NaN leaves the motion at zero, so it
    // can't spoil the object's position.
    if (IsFinite(delta)) deltaPosition_ = delta;
    const float before = stateTime_;
    // A negative `speed` reverses the root motion, but the clock still runs forward, so events and
    // timed transitions still come.
    stateTime_ += std::abs(seconds);
    // The graph stays alive, and the state's events with it, whatever the operations change.
    const std::shared_ptr<const AnimatorGraph> playing = graph_;
    for (const AnimatorGraph::Event& event : state.events) {
      // The start counts and the end doesn't: a step from 0.1 to 0.2 calls an event at 0.1 and
      // leaves one at 0.2 to the next step, so neither is called twice. An event at 0 comes with
      // the state's first step of nonzero length.
      if (before <= event.at && event.at < stateTime_) CallEvent(event.operation);
    }
  }
  if (applyRootMotion) ApplyBuiltinRootMotion();
  gameObject().Send(&Behaviour::OnAnimatorMove);
  // A message may change the controller; the layers stay those of this frame's graph.
  const std::shared_ptr<const AnimatorGraph> graph = (Graph(), graph_);
  for (std::size_t layer = 0; layer < graph->layers.size(); ++layer) {
    if (graph->layers[layer].ikPass)
      gameObject().Send(&Behaviour::OnAnimatorIK, static_cast<std::int32_t>(layer));
  }
}

void Animator::CallEvent(const std::string& operation) {
  bool heard = false;
  for (const Ref<Component>& component : gameObject().GetComponents<Component>()) {
    const TypeInfo* type = TypeInfo::Of(*component);
    const TypeInfo::NamedOperation* call = type ? type->FindOperation(operation) : nullptr;
    // An operation that takes arguments is passed over and doesn't count as heard, so it can still
    // end in the warning below.
    if (!call || type->ArityOf(*call) != 0) continue;
    heard = true;
    Guard(component.Get(), [&] { (*call)(*component, DataValue::Parse("[]", "an animation event")); });
  }
  if (!heard) Log::Warning("{}: nothing on its object takes the animation event {}", ToString(), operation);
}

void Animator::TakeTransition() {
  // The first transition that can be taken wins, so their order in the graph is their priority.
  const auto taken = std::ranges::find_if(graph_->transitions, std::bind_front(&Animator::CanTake, this));
  if (taken == graph_->transitions.end()) return;
  for (const AnimatorGraph::Condition& condition : taken->conditions) {
    // Only the triggers that this transition tested are used up; others stay set for later steps.
    if (IsTrigger(condition)) values_[condition.parameter] = 0;
  }
  state_ = taken->to;
  stateTime_ = 0;
}

bool Animator::CanTake(const AnimatorGraph::Transition& transition) const {
  // An absent `from` is replaced by the present state, so that half of the test always passes for
  // it.
  if (transition.from.value_or(state_) != state_ || stateTime_ < transition.after) return false;
  if (!std::ranges::all_of(transition.conditions, std::bind_front(&Animator::Holds, this))) return false;
  // From any state, only a trigger restarts the state that is playing; a bool would do so every frame.
  return transition.from || transition.to != state_ ||
         std::ranges::any_of(transition.conditions, std::bind_front(&Animator::IsTrigger, this));
}

bool Animator::Holds(const AnimatorGraph::Condition& condition) const {
  using Test = AnimatorGraph::Condition::Test;
  // `Above` and `Below` are strict: at 5, neither "above 5" nor "below 5" holds. Equality is
  // exact, for floats too.
  const double value = values_[condition.parameter];
  if (condition.test == Test::Above) return value > condition.value;
  if (condition.test == Test::Below) return value < condition.value;
  return value == condition.value;
}

bool Animator::IsTrigger(const AnimatorGraph::Condition& condition) const {
  return graph_->parameters[condition.parameter].type == Type::Trigger;
}

const AnimatorGraph& Animator::Graph() {
  // Compares graphs, not controllers, so giving the same controller another graph rebinds as well.
  if (graph_ != GraphOf(controller)) Rebind();
  return *graph_;
}

// The name and the type must both match. The pointer leads into `values_`, so it is good only
// until the next `Rebind`.
double* Animator::FindValue(const std::string& name, Type type) {
  const std::vector<AnimatorParameter>& declared = Graph().parameters;
  for (std::size_t i = 0; i < declared.size(); ++i) {
    if (declared[i].type == type && declared[i].name == name) return &values_[i];
  }
  Log::Warning("{} has no parameter \"{}\" of that type", ToString(), name);
  return nullptr;
}

void Animator::Set(const std::string& name, Type type, double value) {
  if (double* stored = FindValue(name, type)) *stored = value;
}

double Animator::Get(const std::string& name, Type type) {
  const double* stored = FindValue(name, type);
  // A parameter that isn't found reads as 0, which `GetBool` and `IsTriggerSet` turn into false.
  return stored ? *stored : 0;
}

}  // namespace engine
