/*
 * Drives the interaction menu through simulated screens, touches and events and checks its stage,
 * place and pictures. The shared fixture builds a canvas with the menu and the on-screen controls,
 * plus a hotspot with its first verb set. Tests then take the menu from kClosed through kMarked or
 * kVerbs to kItems, by direct calls or by taps that reach it through click handlers. Frames are
 * stepped between input and check, since layout and closing by a lift happen as frames run. A last
 * fixture builds a smaller menu by hand for a display of zero height.
 */
#include "control/interaction_menu_screen.h"

#include "control/on_screen_controls_layout.h"
#include "control/point_click_input.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"
#include "interaction/menu_rules.h"
#include "tests/support/chain_test.h"
#include "tests/support/ui_element.h"

namespace {

using namespace engine;

/// Runs a function on a click.
class Tapped : public Behaviour, public ui::PointerHandler {
 public:
  // Must be set before the first click, because calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> run;

 private:
  void OnPointerClick(const ui::PointerEvent&) override { run(); }
};

/// A scaled canvas over a 1920 x 1080 screen, at half a pixel per unit, holding the overlay with the
/// touch menu and the on-screen controls; a camera above the origin looking down.
class TouchMenuTest : public ChainTest {
 protected:
  static constexpr Vector2 kCentre{960, 540};

  TouchMenuTest() {
    Screen::SetResolution({1920, 1080});
    AddCameraLookingDown();
    const auto canvas = Element("Canvas", {}, {0, 0});
    canvas->AddComponent<ui::Canvas>([](ui::Canvas& c) { c.scaleFactor = 0.5f; });
    scaler = canvas->AddComponent<ui::CanvasScaler>();
    // Switched off so that the fixed factor of 0.5 stays in force. Its match value is still
    // written, and the aspect test reads it.
    scaler->SetEnabled(false);
    const auto overlay = Element("Overlay", canvas, {0, 0});
    layout = Element("Layout", overlay, {0, 0})->AddComponent<OnScreenControlsLayout>();
    menu = Element("Menu", overlay, {10, 10})->AddComponent<InteractionMenuScreen>([&](InteractionMenuScreen& m) {
      m.verbPanel = Element("Verbs", &m.gameObject(), {10, 10});
      // The marker and the item entry are 40 units wide, 20 pixels at this scale, so a tap 5
      // pixels off their centre still hits them. The verbs reach 2.5 pixels from theirs and do not
      // catch that tap.
      m.markButton = Element("Mark", &m.gameObject(), {40, 40});
      m.itemEntry = Element("ItemEntry", &m.gameObject(), {40, 40})->AddComponent<ui::Image>();
      m.itemEntry->GetComponent<ui::RectTransform>()->anchoredPosition = {100, 0};
      m.verb1Button = Element("Verb1", &m.gameObject(), {10, 10})->AddComponent<ui::Image>();
      m.verb3Button = Element("Verb3", &m.gameObject(), {10, 10})->AddComponent<ui::Image>();
      m.verb2Button = Element("Verb2", &m.gameObject(), {10, 10})->AddComponent<ui::Image>();
      m.itemPanel = Element("Items", &m.gameObject(), {10, 10});
      m.layoutOne = Element("One", &m.gameObject(), {1, 1});
      m.layoutTwo = Element("Two", &m.gameObject(), {1, 1});
      m.layoutThree = Element("Three", &m.gameObject(), {1, 1});
      for (int i = 0; i < 3; ++i) {
        m.itemIcons.push_back(Element("Icon", &m.gameObject(), {1, 1})->AddComponent<ui::Image>());
        m.itemButtons.push_back(Element("ItemButton", &m.gameObject(), {1, 1})->AddComponent<ui::Image>());
      }
      m.hintOneTwo = Element("HintOneTwo", &m.gameObject(), {1, 1});
      m.hintTwoThree = Element("HintTwoThree", &m.gameObject(), {1, 1});
      m.hintOneAll = Element("HintOneAll", &m.gameObject(), {1, 1});
      m.markButton->AddComponent<ui::Image>();
      m.markButton->AddComponent<Tapped>([&](Tapped& t) { t.run = [&m] { m.ChooseOpen(); }; });
      m.itemEntry->gameObject().AddComponent<Tapped>([&](Tapped& t) { t.run = [&m] { m.ChooseItems(); }; });
    });
    for (const auto& object : {menu->verbPanel, menu->itemPanel, menu->markButton}) object->SetActive(false);
    hotspot->verb1 = MakeStep<HoldStep>();
    Step();
  }

