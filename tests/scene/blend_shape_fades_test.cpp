/*
 * Checks the components that fade blend shape weights and the readiness of the blend systems used
 * for lip sync. Faces are built from a list of shape names and starting weights; a fade is spawned
 * on its own object, stepped, and the weights are read back as one list. A fade switches its own
 * object off when it is done, so the tests look at that as well as at the weights.
 */
#include "scene/blend_shape_fades.h"

#include "control/character_navigator.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class BlendShapeFadesTest : public WorldTest {
 protected:
  // The mesh has to be on the renderer before the weights are written, because a weight for an
  // index the mesh lacks is refused and logged. Weights go to the shapes in list order.
  static Ref<SkinnedMeshRenderer> Face(std::string name, std::vector<std::string> shapes, std::vector<float> weights) {
    const auto mesh = CreateAsset<Mesh>(name);
    mesh->blendShapeNames = std::move(shapes);
    const auto face = Spawn<SkinnedMeshRenderer>(std::move(name), [&](SkinnedMeshRenderer& r) { r.sharedMesh = mesh; });
    for (std::size_t i = 0; i < weights.size(); ++i) face->SetBlendShapeWeight(static_cast<std::int32_t>(i), weights[i]);
    return face;
  }
  static std::vector<float> Weights(const SkinnedMeshRenderer& face) {
    std::vector<float> weights;
    for (std::int32_t i = 0; i < face.sharedMesh->blendShapeCount(); ++i) weights.push_back(face.GetBlendShapeWeight(i));
    return weights;
  }
};

TEST_F(BlendShapeFadesTest, WeightsStayOnTheMeshsShapesAndABadIndexIsLogged) {
  const auto face = Face("Face", {"Smile"}, {40});
  // With one shape, 1 is the first index past the end and -1 lies below the start. Both writes are
  // refused with a log line; the read of index 1 further down gives 0 and logs nothing.
  face->SetBlendShapeWeight(1, 50);
  face->SetBlendShapeWeight(-1, 50);
  EXPECT_EQ(Weights(*face), std::vector<float>{40});
  EXPECT_EQ(face->GetBlendShapeWeight(1), 0);
  EXPECT_EQ(log.Count("has no blend shape"), 2);
}

TEST_F(BlendShapeFadesTest, FaderTakesEveryShapeToZeroAndSwitchesOffOnceOverTime) {
  const auto face = Face("Face", {"A", "B", "C"}, {100, 40, 0});
  const auto fader = Spawn<BlendShapeFader>("Fader", [&](BlendShapeFader& f) {
    f.sourceObject = &face->gameObject();
    f.duration = 0.5f;
  });
  // Elapsed time is counted after each frame's write: the write of frame n sees (n - 1) frames.
  Step(17);
  // Frame 17 sees 16 frames, 0.25 s of the 0.5 s, so each weight is at half its start: 100 gives
  // 50 and 40 gives 20.
  EXPECT_EQ(Weights(*face), (std::vector<float>{50, 20, 0}));
  // Frame 33 sees 32 frames, exactly 0.5 s: the weights reach zero, but the duration is not yet
  // exceeded, so the object stays on for one more frame.
  Step(16);
  EXPECT_EQ(Weights(*face), (std::vector<float>{0, 0, 0}));
  EXPECT_TRUE(fader->gameObject().activeSelf()) << "off at the first frame past the duration";
  Step();
  EXPECT_FALSE(fader->gameObject().activeSelf());

  const auto bare = Face("Bare", {}, {});
  const auto bareFader = Spawn<BlendShapeFader>("Bare fader", [&](BlendShapeFader& f) {
    f.sourceObject = &bare->gameObject();
    f.duration = 0;
  });
  // With a duration of 0 the first frame sees no elapsed time and the second is past the end.
  Step(2);
  EXPECT_FALSE(bareFader->gameObject().activeSelf());
  EXPECT_EQ(log.Count("has no blend shape"), 0) << "a mesh without shapes is never written";
}

TEST_F(BlendShapeFadesTest, FadeByNameDrivesTheLastShapeOfItsNameOnTheOwnRendererFirst) {
  struct Case {
    const char* what;
    bool navigatorOnly;
    std::string name;
    float target;
    std::vector<float> expected;
  };
  // "Blink" stands at index 0 and 2, and only index 2 moves: from 60 to 0 in the first row and
  // from 60 to 100 in the second.
  const Case cases[] = {
      {"own renderer, last of two names, faded out", false, "Blink", 0, {30, 50, 0}},
      {"navigator's body, faded in", true, "Blink", 100, {30, 50, 100}},
      {"no such shape: nothing written", false, "Frown", 100, {30, 50, 60}},
  };
  for (const Case& c : cases) {
    const auto body = Face("Body", {"Blink", "Smile", "Blink"}, {30, 50, 60});
    // In the navigator case the source has no renderer of its own, so the fade must go through
    // bodyRenderer. Otherwise the source is the body itself and its navigator points to the decoy,
    // which would change if the navigator came first.
    const auto source = c.navigatorOnly ? GameObject::Create("Player") : Ref<GameObject>(&body->gameObject());
    const auto decoy = Face("Decoy", {"Blink", "Smile", "Blink"}, {30, 50, 60});
    source->AddComponent<CharacterNavigator>(
        [&](CharacterNavigator& n) { n.bodyRenderer = c.navigatorOnly ? body : decoy; });
    const auto fade = Spawn<BlendShapeFadeByName>("Fade", [&](BlendShapeFadeByName& f) {
      f.sourceObject = source;
      f.blendShapeName = c.name;
      f.targetWeight = c.target;
      f.duration = 0.25f;
    });
    // Twice the duration, so the fade has ended and switched itself off, which it also does when
    // the name is not found.
    StepSeconds(0.5f);
    EXPECT_EQ(Weights(*body), c.expected) << c.what;
    EXPECT_EQ(Weights(*decoy), (std::vector<float>{30, 50, 60})) << c.what;
    EXPECT_FALSE(fade->gameObject().activeSelf()) << c.what;
    // Takes the errors collected during this case, so they do not carry over to the next.
    TakeUnhandledErrors();
  }
  EXPECT_EQ(log.Count("has no blend shape \"Frown\""), 1);
}

TEST_F(BlendShapeFadesTest, CustomBlendSystemIsReadyFromWakingWhereTheBaseNeverIs) {
  const Ref<BlendSystem> plain = Spawn<BlendSystem>();
  const Ref<CustomBlendSystem> custom = Spawn<CustomBlendSystem>();
  EXPECT_FALSE(plain->isReady());
  // True straight after spawning, with no frame in between.
  EXPECT_TRUE(custom->isReady());

  const Ref<LipSync> lips = Spawn<LipSync>();
  EXPECT_FALSE(lips->isReady());
  // Having a blend system is not enough: lip sync is ready only when the system it holds is ready
  // too.
  lips->blendSystem = plain;
  EXPECT_FALSE(lips->isReady());
  lips->blendSystem = custom;
  EXPECT_TRUE(lips->isReady());
}

}  // namespace
