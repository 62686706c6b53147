/*
 * Checks rays, overlaps and trigger messages of colliders, first on bare shapes with distances
 * worked out by hand, then in a running world, and last against a brute-force model. The model
 * keeps its own list of enabled colliders and has to be told of each one that is made, switched or
 * destroyed, or the two drift apart. Positions it reads live from the colliders, so after moving
 * one that rays have already seen, a test must run Step before it casts again.
 */
#include "engine/physics/physics.h"

#include <fmt/core.h>

#include <limits>
#include <random>
#include <set>

#include "engine/config.h"
#include "tests/support/probe.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A shape is a box given by half its size and rounded out by a radius: a box has no radius, a
// sphere no size, and the capsule reaches 2 + 1 = 3 along its axis.
Shape Box(Vector3 center, Vector3 degrees = {}) {
  return {center, Euler(degrees), {1, 1, 1}, 0};
}
Shape Sphere(Vector3 center) {
  return {center, {}, {}, 1};
}
Shape Capsule(Vector3 center, Vector3 degrees = {}) {
  return {center, Euler(degrees), {0, 2, 0}, 1};
}

TEST(Shapes, RayEntersAtTheSurface) {
  constexpr float kMiss = -1;
  // The box at z 5 is met at 5 - 1 = 4, and turned by 45 degrees at its edge, 5 - 1.4142 = 3.5858.
  // The sphere 0.6 off the ray is met at 5 - sqrt(1 - 0.36) = 4.2, as is the round end of the
  // capsule raised to 2.6, whose core ends 0.6 above the ray. A ray that starts inside a shape
  // misses it.
  const std::tuple<Shape, Ray, float> cases[] = {
      {Box({0, 0, 5}), {{}, kForward}, 4},
      {Box({0, 0, 5}, {0, 45, 0}), {{}, kForward}, 3.5857864f},
      {Box({1.1f, 0, 5}), {{}, kForward}, kMiss},
      {Box({0, 0, -5}), {{}, kForward}, kMiss},
      {Box({}), {{}, kForward}, kMiss},
      {Sphere({0.6f, 0, 5}), {{}, kForward}, 4.2f},
      {Sphere({0, 0, -5}), {{}, kForward}, kMiss},
      {Capsule({0, 1.5f, 5}), {{}, kForward}, 4},
      {Capsule({0, 2.6f, 5}), {{}, kForward}, 4.2f},
      {Capsule({0, 3.1f, 5}), {{}, kForward}, kMiss},
      {Capsule({}), {{0, 10, 0}, -kUp}, 7},
      {Capsule({}), {{}, kUp}, kMiss},
  };
  for (int row = 0; const auto& [shape, ray, distance] : cases) {
    EXPECT_NEAR(shape.Intersect(ray).value_or(kMiss), distance, 1e-4f) << "row " << row;
    ++row;
  }
}

TEST(Shapes, OverlapIsExactAtCornersAndEnds) {
  // Two upright boxes 2.3 apart miss, since each reaches 1, but one turned by 45 degrees reaches
  // 1.414 and touches. A sphere at (1.7, 1.7) is 0.99 from the corner and touches; at (1.8, 1.8)
  // it is 1.13 away and does not, though its bounding box would still overlap.
  const std::tuple<Shape, Shape, bool> cases[] = {
      {Box({}), Box({2.3f, 0, 0}), false},
      {Box({}), Box({2.3f, 0, 0}, {0, 45, 0}), true},
      {Box({}, {0, 0, 45}), Box({2.9f, 0, 0}, {0, 45, 0}), false},
      {Box({}), Sphere({1.7f, 1.7f, 0}), true},
      {Box({}), Sphere({1.8f, 1.8f, 0}), false},
      {Box({}), Capsule({0, 3.9f, 0}), true},
      {Box({}), Capsule({0, 3.9f, 0}, {90, 0, 0}), false},
      {Capsule({}), Capsule({1.9f, 1, 1}, {90, 0, 0}), true},
      {Capsule({}), Capsule({2.1f, 1, 0}), false},
  };
  for (int row = 0; const auto& [a, b, overlap] : cases) {
    EXPECT_EQ(a.Overlaps(b), overlap) << "row " << row;
    EXPECT_EQ(b.Overlaps(a), overlap) << "row " << row;
    ++row;
  }
}

