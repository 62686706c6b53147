#include "engine/physics/physics.h"

#include "tests/support/probe.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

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
  far->transform().localScale = {1, 1, -4};
  const auto zone = Place<SphereCollider>("Zone", 3);
  zone->isTrigger = true;
  const auto post = Place<CapsuleCollider>("Post", 5);
  post->gameObject().SetLayer(3);
  const Ray ray{{}, {0, 0, 10}};

  EXPECT_EQ(Physics::Raycast(ray, 100).value().collider->name(), "Zone");
  EXPECT_EQ(Physics::Raycast(ray, 100, LayerMask::All(), Triggers::Skip).value().collider->name(), "Post");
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
  const auto ball = Place<SphereCollider>("Ball", 0.9f);
  Step(10);
  EXPECT_THAT(Probe::Take(), UnorderedElementsAre("Zone meets Ball", "Ball meets Zone"));

  ball->transform().localPosition.z = 1.1f;
  Step(10);
  EXPECT_THAT(Probe::Take(), UnorderedElementsAre("Zone loses Ball", "Ball loses Zone"));

  ball->transform().localPosition.z = 0;
  Step(10);
  Probe::Take();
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
  EXPECT_FALSE(Physics::Linecast({0, 0, -9}, {0, 0, -5.6f}));
  EXPECT_FALSE(Physics::Linecast({0, 0, -9}, {0, 0, -9}));
}

TEST_F(Colliders, DefaultRayLayersLeaveOutTheIgnoredOne) {
  Layers::names = {"Default", "Glass"};
  Place<BoxCollider>("Pane", 2)->gameObject().SetLayer(1);
  Place<BoxCollider>("Wall", 4);
  const Ray ray{{}, kForward};
  EXPECT_EQ(Physics::Raycast(ray, 10)->collider->name(), "Pane");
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
  reach(Place<BoxCollider>("Edge", 0), {4.3f, 0, 0.2f}, {0.5f, 1, 0.5f});
  reach(Place<BoxCollider>("Near", 0), {4.7f, 0, 0}, {0.2f, 1, 0.2f});
  reach(Place<BoxCollider>("Field", 0), {100, -0.9f, 100}, {300, 1, 300});
  reach(Place<BoxCollider>("Wild", 0), {1e30f, 0, 0}, {1, 1, 1});
  const auto sky = Place<BoxCollider>("Sky", 0);
  sky->isTrigger = true;
  reach(sky, {0, 50, 0}, {1000, 1, 1000});
  reach(Place<SphereCollider>("Bird", 0), {-300, 50, 420}, {1, 1, 1});
  Step(10);
  EXPECT_THAT(Probe::Take(),
              UnorderedElementsAre("Zone meets Edge", "Edge meets Zone", "Zone meets Field", "Field meets Zone",
                                   "Sky meets Bird", "Bird meets Sky"));
}

}  // namespace