  static Ref<GameObject> Element(std::string name, Ref<GameObject> parent, Vector2 size) {
    return UiElement(std::move(name), parent, size);
  }

  Ref<GameObject> Item(std::string name) {
    const auto object = GameObject::Create(std::move(name));
    // Reads the name back from the object, since the parameter was moved away above.
    object->AddComponent<InventoryItem>([&](InventoryItem& item) { item.ItemName = object->name(); });
    object->AddComponent<Hotspot>();
    InventoryManager::Add(object);
    return object;
  }

  // Press and lift get a frame each, so an update sees the touch down and then up.
  void Tap(Vector2 at) {
    InputDevice::TouchAt(0, at);
    Step();
    InputDevice::Lift(0);
    Step();
  }

  [[nodiscard]] Vector3 Local() const { return menu->menuRect->localPosition(); }

  Ref<ui::CanvasScaler> scaler;
  Ref<OnScreenControlsLayout> layout;
  Ref<InteractionMenuScreen> menu;
};

// The cases sit on and around the limits: 1.35 is already class 2, 1.45 class 0, 2.0 class 1 and
// 2.2 class 3. From narrow to wide the classes run 4, 2, 0, 1, 3, so their numbers must not be
// compared as if they grew with the aspect. The match value switches on its own, inside class 0.
TEST_F(TouchMenuTest, AspectClassesAndTheScalerMatchFollowTheScreen) {
  struct Case {
    Resolution screen;
    std::int32_t aspectClass;
    float match;
  };
  const Case cases[] = {{{1300, 1000}, 4, 0}, {{1400, 1000}, 2, 0}, {{1350, 1000}, 2, 0}, {{1600, 1000}, 0, 0},
                        {{1450, 1000}, 0, 0}, {{1800, 1000}, 0, 1}, {{1990, 1000}, 0, 1}, {{2000, 1000}, 1, 1},
                        {{2100, 1000}, 1, 1}, {{2200, 1000}, 3, 1}, {{2048, 1536}, 4, 0}};
  menu->OpenMenu(hotspot);
  for (const Case& c : cases) {
    Screen::SetResolution(c.screen);
    Step();
    EXPECT_EQ(menu->aspectClass, c.aspectClass) << c.screen.width;
    EXPECT_EQ(layout->aspectClass(), c.aspectClass) << c.screen.width;
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.screen.width;
  }
  // Narrows the switch down: 1920 / 1080, rounded to 1.777778, still gives 0, while 1.78 gives 1.
  EXPECT_EQ(InteractionMenuScreen::ScalerMatchOf(1.777778f), 0);
  EXPECT_EQ(InteractionMenuScreen::ScalerMatchOf(1.78f), 1);
}

TEST_F(TouchMenuTest, TheLayoutWorkRunsOnlyWhenTheScreenSizeChanges) {
  menu->OpenMenu(hotspot);
  Step(10);
  // Taken after ten frames at one size, so the first layout is already counted. The ten frames
  // after the resize may add one pass, not ten.
  const int passes = menu->layoutPasses();
  Screen::SetResolution({1280, 720});
  Step(10);
  EXPECT_EQ(menu->layoutPasses(), passes + 1);
  EXPECT_NEAR(menu->menuOffset.y, 0.18f * 720, 1e-3f);
}

// PlaceAt turns a screen point into a local position and clamps it by stage. In kVerbs the menu is
// lifted by 2 * 0.18 * 1080 * 0.7 = 272.16 units, which is below the upper limit of 240 + 206 *
// 0.3 = 301.8. In kMarked there is no lift, so the marker stays on its point. The 0.3 is 1 - 0.7:
// a smaller menu may go nearer to the edge.
TEST_F(TouchMenuTest, StagesKeepToTheirBoundsAtScalePointSeven) {
  menu->transform().localScale = Vector3(0.7f);
  struct Case {
    InteractionMenuScreen::Stage stage;
    Vector2 at;
    Vector2 local;
  };
  // Half a pixel per unit: a pixel from the centre is two units.
  const float lift = 2 * 0.18f * 1080 * 0.7f;
  // Points at 5000 or -5000 lie far off the screen to force the clamp. The last case stays inside
  // it: 40 and 20 pixels from the centre become 80 and 40 units.
  const Case cases[] = {
      {InteractionMenuScreen::kVerbs, kCentre, {0, lift}},
      {InteractionMenuScreen::kVerbs, {5000, 540}, {410 + 386 * 0.3f, lift}},
      {InteractionMenuScreen::kVerbs, {-5000, 540}, {-410 - 386 * 0.3f, lift}},
      {InteractionMenuScreen::kVerbs, {960, 5000}, {0, 240 + 206 * 0.3f}},
      {InteractionMenuScreen::kVerbs, {5000, -5000}, {410 + 386 * 0.3f, -260 - 185 * 0.3f}},
      {InteractionMenuScreen::kMarked, kCentre, {0, 0}},
      {InteractionMenuScreen::kMarked, {5000, 5000}, {682 + 107 * 0.3f, 362 + 80 * 0.3f}},
      {InteractionMenuScreen::kMarked, {-5000, -5000}, {-682 - 107 * 0.3f, -362 - 80 * 0.3f}},
      {InteractionMenuScreen::kMarked, {1000, 560}, {80, 40}},
  };
  for (const Case& c : cases) {
    menu->menuState = c.stage;
    menu->PlaceAt({c.at, 0});
    EXPECT_THAT(Local(), IsAt(c.local.x, c.local.y, 0, 1e-2f)) << c.stage << " " << c.at.x << " " << c.at.y;
  }
}

TEST_F(TouchMenuTest, AMarkedHotspotOpensItsVerbsAndItemsByTapsAndALiftElsewhereCloses) {
  const auto input = Spawn<PointClickInput>("Input");
  const auto key = Item("Key");
  hotspot->itemPairs[0] = {key, MakeStep<HoldStep>()};
  const auto anchor = GameObject::Create("Anchor");
  anchor->transform().localPosition = {1, 0, 0};
  hotspot->SetAnchor(&anchor->transform());
  Step();

  // The point handed in differs from the anchor on purpose: worldPoint has to become the anchor's
  // (1, 0, 0), not (5, 0, 5).
  menu->OpenFor(hotspot, {5, 0, 5});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kMarked);
  EXPECT_EQ(menu->worldPoint, Vector3(1, 0, 0));
  // The lift of the opening tap is its own.
  Tap({100, 100});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kMarked);
  EXPECT_TRUE(MenuOpenFlag::open);
  // The marker sits over the anchor.
  const Vector2 mark = Vector2(menu->markButton->GetComponent<ui::RectTransform>()->position());
  EXPECT_THAT(Vector3(mark, 0), IsNear(Vector3(Vector2(Camera::main()->WorldToScreenPoint({1, 0, 0})), 0), 1.0f));
  // Off the centre, where the small item pictures lie.
  Tap(mark + Vector2(5));
  ASSERT_EQ(menu->menuState, InteractionMenuScreen::kVerbs);
  EXPECT_TRUE(menu->verbPanel->activeSelf());
  EXPECT_TRUE(menu->verb1Button->gameObject().activeSelf());
  EXPECT_FALSE(menu->verb2Button->gameObject().activeSelf());
  EXPECT_TRUE(menu->itemEntry->gameObject().activeSelf());

  // The entry's click comes before the menu's update, so its lift does not close the menu.
  Tap(Vector2(menu->itemEntry->GetComponent<ui::RectTransform>()->position()) + Vector2(5));
  ASSERT_EQ(menu->menuState, InteractionMenuScreen::kItems);
  EXPECT_TRUE(menu->layoutOne->activeSelf());
  EXPECT_EQ(menu->itemIcons[0]->sprite, key->GetComponent<InventoryItem>()->Icon);

  input->SetClickLock();
  Step();
  Tap({100, 100});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kClosed);
  EXPECT_FALSE(menu->itemPanel->activeSelf());
  Step();
  // Checked a frame after the close, together with the pointer input, which must be back in
  // kFreePointing.
  EXPECT_FALSE(MenuOpenFlag::open);
  EXPECT_EQ(input->state(), PointClickInput::kFreePointing);
}

