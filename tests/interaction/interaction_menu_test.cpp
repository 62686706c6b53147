/*
 * Opens, builds and closes the menu by direct calls and checks what its buttons, canvas group and
 * position show for the hotspot's verbs and item pairs. Open and Build work out the entries from
 * what the verb slots resolve to and what is carried, whereas ShowEntries is a lighter pass that
 * leaves more of the earlier state in place. The tests therefore depend on the order of calls, and
 * several close the menu before they build it again. Inventory contents are static and are
 * sometimes written directly to set up states that Add would not give.
 */
#include "interaction/interaction_menu.h"

#include "engine/input/input.h"
#include "engine/rendering/screen.h"
#include "interaction/flow_steps.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"
#include "interaction/menu_item_button.h"
#include "interaction/menu_rules.h"
#include "tests/support/chain_test.h"

namespace {

using namespace engine;

/// A menu with its three verb buttons, item entry and four item buttons, for `hotspot`.
class MenuTest : public ChainTest {
 protected:
  MenuTest() {
    Screen::SetResolution({1000, 500});
    const auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
    menu = Spawn<InteractionMenu>("Menu", [&](InteractionMenu& m) {
      m.menuTransform = m.gameObject().AddComponent<ui::RectTransform>();
      m.canvasGroup = m.gameObject().AddComponent<ui::CanvasGroup>();
      m.verb1Button = GameObject::Create("Verb1");
      m.verb2Button = GameObject::Create("Verb2");
      m.verb3Button = GameObject::Create("Verb3");
      m.itemEntry = Spawn<ui::Image>("ItemEntry");
      m.itemPanel = GameObject::Create("ItemPanel");
      m.itemPanelThree = GameObject::Create("ItemPanelThree");
      for (int i = 0; i < 4; ++i) m.itemButtons.push_back(Spawn<MenuItemButton>("Button"));
      m.hotspot = hotspot;
    });
    menu->gameObject().transform().SetParent(&canvas->transform());
  }

  // With carried set to false the item exists but is in neither inventory list, so a test can fill
  // the lists one at a time.
  Ref<GameObject> Item(std::string name, bool carried = true) {
    const auto object = GameObject::Create(std::move(name));
    object->AddComponent<InventoryItem>([&](InventoryItem& item) { item.ItemName = object->name(); });
    object->AddComponent<Hotspot>();
    if (carried) InventoryManager::Add(object);
    return object;
  }

  // Gives the item a fresh step as its action; index counts from 0, so pair one is index 0.
  void Pair(std::size_t index, Ref<GameObject> item) {
    hotspot->itemPairs[index] = {item, MakeStep<HoldStep>()};
  }

  // Reads the items in button order, with a dash for a button that has none.
  [[nodiscard]] std::vector<std::string> ButtonItems() const {
    std::vector<std::string> names;
    for (const auto& button : menu->itemButtons) names.push_back(button->item ? button->item->ItemName : "-");
    return names;
  }

  Ref<InteractionMenu> menu;
};

TEST_F(MenuTest, ClampsTheMenuInsideTheScreenBoundsIncluded) {
  // On a 1000 by 500 screen x is kept within 50 to 950 and y within 50 to 440. A point on a bound
  // stays where it is, and z passes through unchanged.
  const std::pair<Vector3, Vector3> cases[] = {{{0, 0, 3}, {50, 50, 3}},
                                               {{2000, 1000, 0}, {950, 440, 0}},
                                               {{50, 50, 0}, {50, 50, 0}},
                                               {{500, 250, 0}, {500, 250, 0}}};
  for (const auto& [point, clamped] : cases) EXPECT_EQ(menu_rules::ClampToScreen(point), clamped);
}

TEST_F(MenuTest, VerbButtonsFollowWhatTheSlotsResolveTo) {
  // The branch has neither a next step nor a false branch, so verb3 is filled but resolves to
  // nothing and its button must stay hidden.
  const auto branch = MakeStep<ConditionalBranchStep>();
  branch->conditionName = "nothing";
  hotspot->verb1 = MakeStep<HoldStep>();
  hotspot->verb3 = branch;
  menu->Open({0, 0, 0});
  EXPECT_TRUE(menu->verb1Button->activeSelf());
  EXPECT_FALSE(menu->verb2Button->activeSelf() || menu->verb3Button->activeSelf());
  EXPECT_EQ(menu->canvasGroup->alpha, 1);
  EXPECT_TRUE(menu->isOpen);

  menu->ChooseVerb2();  // empty: the fallback, here none
  EXPECT_FALSE(menu->isOpen);
  EXPECT_FALSE(menu->canvasGroup->blocksRaycasts);
  // The menu is closed by now, but choosing a verb still starts its step on the hotspot.
  menu->ChooseVerb1();
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->verb1);
}