class Colliders : public WorldTest {
 protected:
  struct Sensor : Behaviour {
    void OnTriggerEnter(Ref<Collider> other) override {
      Probe::trace.push_back(name() + " meets " + other->name());
    }
    void OnTriggerExit(Ref<Collider> other) override {
      Probe::trace.push_back(name() + " loses " + other->name());
    }
  };

  template <class T>
  static Ref<T> Place(std::string name, float z) {
    const auto collider = Spawn<T>(std::move(name));
    collider->transform().localPosition = {0, 0, z};
    collider->gameObject().template AddComponent<Sensor>();
    return collider;
  }
};

TEST_F(Colliders, RayFindsTheClosestOneThatQualifies) {
  const auto far = Place<BoxCollider>("Far", 9);
  // A mirrored scale counts by its size: the near face lies at 9 - 4 / 2 = 7, as the last ray
  // confirms.
  far->transform().localScale = {1, 1, -4};
  const auto zone = Place<SphereCollider>("Zone", 3);
  zone->isTrigger = true;
  const auto post = Place<CapsuleCollider>("Post", 5);
  post->gameObject().SetLayer(3);
  const Ray ray{{}, {0, 0, 10}};

  EXPECT_EQ(Physics::Raycast(ray, 100).value().collider->name(), "Zone");
  EXPECT_EQ(Physics::Raycast(ray, 100, LayerMask::All(), Triggers::Skip).value().collider->name(), "Post");
  // The ray's direction has length 10, yet the distance is in world units: 5 - 0.5 = 4.5.
  EXPECT_EQ(Physics::Raycast(ray, 100, LayerMask::Of(3)).value().distance, 4.5f);
  EXPECT_FALSE(Physics::Raycast(ray, 2.4f));
  EXPECT_FALSE(Physics::Raycast({}, 100));

  zone->SetEnabled(false);
  DestroyImmediate(&post->gameObject());
  EXPECT_THAT(Physics::Raycast(ray, 100).value().point, IsAt(0, 0, 7));
}

TEST_F(Colliders, TriggerTellsBothSidesOnceOfEachEntryAndExit) {
  const auto zone = Place<BoxCollider>("Zone", 0);
  zone->isTrigger = true;
  zone->triggerLayers = LayerMask::Of(0);
  Place<BoxCollider>("Ignored", 0)->gameObject().SetLayer(1);
  // Half a box and a radius make 0.5 + 0.5 = 1, so the ball touches at 0.9 and has left at 1.1.
  const auto ball = Place<SphereCollider>("Ball", 0.9f);
  Step(10);
  EXPECT_THAT(Probe::Take(), UnorderedElementsAre("Zone meets Ball", "Ball meets Zone"));

  ball->transform().localPosition.z = 1.1f;
  Step(10);
  EXPECT_THAT(Probe::Take(), UnorderedElementsAre("Zone loses Ball", "Ball loses Zone"));

  ball->transform().localPosition.z = 0;
  Step(10);
  Probe::Take();
  // Destroying a collider in contact sends no exit to either side.
  Destroy(&ball->gameObject());
  Step(10);
  EXPECT_THAT(Probe::Take(), ElementsAre());
}

TEST_F(Colliders, HitsCarryTheSurfaceNormalAndLineCastsEndAtTheirEnd) {
  const auto box = Place<BoxCollider>("Box", 5);
  Place<SphereCollider>("Ball", -5);
  box->transform().localRotation = Euler({0, 45, 0});
  const auto post = Place<CapsuleCollider>("Post", 0);
  post->transform().localPosition = {5, 0, 0};
  struct Case {
    Ray ray;
    Vector3 normal;
  };
  const float diagonal = std::sqrt(0.5f);
  for (const Case& test : {Case{{{-0.2f, 0, 0}, kForward}, {-diagonal, 0, -diagonal}},
                           Case{{{0, 0, -9}, kForward}, {0, 0, -1}}, Case{{{0, 3, -5}, -kUp}, {0, 1, 0}},
                           Case{{{}, kRight}, {-1, 0, 0}}, Case{{{5, 4, 0}, -kUp}, {0, 1, 0}}}) {
    const auto hit = Physics::Raycast(test.ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->normal, IsNear(test.normal, 1e-4f)) << hit->collider->name();
  }

  EXPECT_EQ(Physics::Linecast({0, 0, -9}, {0, 0, 9})->collider->name(), "Ball");
  // The ball's surface is at -5.5, so the line stops 0.1 short. A line of no length has no
  // direction and hits nothing.
  EXPECT_FALSE(Physics::Linecast({0, 0, -9}, {0, 0, -5.6f}));
  EXPECT_FALSE(Physics::Linecast({0, 0, -9}, {0, 0, -9}));
}

