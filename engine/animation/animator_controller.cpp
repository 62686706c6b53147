/*
 * Builds an `AnimatorGraph` from structured data, turning the names written there into indices.
 * `Read` takes parameters, states, transitions and layers in that order and hands each reader the
 * graph built so far, so a name resolves only to something already read. Unknown and repeated
 * names are reported through `Fail` on the value that holds them.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<AnimatorController> registerAnimatorController{"The asset that tells animators what to play."};

using Type = AnimatorParameterType;
using Test = AnimatorGraph::Condition::Test;

// In the order of `AnimatorParameterType`, because `ReadParameter` casts the position to the enum:
// "float" at 2 becomes `Type::Float`. A new type must go to the same place in both.
constexpr std::array<std::string_view, 4> kTypeNames{"bool", "trigger", "float", "integer"};
constexpr std::array<std::pair<std::string_view, Test>, 3> kTests{
    {{"equals", Test::Equals}, {"above", Test::Above}, {"below", Test::Below}}};

template <class Named>
std::size_t ReadIndex(const DataValue& name, const std::vector<Named>& among) {
  // Elements are only added at the end while the graph is read, so an index found here stays
  // right.
  const auto found = std::ranges::find(among, name.AsString(), &Named::name);
  if (found == among.end()) name.Fail(fmt::format("\"{}\" is not declared", name.AsString()));
  return static_cast<std::size_t>(found - among.begin());
}

// Unique names keep `ReadIndex` unambiguous, as it takes the first match.
template <class Named>
std::string ReadNewName(const DataValue& name, const std::vector<Named>& taken) {
  if (std::ranges::find(taken, name.AsString(), &Named::name) != taken.end()) {
    name.Fail(fmt::format("\"{}\" is declared twice", name.AsString()));
  }
  return name.AsString();
}

double ReadValue(const DataValue& value, Type type) {
  if (type == Type::Float) return value.AsFloat();
  if (type == Type::Integer) return value.AsInt();
  // Bools and triggers come out as 1 or 0, the form in which `Animator` stores them.
  return value.AsBool();
}

AnimatorParameter ReadParameter(const DataValue& data, const AnimatorGraph& graph) {
  data.AllowOnly({"name", "type", "default"});
  AnimatorParameter parameter{ReadNewName(data.Get("name"), graph.parameters),
                              static_cast<Type>(data.Get("type").AsOneOf(kTypeNames))};
  // Without a default the parameter starts at 0, which is false or unset for a bool or a trigger.
  if (const auto value = data.Find("default")) parameter.defaultValue = ReadValue(*value, parameter.type);
  return parameter;
}

AnimatorGraph::State ReadState(const DataValue& data, const AnimatorGraph& graph) {
  data.AllowOnly({"name", "velocity", "velocityScale", "events"});
  AnimatorGraph::State state;
  state.name = ReadNewName(data.Get("name"), graph.states);
  ReadMember(data, "velocity", state.velocity);
  if (const auto name = data.Find("velocityScale")) state.velocityScale = ReadIndex(*name, graph.parameters);
  for (const DataValue& event : data.ElementsOf("events")) {
    event.AllowOnly({"at", "call"});
    AnimatorGraph::Event& added = state.events.emplace_back();
    ReadMember(event, "at", added.at);
    added.operation = event.Get("call").AsString();
  }
  return state;
}

AnimatorGraph::Condition ReadCondition(const DataValue& data, const AnimatorGraph& graph) {
  data.AllowOnly({"parameter", "equals", "above", "below"});
  // Resolved before the comparison, because the parameter's type decides how the compared value is
  // read.
  const std::size_t parameter = ReadIndex(data.Get("parameter"), graph.parameters);
  // The parameter and one comparison make two members; adding both "equals" and "above" makes
  // three and fails.
  if (data.Members().size() > 2) data.Fail("a condition makes one comparison");
  for (const auto& [name, test] : kTests) {
    if (const auto value = data.Find(name)) {
      return {parameter, test, ReadValue(*value, graph.parameters[parameter].type)};
    }
  }
  // With no comparison the defaults of `Condition` apply: equal to 1. Naming just a bool or a
  // trigger therefore asks for it to be true or set.
  return {parameter};
}

AnimatorGraph::Transition ReadTransition(const DataValue& data, const AnimatorGraph& graph) {
  data.AllowOnly({"from", "to", "after", "when"});
  AnimatorGraph::Transition transition;
  // Left empty when absent, which makes the transition start from any state.
  if (const auto from = data.Find("from")) transition.from = ReadIndex(*from, graph.states);
  transition.to = ReadIndex(data.Get("to"), graph.states);
  ReadMember(data, "after", transition.after);
  for (const DataValue& condition : data.ElementsOf("when")) {
    transition.conditions.push_back(ReadCondition(condition, graph));
  }
  return transition;
}

AnimatorGraph::Layer ReadLayer(const DataValue& data, const AnimatorGraph& graph) {
  data.AllowOnly({"name", "ikPass"});
  AnimatorGraph::Layer layer{ReadNewName(data.Get("name"), graph.layers)};
  ReadMember(data, "ikPass", layer.ikPass);
  return layer;
}

}  // namespace

AnimatorGraph FieldCodec<AnimatorGraph>::Read(const DataValue& value) {
  value.AllowOnly({"parameters", "states", "transitions", "layers"});
  AnimatorGraph graph;
  for (const DataValue& data : value.ElementsOf("parameters")) {
    // The reader runs before the element is added, so its check for repeated names sees only the
    // earlier ones.
    graph.parameters.push_back(ReadParameter(data, graph));
  }
  for (const DataValue& data : value.ElementsOf("states")) graph.states.push_back(ReadState(data, graph));
  // Comes after all the states, so a transition may lead to a state listed later than the one it
  // leaves.
  for (const DataValue& data : value.ElementsOf("transitions")) {
    graph.transitions.push_back(ReadTransition(data, graph));
  }
  for (const DataValue& data : value.ElementsOf("layers")) graph.layers.push_back(ReadLayer(data, graph));
  return graph;
}

void AnimatorController::Describe(TypeInfo& type) {
  type.Field("graph", &AnimatorController::graph);
}

}  // namespace engine
