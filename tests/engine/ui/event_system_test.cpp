/*
 * Drives the event system with a simulated mouse and checks which objects hear which pointer
 * events, and in what order. The recorders append to one list in the fixture, so the order across
 * objects shows as well. Input set on InputDevice takes effect during the next Step, which is why
 * ClickAt spreads a click over two steps. Other tests call hit tests, buttons and rectangles
 * directly. Points are in pixels from the lower left corner of an 800 by 600 screen.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using namespace engine::ui;

/// Writes what it hears into a shared list.
class Recorder : public Behaviour, public PointerHandler {
 public:
  // Must be set before the first event, since Note follows it without a check. The tests set it in
  // the AddComponent initialiser, and the list itself belongs to the fixture.
  std::vector<std::string>* heard = nullptr;

 private:
  void Note(std::string_view what) { heard->push_back(gameObject().name() + " " + std::string(what)); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent& event) override {
    Note("click");
    lastPoint = event.worldPoint;
  }

 public:
  Vector3 lastPoint;
};

class Counter : public Behaviour {
 public:
  // Makes Add reachable by name from the text of a binding.
  static void Describe(TypeInfo& type) { type.Operation("Add", &Counter::Add); }
  void Add(std::int32_t amount) { count += amount; }
  std::int32_t count = 0;
};
const Register<Counter> registerCounter{"Counts the pointer events that reach it."};

class EventSystemTest : public WorldTest {
 protected:
  EventSystemTest() { Screen::SetResolution({800, 600}); }

  Ref<GameObject> MakeCanvas(std::string name, std::int32_t order = 0) {
    const auto object = GameObject::Create(std::move(name));
    object->AddComponent<Canvas>([&](Canvas& canvas) { canvas.sortOrder = order; });
    object->AddComponent<RectTransform>();
    return object;
  }

  /// A 100 by 100 box centred on the point, with a recorder.
  Ref<GameObject> MakeBox(std::string name, Ref<GameObject> parent, Vector2 centre) {
    const auto object = GameObject::Create(std::move(name), &parent->transform());
    object->AddComponent<RectTransform>([&](RectTransform& rect) {
      // With both anchors in the lower left corner, the anchored position is the centre in screen
      // pixels, as long as the canvas has a scale factor of 1.
      rect.anchorMin = rect.anchorMax = {0, 0};
      rect.anchoredPosition = centre;
    });
    object->AddComponent<Image>();
    object->AddComponent<Recorder>([&](Recorder& recorder) { recorder.heard = &heard; });
    return object;
  }

  void ClickAt(Vector2 point) {
    InputDevice::MoveMouse(point);
    InputDevice::Press(Key::Mouse0);
    // The press gets a step of its own, so the down is handled before the release is set.
    Step();
    InputDevice::Release(Key::Mouse0);
    Step();
  }

  std::vector<std::string> heard;
};

TEST_F(EventSystemTest, LaterSiblingsAndHigherCanvasesAreInFront) {
  const auto back = MakeCanvas("Back", 0);
  MakeBox("A", back, {100, 100});
  MakeBox("B", back, {120, 100});
  // A covers x from 50 to 150 and B from 70 to 170, so both lie under 110 and only their order
  // decides.
  ClickAt({110, 100});
  EXPECT_THAT(heard, testing::ElementsAre("B enter", "B down", "B up", "B click"));

  heard.clear();
  const auto front = MakeCanvas("Front", 1);
  MakeBox("C", front, {110, 100});
  ClickAt({110, 100});
  // B hears an exit first because the pointer was left over it by the first click.
  EXPECT_THAT(heard, testing::ElementsAre("B exit", "C enter", "C down", "C up", "C click"));
}

TEST_F(EventSystemTest, GroupsAndGraphicsThatLetRaysThroughAreSkipped) {
  const auto canvas = MakeCanvas("Canvas");
  MakeBox("Below", canvas, {100, 100});
  const auto panel = GameObject::Create("Panel", &canvas->transform());
  panel->AddComponent<RectTransform>([](RectTransform& rect) {
    // Stretches the panel over the whole canvas. It has no graphic to be hit, so it matters only
    // through its group, which governs the box inside it.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
  });
  const auto group = panel->AddComponent<CanvasGroup>([](CanvasGroup& g) { g.blocksRaycasts = false; });
  const auto above = MakeBox("Above", panel, {100, 100});
  ClickAt({100, 100});
  EXPECT_THAT(heard, testing::Contains("Below click"));

  heard.clear();
  // The group no longer hides the box, so now the image's own flag alone has to let the click
  // through.
  group->blocksRaycasts = true;
  above->GetComponent<Image>()->raycastTarget = false;
  ClickAt({100, 100});
  EXPECT_THAT(heard, testing::Contains("Below click"));

  heard.clear();
  above->GetComponent<Image>()->raycastTarget = true;
  ClickAt({100, 100});
  EXPECT_THAT(heard, testing::Contains("Above click"));
}

TEST_F(EventSystemTest, ClickNeedsTheUpOverTheElementThatTookTheDown) {
  const auto canvas = MakeCanvas("Canvas");
  MakeBox("A", canvas, {100, 100});
  MakeBox("B", canvas, {400, 100});
  InputDevice::MoveMouse({100, 100});
  InputDevice::Press(Key::Mouse0);
  Step();
  InputDevice::MoveMouse({400, 100});
  InputDevice::Release(Key::Mouse0);
  Step();
  // The up goes to A, which took the down, although the pointer is over B by then. B hears neither
  // an up nor a click, and the exit and enter come before the up.
  EXPECT_THAT(heard, testing::ElementsAre("A enter", "A down", "A exit", "B enter", "A up"));
}

TEST_F(EventSystemTest, AlphaHitTestNeedsEnoughAlphaWhereThereIsAlphaData) {
  const auto canvas = MakeCanvas("Canvas");
  const auto box = MakeBox("Box", canvas, {100, 100});
  const auto texture = CreateAsset<Texture>();
  texture->width = 2;
  texture->height = 1;
  // Two texels side by side cover the box from x 50 to 150. The point at 75 falls on the left one,
  // whose 0.2 is below the threshold of 0.5, and the point at 125 on the right one with 0.9.
  texture->alpha = {0.2f, 0.9f};
  const auto sprite = CreateAsset<Sprite>();
  const auto image = box->GetComponent<Image>();
  image->sprite = sprite;
  image->alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_TRUE(image->RaycastHits({75, 100}));  // no texture yet: opaque
  sprite->texture = texture;
  EXPECT_FALSE(image->RaycastHits({75, 100}));
  EXPECT_TRUE(image->RaycastHits({125, 100}));
  EXPECT_FALSE(image->RaycastHits({175, 100}));  // outside
}

TEST_F(EventSystemTest, BehindTheInterfaceTheMainCamerasCasterFindsColliders) {
  const auto camera = GameObject::Create("Camera");
  camera->tag = std::string(kMainCameraTag);
  camera->AddComponent<Camera>();
  camera->AddComponent<PhysicsCaster>();
  const auto crate = GameObject::Create("Crate");
  crate->transform().localPosition = {0, 0, 5};
  crate->AddComponent<BoxCollider>();
  const auto recorder = crate->AddComponent<Recorder>([&](Recorder& r) { r.heard = &heard; });
  ClickAt({400, 300});
  EXPECT_THAT(heard, testing::ElementsAre("Crate enter", "Crate down", "Crate up", "Crate click"));
  // The middle of the screen looks along z from the origin, and the unit box centred at 5 has its
  // near face at 4.5.
  EXPECT_THAT(recorder->lastPoint, IsAt(0, 0, 4.5f));

  heard.clear();
  MakeBox("Cover", MakeCanvas("Canvas"), {400, 300});
  ClickAt({400, 300});
  EXPECT_THAT(heard,
              testing::ElementsAre("Crate exit", "Cover enter", "Cover down", "Cover up", "Cover click"));
}

TEST_F(EventSystemTest, ButtonsRunTheirBindingsOnlyWhileInteractable) {
  const auto canvas = MakeCanvas("Canvas");
  const auto box = MakeBox("Box", canvas, {100, 100});
  const auto counter = Spawn<Counter>("Counter");
  // The text names the object, its component, the operation and the argument, so a click adds 2.
  box->AddComponent<Button>(
      [](Button& b) { b.onClick.push_back(OperationCall::Parse("Counter Counter Add 2", "test")); });
  // Sits on the canvas, above the button, and still governs it.
  const auto group = canvas->AddComponent<CanvasGroup>();
  ClickAt({100, 100});
  EXPECT_EQ(counter->count, 2);
  group->interactable = false;
  ClickAt({100, 100});
  EXPECT_EQ(counter->count, 2);
  EXPECT_THAT(heard, testing::Contains("Box click"));  // the handler still hears it
  // Counter registers only Add, so an unknown operation already fails when the text is parsed, not
  // at the click.
  EXPECT_THROW((void)OperationCall::Parse("Counter Counter Subtract 1", "test"), DataError);
}

TEST_F(EventSystemTest, ButtonsRunListenersAddedInCodeAfterTheirBindingsEachInTheGuard) {
  const auto canvas = MakeCanvas("Canvas");
  const auto box = MakeBox("Box", canvas, {100, 100});
  const auto counter = Spawn<Counter>("Counter");
  const auto button = box->AddComponent<Button>(
      [](Button& b) { b.onClick.push_back(OperationCall::Parse("Counter Counter Add 2", "test")); });
  std::vector<int> seen;
  button->AddClickListener([&] { seen.push_back(counter->count); });
  button->AddClickListener([] { throw std::runtime_error("listener fault"); });
  button->AddClickListener([&] { seen.push_back(-1); });
  ClickAt({100, 100});
  // The 2 shows that the binding ran before the first listener, and the -1 that the fault in the
  // second did not keep the third from running.
  EXPECT_THAT(seen, testing::ElementsAre(2, -1));
  EXPECT_THAT(TakeUnhandledErrors(),
              testing::ElementsAre(testing::HasSubstr("Box (Button): listener fault")));

  // A copy has the bindings, not the listeners.
  const auto plain = GameObject::Create("Plain", &canvas->transform());
  plain->AddComponent<Button>([&](Button& b) {
    b.onClick = button->onClick;
    b.AddClickListener([&] { seen.push_back(-2); });
  });
  // The copied binding takes the count from 2 to 4. The listener would have added -2 to the list,
  // so its absence shows that it was not copied.
  Instantiate(plain, &canvas->transform())->GetComponent<Button>()->Click();
  EXPECT_EQ(counter->count, 4);
  EXPECT_THAT(seen, testing::ElementsAre(2, -1));
}

TEST_F(EventSystemTest, RectTransformsPlaceAnchorsPivotScaleAndOffsets) {
  const auto canvas = MakeCanvas("Canvas");
  // At a factor of 2 the canvas measures 400 by 300 units on the 800 by 600 screen.
  canvas->GetComponent<Canvas>()->scaleFactor = 2;
  const auto panel = GameObject::Create("Panel", &canvas->transform());
  const auto rect = panel->AddComponent<RectTransform>([](RectTransform& r) {
    // Spans the full width and hangs from the top edge by its pivot. Its 100 units of height are
    // 200 pixels, so it reaches from y 400 to 600.
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, 100};
  });
  EXPECT_EQ(rect->worldRect().min, Vector2(0, 400));
  EXPECT_EQ(rect->worldRect().max, Vector2(800, 600));
  // Moves the upper edge alone, to 92 units above its anchor: 600 + 2 * 92 = 784. The lower edge
  // stays at 400.
  rect->SetOffsetMax({0, 92});
  EXPECT_EQ(rect->offsetMax(), Vector2(0, 92));
  EXPECT_EQ(rect->worldRect().max, Vector2(800, 784));
  EXPECT_EQ(rect->worldRect().min, Vector2(0, 400));

  // Places the pivot at this point and drops the z of 7.
  rect->SetPosition({300, 200, 7});
  EXPECT_EQ(rect->position(), Vector3(300, 200, 0));
  panel->transform().localScale = {0.5f, 0.5f, 1};
  EXPECT_EQ(rect->position(), Vector3(300, 200, 0));
  // Corner 2 is the upper right one. Halving the scale shrinks the width from 800 to 400 pixels
  // around the pivot, so the corner lies 200 to the right of 300. It is level with the pivot,
  // which sits on the top edge.
  EXPECT_EQ(rect->GetWorldCorners()[2], Vector3(500, 200, 0));
}

}  // namespace