TEST_F(Colliders, DefaultRayLayersLeaveOutTheIgnoredOne) {
  Layers::names = {"Default", "Glass"};
  Place<BoxCollider>("Pane", 2)->gameObject().SetLayer(1);
  Place<BoxCollider>("Wall", 4);
  const Ray ray{{}, kForward};
  EXPECT_EQ(Physics::Raycast(ray, 10)->collider->name(), "Pane");
  // The default mask is worked out at each call, so the same cast as before now skips the pane.
  Layers::ignoreRaycast = 1;
  EXPECT_EQ(Physics::Raycast(ray, 10)->collider->name(), "Wall");
  EXPECT_EQ(Physics::Raycast(ray, 10, LayerMask::Of(1))->collider->name(), "Pane") << "unless asked for";
}

TEST_F(Colliders, TriggersFindWhatTheyTouchWhereverAndHoweverLargeItIs) {
  const auto reach = [](Ref<Collider> box, Vector3 where, Vector3 size) {
    box->transform().localPosition = where;
    box->transform().localScale = size;
  };
  const auto zone = Place<BoxCollider>("Zone", 0);
  zone->isTrigger = true;
  // Beyond the edge of a square of the plan, across squares, huge, and far out.
  reach(zone, {3.9f, 0, -0.1f}, {0.4f, 1, 0.4f});
  // The zone ends at x 4.1 and this box starts at 4.05, with the border at 4 between their
  // centres. The next one starts at 4.6 and must stay unmet.
  reach(Place<BoxCollider>("Edge", 0), {4.3f, 0, 0.2f}, {0.5f, 1, 0.5f});
  reach(Place<BoxCollider>("Near", 0), {4.7f, 0, 0}, {0.2f, 1, 0.2f});
  reach(Place<BoxCollider>("Field", 0), {100, -0.9f, 100}, {300, 1, 300});
  reach(Place<BoxCollider>("Wild", 0), {1e30f, 0, 0}, {1, 1, 1});
  const auto sky = Place<BoxCollider>("Sky", 0);
  sky->isTrigger = true;
  reach(sky, {0, 50, 0}, {1000, 1, 1000});
  reach(Place<SphereCollider>("Bird", 0), {-300, 50, 420}, {1, 1, 1});
  Step(10);
  EXPECT_THAT(Probe::Take(), UnorderedElementsAre("Zone meets Edge", "Edge meets Zone", "Zone meets Field",
                                                  "Field meets Zone", "Sky meets Bird", "Bird meets Sky"));
}

/// Rays against colliders that move, come and go, checked against a scan over every enabled collider
/// in the order they were enabled, which is what a ray has always found.
class RayCrossCheck : public WorldTest {
 protected:
  /// The contacts of the last fixed step, as who was told of whom.
  struct Tally : Behaviour {
    // Messages about contacts follow the FixedUpdate calls of a step, so emptying the shared set
    // here leaves just the contacts of the last step.
    void FixedUpdate() override { told.clear(); }
    void OnTriggerEnter(Ref<Collider> other) override { Note(other); }
    void OnTriggerStay(Ref<Collider> other) override { Note(other); }
    // The one told is an object and the one met a collider, since messages go to an object's
    // components while it may carry several colliders.
    void Note(const Ref<Collider>& other) { told.emplace(gameObject().instanceId(), other->instanceId()); }
    static inline std::set<std::pair<std::int32_t, std::int32_t>> told;
  };