// At a time scale of 0, choosing, closing, opening and lifts are ignored and the menu does not
// move, while OpenFor still goes to kMarked. OnWalkTarget takes a marked menu to kVerbs, but an
// event raised during the pause is dropped, so it has to be raised again afterwards.
TEST_F(TouchMenuTest, WhilePausedOnlyMarkingChangesTheStage) {
  menu->OpenMenu(hotspot);
  Step();
  const Vector3 before = Local();
  Time::SetTimeScale(0);
  menu->ChooseItems();
  menu->Close();
  menu->OpenMenu(hotspot);
  Tap({100, 100});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kVerbs);
  menu->worldPoint = {5, 0, 5};
  Step();
  EXPECT_EQ(Local(), before);
  menu->OpenFor(hotspot, {});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kMarked);
  EventBus<OnWalkTarget>::Raise({});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kMarked);
  Time::SetTimeScale(1);
  EventBus<OnWalkTarget>::Raise({});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kVerbs);
}

TEST_F(TouchMenuTest, WithoutAHotspotNothingOpensAndNothingIsChosen) {
  EventBus<OnWalkTarget>::Raise({});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kClosed);
  menu->OpenMenu(nullptr);
  menu->ChooseVerb2();
  menu->ChooseItem3();
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kClosed);
  // An item beyond the entries, and a release without a pointer input to return to.
  menu->OpenMenu(hotspot);
  menu->ChooseItem3();
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kVerbs);
  // The first lift may count as the one that opened the menu, as it does for a marked hotspot, so
  // a second tap makes sure of the close. The absent input is logged once and does not surface as
  // an unhandled error.
  Tap({100, 100});
  Tap({100, 100});
  EXPECT_EQ(menu->menuState, InteractionMenuScreen::kClosed);
  EXPECT_EQ(log.Count("there is no pointer input"), 1);
  EXPECT_TRUE(TakeUnhandledErrors().empty());
}

