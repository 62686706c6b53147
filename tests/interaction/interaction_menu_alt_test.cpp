/*
 * Drives the gamepad menu through the events it listens to and reads back its position, visibility
 * and buttons. A hotspot click stores the hotspot, a walk target then opens the menu for it, and a
 * cancel closes it, so the click has to come first. The fixture builds the canvas, the verb
 * buttons and two sets of item buttons by hand. It shares the inventory and the menu flag with the
 * code under test through static state.
 */
#include "interaction/interaction_menu_alt.h"

#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"
#include "interaction/menu_item_button.h"
#include "interaction/menu_rules.h"
#include "tests/support/chain_test.h"

namespace {

using namespace engine;

/// The gamepad menu, started, with its verb buttons and item buttons, and a camera looking down on
/// `hotspot`.
class GamepadMenuTest : public ChainTest {
 protected:
  GamepadMenuTest() {
    // The expected positions below are worked out from this size.
    Screen::SetResolution({1000, 500});
    AddCameraLookingDown();
    const auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
    menu = Spawn<InteractionMenuAlt>("Menu", [&](InteractionMenuAlt& m) {
      m.gameObject().AddComponent<ui::RectTransform>();
      m.gameObject().AddComponent<ui::Image>();
      m.canvasGroup = m.gameObject().AddComponent<ui::CanvasGroup>();
      for (auto* button : {&m.verb1Button, &m.verb2Button, &m.verb3Button}) {
        *button = GameObject::Create("Verb");
        (*button)->AddComponent<ui::Image>();
      }
      m.itemEntry = Spawn<ui::Image>("ItemEntry");
      m.itemPanel = GameObject::Create("ItemPanel");
      m.itemPanelThree = GameObject::Create("ItemPanelThree");
      m.layoutThree = Spawn<Animator>("LayoutThree");
      m.hintAllThree = GameObject::Create("HintAllThree");
      for (int i = 0; i < 4; ++i) m.itemButtons.push_back(Spawn<MenuItemButton>("Button"));
      for (int i = 0; i < 3; ++i) m.itemButtonsThree.push_back(Spawn<MenuItemButton>("Button"));
    });
    menu->gameObject().transform().SetParent(&canvas->transform());
    // With verb1 as the one filled verb, the first verb button is expected to show and the second
    // to stay hidden.
    hotspot->verb1 = MakeStep<HoldStep>();
    Step();
  }

  // Makes a carried item named after its object. The Hotspot goes on before Add because the
  // inventory keeps the hotspots of held items in a list of their own.
  Ref<GameObject> Item(std::string name) {
    const auto object = GameObject::Create(std::move(name));
    object->AddComponent<InventoryItem>([&](InventoryItem& item) { item.ItemName = object->name(); });
    object->AddComponent<Hotspot>();
    InventoryManager::Add(object);
    return object;
  }

  // The position on the screen, taken from the menu's own RectTransform.
  [[nodiscard]] Vector3 MenuAt() const { return menu->GetComponent<ui::RectTransform>()->position(); }