TEST_F(MenuTest, TheLighterBuildOnlyShowsVerbButtonsAndLeavesTheMenuInvisible) {
  hotspot->verb1 = MakeStep<HoldStep>();
  menu->Open({0, 0, 0});
  // Opening and closing leaves verb 1 active, verb 2 inactive and the canvas group invisible,
  // which is the state that the lighter build starts from.
  menu->Close();
  ASSERT_TRUE(menu->verb1Button->activeSelf());
  ASSERT_FALSE(menu->verb2Button->activeSelf());
  // Switched on by hand to show that ShowEntries hides item buttons.
  menu->itemButtons[1]->gameObject().SetActive(true);

  // Verb 1 no longer resolves, verb 2 now does.
  hotspot->verb1 = nullptr;
  hotspot->verb2 = MakeStep<HoldStep>();
  menu->ShowEntries();
  EXPECT_TRUE(menu->isOpen);
  EXPECT_TRUE(menu->verb1Button->activeSelf()) << "a button is never hidden here";
  EXPECT_TRUE(menu->verb2Button->activeSelf()) << "a button an earlier build hid shows again";
  EXPECT_FALSE(menu->verb3Button->activeSelf());
  EXPECT_FALSE(menu->itemButtons[1]->gameObject().activeSelf());
  // ShowEntries sets isOpen but leaves the canvas group as Close left it, so isOpen alone does not
  // tell whether the menu can be seen.
  EXPECT_EQ(menu->canvasGroup->alpha, 0);
  EXPECT_FALSE(menu->canvasGroup->blocksRaycasts);
}

TEST_F(MenuTest, ItemButtonsNeedPairOneAndTakeAtMostThreeInPairOrder) {
  // Rope is carried, but with pair 0 empty it gets neither an entry nor a button.
  Pair(1, Item("Rope"));
  menu->Build();
  EXPECT_FALSE(menu->itemEntry->gameObject().activeSelf());
  EXPECT_EQ(menu->itemButtonCount, 0);

  menu->Close();
  Pair(0, Item("Key"));
  Pair(2, Item("Lamp"));
  // Coin is the fourth usable pair. It gets no button although a fourth one exists, which is why
  // the list below ends in a dash.
  Pair(3, Item("Coin"));
  menu->Build();
  EXPECT_TRUE(menu->itemEntry->gameObject().activeSelf());
  EXPECT_EQ(menu->itemButtonCount, 3);
  EXPECT_THAT(ButtonItems(), testing::ElementsAre("Key", "Rope", "Lamp", "-"));
  menu->ShowItemPanel();
  EXPECT_TRUE(menu->itemPanelThree->activeSelf());

  // Using an item closes the menu together with the panel that was showing.
  menu->UseItemFromButton(menu->itemButtons[1]->item);
  EXPECT_FALSE(menu->isOpen || menu->itemPanelThree->activeSelf());
}

TEST_F(MenuTest, HeldIsNotTheSameAsInTheInventoryByIdentity) {
  const auto ghost = Item("Ghost", false);
  // Held stores hotspots and Items stores inventory items. Add fills both, so they are written by
  // hand here to tell the two apart.
  InventoryManager::Held.push_back(ghost->GetComponent<Hotspot>());
  Pair(0, ghost);
  menu->Build();
  EXPECT_TRUE(menu->itemEntry->gameObject().activeSelf());
  // Being in Held is enough for the item entry, but a button needs the item to be in Items.
  EXPECT_EQ(menu->itemButtonCount, 0);

  menu->Close();
  InventoryManager::Held.clear();
  InventoryManager::Items.push_back(ghost->GetComponent<InventoryItem>());
  menu->Build();
  EXPECT_TRUE(menu->itemEntry->gameObject().activeSelf());
  // Now the item is in Items alone, and it gets its button.
  EXPECT_EQ(menu->itemButtonCount, 1);
}

TEST_F(MenuTest, OpeningAgainOnlyMovesAndInventoryItemsOpenAtThePointer) {
  hotspot->verb1 = MakeStep<HoldStep>();
  menu->Open({0, 0, 0});
  // This verb arrives while the menu is open, and the second Open does not rebuild the buttons, so
  // its button stays hidden.
  hotspot->verb2 = MakeStep<HoldStep>();
  hotspot->SetIsInventoryItem(true);
  InputDevice::MoveMouse({300, 200});
  Step();
  menu->Open({0, 0, 0});
  EXPECT_FALSE(menu->verb2Button->activeSelf());
  // The pointer lies within the screen bounds, so its position comes out unchanged; the world
  // point given to Open is ignored.
  EXPECT_EQ(menu->menuTransform->position(), Vector3(300, 200, 0));

  menu->hotspot = nullptr;
  // An event without a hotspot leaves the menu without one, so choosing a verb is logged and
  // nothing runs.
  menu->SetHotspotFromEvent({.selected = false, .hotspot = {}});
  menu->ChooseVerb1();
  EXPECT_EQ(log.Count("ChooseVerb1 without a hotspot does nothing"), 1);
}

}  // namespace
