/*
 * Runs components that swap or recolour renderer materials and checks what each renderer shows
 * afterwards. Everything rests on the rule fixed by the first test: reading material() gives the
 * renderer its own copy, while SetMaterial() uses the given material as it is. Hence the tests
 * compare names where a copy may be showing and compare the references themselves where identity
 * matters. Timed components are stepped to known frames, at 1/64 s each.
 */
#include "scene/material_animators.h"

#include "scene/config.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class MaterialAnimatorsTest : public WorldTest {
 protected:
  static Ref<Material> NewMaterial(std::string name) {
    const Ref<Material> material = CreateAsset<Material>(std::move(name));
    material->SetName(material->name());
    return material;
  }
  template <class R = MeshRenderer>
  static Ref<R> NewRenderer(std::string name, Ref<Material> material) {
    return Spawn<R>(std::move(name), [&](R& r) { r.sharedMaterials = {material}; });
  }
  /// The name of what the renderer shows; copies are named as their originals.
  static std::string Shown(Ref<Renderer> renderer) { return renderer->material()->name(); }

  // A fixture is built anew for each test, so a test may recolour these without touching the next
  // one.
  const Ref<Material> wood = NewMaterial("Wood");
  const Ref<Material> glass = NewMaterial("Glass");
  const Ref<Material> gold = NewMaterial("Gold");
};

TEST_F(MaterialAnimatorsTest, RendererMaterialIsItsOwnCopyUntilOneIsSet) {
  const auto renderer = NewRenderer("Crate", wood);
  const Ref<Material> own = renderer->material();
  EXPECT_NE(own, wood);
  EXPECT_EQ(renderer->material(), own);
  renderer->SetMaterial(glass);
  // No copy is made on this read, unlike the first read above: the set material is itself what
  // later reads return.
  EXPECT_EQ(renderer->material(), glass) << "a set material is used as it is";
  EXPECT_EQ(renderer->sharedMaterial(), glass);
  EXPECT_TRUE(own) << "the copy it made lives on";
}