  Ref<InteractionMenuAlt> menu;
};

TEST_F(GamepadMenuTest, OpensOnTheWalkTargetForTheLastClickedHotspotAndCancelCloses) {
  EventBus<OnHotspotClicked>::Raise({true, hotspot});
  EventBus<OnHotspotClicked>::Raise({false, nullptr});  // No hotspot: the earlier one stays.
  // The clicks have only chosen the hotspot; this event opens the menu.
  EventBus<OnWalkTarget>::Raise({0, 0, 0});
  EXPECT_TRUE(menu->isOpen);
  EXPECT_EQ(menu->canvasGroup->alpha, 1);
  EXPECT_TRUE(menu->verb1Button->activeSelf());
  EXPECT_FALSE(menu->verb2Button->activeSelf());

  // Set by hand, so that the check below proves that cancelling clears it.
  MenuOpenFlag::open = true;
  EventBus<OnMenuCancel>::Raise();
  EventBus<OnMenuCancel>::Raise();  // Closed already: it only writes the flag again.
  EXPECT_FALSE(menu->isOpen || MenuOpenFlag::open);
  EXPECT_EQ(menu->canvasGroup->alpha, 0);
}

TEST_F(GamepadMenuTest, SitsAFixedShareOfTheHeightAboveTheClampAndFollowsTheNewHeight) {
  menu->hotspot = hotspot;
  // The height is 500, so y is clamped to 440 and then raised by 60, which puts the menu at the
  // top edge.
  menu->ClampMenuToScreen({500, 10000, 0});
  EXPECT_THAT(MenuAt(), IsAt(500, 500, 0));  // 0.88 of the height, raised by 0.12 of it.
  Screen::SetResolution({1000, 1000});
  // The lower bound grows with the height too: y is clamped to 100, a tenth of 1000, and raised by
  // 120 to give 220. The x bound stays at 50 because the width has not changed.
  menu->ClampMenuToScreen({0, 0, 0});
  EXPECT_THAT(MenuAt(), IsAt(50, 220, 0));
}

TEST_F(GamepadMenuTest, FollowsTheHotspotButNotAnInventoryItem) {
  EventBus<OnHotspotClicked>::Raise({true, hotspot});
  EventBus<OnWalkTarget>::Raise({1, 0, 1});
  const Vector3 opened = MenuAt();
  // No event is raised here: an open menu has to pick up the new world point by itself on the next
  // step.
  menu->worldPoint = {-1, 0, -1};
  Step();
  EXPECT_NE(MenuAt(), opened);

  // Closed first, so that the next walk target is a fresh opening, now for an inventory item.
  menu->Close();
  hotspot->SetIsInventoryItem(true);
  InputDevice::MoveMouse({300, 200});
  Step();
  EventBus<OnWalkTarget>::Raise({1, 0, 1});
  const Vector3 atMouse = MenuAt();
  // The pointer's y of 200 is raised by 0.12 of 500, which is 60. The walk target plays no part in
  // the position.
  EXPECT_THAT(atMouse, IsAt(300, 260, 0));
  menu->worldPoint = {-1, 0, -1};
  Step();
  EXPECT_EQ(MenuAt(), atMouse);
}

TEST_F(GamepadMenuTest, TheItemPanelShowsEveryHintAtOnceAndSwitchesTheImagesOff) {
  const auto first = Item("First");
  const auto second = Item("Second");
  const auto third = Item("Third");
  // First names both other items as partners, which is the setting in which the combined hint is
  // expected.
  first->GetComponent<InventoryItem>()->CombinePartnerA = second;
  first->GetComponent<InventoryItem>()->CombinePartnerB = third;
  hotspot->itemPairs[0] = {first, MakeStep<HoldStep>()};
  hotspot->itemPairs[1] = {second, MakeStep<HoldStep>()};
  hotspot->itemPairs[2] = {third, MakeStep<HoldStep>()};
  // Switched off beforehand, so that finding it active later proves that ShowItemPanel turned it
  // on.
  menu->hintAllThree->SetActive(false);
  EventBus<OnHotspotClicked>::Raise({true, hotspot});
  EventBus<OnWalkTarget>::Raise({0, 0, 0});
  ASSERT_EQ(menu->itemButtonCount, 3);
  menu->ShowItemPanel();
  EXPECT_TRUE(menu->hintAllThree->activeSelf());
  // The two images are disabled as components, while the object of the verb button stays active.
  EXPECT_FALSE(menu->GetComponent<ui::Image>()->enabled() || menu->itemEntry->enabled());
  EXPECT_TRUE(menu->verb1Button->activeSelf());
}

TEST_F(GamepadMenuTest, AnOpenWithoutAHotspotDoesNothing) {
  EventBus<OnWalkTarget>::Raise({0, 0, 0});
  EXPECT_FALSE(menu->isOpen);
  EXPECT_EQ(log.Count("without a hotspot"), 1);
}

TEST_F(GamepadMenuTest, ItemButtonsShowTheirPictureAndUseThroughTheirMenu) {
  const auto item = Item("Key");
  auto& inventoryItem = *item->GetComponent<InventoryItem>();
  inventoryItem.Icon = CreateAsset<Sprite>();
  inventoryItem.SelectedIcon = CreateAsset<Sprite>();
  // The pair links the item to an action, which is how the menu gets from a button's item to a
  // step.
  hotspot->itemPairs[0] = {item, MakeStep<HoldStep>()};
  const Ref<MenuItemButton> button = Spawn<MenuItemButton>("Button", [](MenuItemButton& b) {
    b.image = b.gameObject().AddComponent<ui::Image>();
  });
  const Ref<MenuItemButtonRelay> relay =
      Spawn<MenuItemButtonRelay>("Relay", [&](MenuItemButtonRelay& r) { r.target = button; });

  button->Select();  // Without an item the picture is cleared.
  EXPECT_FALSE(button->image->sprite);
  button->item = &inventoryItem;
  button->Select();
  EXPECT_EQ(button->image->sprite, inventoryItem.SelectedIcon);
  button->Deselect();
  EXPECT_EQ(button->image->sprite, inventoryItem.Icon);
  relay->Forward();  // No menu: nothing.
  EXPECT_FALSE(hotspot->CurrentStep());

  button->menu = menu;
  // The menu is not opened here; a hotspot set by hand is enough for the use to go through.
  menu->hotspot = hotspot;
  // The call passes from the relay to its target button and on to the menu, which finds the item
  // in pair 0 and has the hotspot run that pair's action.
  relay->Forward();
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->itemPairs[0].action);
}

}  // namespace
