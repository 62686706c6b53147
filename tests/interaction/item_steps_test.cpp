/*
 * Runs the steps that pick up, give, consume and retire an item, and checks them against the
 * static inventory. Each test sets a step's item or target, runs it through the hotspot, and then
 * looks at what is held and which events were raised. The fixture spawns an inventory manager and
 * takes a step before the test starts.
 */
#include "interaction/item_steps.h"

#include "interaction/inventory_manager.h"
#include "interaction/scene_steps.h"
#include "tests/support/chain_test.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

class ItemSteps : public ChainTest {
 protected:
  ItemSteps() {
    Spawn<InventoryManager>();
    key->AddComponent<InventoryItem>();
    key->AddComponent<Hotspot>();
    Step();
  }

  Ref<GameObject> key = GameObject::Create("Key");
};

TEST_F(ItemSteps, PickUpHappensHalfWayAndOnlyOnce) {
  EventRecorder<OnCharacterSignal> signals;
  EventRecorder<OnInventoryNotice> notices;
  const auto step = MakeStep<PickUpStep>();
  step->item = key;
  step->worldObject = &hotspot->gameObject();
  const auto renderer = hotspot->gameObject().AddComponent<engine::Renderer>();

  hotspot->RunHotspotSlot(step);
  EXPECT_THAT(signals.payloads, ElementsAre(CharacterSignal::B));
  // Half a second is not quite enough; the item arrives on the next step.
  StepSeconds(0.5f);
  EXPECT_FALSE(InventoryManager::IsHeld(key));
  Step();
  EXPECT_TRUE(InventoryManager::IsHeld(key));
  // A hotspot's object is hidden by disabling its renderer.
  EXPECT_FALSE(renderer->enabled());
  StepSeconds(0.5f);
  EXPECT_FALSE(hotspot->CurrentStep());

  // Emptied so that a second pick-up would be noticed.
  InventoryManager::RemoveAll();
  EXPECT_EQ(FramesToRun(step), 65);
  // The second run signals the character again and takes its time, but adds no item and raises no
  // second notice.
  EXPECT_FALSE(InventoryManager::IsHeld(key));
  EXPECT_EQ(signals.count(), 2);
  EXPECT_THAT(notices.payloads, ElementsAre(hotspot));
}

TEST_F(ItemSteps, PickUpDeactivatesAnObjectThatIsNoHotspot) {
  const auto step = MakeStep<PickUpStep>();
  step->item = key;
  step->worldObject = GameObject::Create("Key on the floor");
  FramesToRun(step);
  EXPECT_FALSE(step->worldObject->activeSelf());
}

TEST_F(ItemSteps, ConsumeRemovesOnlyAHeldItemButIsAlwaysBusy) {
  InventoryManager::Add(key);
  EventRecorder<OnInventoryChanged> changes;
  const auto step = MakeStep<ConsumeItemStep>();
  step->item = key;
  hotspot->silent = true;
  RunChain(step);
  RunChain(step);
  EXPECT_FALSE(InventoryManager::IsHeld(key));
  // InventoryManager::Remove announces even when there is nothing to remove, so a single change
  // shows that the second run did not call it.
  EXPECT_EQ(changes.count(), 1);
  // One plus for each run, although the hotspot is silent and the second run had nothing to
  // consume.
  EXPECT_EQ(TakeBusy(), "++");
}

TEST_F(ItemSteps, ItemRetiredByTheActivatorIsNoLongerHeld) {
  InventoryManager::Add(key);
  EventRecorder<OnInventoryChanged> changes;
  const auto step = MakeStep<InteractionActivator>();
  step->target = key;
  step->deactivate = true;
  RunChain(step);
  EXPECT_FALSE(InventoryManager::IsHeld(key));
  EXPECT_EQ(changes.count(), 1);
  // For a carried item, deactivating means leaving the inventory; the object itself stays active.
  EXPECT_TRUE(key->activeSelf());
}

TEST_F(ItemSteps, MissingItemIsReportedAndTheChainGoesOn) {
  // Three steps without an item, chained together: three reports prove that each one passed
  // control on.
  FramesToRun(MakeStep<GiveItemStep>(MakeStep<PickUpStep>(MakeStep<ConsumeItemStep>())));
  EXPECT_EQ(log.Count("has no item"), 3);
}

}  // namespace
