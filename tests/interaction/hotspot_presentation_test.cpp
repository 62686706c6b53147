/*
 * Checks what a hotspot shows of itself: the fading highlight with its tags, the two markers, its
 * place in the static registry and the parts that visibility switches. The markers' prefabs are
 * ordinary scene objects, and the copies made from them are found by their "(Clone)" names. Fades,
 * pulses and delayed removal progress only as frames are stepped, so many checks look just before
 * and just after a boundary.
 */
#include "core/persistence/quality_settings_manager.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "engine/tween/tween.h"
#include "interaction/config.h"
#include "scene/camera_effects.h"
#include "scene/image_effects.h"
#include "tests/support/chain_test.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

class HotspotPresentationTest : public ChainTest {
 protected:
  HotspotPresentationTest() {
    hotspot->hintMarkerPrefab = &Spawn<HotspotMarker>("Hint")->gameObject();
    // An uneven scale on the prefab shows that the copy is set to 1, 1, 1 instead of inheriting
    // it.
    hotspot->hintMarkerPrefab->transform().localScale = {0.5f, 9, 9};
    hotspot->secondMarkerPrefab = GameObject::Create("Second");
  }

  static Ref<GameObject> Hint() { return GameObject::Find("Hint(Clone)"); }
  static Ref<GameObject> Second() { return GameObject::Find("Second(Clone)"); }
  /// The registry without the gaps that hotspots leave.
  static std::vector<Ref<Hotspot>> Registered() {
    std::vector<Ref<Hotspot>> listed;
    std::copy_if(Hotspot::registry.begin(), Hotspot::registry.end(), std::back_inserter(listed),
                 [](const auto& entry) { return bool(entry); });
    return listed;
  }

  Ref<QualitySettingsManager> quality = Spawn<QualitySettingsManager>();
};

TEST_F(HotspotPresentationTest, HighlightFadesOverTwentyFramesAndUntagsAtTheEnd) {
  EventRecorder<OnHotspotHighlightOn> on;
  EventRecorder<OnHotspotHighlightOff> off;
  const auto part = GameObject::Create("Part", &hotspot->transform());
  const auto bare = GameObject::Create("Bare", &hotspot->transform());
  part->AddComponent<engine::Renderer>();
  // Being inactive must not keep a child with a renderer from being tagged.
  part->SetActive(false);
  const auto tags = [&] { return std::array{hotspot->gameObject().tag, part->tag, bare->tag}; };

  hotspot->ShowHighlight();
  // Repeated show and hide calls must raise their events only once; the counts at the end depend
  // on it.
  hotspot->ShowHighlight();
  // At the default speed a frame adds a twentieth, so 19 frames stay below 1 and the twentieth
  // reaches it.
  Step(19);
  EXPECT_LT(hotspot->HighlightLevel(), 1);
  Step();
  EXPECT_EQ(hotspot->HighlightLevel(), 1);

  hotspot->HideHighlight();
  hotspot->HideHighlight();
  Step(19);
  // The child without a renderer is passed over when the highlight starts, but the untagging at
  // the end reaches it too and gives it the normal tag.
  EXPECT_THAT(tags(), ElementsAre(config::kHighlightTag, config::kHighlightTag, engine::kUntagged));
  EXPECT_TRUE(quality->HasRegistered());
  Step();
  EXPECT_THAT(tags(), testing::Each(config::kNormalTag));
  EXPECT_FALSE(quality->HasRegistered());
  EXPECT_EQ(on.count(), 1);
  EXPECT_EQ(off.count(), 1);
}

TEST_F(HotspotPresentationTest, HighlightHiddenBeforeItFadedInKeepsItsTag) {
  // Highlighting has to work without a quality manager in the scene as well.
  engine::DestroyImmediate(quality);
  hotspot->ShowHighlight();
  // Hidden in the same frame, before the level could rise, the highlight never goes through the
  // fade-out that would reset the tag.
  hotspot->HideHighlight();
  Step(2);
  EXPECT_EQ(hotspot->gameObject().tag, config::kHighlightTag);
}

TEST_F(HotspotPresentationTest, TakesSpeedAndMarkerRotationFromAMainCameraThatWakesLater) {
  LoadScene("Room", [&] {
    // Spawned ahead of the cameras, the hotspot wakes before the main camera exists.
    hotspot = Spawn<Hotspot>();
    hotspot->secondMarkerPrefab = GameObject::Create("Second");
    // A camera without the main tag must not be taken by mistake.
    Spawn<engine::Camera>("Untagged");
    GameObject& camera = Spawn<engine::Camera>()->gameObject();
    camera.tag = engine::kMainCameraTag;
    camera.transform().localRotation = engine::Euler({0, 90, 0});
    camera.AddComponent<CameraCommandBufferEffect>()->speed = 4;
  });
  hotspot->ShowHighlightAndMarker();
  Step();
  // Speed 4 adds 4 × 1/20 = 0.2 in one frame.
  EXPECT_FLOAT_EQ(hotspot->HighlightLevel(), 0.2f);
  // The camera is turned 90 degrees about the vertical, which swings forward from z to x, and the
  // marker takes over that rotation.
  EXPECT_THAT(Second()->transform().forward(), IsAt(1, 0, 0));

  hotspot->HideHighlightAndMarker();
  Step();
  EXPECT_FALSE(Second());
}

