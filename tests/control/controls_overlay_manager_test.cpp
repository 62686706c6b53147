/*
 * Builds a touch menu from a small prefab through the ControlsOverlayManager and checks its scale,
 * text size, colours, buttons and placement. Setup creates the menu, and from then on options and
 * opacity act on the live objects as well as on the manager's fields. The manager lives on through
 * scene loads while its menu does not, so a scene needs a menu of its own. The current manager is
 * held in a shared static reference, which the lookup test clears by hand.
 */
#include "control/controls_overlay_manager.h"

#include "control/interaction_menu_screen.h"
#include "control/point_click_input.h"
#include "engine/rendering/camera.h"
#include "control/on_screen_controls_layout.h"
#include "engine/objects/lifecycle.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "interaction/event_button.h"
#include "interaction/inventory_ui_controller.h"
#include "tests/support/ui_element.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

/// A manager with a touch menu prefab: a scaled canvas, the overlay with its group, the menu and
/// the layout, whose container holds three choice buttons, one of them nested.
class OverlayTest : public WorldTest {
 protected:
  OverlayTest() {
    Screen::SetResolution({2048, 1536});
    // Built dormant so that the prefab's components do not wake as if they were in the scene. The
    // canvas was made first and is the front of the returned list, so it serves as the root to
    // copy.
    const auto prefab = Lifecycle::BuildDormant([] {
      const auto canvas = Element("TouchCanvas", {});
      canvas->AddComponent<ui::Canvas>();
      // Starts at 0.5 so that the change to 0 made during setup can be seen.
      canvas->AddComponent<ui::CanvasScaler>([](ui::CanvasScaler& s) { s.matchWidthOrHeight = 0.5f; });
      const auto overlay = Element("Overlay", canvas);
      overlay->AddComponent<ui::CanvasGroup>();
      Element("Menu", overlay)->AddComponent<InteractionMenuScreen>();
      const auto layout = Element("Layout", overlay);
      const auto container = Element("Container", layout);
      for (const std::string name : {"First", "Second"}) {
        const auto button = Element(name, container);
        button->AddComponent<ui::Image>();
        button->AddComponent<EventButton>();
        // Nesting a button inside the first one shows that the list covers all depths and puts a
        // child before its parent's next sibling.
        if (name == "First") {
          const auto inner = Element("Inner", button);
          inner->AddComponent<ui::Image>();
          inner->AddComponent<EventButton>();
        }
      }
      layout->AddComponent<OnScreenControlsLayout>(
          [&](OnScreenControlsLayout& l) { l.ButtonContainer = &container->transform(); });
    });
    manager = Spawn<ControlsOverlayManager>("ControlsOverlay",
                                            [&](ControlsOverlayManager& m) { m.menuPrefab = prefab.front(); });
    Step();
  }

  static Ref<GameObject> Element(std::string name, Ref<GameObject> parent) { return UiElement(std::move(name), parent); }

  Ref<ControlsOverlayManager> manager;
};

TEST_F(OverlayTest, EveryManagerThatWakesBecomesCurrentAndFindFallsBackToTheNamedObject) {
  EXPECT_EQ(ControlsOverlayManager::Find(), manager);
  const auto later = Spawn<ControlsOverlayManager>("Later");
  // The newest manager takes over as current, but the earlier one is not destroyed.
  EXPECT_EQ(ControlsOverlayManager::Find(), later);
  EXPECT_TRUE(manager);
  // With the reference cleared, the lookup goes by object name and returns the original manager,
  // not the later one.
  ControlsOverlay::Instance = nullptr;
  EXPECT_EQ(ControlsOverlayManager::Find(), manager);
  ControlsOverlay::Instance = nullptr;
  // Neither the reference nor the name leads anywhere now. The single log line shows that the
  // earlier lookups did not report a failure.
  manager->gameObject().SetName("Renamed");
  EXPECT_FALSE(ControlsOverlayManager::Find());
  EXPECT_EQ(log.Count("There is no controls overlay"), 1);
}

