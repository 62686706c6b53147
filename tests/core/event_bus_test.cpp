/*
 * Pins down the dispatch rules of the event bus: listeners run in the order they were added, and
 * changes made during a raise count from the next one. Each Ear appends its letter to one shared
 * string, so that string records who was called and in what order. The later tests check that a
 * Subscription takes its own listeners off and leaves the others.
 */
#include "core/event_bus.h"

#include "core/events.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using Bus = EventBus<OnMenuBack>;

class Events : public WorldTest {
 protected:
  struct Ear : engine::Object {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void Hear() {
      heard += letter;
      // Empties the reaction before running it, so a raise from inside it does not trigger it
      // again.
      if (const auto react = std::exchange(once, nullptr)) react();
    }
    void Ignore() {}
    Bus::Listener Listener() { return {this, &Ear::Hear}; }

    std::string& heard;
    char letter;
    std::function<void()> once;
  };

  void Add(std::initializer_list<Ear*> ears) {
    for (Ear* ear : ears) Bus::AddListener(ear->Listener());
  }
  std::string Raise() {
    heard.clear();
    Bus::Raise();
    return heard;
  }

  std::string heard;
  Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(Events, ListenersRunInOrderAndRemovalTakesTheLatestEqualOne) {
  EXPECT_EQ(Raise(), "");
  Add({&a, &b, &a});
  Bus::AddListener({});
  EXPECT_EQ(Raise(), "aba");

  // The first three removals match nothing: an empty listener, one not added, and a known object
  // with another method. The fourth takes the later of the two a's.
  Bus::RemoveListener({});
  Bus::RemoveListener(c.Listener());
  Bus::RemoveListener({&b, &Ear::Ignore});
  Bus::RemoveListener(a.Listener());
  EXPECT_EQ(Raise(), "ab");
}

TEST_F(Events, ChangesDuringARaiseCountFromTheNext) {
  Add({&a, &b});
  a.once = [&] {
    Bus::RemoveListener(b.Listener());
    Add({&c});
  };
  EXPECT_EQ(Raise(), "ab");
  EXPECT_EQ(Raise(), "ac");
}

TEST_F(Events, OneShotListenerRunsOnceEvenWhenItRaisesAgain) {
  Add({&a, &b});
  a.once = [&] {
    Bus::RemoveListener(a.Listener());
    Bus::Raise();
  };
  // The inner raise finds b alone, then the outer one goes on to b as well.
  EXPECT_EQ(Raise(), "abb");
}

TEST_F(Events, ListenerOfADestroyedObjectIsSkipped) {
  auto doomed = std::make_unique<Ear>(heard, 'd');
  Add({&a, doomed.get(), &b});
  // The object dies during the raise, before its own turn.
  a.once = [&] { doomed.reset(); };
  EXPECT_EQ(Raise(), "ab");
}

TEST_F(Events, FailingListenerEndsTheRaise) {
  Add({&a, &b});
  a.once = [] { throw engine::NullReferenceError(); };
  EXPECT_THROW(Raise(), engine::NullReferenceError);
  EXPECT_EQ(heard, "a");
}

TEST_F(Events, ASubscriptionHoldsItsListenersUntilResetReassignedOrDestroyed) {
  {
    Subscription held;
    held.Listen<OnMenuBack>(a.Listener()).Listen<OnMenuBack>({}).Listen<OnMenuBack>(b.Listener());
    Add({&c});
    EXPECT_EQ(Raise(), "abc");

    Subscription moved = std::move(held);
    held.Reset();  // Moved from: it holds nothing.
    EXPECT_EQ(Raise(), "abc");
    held.Listen<OnMenuBack>(a.Listener());
    // The moved subscription holds the first a and b, c was added directly, and held adds the last
    // a.
    EXPECT_EQ(Raise(), "abca");
    held = std::move(moved);  // Drops its own first.
    EXPECT_EQ(Raise(), "abc");
  }
  EXPECT_EQ(Raise(), "c");
}

TEST_F(Events, ResettingASubscriptionTakesOffTheLatestEqualListenersAndCountsFromTheNextRaise) {
  Subscription held;
  Add({&a});
  held.Listen<OnMenuBack>(b.Listener()).Listen<OnMenuBack>(a.Listener());
  b.once = [&] { held.Reset(); };
  // The running raise still reaches the second a, although b has just reset the subscription.
  EXPECT_EQ(Raise(), "aba");
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(Raise(), "a");
}

TEST_F(Events, ChannelsOfOnePayloadKindAreSeparate) {
  EventRecorder<OnMoveToPoint> moves;
  EventRecorder<OnWalkTarget> walks;
  EventBus<OnMoveToPoint>::Raise({1, 2, 3});
  EXPECT_THAT(moves.payloads, testing::ElementsAre(IsAt(1, 2, 3)));
  EXPECT_EQ(walks.count(), 0);
}

}  // namespace
