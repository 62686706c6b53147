/*
 * Points at one current state and runs those of its callbacks that are set.
 */
#include "core/state_machine.h"

void StateMachine::SetInitialState(const StateMachineState* state) {
  current_ = state;
  if (state && state->enter) state->enter();
}

void StateMachine::Update() const {
  if (current_ && current_->update) current_->update();
}

void StateMachine::ChangeState(const StateMachineState* next) {
  if (!next) return;
  // Runs while the old state is still current.
  if (current_ && current_->exit) current_->exit();
  SetInitialState(next);
}
