/*
 * Checks components that copy, dim, flicker or project light by running them for a few frames and
 * reading the resulting lights and renderers. The first two tests look for the clone that a
 * component leaves in the scene and compare it with its original. The others drive values over
 * time, where the first frame often matters most, since starting distances are taken then.
 */
#include "scene/light_helpers.h"

#include <cmath>
#include <set>

#include "engine/physics/collider.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

/// Derived from a kept type, so not kept itself.
class TintedMeshRenderer : public MeshRenderer {};
const Register<TintedMeshRenderer> registerTintedMeshRenderer{
    "A mesh renderer of a type derived from a kept one."};

using LightHelpersTest = WorldTest;

TEST_F(LightHelpersTest, StrippedCopyKeepsOnlyExactTypesOnItsRootAndStartsNothing) {
  const auto parent = GameObject::Create("Room");
  const auto lamp = GameObject::Create("Lamp");
  lamp->transform().SetParent(&parent->transform());
  lamp->AddComponent<MeshFilter>();
  lamp->AddComponent<TintedMeshRenderer>();
  // The original has 3 and the setup 0.5, so the two lights can be told apart: the copy must take
  // the setup's value and the original must keep its own.
  lamp->AddComponent<Light>([](Light& l) { l.intensity = 3; });
  lamp->AddComponent<LightCloneSetup>([](LightCloneSetup& s) {
    s.intensity = 0.5f;
    s.shadowStrength = 0.25f;
    s.cullingMask = LayerMask::Of(4);
  });
  const auto bulb = GameObject::Create("Bulb");
  bulb->transform().SetParent(&lamp->transform());
  bulb->AddComponent<TintedMeshRenderer>();
  // More than the one frame the copy needs: had the copy kept its setup, it would have made a
  // further copy by now.
  Step(3);

  // Hierarchy() also walks the grandchildren, such as the bulbs, so the parent check keeps just
  // the lamp and its copy. The original comes first, which makes index 1 the copy.
  const std::vector<GameObject*> children = [&] {
    std::vector<GameObject*> found;
    for (GameObject* object : parent->Hierarchy(Inactive::Include)) {
      if (object->transform().parent() == &parent->transform()) found.push_back(object);
    }
    return found;
  }();
  ASSERT_EQ(children.size(), 2u) << "one copy, which does not copy itself";
  const GameObject& copy = *children[1];
  EXPECT_TRUE(copy.GetComponent<MeshFilter>());
  EXPECT_FALSE(copy.GetComponent<TintedMeshRenderer>());
  EXPECT_FALSE(copy.GetComponent<LightCloneSetup>());
  const auto light = copy.GetComponent<Light>();
  ASSERT_TRUE(light);
  EXPECT_EQ(light->intensity, 0.5f);
  EXPECT_EQ(light->shadowStrength, 0.25f);
  EXPECT_EQ(light->cullingMask, 1 << 4);
  EXPECT_EQ(light->bounceIntensity, 0);
  EXPECT_EQ(lamp->GetComponent<Light>()->intensity, 3);
  // The copy's root has lost this type, so the one found is on its bulb: stripping stops at the
  // root.
  EXPECT_EQ(copy.GetComponentsInChildren<TintedMeshRenderer>().size(), 1u) << "children keep everything";
}

TEST_F(LightHelpersTest, ShadowCopyOnlyCastsTheShadowOnItsLayer) {
  const auto body = Spawn<SkinnedMeshRenderer>("Body");
  body->gameObject().AddComponent<ShadowOnlyClone>([](ShadowOnlyClone& s) { s.layer = 5; });
  Step();
  const auto copies = FindObjectsOfType<SkinnedMeshRenderer>();
  ASSERT_EQ(copies.size(), 2u);
  // The order in which objects are found is not relied on; whichever is not the body is the copy.
  const auto copy = copies[0] == body ? copies[1] : copies[0];
  EXPECT_EQ(copy->gameObject().layer(), 5);
  EXPECT_EQ(copy->shadowCastingMode, ShadowCastingMode::ShadowsOnly);
  EXPECT_FALSE(copy->receiveShadows);
  EXPECT_TRUE(body->receiveShadows);
}