TEST_F(OverlayTest, OptionsSetTheScaleTheTextSizeAndTheDarkFlag) {
  // The menu has to exist before options are applied, because each case also reads the scale from
  // the live menu.
  manager->Setup();
  struct Case {
    std::int32_t scaleMode, sizeStep;
    bool overlay;
    float scale, textSize;
    bool dark;
  };
  // Size steps are held to 0 through 2, so 7 gives 2.2 and -1 gives 1.0. Scale modes do not rise
  // steadily: 1 and 5 give 0.9, while -1, 0 and 2 give 0.7. The dark flag is the opposite of the
  // overlay option.
  const Case cases[] = {{1, 2, false, 0.9f, 2.2f, true}, {5, 7, true, 0.9f, 2.2f, false},
                        {0, 0, true, 0.7f, 1.0f, false}, {-1, -1, false, 0.7f, 1.0f, true},
                        {2, 1, true, 0.7f, 1.5f, false}};
  for (const Case& c : cases) {
    manager->ApplyOptions(c.scaleMode, c.sizeStep, c.overlay);
    EXPECT_FLOAT_EQ(manager->menuScale, c.scale) << c.scaleMode;
    EXPECT_FLOAT_EQ(manager->GetTextSize(), c.textSize) << c.sizeStep;
    EXPECT_EQ(manager->DarkControls, c.dark);
    EXPECT_FLOAT_EQ(manager->touchMenu()->transform().localScale.x, c.scale);
  }
  manager->SetAlpha(0.4f);
  // Opacity goes to the group on the menu's parent, so the layout beside the menu fades with it.
  EXPECT_FLOAT_EQ(manager->touchMenu()->transform().parent()->GetComponent<ui::CanvasGroup>()->alpha, 0.4f);
  manager->ResetValues();
  // The defaults are 0.85 and 0.8; the latter is also the scale of a menu that was set up without
  // options.
  EXPECT_FLOAT_EQ(manager->alpha, 0.85f);
  EXPECT_FLOAT_EQ(manager->menuScale, 0.8f);
}

TEST_F(OverlayTest, SetupClassifiesTheScreenOnlyWhenItBuildsTheMenu) {
  EXPECT_FALSE(manager->GetButtonContainer());
  manager->Setup();
  ASSERT_TRUE(manager->touchMenu());
  // 2048 by 1536 is a ratio of 4 to 3, and the layout is given the same class as the manager.
  EXPECT_EQ(manager->aspectClass(), 4);
  EXPECT_EQ(manager->layout()->aspectClass(), 4);
  // Two levels up from the menu: first the overlay with its group, then the canvas with its
  // scaler.
  const auto canvas = manager->touchMenu()->transform().parent()->parent();
  EXPECT_EQ(canvas->GetComponent<ui::CanvasScaler>()->matchWidthOrHeight, 0);
  EXPECT_FLOAT_EQ(manager->touchMenu()->transform().localScale.x, 0.8f);
  // A ratio of 2.2 would suggest another class, but the menu is already there and the second setup
  // keeps the first result.
  Screen::SetResolution({2200, 1000});
  manager->Setup();
  EXPECT_EQ(manager->aspectClass(), 4);

  std::vector<std::string> names;
  for (const auto& button : manager->GetButtonList()) names.push_back(button->gameObject().name());
  EXPECT_THAT(names, testing::ElementsAre("First", "Inner", "Second"));
  // The count follows the flat list, so 2 covers First and the nested Inner and leaves Second
  // without its image.
  manager->EnableFirstButtons(2);
  EXPECT_TRUE(manager->GetButtonList()[1]->GetComponent<ui::Image>()->enabled());
  EXPECT_FALSE(manager->GetButtonList()[2]->GetComponent<ui::Image>()->enabled());
  manager->SetControlsBlocked(true);
  EXPECT_TRUE(manager->layout()->blocked());
}

