#pragma once

#include <functional>

/// A mode of a controller. Any callback may be empty.
struct StateMachineState {
  std::function<void()> enter{};
  std::function<void()> exit{};
  std::function<void()> update{};
};

/// Runs the callbacks of the current state. The owner holds the states. Without a current state
/// there is simply nothing to update or exit.
class StateMachine {
 public:
  /// Enters the state without leaving a previous one.
  void SetInitialState(const StateMachineState* state);
  void Update() const;
  /// Ignores null. Changing to the current state leaves it and enters it again.
  void ChangeState(const StateMachineState* next);

  [[nodiscard]] const StateMachineState* CurrentState() const { return current_; }

 private:
  const StateMachineState* current_ = nullptr;
};