  static std::optional<RaycastHit> Scan(const std::vector<Ref<Collider>>& enabled, Ray ray, float length,
                                        LayerMask layers, Triggers triggers) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vector3{}) return std::nullopt;
    std::optional<RaycastHit> closest;
    for (const Ref<Collider>& collider : enabled) {
      if (!layers.Contains(collider->gameObject().layer())) continue;
      if (collider->isTrigger && triggers == Triggers::Skip) continue;
      const Shape shape = collider->WorldShape();
      const std::optional<float> distance = shape.Intersect(ray);
      // The first hit must lie within the length, and each later one be strictly closer. With
      // length 10 and hits at 8, 5 and 5, the first of the two at 5 stays, so a tie goes to the
      // collider enabled earlier.
      if (distance && (closest ? *distance < closest->distance : *distance <= length)) {
        const Vector3 point = ray.origin + ray.direction * *distance;
        closest = {collider, point, shape.NormalAt(point), *distance};
      }
    }
    return closest;
  }

  void ExpectSame(Ray ray, float length, LayerMask layers = LayerMask::All(),
                  Triggers triggers = Triggers::Include) {
    const auto expected = Scan(enabled, ray, length, layers, triggers);
    const auto found = Physics::Raycast(ray, length, layers, triggers);
    ++checked;
    ASSERT_EQ(found.has_value(), expected.has_value()) << Describe(ray, length);
    if (!found) return;
    ++hits;
    ASSERT_EQ(found->collider, expected->collider) << Describe(ray, length);
    // Compared exactly, with no tolerance: a search may pass over colliders, but has to do the
    // same arithmetic as the scan on the one it returns.
    ASSERT_EQ(found->distance, expected->distance);
    ASSERT_EQ(found->point, expected->point);
    ASSERT_EQ(found->normal, expected->normal);
  }

  static std::string Describe(Ray ray, float length) {
    return fmt::format("ray from ({}, {}, {}) along ({}, {}, {}) for {}", ray.origin.x, ray.origin.y,
                       ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z, length);
  }

  Ref<Collider> Make(const std::string& name) {
    Ref<Collider> made;
    switch (Pick(3)) {
      case 0:
        made = Spawn<BoxCollider>(name, [&](BoxCollider& box) { box.size = Size(); });
        break;
      case 1:
        made = Spawn<SphereCollider>(name, [&](SphereCollider& ball) { ball.radius = Size().x; });
        break;
      default:
        made = Spawn<CapsuleCollider>(name, [&](CapsuleCollider& post) {
          post.radius = Size().x;
          post.height = Size().y * 3;
        });
    }
    made->isTrigger = Pick(5) == 0;
    made->center = Pick(3) == 0 ? Vector3(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)) : Vector3{};
    made->gameObject().SetLayer(Pick(4));
    if (made->isTrigger && Pick(2) == 0) made->triggerLayers = LayerMask::Of(Pick(4));
    made->gameObject().AddComponent<Tally>();
    Place(made->transform());
    all.push_back(made);
    enabled.push_back(made);
    if (Pick(6) == 0) {
      // A twin on the same object, met at the same distance: the one enabled first wins.
      for (int twin = 0; twin < 2; ++twin) {
        all.push_back(
            made->gameObject().AddComponent<SphereCollider>([](SphereCollider& ball) { ball.radius = 10; }));
        enabled.push_back(all.back());
      }
    }
    return made;
  }

  void Place(Transform& transform) {
    transform.localPosition = {Uniform(-60, 60), Uniform(-6, 6), Uniform(-60, 60)};
    if (Pick(8) == 0) transform.localPosition.x = 1e7f;
    transform.localRotation =
        Pick(2) == 0 ? Quaternion() : Euler({Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)});
    // One in six is stretched unevenly: a negative x mirrors the collider, and a z near 0 flattens
    // it.
    transform.localScale = Pick(6) == 0 ? Vector3(Uniform(-2, 2), 1, Uniform(0, 2)) : Vector3(1);
  }

  Vector3 Size() {
    // One in eight has no size at all, and one in eight spans 100 to 400, on the scale of the
    // whole field, which is 120 across. A sphere takes x as its radius, so it can be larger still.
    switch (Pick(8)) {
      case 0:
        return {};
      case 1:
        return {Uniform(100, 400), Uniform(0, 1), Uniform(100, 400)};
      default:
        return {Uniform(0.1f, 6), Uniform(0.1f, 6), Uniform(0.1f, 6)};
    }
  }

  Ray AnyRay() {
    Ray ray{{Uniform(-80, 80), Uniform(-10, 10), Uniform(-80, 80)},
            {Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)}};
    switch (Pick(6)) {
      case 0:
        ray.direction = -kUp;
        break;
      case 1:
        ray.direction.y = 0;
        break;
      case 2:
        // From where a collider stands, so often from inside one.
        if (!enabled.empty())
          ray.origin = enabled[static_cast<std::size_t>(Pick(static_cast<int>(enabled.size())))]
                           ->transform()
                           .position();
        break;
      case 3:
        ray.direction = {Uniform(-1, 1) * 1e-6f, -1, 0};
        break;
      default:
        break;
    }
    return ray;
  }

  float AnyLength() {
    switch (Pick(4)) {
      case 0:
        return std::numeric_limits<float>::infinity();
      case 1:
        return Uniform(0, 5);
      default:
        return Uniform(0, 300);
    }
  }

  void CheckRays(int count) {
    for (int i = 0; i < count && !HasFatalFailure(); ++i) {
      const LayerMask layers = Pick(3) == 0 ? LayerMask::Of(Pick(4)) : LayerMask::All();
      ExpectSame(AnyRay(), AnyLength(), layers, Pick(3) == 0 ? Triggers::Skip : Triggers::Include);
    }
  }

  // Gives 0 to count - 1, so count must be at least 1; an empty list has to be ruled out by the
  // caller.
  int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
  float Uniform(float from, float to) { return std::uniform_real_distribution(from, to)(random); }

  // A fixed seed repeats the same draws in each run, so a failing round can be met again. Adding
  // or dropping a draw changes everything after it.
  std::mt19937 random{20261229};
  // Keeps colliders after their death, so a reference picked from it has to be tested before use.
  std::vector<Ref<Collider>> all;
  std::vector<Ref<Collider>> enabled;
  int checked = 0;
  int hits = 0;
};

