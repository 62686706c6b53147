/*
 * Checks the static inventory: its list of items, its list of held hotspots, and the change event
 * that announces updates to them. Most tests call the static functions directly and count
 * announcements, since listeners depend on how many they get as well as on the contents. The last
 * test covers the manager component, which adds its start items, survives a scene load and
 * forwards inventory events.
 */
#include "interaction/inventory_manager.h"

#include "interaction/hotspot.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

class InventoryTest : public WorldTest {
 protected:
  // The Hotspot belongs to a usable item, because Held refers to items by their hotspots.
  static Ref<GameObject> MakeItem(std::string name = "Item") {
    GameObject& object = Spawn<InventoryItem>(std::move(name))->gameObject();
    object.AddComponent<Hotspot>();
    return &object;
  }
  static Ref<GameObject> Carry(std::string name = "Item") {
    const auto object = MakeItem(std::move(name));
    InventoryManager::Add(object);
    return object;
  }
  static Ref<InventoryItem> ItemOf(Ref<GameObject> object) { return object->GetComponent<InventoryItem>(); }

  EventRecorder<OnInventoryChanged> changes;
};

TEST_F(InventoryTest, AddsAnItemOnceAndAnnouncesEveryRemoval) {
  const auto key = Carry();
  InventoryManager::Add(key);
  // The second Add changed nothing and stayed silent. The payload is the address of the live list,
  // not a copy.
  EXPECT_THAT(changes.payloads, ElementsAre(&InventoryManager::Items));
  EXPECT_TRUE(InventoryManager::IsHeld(key));
  EXPECT_TRUE(key->GetComponent<Hotspot>()->IsInventoryItem());

  InventoryManager::Remove(ItemOf(key));
  InventoryManager::Remove(ItemOf(key));
  EXPECT_FALSE(InventoryManager::IsHeld(key));
  // One for the add and two for the removals; the second removal is announced although the item
  // was already gone.
  EXPECT_EQ(changes.count(), 3);
}

TEST_F(InventoryTest, ItemReplacesTheLastCarriedOneOfAName) {
  const auto first = Carry("Candle"), second = Carry("Candle"), rope = Carry("Rope");
  const auto lantern = MakeItem();
  // A bare object will do, because the item to replace is found by its name. Of the two carried
  // candles the later one goes.
  ItemOf(lantern)->ReplacedItem = GameObject::Create("Candle");
  InventoryManager::Add(lantern);
  EXPECT_THAT(InventoryManager::Items, ElementsAre(ItemOf(first), ItemOf(rope), ItemOf(lantern)));
  EXPECT_FALSE(InventoryManager::IsHeld(second));
  // Three for the carried items and one for the lantern; the replacement has no announcement of
  // its own.
  EXPECT_EQ(changes.count(), 4);
}

TEST_F(InventoryTest, CombinationIsHeldThroughAnyPartOrItself) {
  const auto kit = MakeItem();
  InventoryItem& item = *ItemOf(kit);
  item.IsCombination = true;
  for (Ref<GameObject>* part : {&item.PartA, &item.PartB, &item.PartC}) {
    *part = MakeItem();
    // Parts from earlier rounds are no longer carried, so each part is tested alone.
    EXPECT_FALSE(InventoryManager::IsHeld(kit));
    InventoryManager::Add(*part);
    EXPECT_TRUE(InventoryManager::IsHeld(kit));
    // IsHeld accepts a part in place of the whole, while Contains asks for the item itself.
    EXPECT_FALSE(InventoryManager::Contains(&item));
    InventoryManager::RemoveAll();
  }
  InventoryManager::Add(kit);
  EXPECT_TRUE(InventoryManager::IsHeld(kit));
  EXPECT_TRUE(InventoryManager::Contains(&item));
}

TEST_F(InventoryTest, RemoveAllAnnouncesEachItemAndLeavesNothingHeld) {
  Carry();
  Carry();
  // The third item stays in Held but leaves Items. RemoveAll then announces the two listed items
  // and must still empty Held.
  std::erase(InventoryManager::Items, ItemOf(Carry()));
  changes.payloads.clear();
  InventoryManager::RemoveAll();
  InventoryManager::RemoveAll();
  EXPECT_EQ(changes.count(), 2);
  EXPECT_THAT(InventoryManager::Items, IsEmpty());
  EXPECT_THAT(InventoryManager::Held, IsEmpty());
}

TEST_F(InventoryTest, ToleratesObjectsThatAreNoItemsOrAreGone) {
  const auto gone = Carry();
  // Fetched before the object is destroyed, to be passed to Remove afterwards.
  const auto goneItem = ItemOf(gone);
  engine::DestroyImmediate(gone);
  for (const Ref<GameObject>& object : {gone, Ref<GameObject>(), GameObject::Create("Stone")}) {
    InventoryManager::Add(object);
    EXPECT_FALSE(InventoryManager::IsHeld(object));
  }
  EXPECT_EQ(log.Count("is not an inventory item"), 3);

  const auto lantern = MakeItem();
  ItemOf(lantern)->ReplacedItem = MakeItem();
  InventoryManager::Add(lantern);
  InventoryManager::Remove(goneItem);
  EXPECT_THAT(InventoryManager::Items, ElementsAre(ItemOf(lantern)));
  EXPECT_THAT(InventoryManager::Held, ElementsAre(lantern->GetComponent<Hotspot>()));
}

TEST_F(InventoryTest, FirstManagerStaysListensOnceAndAnnouncesToEachScene) {
  const auto first = Spawn<InventoryManager>();
  const auto kept = MakeItem();
  kept->KeepAcrossSceneLoads();
  // Only kept outlives the scene; LeftBehind goes with it.
  first->StartItems = {kept, MakeItem("LeftBehind")};
  Step();
  // Two start items and one announcement for the scene.
  EXPECT_EQ(changes.count(), 3);

  Ref<InventoryManager> second;
  LoadScene("Next", [&] {
    second = Spawn<InventoryManager>();
    second->StartItems = {MakeItem()};
  });
  Step();
  EXPECT_FALSE(second);
  // The second manager is gone without adding its start item, so the new scene accounts for a
  // single announcement.
  EXPECT_EQ(changes.count(), 4);
  EXPECT_THAT(InventoryManager::Items, ElementsAre(ItemOf(kept)));

  engine::DestroyImmediate(first);
  Spawn<InventoryManager>();
  Step();
  // A null object is logged once for each listener, so a count of one shows that the destroyed
  // manager no longer listens.
  EventBus<OnInventoryAdd>::Raise(nullptr);
  EXPECT_EQ(log.Count("is not an inventory item"), 1);
}

}  // namespace