// The kind tells which entries combine: 0 none, 1 the first two, 2 the last two, 3 the first with
// both others. A partner set on either item counts, so partner(b, a) gives 1 just like partner(a,
// b). Buttons that take part grow to 1.15 in width, and in kinds 2 and 3 the third also grows to
// 1.1 in height.
TEST_F(TouchMenuTest, ItemStagesShowTheCombinationsOfTheirEntries) {
  const auto a = Item("A");
  const auto b = Item("B");
  const auto c = Item("C");
  const auto partner = [](Ref<GameObject> item, Ref<GameObject> first, Ref<GameObject> second = {}) {
    item->GetComponent<InventoryItem>()->CombinePartnerA = first;
    item->GetComponent<InventoryItem>()->CombinePartnerB = second;
  };
  struct Case {
    std::function<void()> partners;
    std::size_t pairs;
    std::int32_t kind;
    std::vector<float> widths;
    std::vector<float> heights;
  };
  const Case cases[] = {
      {[&] { partner(a, b); }, 2, 1, {1.15f, 1.15f, 1}, {1, 1, 1}},
      {[&] {}, 2, 0, {1, 1, 1}, {1, 1, 1}},
      {[&] { partner(a, c, b); }, 3, 3, {1.15f, 1.15f, 1.15f}, {1, 1, 1.1f}},
      {[&] { partner(b, a); }, 3, 1, {1.15f, 1.15f, 1}, {1, 1, 1}},
      {[&] { partner(b, c); }, 3, 2, {1, 1.15f, 1.15f}, {1, 1, 1.1f}},
  };
  const std::array<Ref<GameObject>, 3> items = {a, b, c};
  for (const Case& test : cases) {
    // The items outlive a case, so their partners are cleared first. Otherwise partner(a, b) from
    // the first case would turn the second into kind 1.
    for (const auto& item : items) partner(item, nullptr);
    test.partners();
    hotspot->itemPairs = {};
    for (std::size_t pair = 0; pair < test.pairs; ++pair) hotspot->itemPairs[pair] = {items[pair], MakeStep<HoldStep>()};
    // Opening starts a new entry list; without it the entries of the case before would stay in
    // front.
    menu->OpenMenu(hotspot);
    menu->ShowItems();
    EXPECT_EQ(menu->combinationKind, test.kind) << test.pairs;
    EXPECT_EQ(menu->hintOneTwo->activeSelf(), test.kind == 1);
    EXPECT_EQ(menu->hintTwoThree->activeSelf(), test.kind == 2);
    EXPECT_EQ(menu->hintOneAll->activeSelf(), test.kind == 3);
    for (std::size_t slot = 0; slot < 3; ++slot) {
      const Vector3 scale = menu->itemButtons[slot]->transform().localScale;
      EXPECT_FLOAT_EQ(scale.x, slot < test.pairs ? test.widths[slot] : 1) << test.kind << " " << slot;
      EXPECT_FLOAT_EQ(scale.y, slot < test.pairs ? test.heights[slot] : 1) << test.kind << " " << slot;
    }
  }
  // A second fill without a new opening appends.
  menu->FillItemList();
  EXPECT_EQ(menu->itemEntries.size(), 6u);

  // An empty first pair: the entry shows by a later pair, but the item stage has no buttons.
  hotspot->itemPairs[0] = {};
  menu->OpenMenu(hotspot);
  EXPECT_TRUE(menu->itemEntry->gameObject().activeSelf());
  // Cleared so that the two errors counted below come from ShowItems alone.
  log.errors.clear();
  menu->ShowItems();
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_FALSE(menu->itemButtons[0]->gameObject().activeSelf());
}