TEST_F(RayCrossCheck, RaysFindWhatAScanOverEveryColliderFinds) {
  for (int i = 0; i < 150; ++i) Make(fmt::format("C{}", i));
  // Some hang under others, which carry them along.
  for (std::size_t i = 0; i < 20; ++i) {
    // Whole trees are moved by their root. If the tree already holds all[i], hanging its root
    // there would close a loop, hence the comparison below.
    Transform& child = all[static_cast<std::size_t>(20 + Pick(130))]->transform().root();
    if (&child != &all[i]->transform().root()) child.SetParent(&all[i]->transform(), Keep::LocalPose);
  }

  for (int round = 0; round < 30 && !HasFatalFailure(); ++round) {
    CheckRays(150);
    // Changes within a frame that rays see at once: new, disabled, enabled again, destroyed.
    for (int change = 0; change < 6; ++change) {
      const auto victim = all[static_cast<std::size_t>(Pick(static_cast<int>(all.size())))];
      if (!victim) continue;
      switch (Pick(4)) {
        case 0:
          Make(fmt::format("N{}.{}", round, change));
          break;
        case 1:
          if (victim->enabled()) {
            victim->SetEnabled(false);
            std::erase(enabled, victim);
          }
          break;
        case 2:
          if (!victim->enabled()) {
            victim->SetEnabled(true);
            // Joins at the end, not at its old place: enabling it again makes it the latest, so it
            // loses ties.
            enabled.push_back(victim);
          }
          break;
        default:
          // With whatever hangs under it.
          DestroyImmediate(&victim->gameObject());
          // Twins on the object and colliders hanging under it die too, so erasing the victim by
          // itself would leave dead references for Scan to follow.
          std::erase_if(enabled, [](const Ref<Collider>& collider) { return !collider; });
          break;
      }
    }
    CheckRays(50);
    // Moves, seen from the next frame on.
    for (int move = 0; move < 15; ++move) {
      if (const auto moved = all[static_cast<std::size_t>(Pick(static_cast<int>(all.size())))])
        Place(moved->transform());
    }
    Step();
  }
  // Guards against a check that passes on empty answers: 30 rounds of 200 rays make 6000, of which
  // more than 1200 must hit.
  EXPECT_GT(hits, checked / 5) << "the rays should hit something often";
}

