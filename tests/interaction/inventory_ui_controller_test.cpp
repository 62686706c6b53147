/*
 * Checks the inventory panel and the small components around it: slots, choice buttons, colour
 * switches and selection by stick. The controller reacts to inventory and item choice events,
 * refills its slots, and slides the panel by moving its offsetMax over time, so tests step the
 * clock before reading the position. Whether the inventory is open, where the stick points and
 * whether a menu is open are static values shared across objects. The fixture builds a canvas with
 * a two-slot panel and takes one step before a test begins.
 */
#include "interaction/inventory_ui_controller.h"

#include "core/events.h"
#include "engine/ui/canvas.h"
#include "interaction/event_button.h"
#include "interaction/flow_steps.h"
#include "interaction/graphic_colour_switch.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_manager.h"
#include "interaction/inventory_slot.h"
#include "interaction/menu_rules.h"
#include "tests/support/chain_test.h"

namespace {

using namespace engine;

class PanelTest : public ChainTest {
 protected:
  PanelTest() {
    const auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
    panel = GameObject::Create("Panel", &canvas->transform());
    panelRect = panel->AddComponent<ui::RectTransform>();
    // Two slots are few enough for a test to run out of them with three items.
    for (int i = 0; i < 2; ++i) {
      const auto slot = GameObject::Create("Slot", &panel->transform());
      slot->AddComponent<ui::Button>();
      slots.push_back(slot->AddComponent<InventorySlot>([](InventorySlot& s) {
        s.Label = s.gameObject().AddComponent<ui::StyledText>();
        s.Picture = s.gameObject().AddComponent<ui::Image>();
      }));
    }
    controller = Spawn<InventoryUiController>("Ui", [&](InventoryUiController& c) {
      c.InventoryPanel = panel;
      c.InventoryView = GameObject::Create("View");
      c.OpenHiddenObject = GameObject::Create("Hidden");
      c.OpenShownObject = GameObject::Create("Shown");
      c.Slots = slots;
    });
    // The closed state: one object shows while the panel is shut, the other while it is open, and
    // opening swaps them.
    controller->OpenShownObject->SetActive(false);
    Step();
  }

  // Makes an item that is not carried yet; tests add it when they need it.
  static Ref<GameObject> Item(std::string name) {
    const auto object = GameObject::Create(std::move(name));
    object->AddComponent<InventoryItem>([&](InventoryItem& item) { item.ItemName = object->name(); });
    object->AddComponent<Hotspot>();
    return object;
  }