TEST_F(LightHelpersTest, FlickerAimsAtWholeLevelsAndDrawsWhenTheTimerRunsOut) {
  const auto light = Spawn<Light>("Torch");
  const auto flicker = light->gameObject().AddComponent<LightFlicker>([&](LightFlicker& f) {
    f.light = light;
    f.interval = 4 * kFrameTime;
  });
  std::set<float> levels;
  // A draw every few frames gives scores of draws over 400 frames, enough for both end levels to
  // turn up. The set is sorted, so its first and last entries are the lowest and highest level
  // seen.
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    levels.insert(flicker->targetLevel());
  }
  for (const float level : levels) EXPECT_EQ(level, std::floor(level));
  EXPECT_EQ(*levels.begin(), 0);
  EXPECT_EQ(*levels.rbegin(), 7);
}

TEST_F(LightHelpersTest, DistanceLightFadesAsTheTargetNearsTheLight) {
  // Only the way along the line counts: the point lies 2 of 4 along it, and the 5 to the side
  // changes nothing.
  EXPECT_EQ(LightByDistance::ProjectRatio({0, 0, 0}, {4, 0, 0}, {2, 5, 0}), 0.5f);
  struct Case {
    Vector3 start, now;
    float intensity;
  };
  // In the second case the target is 2 of 8 from the light along the line, a ratio of 0.25, which
  // gives 2 * 0.25^1.2, about 0.38. Past the light the ratio would be negative, and a negative
  // number raised to 1.2 is NaN, so it has to stop at 0. The last case has a line of length 0,
  // which must not be divided by.
  const Case cases[] = {
      {{8, 0, 0}, {8, 0, 0}, 2},    // At the start point: the base intensity.
      {{8, 0, 0}, {2, 3, 0}, 2 * std::pow(0.25f, 1.2f)},
      {{8, 0, 0}, {-1, 0, 0}, 0},   // Past the light.
      {{0, 0, 0}, {3, 0, 0}, 2},    // It started at the light: no line to measure along.
  };
  for (const auto& [start, now, intensity] : cases) {
    const auto target = GameObject::Create("Player");
    target->transform().SetPosition(start);
    const auto light = Spawn<Light>("Lamp", [](Light& l) { l.intensity = 2; });
    light->gameObject().AddComponent<LightByDistance>([&](LightByDistance& d) { d.target = &target->transform(); });
    // This frame fixes the start point, so it has to run before the target moves.
    Step();
    target->transform().SetPosition(now);
    Step();
    EXPECT_NEAR(light->intensity, intensity, 1e-5f) << now.x;
    EXPECT_FALSE(std::isnan(light->intensity));
    DestroyImmediate(&light->gameObject());
  }
  // Four cases of two frames each.
  EXPECT_EQ(log.Count("Player from its light"), 8) << "a line a frame";
}

TEST_F(LightHelpersTest, BlobShadowStaysAboveTheMiddleAndEasesItsFarPlane) {
  const auto a = GameObject::Create("Foot A");
  const auto b = GameObject::Create("Foot B");
  a->transform().SetPosition({0, 0, 0});
  b->transform().SetPosition({4, 2, 0});
  const auto ground = Spawn<BoxCollider>("Ground", [](BoxCollider& c) { c.size = {100, 1, 100}; });
  // The box is 1 high, so its top is at 0.95, just below the middle of the feet at (2, 1, 0).
  ground->transform().SetPosition({0, 0.45f, 0});
  const auto projector = Spawn<Projector>("Blob", [](Projector& p) { p.farClipPlane = 1; });
  projector->gameObject().AddComponent<BlobShadowProjector>([&](BlobShadowProjector& s) {
    s.endA = &a->transform();
    s.endB = &b->transform();
    s.groundMask = LayerMask::All();
    s.projector = projector;
    s.height = 2;
  });
  Step();
  // The middle (2, 1, 0) raised by the height of 2. The forward direction runs from A to B with
  // the rise between them left out.
  EXPECT_THAT(projector->transform().position(), IsAt(2, 3, 0));
  EXPECT_THAT(projector->transform().forward(), IsAt(1, 0, 0));
  EXPECT_FLOAT_EQ(projector->farClipPlane, 1 + 20 * kFrameTime);
  // With ground below, the far plane grows by 20 a second: from 1 to 5 takes 12.8 frames, so it
  // has arrived by now and must stop at 5. Without ground it shrinks at the same rate.
  StepSeconds(0.2f);
  EXPECT_EQ(projector->farClipPlane, 5) << "no overshoot";
  DestroyImmediate(&ground->gameObject());
  Step();
  EXPECT_FLOAT_EQ(projector->farClipPlane, 5 - 20 * kFrameTime);
}

}  // namespace
