#include "engine/runtime/signal.h"

#include <fmt/core.h>

#include <memory>
#include <random>

#include "tests/support/world_test.h"

namespace {

class Listeners : public WorldTest {
 protected:
  struct Base : engine::Object {
    virtual void Hit() { heard += 'b'; }
    void Plain() { heard += 'p'; }

    std::string heard;
  };
  struct Derived : Base {
    void Hit() override { heard += 'd'; }
  };

  Derived derived;
  Base& base = derived;
  Derived other;
};

TEST_F(Listeners, SameTargetAndOperationAreEqualHoweverNamed) {
  using Listener = engine::Listener<>;
  void (Derived::*plainOfDerived)() = &Base::Plain;
  void (Derived::*hitOfDerived)() = &Derived::Hit;

  const std::vector<std::pair<Listener, Listener>> same = {
      {{&derived, &Derived::Hit}, {&base, &Base::Hit}},
      {{&derived, hitOfDerived}, {&base, &Base::Hit}},
      {{&derived, &Derived::Plain}, {&base, &Base::Plain}},
      {{&derived, plainOfDerived}, {&base, &Base::Plain}},
  };
  for (const auto& [made, named] : same) EXPECT_TRUE(made == named);

  const std::vector<std::pair<Listener, Listener>> different = {
      {{&derived, &Derived::Hit}, {&base, &Base::Plain}},
      {{&derived, &Derived::Hit}, {&other, &Derived::Hit}},
      {{&derived, &Derived::Hit}, {}},
  };
  for (const auto& [made, named] : different) EXPECT_FALSE(made == named);
}

TEST_F(Listeners, BaseRemovesWhatASubclassAdded) {
  engine::Signal<> signal;
  signal.Add({&derived, &Derived::Hit});
  signal.Add({&derived, &Derived::Plain});
  signal.Raise();
  EXPECT_EQ(derived.heard, "dp");

  signal.Remove({&base, &Base::Hit});
  signal.Remove({&base, &Base::Plain});
  derived.heard.clear();
  signal.Raise();
  EXPECT_EQ(derived.heard, "");
}

}  // namespace

namespace {

/// A signal against the plainest list that keeps the same rules, over long runs of random changes:
/// lists long enough to be indexed and tidied, equal listeners added many times, targets destroyed and
/// made again, and changes made while a raise is under way.
class SignalAgainstAPlainList : public WorldTest {
 protected:
  struct Target : engine::Object {
    Target(std::string& heard, int id) : heard(heard), id(id) {}
    void Hit() {
      heard += fmt::format("h{} ", id);
      if (const auto react = std::exchange(once, nullptr)) react();
    }
    void Plain() { heard += fmt::format("p{} ", id); }

    std::string& heard;
    int id;
    std::function<void()> once;
  };
  /// One of the listeners the run picks from: a target's slot and one of its two operations.
  struct Pick {
    std::size_t slot;
    bool hit;
    bool operator==(const Pick&) const = default;
  };
  struct Entry {
    Pick pick;
    int id;  ///< Of the target it was made for.
  };

  engine::Listener<> Make(Pick pick) {
    Target* target = targets[pick.slot].get();
    return pick.hit ? engine::Listener<>(target, &Target::Hit) : engine::Listener<>(target, &Target::Plain);
  }
  void Add(Pick pick) {
    signal.Add(Make(pick));
    model.push_back({pick, targets[pick.slot]->id});
  }
  void Remove(Pick pick) {
    signal.Remove(Make(pick));
    const int id = targets[pick.slot]->id;
    for (auto entry = model.rbegin(); entry != model.rend(); ++entry) {
      if (entry->pick == pick && entry->id == id) {
        model.erase(std::prev(entry.base()));
        return;
      }
    }
  }
  void Renew(std::size_t slot) { targets[slot] = std::make_unique<Target>(heard, nextId++); }
  /// What the plain list would call, from the entries as they stand.
  std::string Expected(const std::vector<Entry>& entries) const {
    std::string expected;
    for (const Entry& entry : entries) {
      if (targets[entry.pick.slot]->id == entry.id) expected += fmt::format("{}{} ", entry.pick.hit ? 'h' : 'p', entry.id);
    }
    return expected;
  }
  std::string Raise() {
    heard.clear();
    signal.Raise();
    return heard;
  }

  std::string heard;
  int nextId = 0;
  std::vector<std::unique_ptr<Target>> targets;
  std::vector<Entry> model;
  engine::Signal<> signal;
};

TEST_F(SignalAgainstAPlainList, RaisesWhatThePlainListWouldAfterEveryChange) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    targets.clear();
    model.clear();
    signal = {};
    targets.resize(12);
    for (std::size_t slot = 0; slot < targets.size(); ++slot) Renew(slot);
    const auto pick = [&] { return Pick{random() % targets.size(), random() % 2 == 0}; };
    for (int step = 0; step < 6000; ++step) {
      // Grows to a few hundred entries, shrinks to none, and grows again.
      const bool growing = (step / 1500) % 2 == 0;
      const auto roll = random() % 100;
      if (roll < (growing ? 60u : 25u)) {
        Add(pick());
      } else if (roll < 95) {
        Remove(model.empty() || random() % 4 == 0 ? pick() : model[random() % model.size()].pick);
      } else if (roll < 98) {
        Renew(pick().slot);
      } else {
        // Changes made while a raise is under way count from the next one; this one runs on.
        const std::vector<Entry> before = model;
        Target& changer = *targets[pick().slot];
        changer.once = [&] {
          for (int change = 0; change < 40; ++change) {
            if (change % 3 == 0 || model.empty()) {
              Add(pick());
            } else {
              Remove(model[random() % model.size()].pick);
            }
          }
        };
        EXPECT_EQ(Raise(), Expected(before)) << "step " << step;
        changer.once = nullptr;
      }
      if (step % 7 == 0) {
        ASSERT_EQ(Raise(), Expected(model)) << "step " << step;
      }
      if (model.empty()) {
        EXPECT_TRUE(signal.empty()) << "step " << step;
      }
      if (signal.empty()) {
        EXPECT_EQ(Expected(model), "") << "step " << step;
      }
    }
    EXPECT_EQ(Raise(), Expected(model));
  }
}

}  // namespace