TEST_F(HotspotPresentationTest, HintMarkerIsMadeOnceAtTheAnchorAndPulsesAtEveryShow) {
  hotspot->SetAnchor(&GameObject::Create("Anchor")->transform());
  hotspot->Anchor()->localPosition = {1, 2, 3};
  for (int i = 0; i < 3; ++i) hotspot->ShowHintMarker();

  engine::Transform& marker = Hint()->transform();
  // Three shows share one marker, but each starts a tween of its own on it.
  EXPECT_EQ(engine::tween::PlayingCount(&marker), 3);
  EXPECT_EQ(marker.GetComponent<HotspotMarker>()->owner.Get(), &hotspot->gameObject());
  EXPECT_THAT(marker.position(), IsAt(1, 2, 3));
  EXPECT_THAT(marker.localScale, IsAt(1, 1, 1));
  StepSeconds(1);
  EXPECT_THAT(marker.localScale, IsAt(1.5f, 1.5f, 0.3f));
  StepSeconds(1);
  EXPECT_THAT(marker.localScale, IsAt(1, 1, 0.7f));
}

TEST_F(HotspotPresentationTest, MarkerWithParticlesLingersForTheirLifetime) {
  hotspot->hintMarkerPrefab->AddComponent<engine::ParticleSystem>()->startLifetime = 0.5f;
  hotspot->ShowHintMarker();
  hotspot->HideHintMarker();
  StepSeconds(0.25f);
  EXPECT_FALSE(Hint()->GetComponent<engine::ParticleSystem>()->emissionEnabled);
  // A show during the lingering time neither saves the old marker nor makes another: at 0.5 s, the
  // particle lifetime, none is found.
  hotspot->ShowHintMarker();
  StepSeconds(0.25f);
  EXPECT_FALSE(Hint());
}

TEST_F(HotspotPresentationTest, DisablingLeavesTheRegistryAndTakesTheMarkersAtOnce) {
  EventRecorder<OnHotspotDisabled> disabled;
  const auto other = Spawn<Hotspot>();
  // Particles would normally delay the marker's removal; disabling must not wait for them.
  hotspot->hintMarkerPrefab->AddComponent<engine::ParticleSystem>();
  hotspot->ShowHintMarker();
  hotspot->ShowHighlightAndMarker();

  hotspot->SetEnabled(false);
  Step();
  // A disabled hotspot ignores the request.
  hotspot->ShowHintMarker();
  EXPECT_FALSE(Hint() || Second() || hotspot->IsHighlighted());
  EXPECT_THAT(disabled.payloads, ElementsAre(hotspot));

  hotspot->SetEnabled(true);
  // Enabling again appends the hotspot, so it now stands behind the other one.
  EXPECT_THAT(Registered(), ElementsAre(other, hotspot));
  engine::DestroyImmediate(other);
  EXPECT_THAT(Registered(), ElementsAre(hotspot));
}

TEST_F(HotspotPresentationTest, TheRegistryKeepsItsOrderAndStaysTidyAsHotspotsComeAndGo) {
  std::vector<Ref<Hotspot>> spawned{hotspot};
  for (int i = 1; i < 40; ++i) spawned.push_back(Spawn<Hotspot>());
  std::vector<Ref<Hotspot>> expected;
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    // Every fourth hotspot stays, ten out of 40, which leaves long runs of gaps between the live
    // entries.
    if (i % 4 != 0) {
      spawned[i]->SetEnabled(false);
    } else {
      expected.push_back(spawned[i]);
    }
    // Gaps may wait to be cleared, but never outnumber the live entries by more than one.
    EXPECT_LE(Hotspot::registry.size(), 2 * Registered().size() + 1) << "after " << i;
  }
  EXPECT_EQ(Registered(), expected);

  // Taken out by someone else, which moves the entries after it: those still leave when disabled.
  std::erase(Hotspot::registry, spawned[8]);
  spawned[12]->SetEnabled(false);
  spawned[36]->SetEnabled(false);
  spawned[3]->SetEnabled(true);
  spawned[0]->SetEnabled(false);
  spawned[0]->SetEnabled(true);
  // Of the survivors 0, 4, 8 up to 36, numbers 8, 12 and 36 have left. Numbers 3 and 0 come last,
  // in the order they were enabled again.
  EXPECT_THAT(Registered(), ElementsAre(spawned[4], spawned[16], spawned[20], spawned[24], spawned[28], spawned[32],
                                        spawned[3], spawned[0]));
  // Includes hotspots that are no longer registered; destroying those must do no harm to the list.
  for (const Ref<Hotspot>& each : spawned) engine::DestroyImmediate(each);
  EXPECT_THAT(Registered(), testing::IsEmpty());
}

TEST_F(HotspotPresentationTest, VisibilityAndEnablingSwitchDifferentParts) {
  const auto renderer = hotspot->gameObject().AddComponent<engine::Renderer>();
  const auto collider = hotspot->gameObject().AddComponent<engine::BoxCollider>();
  const auto state = [&] { return std::array{hotspot->enabled(), renderer->enabled(), collider->enabled()}; };

  hotspot->SetVisible(false);
  EXPECT_THAT(state(), ElementsAre(true, false, false));
  hotspot->SetHotspotEnabled(false);
  // Disabling the hotspot turns its renderer and collider back on, although they had just been
  // hidden.
  EXPECT_THAT(state(), ElementsAre(false, true, true));
  hotspot->visible = false;
  hotspot->SetHotspotEnabled(true);
  // Enabling applies the visible field, so both parts go off again.
  EXPECT_THAT(state(), ElementsAre(true, false, false));
  hotspot->SetVisible(true);
  hotspot->keepVisible = true;
  hotspot->SetVisible(false);
  // With keepVisible set, hiding switches off the hotspot itself and leaves the renderer and
  // collider on.
  EXPECT_THAT(state(), ElementsAre(false, true, true));
}

}  // namespace
