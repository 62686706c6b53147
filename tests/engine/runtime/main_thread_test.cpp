/*
 * Posts jobs from another thread and from this one, and checks that they wait for the next `Step`
 * and that a throwing job does not stop those after it.
 */
#include "engine/runtime/main_thread.h"

#include <thread>

#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;

class MainThreadTest : public WorldTest {};

TEST_F(MainThreadTest, MainThreadJobsRunInOrderInTheFrame) {
  std::vector<int> ran;
  std::thread other([&] {
    for (int i = 0; i < 3; ++i) engine::MainThread::Post([&ran, i] { ran.push_back(i); });
  });
  other.join();
  engine::MainThread::Post([] { throw std::runtime_error("faulty job"); });
  // A job posted by a running job waits for the following frame.
  engine::MainThread::Post([&] { engine::MainThread::Post([&] { ran.push_back(9); }); });
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_THAT(ran, ElementsAre(0, 1, 2));
  EXPECT_THAT(TakeUnhandledErrors(), ElementsAre(testing::HasSubstr("faulty job")));
  Step();
  EXPECT_THAT(ran, ElementsAre(0, 1, 2, 9));
}

}  // namespace