TEST_F(OverlayTest, TheDarkOptionWithoutALayoutColoursNothing) {
  // Set before the setup, so that the dark option is in force while a menu without a layout is
  // being built. The missing layout must not raise an error.
  manager->DarkControls = true;
  manager->menuPrefab = Element("Bare", {});
  Element("Menu", manager->menuPrefab)->AddComponent<InteractionMenuScreen>();
  manager->Setup();
  EXPECT_TRUE(manager->touchMenu());
  EXPECT_FALSE(manager->layout());
  EXPECT_TRUE(TakeUnhandledErrors().empty());
}

TEST_F(OverlayTest, ASceneWithoutControlsHidesThemStopsPointingAndFillsTheScreen) {
  Ref<Camera> camera;
  // No setup is called by the test here. The manager reacts to the load itself, builds the menu
  // and hides its layout because this scene has no controls.
  LoadScene("EndCredits", [&] {
    Spawn<PointClickInput>("Input");
    // The view starts with bands of 0.1 above and below, so a height of 1 afterwards shows that
    // the camera was widened to the full screen.
    camera = Spawn<Camera>("Main Camera", [](Camera& c) { c.rect = {0, 0.1f, 1, 0.8f}; });
  });
  Step();
  ASSERT_TRUE(manager->layout());
  EXPECT_TRUE(manager->layout()->hidden());
  EXPECT_FALSE(FindObjectsOfType<PointClickInput>().front()->enabled());
  EXPECT_EQ(log.Count("has no pointing"), 1);
  EXPECT_FLOAT_EQ(camera->rect.height, 1);
  // The manager outlives the scene; the next one builds its own menu.
  LoadScene("Garden");
  Step();
  // The old menu went with its scene, and this scene has none until setup is called.
  EXPECT_FALSE(manager->touchMenu());
  manager->Setup();
  EXPECT_TRUE(manager->touchMenu());
  EXPECT_FALSE(manager->layout()->hidden());
}

TEST_F(OverlayTest, TheInventoryTextIsPlacedAndSizedAfterEverySceneLoad) {
  struct Case {
    Resolution screen;
    float textSize;
    float y;
    std::int32_t fontSize;
  };
  // Font size is 32 times the text size, cut to a whole number: 1.5 gives 48, and 2.2 gives 70.4
  // and so 70.
  const Case cases[] = {{{2000, 1000}, 1.0f, -393.5f, 32}, {{1500, 1000}, 1.5f, -461.0f, 48},
                        {{1778, 1000}, 2.2f, -417.89f, 70}};
  for (const Case& c : cases) {
    Screen::SetResolution(c.screen);
    manager->SetTextSize(c.textSize);
    // Starts the placement again without a scene load. The panel is still absent for the next 0.3
    // seconds, so the placement has to keep waiting and not give up.
    manager->RestartPlacement();
    StepSeconds(0.3f);
    // It waits for the inventory panel.
    const auto panel = Element("Inventory", {});
    panel->AddComponent<ui::Canvas>();
    panel->AddComponent<InventoryUiController>();
    const auto text = Element("InventoryText", panel)->AddComponent<ui::Text>();
    // A tenth of a second is enough for the waiting placement to notice the new panel and text.
    StepSeconds(0.1f);
    EXPECT_NEAR(text->GetComponent<ui::RectTransform>()->localPosition().y, c.y, 0.1f) << c.screen.width;
    EXPECT_EQ(text->GetComponent<ui::RectTransform>()->sizeDelta, Vector2(1120, 600));
    EXPECT_EQ(text->fontSize, c.fontSize);
    EXPECT_EQ(text->alignment, ui::TextAnchor::LowerCenter);
    EXPECT_EQ(text->verticalOverflow, ui::VerticalWrapMode::Overflow);
    EXPECT_EQ(panel->GetComponent<ui::Canvas>()->sortOrder, 3);
    // Removed at once, so that the next case begins without a panel and cannot find this one.
    DestroyImmediate(panel);
  }
}

}  // namespace