TEST_F(RayCrossCheck, TriggersMeetWhatATestOfEveryPairFinds) {
  for (int i = 0; i < 200; ++i) Make(fmt::format("C{}", i));
  int contacts = 0;
  for (int round = 0; round < 30 && !HasFatalFailure(); ++round) {
    // A little over one fixed step, so that every frame has at least one.
    Step(1, config::kFixedDeltaTime * 1.01f);
    std::set<std::pair<std::int32_t, std::int32_t>> expected;
    for (const Ref<Collider>& trigger : enabled) {
      if (!trigger->isTrigger) continue;
      for (const Ref<Collider>& other : enabled) {
        // Colliders of one object do not meet each other, and the layer test uses the trigger's
        // mask alone, whatever mask the other has.
        if (&other->gameObject() == &trigger->gameObject() ||
            !trigger->triggerLayers.Contains(other->gameObject().layer()) ||
            !trigger->WorldShape().Overlaps(other->WorldShape())) {
          continue;
        }
        expected.emplace(trigger->gameObject().instanceId(), other->instanceId());
        // Both sides are told. When both are triggers and accept each other, the pair is found
        // twice and the set keeps it once.
        expected.emplace(other->gameObject().instanceId(), trigger->instanceId());
      }
    }
    // Must come before the moves below, as expected is worked out from where the colliders stand
    // now and told from the step just run.
    ASSERT_EQ(Tally::told, expected) << "round " << round;
    contacts += static_cast<int>(expected.size());
    for (int move = 0; move < 20; ++move) {
      const auto moved = all[static_cast<std::size_t>(Pick(static_cast<int>(all.size())))];
      if (moved) Place(moved->transform());
    }
    if (const auto gone = all[static_cast<std::size_t>(Pick(static_cast<int>(all.size())))]) {
      DestroyImmediate(&gone->gameObject());
      std::erase_if(enabled, [](const Ref<Collider>& collider) { return !collider; });
    }
    Make(fmt::format("N{}", round));
  }
  EXPECT_GT(contacts, 100);
}

TEST_F(RayCrossCheck, RaysAlongTheBordersOfTheSquaresMeetWhatTouchesThem) {
  // Boxes turned every way with an edge or face on the borders, and rays that graze them.
  for (int turn = 0; turn < 24; ++turn) {
    const auto box = Spawn<BoxCollider>(fmt::format("Box{}", turn), [](BoxCollider& made) {
      made.size = {4, 1, 2};
    });
    const float side = static_cast<float>(turn * 4);
    box->transform().localPosition = {2, 0, side + 1};
    box->transform().localRotation = Euler({0, static_cast<float>(turn * 90 / 4 % 360), 0});
    enabled.push_back(box);
  }
  Step();
  for (int pass = 0; pass < 2; ++pass) {
    for (int turn = 0; turn < 24; ++turn) {
      const float side = static_cast<float>(turn * 4);
      // The borders at 0 and 4 and the nearest floats just outside each, so a ray falls on the
      // line or the least step beyond it.
      for (const float x : {0.0f, 4.0f, std::nextafter(4.0f, 5.0f), std::nextafter(0.0f, -1.0f)}) {
        for (const float z : {side, side + 2, side + 4}) {
          ExpectSame({{x, 5, z}, -kUp}, 10);
          // Runs level with the top faces at 0.5, so it grazes them.
          ExpectSame({{x, 0.5f, z - 3}, kForward}, 10);
          ExpectSame({{x - 3, 0.5f, z}, kRight}, std::numeric_limits<float>::infinity());
        }
      }
    }
    // The second pass after they have stood still.
    Step();
  }
}

}  // namespace
