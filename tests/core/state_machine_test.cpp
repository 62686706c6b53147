/*
 * Checks the order of exit, enter and update calls through a trace of strings that the callbacks
 * write while the machine runs them.
 */
#include "core/state_machine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class States : public testing::Test {
 protected:
  /// Notes each callback with the state that is current while it runs.
  StateMachineState Traced(const std::string& name) {
    const auto note = [this, name](const char* callback) {
      return [=, this] {
        // This compares addresses with a alone, so an empty machine or the bare state would also
        // read as "in b".
        trace.push_back(name + callback + (machine.CurrentState() == &a ? " in a" : " in b"));
      };
    };
    return {note(".enter"), note(".exit"), note(".update")};
  }

  StateMachine machine;
  std::vector<std::string> trace;
  StateMachineState a = Traced("a"), b = Traced("b"), bare;
};

TEST_F(States, ChangeExitsTheOldThenEntersTheNew) {
  machine.SetInitialState(&a);
  machine.ChangeState(nullptr);
  machine.ChangeState(&a);
  machine.ChangeState(&b);
  machine.Update();
  // Setting the initial state drops b without calling its exit, so the trace ends on a.enter
  // alone.
  machine.SetInitialState(&a);
  EXPECT_THAT(trace, ElementsAre("a.enter in a", "a.exit in a", "a.enter in a", "a.exit in a", "b.enter in b",
                                 "b.update in b", "a.enter in a"));
}

TEST_F(States, EnterMayChangeOnAndCallbacksMayBeMissing) {
  machine.Update();
  machine.ChangeState(&bare);
  machine.Update();
  // The nested change runs inside ChangeState(&a), and b must still be current after the outer
  // call returns.
  a.enter = [&] { machine.ChangeState(&b); };
  machine.ChangeState(&a);
  EXPECT_EQ(machine.CurrentState(), &b);
  EXPECT_THAT(trace, ElementsAre("a.exit in a", "b.enter in b"));
}

TEST_F(States, FailingExitLeavesTheOldStateCurrent) {
  machine.SetInitialState(&a);
  a.exit = [] { throw std::runtime_error("stuck"); };
  // The old state stays current until its exit has returned.
  EXPECT_THROW(machine.ChangeState(&b), std::runtime_error);
  EXPECT_EQ(machine.CurrentState(), &a);
}

}  // namespace
