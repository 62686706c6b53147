/*
 * Checks how canvases scale, nest and sort, and also colour tweens on graphics, the search for an
 * active component and a camera's viewport. The layout tests set the screen size first, then
 * compare pixels, which are canvas units times the effective scale factor. Elements from the
 * fixture lie at the centre of their parent unless they are moved.
 */
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/ui_element.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using namespace engine::ui;

class ToolkitTest : public WorldTest {
 protected:
  static Ref<GameObject> Element(std::string name, Ref<GameObject> parent, Vector2 size) {
    return UiElement(std::move(name), parent, size);
  }
  static Ref<Canvas> MakeCanvas(std::string name, Ref<GameObject> parent = {}) {
    const auto object = Element(std::move(name), parent, {100, 100});
    return object->AddComponent<Canvas>();
  }
};

TEST_F(ToolkitTest, TheScalerFitsTheReferenceByWidthOrHeightOrBetween) {
  const auto canvas = MakeCanvas("Canvas");
  const auto scaler = canvas->gameObject().AddComponent<CanvasScaler>(
      [](CanvasScaler& s) { s.referenceResolution = {1920, 1080}; });
  struct Case {
    Resolution screen;
    float match;
    float factor;
  };
  // Against the reference of 1920 by 1080, a screen of 960 by 1080 has the ratio 0.5 by width and
  // 1 by height; a match of 0 takes the first and 1 the second. The 3840 by 540 screen has the
  // ratios 2 and 0.5, which blend halfway to their geometric mean of 1, where a plain average
  // would give 1.25.
  const Case cases[] = {{{960, 1080}, 0, 0.5f}, {{960, 1080}, 1, 1}, {{3840, 540}, 0.5f, 1}, {{1920, 1080}, 0.3f, 1},
                        {{2048, 1536}, 0, 2048.f / 1920}, {{2048, 1536}, 1, 1536.f / 1080}};
  for (const Case& c : cases) {
    Screen::SetResolution(c.screen);
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->EffectiveScaleFactor(), c.factor, 1e-4f) << c.screen.width << " " << c.match;
  }
  // The factor sizes the elements.
  Screen::SetResolution({960, 1080});
  scaler->matchWidthOrHeight = 0;
  const auto element = Element("Box", &canvas->gameObject(), {200, 100});
  // 200 units at a factor of 960 / 1920 = 0.5 are 100 pixels.
  EXPECT_NEAR(element->GetComponent<RectTransform>()->worldRect().size().x, 100, 1e-3f);
  scaler->SetEnabled(false);
  // With the scaler switched off the canvas's own factor counts, so the width is 200 * 2 = 400.
  canvas->scaleFactor = 2;
  EXPECT_NEAR(element->GetComponent<RectTransform>()->worldRect().size().x, 400, 1e-3f);
}

TEST_F(ToolkitTest, ANestedCanvasLiesInItsParentAndSortsByItsOwnOrderOnlyWhenItOverrides) {
  Screen::SetResolution({800, 600});
  const auto outer = MakeCanvas("Outer");
  outer->scaleFactor = 2;
  outer->sortOrder = 1;
  const auto holder = Element("Holder", &outer->gameObject(), {100, 100});
  // Anchored positions are in canvas units: 50 * 2 = 100 pixels, which puts the inner canvas at
  // 400 + 100 = 500.
  holder->GetComponent<RectTransform>()->anchoredPosition = {50, 0};
  const auto inner = MakeCanvas("Inner", holder);
  EXPECT_EQ(inner->rootCanvas(), outer);
  EXPECT_FLOAT_EQ(inner->EffectiveScaleFactor(), 2);
  // Inside the holder, which sits 100 pixels right of the screen's centre.
  EXPECT_NEAR(inner->GetComponent<RectTransform>()->position().x, 500, 1e-3f);
  inner->sortOrder = 5;
  EXPECT_EQ(inner->EffectiveSortOrder(), 1);
  inner->overrideSorting = true;
  EXPECT_EQ(inner->EffectiveSortOrder(), 5);

  // The inner canvas's image is found where it lies, and in front by its own order.
  const auto front = Element("Front", &inner->gameObject(), {20, 20});
  front->AddComponent<Image>();
  const auto other = MakeCanvas("Other");
  // Lies between the two orders the inner canvas can have, 5 of its own and 1 from the outer
  // canvas. Front therefore beats the cover, which fills the screen, only while the inner canvas
  // overrides.
  other->sortOrder = 3;
  Element("Cover", &other->gameObject(), {800, 600})->AddComponent<Image>();
  EXPECT_EQ(EventSystem::ElementAt({500, 300}), front);
  inner->overrideSorting = false;
  EXPECT_EQ(EventSystem::ElementAt({500, 300})->name(), "Cover");
}

TEST_F(ToolkitTest, ColourTweensBlendFromTheColourTheyFindAndEndWithTheGraphic) {
  const auto image = Element("Image", {}, {10, 10})->AddComponent<Image>();
  image->color = {1, 1, 1, 1};
  tween::Play(ColorTo(image, {1, 1, 1, 0}, 0.3f, tween::Ease::Linear));
  Step(1, 0.1f);
  // One third of the way from 1 to 0 leaves an alpha of 2/3.
  EXPECT_NEAR(image->color.a, 2.f / 3, 1e-4f);
  Step(3, 0.1f);
  EXPECT_EQ(image->color, (Color{1, 1, 1, 0}));
  tween::Play(ColorTo(image, {0, 0, 0, 1}, 0.3f));
  Step(1, 0.1f);
  // The graphic goes in the middle of its tween, and the steps that follow must not raise an error
  // over it.
  DestroyImmediate(&image->gameObject());
  Step(3, 0.1f);
  EXPECT_TRUE(TakeUnhandledErrors().empty());
}

TEST_F(ToolkitTest, TheFirstActiveComponentSkipsSwitchedOffObjectsAndBehaviours) {
  const auto root = GameObject::Create("Root");
  const auto hidden = Element("Hidden", root, {1, 1});
  hidden->AddComponent<Canvas>();
  hidden->SetActive(false);
  const auto off = Element("Off", root, {1, 1});
  off->AddComponent<Canvas>()->SetEnabled(false);
  const auto on = Element("On", root, {1, 1});
  const auto wanted = on->AddComponent<Canvas>();
  EXPECT_EQ(root->GetActiveComponentInChildren<Canvas>(), wanted);
  // On is still switched on itself, but under an inactive parent it no longer counts as active.
  root->SetActive(false);
  EXPECT_FALSE(root->GetActiveComponentInChildren<Canvas>());
}

TEST_F(ToolkitTest, TheProjectionKeepsToTheCamerasViewport) {
  Screen::SetResolution({800, 600});
  const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
  // The viewport is the right half of the screen, x from 400 to 800, so a point straight ahead
  // appears at its middle, 600. The ray through that pixel must lead straight ahead again.
  camera->rect = {0.5f, 0, 0.5f, 1};
  const Vector3 ahead = camera->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(ahead.x, 600, 1e-3f);
  EXPECT_NEAR(ahead.y, 300, 1e-3f);
  const Ray ray = camera->ScreenPointToRay({600, 300, 0});
  EXPECT_NEAR(ray.direction.x, 0, 1e-4f);
  camera->rect = {0, 0, 1, 1};
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).x, 400, 1e-3f);
}

}  // namespace