using EmptyScreenTest = WorldTest;

/// The engine refuses an empty screen, but a display may report one.
TEST_F(EmptyScreenTest, AnEmptyScreenHasClassZeroAndMatchZeroAndTheMenuStaysPut) {
  Display::systemSize = {1920, 0};
  const auto canvas = GameObject::Create("Canvas");
  canvas->AddComponent<ui::RectTransform>();
  canvas->AddComponent<ui::Canvas>();
  // Starts at 0.5, neither of the values the aspect test expects, so that a 0 at the end proves a
  // write.
  const auto scaler = canvas->AddComponent<ui::CanvasScaler>([](ui::CanvasScaler& s) { s.matchWidthOrHeight = 0.5f; });
  const auto overlay = GameObject::Create("Overlay");
  overlay->AddComponent<ui::RectTransform>();
  overlay->transform().SetParent(&canvas->transform());
  const auto menu = GameObject::Create("Menu");
  const auto rect = menu->AddComponent<ui::RectTransform>();
  menu->transform().SetParent(&overlay->transform());
  const auto screen = menu->AddComponent<InteractionMenuScreen>();
  Step();
  EXPECT_EQ(InteractionMenuScreen::ScreenAspect(), std::nullopt);
  EXPECT_EQ(canvas->GetComponent<ui::Canvas>()->EffectiveScaleFactor(), 1);
  // A usable size gives the menu a first place to compare with. With the height back at 0, PlaceAt
  // must leave it there, though the point moves by 800 pixels on both axes.
  Display::systemSize = {1920, 1080};
  screen->menuState = InteractionMenuScreen::kVerbs;
  screen->PlaceAt({100, 100, 0});
  const Vector2 placed = rect->anchoredPosition;
  Display::systemSize = {1920, 0};
  screen->PlaceAt({900, 900, 0});
  EXPECT_EQ(screen->aspectClass, 0);
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
  EXPECT_EQ(rect->anchoredPosition, placed);
}

}  // namespace
