/*
 * Fires a gun at box colliders set straight ahead of it and reads which impact clones end up as
 * children of the box that was hit. The fixture builds the gun under a holder and runs one frame;
 * a test then places surfaces named by material, pulls the trigger through simulated input and
 * lists the children. Shots are spaced in game time, so a test that wants a further shot must
 * first step past the 0.25 s interval.
 */
#include "scene/impact_shooter.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;

class ImpactShooterTest : public WorldTest {
 protected:
  ImpactShooterTest() {
    // A name's index is its layer number, so layer 1 is the one that rays skip; the range test
    // puts its pane there.
    Layers::names = {"Default", "Glass pane"};
    Layers::ignoreRaycast = 1;
    InputDevice::DefineAxis({"Fire", {Key::F}, {}});
    const Ref<ShooterHolder> holder = Spawn<ShooterHolder>("Holder");
    shooter = Spawn<ImpactShooter>("Gun", [&](ImpactShooter& gun) {
      gun.transform().SetParent(&holder->transform());
      gun.gameObject().AddComponent<Animator>()->controller = MakeController(
          R"({"parameters": [{"name": "Shoot", "type": "trigger"}], "states": [{"name": "Idle"}]})");
      // The gun is its own muzzle at the origin and its ray runs along +z, where Surface() puts
      // the boxes.
      gun.muzzle = &gun.transform();
      gun.muzzleEffectA = GameObject::Create("Flash")->AddComponent<ParticleSystem>();
      gun.muzzleEffectB = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
      gun.primaryImpact = GameObject::Create("Hole");
      gun.secondImpact = GameObject::Create("Splinters");
      gun.fourthImpact = GameObject::Create("Shards");
      gun.fifthImpact = GameObject::Create("Blood");
    });
    // Stopped by hand, so that finding it playing later proves that the shot started it.
    shooter->muzzleEffectA->Stop();
    Step();
  }

  Ref<BoxCollider> Surface(std::string material, float distance) {
    const Ref<BoxCollider> surface = GameObject::Create("Surface")->AddComponent<BoxCollider>();
    surface->size = {4, 4, 1};
    // The box is 1 deep about its centre, so the added half puts its front face at the distance:
    // for 5 the centre is at 5.5 and the face at 5.
    surface->transform().SetPosition({0, 0, distance + 0.5f});
    surface->sharedMaterial = CreateAsset<PhysicMaterial>();
    surface->sharedMaterial->SetName(std::move(material));
    return surface;
  }
  void PullTrigger() {
    InputDevice::Press(Key::F);
    Step();
    // Without the release the key would stay down and the next call would be no new press. One
    // pull takes two frames, 1/32 s.
    InputDevice::Release(Key::F);
    Step();
  }
  static std::vector<std::string> Children(const Transform& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.childCount(); ++i) names.push_back(parent.GetChild(i)->name());
    return names;
  }

  Ref<ImpactShooter> shooter;
};

TEST_F(ImpactShooterTest, TheFourthMaterialGetsTwoImpactsAtTheHitFacingTheNormalOnTheSurface) {
  const Ref<BoxCollider> glass = Surface("Glass", 5);
  PullTrigger();
  EXPECT_TRUE(shooter->muzzleEffectA->isPlaying());
  // Children are listed in the order they were attached, so this also fixes that the fourth impact
  // goes on before the primary one.
  EXPECT_THAT(Children(glass->transform()), testing::ElementsAre("Shards(Clone)", "Hole(Clone)"));
  const Transform& hole = *glass->transform().GetChild(1);
  EXPECT_THAT(hole.position(), IsAt(0, 0, 5));
  EXPECT_THAT(hole.forward(), IsAt(0, 0, -1));
  EXPECT_EQ(log.Count("Gun placed Hole(Clone) on Surface"), 1);
}

TEST_F(ImpactShooterTest, MaterialsChooseTheirImpactsByExactName) {
  struct Case {
    std::string material;
    std::vector<std::string> impacts;
  };
  for (const Case& test :
       {Case{"Concrete", {"Hole(Clone)"}}, Case{"Wood", {"Splinters(Clone)"}},
        Case{"Flesh", {"Blood(Clone)", "Hole(Clone)"}}, Case{"wood", {}}, Case{"Marble", {}}}) {
    const Ref<BoxCollider> surface = Surface(test.material, 5);
    // Longer than the 0.25 s interval, so the previous case's shot cannot hold this one back.
    StepSeconds(0.3f);
    PullTrigger();
    EXPECT_EQ(Children(surface->transform()), test.impacts) << test.material;
    // The next case puts its box in the same place, so this one has to be gone at once.
    DestroyImmediate(&surface->gameObject());
  }
}

TEST_F(ImpactShooterTest, FiresOnceWithinTheIntervalAndNotWhilePausedOrBlocked) {
  const Ref<BoxCollider> wood = Surface("Wood", 5);
  PullTrigger();
  PullTrigger();
  EXPECT_EQ(wood->transform().childCount(), 1) << "within 0.25 s";
  StepSeconds(0.25f);
  Time::SetTimeScale(0);
  PullTrigger();
  EXPECT_EQ(wood->transform().childCount(), 2) << "game time had passed the interval";
  PullTrigger();
  EXPECT_EQ(wood->transform().childCount(), 2) << "paused, game time stands still";
  Time::SetTimeScale(1);
  // Lets the interval run out, so that only the holder's blocking can stop the next shot.
  StepSeconds(0.3f);
  shooter->transform().parent()->GetComponent<ShooterHolder>()->blocking = true;
  PullTrigger();
  EXPECT_EQ(wood->transform().childCount(), 2) << "blocked by the holder";
}

TEST_F(ImpactShooterTest, MissesBeyondRangeAndPassesThroughTheIgnoredLayer) {
  const Ref<BoxCollider> far = Surface("Concrete", 20.5f);
  PullTrigger();
  EXPECT_EQ(far->transform().childCount(), 0);

  const Ref<BoxCollider> pane = Surface("Concrete", 1);
  pane->gameObject().SetLayer(1);
  // Stands behind the pane, so a hit here shows that the ray went through layer 1 instead of
  // stopping at it.
  const Ref<BoxCollider> near = Surface("Concrete", 3);
  StepSeconds(0.3f);
  PullTrigger();
  EXPECT_EQ(pane->transform().childCount(), 0);
  EXPECT_EQ(near->transform().childCount(), 1);
}

TEST_F(ImpactShooterTest, RandomMaterialsWithoutImpactsAreLogged) {
  const Ref<BoxCollider> leaves = Surface("Foliage", 5);
  PullTrigger();
  EXPECT_EQ(leaves->transform().childCount(), 0);
  EXPECT_EQ(log.Count("Gun has no random impacts for Foliage"), 1);

  shooter->randomImpacts = {GameObject::Create("Rustle"), GameObject::Create("Twigs")};
  StepSeconds(0.3f);
  PullTrigger();
  // The pick is random, but ElementsAre with a single matcher still demands exactly one child.
  EXPECT_THAT(Children(leaves->transform()),
              testing::ElementsAre(testing::AnyOf("Rustle(Clone)", "Twigs(Clone)")));
}

}  // namespace
