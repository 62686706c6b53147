#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Float, Integer };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  /// A double holds a value of any of the types exactly.
  double defaultValue = 0;
};

/// Parameters, states and the transitions between them, which refer to each other by index.
/// docs/game_data.md gives the format.
struct AnimatorGraph {
  /// Calls, by name, an operation without arguments on every component of the animator's object
  /// that lists one, once the state has played `at` seconds.
  struct Event {
    float at = 0;
    std::string operation;
  };

  struct State {
    std::string name;
    /// The clip's root motion, in metres per second along the object's own axes.
    Vector3 velocity;
    /// A parameter that multiplies the velocity.
    std::optional<std::size_t> velocityScale;
    /// In the order they were written.
    std::vector<Event> events;
  };

  struct Condition {
    enum class Test { Equals, Above, Below };

    std::size_t parameter = 0;
    Test test = Test::Equals;
    double value = 1;
  };

  struct Transition {
    /// None stands for any state.
    std::optional<std::size_t> from;
    std::size_t to = 0;
    /// Seconds that the state must have played.
    float after = 0;
    std::vector<Condition> conditions;
  };

  /// Layers play no states of their own here; one with `ikPass` gets the inverse-kinematics message.
  struct Layer {
    std::string name;
    bool ikPass = false;
  };

  std::vector<AnimatorParameter> parameters;
  /// The first is the default state.
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::vector<Layer> layers;
};

template <>
struct FieldCodec<AnimatorGraph> {
  static AnimatorGraph Read(const DataValue& value);
};

/// The asset that tells animators what to play.
class AnimatorController final : public Object {
 public:
  static void Describe(TypeInfo& type);

  std::shared_ptr<AnimatorGraph> graph;
};

}  // namespace engine