  Ref<GameObject> panel;
  Ref<ui::RectTransform> panelRect;
  // In the order given to the controller, so the second carried item appears in slots[1].
  std::vector<Ref<InventorySlot>> slots;
  Ref<InventoryUiController> controller;
};

TEST_F(PanelTest, AFreedSlotIsClearedButKeepsItsStaleItem) {
  const auto rope = Item("Rope");
  const auto key = Item("Key");
  InventoryManager::Add(rope);
  InventoryManager::Add(key);
  EXPECT_EQ(slots[1]->Label->text, "Key");
  InventoryManager::Remove(key->GetComponent<InventoryItem>());
  EXPECT_EQ(slots[1]->Label->text, "");
  EXPECT_EQ(slots[1]->Picture->color.a, 0);
  EXPECT_FALSE(slots[1]->GetComponent<ui::Button>()->interactable);
  // Item still points to the removed key, so a set Item does not prove that the slot is in use.
  // The empty label, the clear picture and the disabled button show that it is free.
  EXPECT_EQ(slots[1]->Item, key->GetComponent<InventoryItem>());

  InventoryManager::Add(Item("Lamp"));
  // Rope and Lamp fill the two slots, and Coin is the third item.
  InventoryManager::Add(Item("Coin"));  // no third slot: logged, the rest filled
  EXPECT_EQ(log.Count("has 2 slots for 3 items"), 1);
}

TEST_F(PanelTest, AnItemChoiceSlidesThePanelOpenAndItsEndSlidesItShut) {
  // Shut means an offset of 92; fully open means 0.
  EXPECT_EQ(panelRect->offsetMax(), Vector2(0, 92));
  EventRecorder<OnInventoryToggle> toggles;
  EventRecorder<OnInventoryClose> closes;
  EventBus<OnItemChoiceBegan>::Raise();
  EXPECT_EQ(toggles.count(), 1);
  // Both flags are set at once, while the panel has yet to slide.
  EXPECT_TRUE(InventoryUiController::InventoryOpen && InventoryUiController::InventoryViewOpen);
  EXPECT_FALSE(controller->OpenHiddenObject->activeSelf());
  StepSeconds(0.15f);
  // After 0.15 seconds the slide is still under way; at 0.35 seconds in total it has arrived.
  EXPECT_GT(panelRect->offsetMax().y, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(panelRect->offsetMax(), Vector2(0, 0));

  EventBus<OnItemChoiceEnded>::Raise();
  StepSeconds(0.35f);
  EXPECT_EQ(panelRect->offsetMax(), Vector2(0, 92));
  // The end of the choice makes the controller raise the close event itself.
  EXPECT_EQ(closes.count(), 1);
  EXPECT_FALSE(InventoryUiController::InventoryOpen || InventoryUiController::InventoryViewOpen);
  EXPECT_TRUE(controller->OpenHiddenObject->activeSelf());
  EXPECT_FALSE(controller->OpenShownObject->activeSelf());

  controller->OpenPanel();
  // The choice ends right after OpenPanel, before any time has passed. The panel is still expected
  // to finish open, although a close is announced.
  EventBus<OnItemChoiceEnded>::Raise();
  StepSeconds(0.35f);
  EXPECT_EQ(panelRect->offsetMax(), Vector2(0, 0));
  EXPECT_EQ(closes.count(), 2);
  TakeUnhandledErrors();
}

TEST_F(PanelTest, OnlyTheCloseButtonClearsTheMenuFlag) {
  MenuOpenFlag::open = true;
  // The close event on its own leaves the flag alone, so code that raises it cannot count on the
  // menu flag being cleared.
  EventBus<OnInventoryClose>::Raise();
  EXPECT_TRUE(MenuOpenFlag::open);
  EventRecorder<OnInventoryPanelClosed> closed;
  // This is what the close button calls: it clears the flag and raises the panel-closed event.
  controller->AnnouncePanelClosed();
  EXPECT_FALSE(MenuOpenFlag::open);
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(PanelTest, ChoiceButtonsRaiseTheirPayloadOnlyWhileTimeRuns) {
  const auto button = GameObject::Create("Choice");
  button->AddComponent<ui::Button>();
  const auto choice = button->AddComponent<EventButton>();
  EventRecorder<OnChoiceButton> clicks;
  // No payload yet, so this click raises nothing.
  choice->OnClick();
  choice->Payload = MakeStep<HoldStep>();
  // With the payload set, the stopped clock is now the one thing that holds the click back. The
  // count of 0 below covers both clicks.
  Time::SetTimeScale(0);
  choice->OnClick();
  EXPECT_EQ(clicks.count(), 0);
  Time::SetTimeScale(1);
  choice->OnClick();
  EXPECT_THAT(clicks.payloads, testing::ElementsAre(choice->Payload));
}

TEST_F(PanelTest, ColourSwitchesAreNormalWhileTheirButtonOrSlotIsEmpty) {
  const Color normal{1, 1, 1, 1}, filled{0, 1, 0, 1};
  // Builds a switch linked to a button on another object. setUp decides what sits beside that
  // button, because this is what Refresh judges as empty or filled.
  const auto make = [&](auto&& setUp) {
    const auto object = GameObject::Create("Switch");
    object->AddComponent<ui::Image>();
    const auto linked = GameObject::Create("Linked");
    const auto button = linked->AddComponent<ui::Button>();
    setUp(*linked);
    return object->AddComponent<GraphicColourSwitch>([&](GraphicColourSwitch& s) {
      s.linkedButton = button;
      s.normalColour = normal;
      s.filledColour = filled;
    });
  };
  const auto payload = MakeStep<HoldStep>();
  const auto item = Item("Key")->GetComponent<InventoryItem>();
  // An EventButton counts as filled once it has a payload, and an InventorySlot once it has an
  // item. A button with neither beside it, as in the last case, takes the filled colour.
  const std::pair<std::function<void(GameObject&)>, Color> cases[] = {
      {[](GameObject& o) { o.AddComponent<EventButton>(); }, normal},
      {[&](GameObject& o) { o.AddComponent<EventButton>()->Payload = payload; }, filled},
      {[](GameObject& o) { o.AddComponent<InventorySlot>(); }, normal},
      {[&](GameObject& o) { o.AddComponent<InventorySlot>()->Item = item; }, filled},
      {[](GameObject&) {}, filled}};
  for (const auto& [setUp, colour] : cases) {
    const auto colourSwitch = make(setUp);
    colourSwitch->Refresh();
    EXPECT_EQ(colourSwitch->GetComponent<ui::Image>()->color, colour);
  }
}

TEST_F(PanelTest, TheStickPicksByAngleBeyondItsDeadZoneAndTiesGoToTheEarlier) {
  controller->DirectionArrow = &GameObject::Create("Arrow")->transform();
  // Places an option at a local position, which gives it its direction, and links it to a button
  // of its own that selection can report.
  const auto entry = [&](Vector3 at) {
    const auto object = GameObject::Create("Entry");
    object->transform().localPosition = at;
    const auto linked = GameObject::Create("Linked")->AddComponent<ui::Button>();
    return object->AddComponent<GraphicColourSwitch>(
        [&](GraphicColourSwitch& s) { s.linkedButton = linked; });
  };
  const auto up = entry({0, 5, 0});
  // The same direction as up, so the two tie and the earlier place in OptionSwitches decides.
  const auto alsoUp = entry({0, 9, 0});
  const auto right = entry({5, 0, 0});
  controller->OptionSwitches = {up, alsoUp, right};
  controller->ColourOnlyMode = true;

  // 0.09 is inside the dead zone: nothing is selected and the arrow is scaled away. 0.5 is beyond
  // it.
  InventoryUiController::NavigationVector = {0, 0.09f, 0};
  Step();
  EXPECT_FALSE(controller->SelectedOptionButton);
  EXPECT_EQ(controller->DirectionArrow->localScale.x, 0);
  InventoryUiController::NavigationVector = {0, 0.5f, 0};
  Step();
  EXPECT_EQ(controller->SelectedOptionButton, up->linkedButton);
  InventoryUiController::NavigationVector = {0.5f, 0, 0};
  Step();
  EXPECT_EQ(controller->SelectedOptionButton, right->linkedButton);
}

TEST_F(PanelTest, ABranchOptionFollowsItsTrueBranchAfterAFalseRun) {
  // The flag has to exist in the shared list before the branch runs; it starts as false.
  GlobalGameState::storyFlagsA =
      std::make_shared<std::vector<StoryFlagEntry>>(std::vector<StoryFlagEntry>{{"door", false}});
  const auto onTrue = MakeStep<HoldStep>();
  const auto onFalse = MakeStep<HoldStep>();
  const auto branch = MakeStep<ConditionalBranchStep>(onTrue);
  branch->conditionName = "door";
  branch->expectedFlag = true;
  branch->falseBranch = onFalse;
  RunChain(branch);  // false: the run rewrites next
  GlobalGameState::SetStoryFlag("door", true);
  // next now leads to onFalse because of the run above, so the true branch has to come from
  // somewhere other than next.
  EXPECT_EQ(InventoryUiController::ResolveOption(branch), onTrue);
  GlobalGameState::SetStoryFlag("door", false);
  EXPECT_EQ(InventoryUiController::ResolveOption(branch), onFalse);
  branch->falseBranch = nullptr;
  // With the flag false and no false branch, the option resolves to nothing.
  EXPECT_FALSE(InventoryUiController::ResolveOption(branch));
}

}  // namespace