TEST_F(MaterialAnimatorsTest, CyclerStepsThroughItsListAndShowsTheSecondWhileHighlighted) {
  const auto hotspot = Spawn<Hotspot>("Hotspot");
  const auto cycler = NewRenderer("Sign", wood)->gameObject().AddComponent<MaterialCycler>([&](MaterialCycler& c) {
    c.listA = {wood, glass, gold};
  });
  const Ref<Renderer> renderer = cycler->gameObject().GetComponent<Renderer>();
  std::vector<std::string> shown;
  // Each round is 33 frames long, exactly one step of the cycle. The first frame already moves on
  // from Wood to Glass, and after Gold the list wraps round to Wood.
  for (int i = 0; i < 4; ++i) {
    Step();
    shown.push_back(Shown(renderer));
    // The timer runs out below 0, so a step takes 0.5 s and one frame.
    Step(32);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Glass", "Gold", "Wood", "Glass"}));

  // A hotspot whose second list is too short: that write is skipped, and said once.
  cycler->watchedHotspot = hotspot;
  // Only the first of three places is filled. The 96 frames below take the cycle through all
  // three, so the missing entries are met in many frames but must be logged just once.
  cycler->listB = {gold};
  hotspot->ShowHighlight();
  StepSeconds(1.5f);
  EXPECT_EQ(log.Count("in its second list"), 1);
  // Gold in all three places, so the check holds wherever the cycle stands.
  cycler->listB = {gold, gold, gold};
  Step();
  EXPECT_EQ(Shown(renderer), "Gold");
  hotspot->HideHighlight();
  // By the count of 33 frames a step, the first list stands at Glass here, so Gold can only be
  // what the last highlighted frame left behind.
  cycler->listB.clear();
  Step();
  EXPECT_EQ(Shown(renderer), "Gold") << "not highlighted, only the steps write";
}

TEST_F(MaterialAnimatorsTest, GroupSwapKeepsTheOriginalOverTwoSwapsAndIgnoresEmptyGroups) {
  const auto first = NewRenderer("First", wood);
  const auto second = NewRenderer("Second", wood);
  // Read before the swap runs, so First already has its own copy and the swap finds that one.
  const Ref<Material> original = first->material();
  const auto swap = Spawn<MaterialGroupSwap>("Swap", [&](MaterialGroupSwap& s) {
    // The empty entry comes first on purpose: it has to be passed over both when the original is
    // saved and when materials are written.
    s.targetRenderers = {nullptr, first, second};
    s.swapMaterial = glass;
  });
  Step();
  swap->Apply();
  EXPECT_EQ(second->material(), glass);
  swap->Restore();
  EXPECT_EQ(first->material(), original);
  // Second ends up with First's copy, not one of its own, because a single saved material serves
  // the whole group.
  EXPECT_EQ(second->material(), original);
  swap->Restore();
  EXPECT_EQ(first->material(), original);

  const auto empty = Spawn<MaterialGroupSwap>("Empty", [&](MaterialGroupSwap& s) {
    s.targetRenderers = {nullptr};
    s.swapMaterial = glass;
  });
  Step();
  empty->Restore();
  // With no renderer to read there is nothing to save, and Restore() must cope with that.
  EXPECT_FALSE(empty->savedMaterial);
}

TEST_F(MaterialAnimatorsTest, FlashLeavesParticlesAtTheFlashColourAndSwapsGroupsOnce) {
  const auto body = NewRenderer("Body", wood);
  const auto sparks = NewRenderer<ParticleSystemRenderer>("Sparks", wood);
  // As a child of the flash target it is recoloured along with the body, but it is not brought
  // back to the base colour.
  sparks->transform().SetParent(&body->transform());
  const auto door = NewRenderer("Door", wood);
  const Ref<Material> doorOriginal = door->material();
  const auto swap = Spawn<TweenedMaterialSwap>("Flash", [&](TweenedMaterialSwap& s) {
    s.baseColour = {1, 1, 1, 1};
    s.flashColour = {1, 0, 0, 1};
    s.flashTarget = &body->gameObject();
    s.groupB.renderers = {door};
    s.groupB.swap = gold;
  });
  swap->FlashAndSwap();
  // The second call must not save again: the door shows Gold by then, and Restore() would bring
  // back Gold instead of the original.
  swap->FlashAndSwap();
  StepSeconds(1);
  EXPECT_EQ(body->material()->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(sparks->material()->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(door->material(), gold);
  swap->Restore();
  EXPECT_EQ(door->material(), doorOriginal);
}

TEST_F(MaterialAnimatorsTest, BlinkerAlternatesWithOneLineABlink) {
  const auto renderer = NewRenderer("Lamp", wood);
  const auto blinker = Spawn<MaterialBlinker>("Blinker", [&](MaterialBlinker& b) {
    b.blinkMaterial = glass;
    b.nextMaterial = glass;
    b.targetRenderer = renderer;
  });
  std::vector<std::string> shown;
  // Seven frames a round, so blinks fall on frames 1, 8 and 15, and the loop ends one frame before
  // a fourth would add to the log count.
  for (int blink = 0; blink < 3; ++blink) {
    Step();
    shown.push_back(Shown(renderer));
    // 0.1 s at 1/64 s a frame runs out in the blink's 7th frame, and the next blink comes on the 8th.
    Step(6);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Glass", "Wood", "Glass"}));
  EXPECT_EQ(log.Count(config::kBlinkLine), 3);
  // The third blink left Glass showing, so this has something to undo.
  blinker->Restore();
  EXPECT_EQ(Shown(renderer), "Wood");
}

TEST_F(MaterialAnimatorsTest, SwapByFlagOverwritesOtherChangesEveryFrame) {
  const auto hotspot = Spawn<Hotspot>("Hotspot");
  const auto renderer = NewRenderer("Chest", wood);
  renderer->gameObject().AddComponent<MaterialSwapByFlag>([&](MaterialSwapByFlag& s) {
    s.watchedHotspot = hotspot;
    s.alternateMaterial = gold;
  });
  // By the end of this frame the component knows its original, so the Glass set next counts as a
  // foreign change and is overwritten.
  Step();
  renderer->SetMaterial(glass);
  Step();
  EXPECT_EQ(Shown(renderer), "Wood");
  hotspot->ShowHighlight();
  Step();
  // Compared by reference, since Gold is put in as it is; Wood above is the renderer's copy and
  // matches by name only.
  EXPECT_EQ(renderer->material(), gold);
}

TEST_F(MaterialAnimatorsTest, FlickerFadesInByATenthOfTheRestEachFrame) {
  const std::int32_t tint = Shader::PropertyToId(config::kFlickerColourProperty);
  // Set before the renderer first reads its material, so that its copy carries this colour.
  wood->SetColor(tint, {0.5f, 1, 0, 0.2f});
  const auto renderer = NewRenderer("Candle", wood);
  renderer->gameObject().AddComponent<MaterialColorFlicker>([](MaterialColorFlicker& f) {
    // Equal bounds leave the random alpha only one value, 1, so the result can be foretold.
    f.alphaBoundA = 1;
    f.alphaBoundB = 1;
  });
  Step();
  // The colour starts from 0 and gains a tenth of what is missing: 0.1 * 0.5 = 0.05. After 3 s
  // more, 193 frames in all, the rest is 0.5 * 0.9^193, far below the tolerance.
  EXPECT_NEAR(renderer->material()->GetColor(tint).r, 0.05f, 1e-6f);
  StepSeconds(3);
  const Color settled = renderer->material()->GetColor(tint);
  EXPECT_NEAR(settled.r, 0.5f, 1e-4f);
  EXPECT_NEAR(settled.a, 1, 1e-4f) << "the flicker's alpha, not the material's";
}

}  // namespace
