#include "engine/runtime/signal.h"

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
