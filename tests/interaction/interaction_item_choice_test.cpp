/*
 * Runs an item choice step inside a chain, raises one of the events that settle it, and checks
 * which step the hotspot goes on to. The fixture fills in a target item, steps for a match and for
 * no match, and a list of other items with a parallel list of steps. The tests then differ in the
 * event they raise: a clicked object, an inventory slot, or the closing of the panel.
 */
#include "interaction/interaction_item_choice.h"

#include "engine/rendering/cursor.h"
#include "interaction/inventory_slot.h"
#include "tests/support/chain_test.h"

namespace {

using engine::Ref;

class ItemChoiceTest : public ChainTest {
 protected:
  ItemChoiceTest() {
    choice->targetItem = Spawn<Hotspot>("Key(Clone)");
    choice->matchStep = MakeStep<HoldStep>();
    choice->noMatchStep = MakeStep<HoldStep>();
    // Items and steps pair up by index: Rope at 1 leads to otherSteps[1], while Stepless at 2 lies
    // past the two steps.
    choice->otherItems = {nullptr, Spawn<Hotspot>("Rope"), Spawn<Hotspot>("Stepless")};
    choice->otherSteps = {MakeStep<HoldStep>(), MakeStep<HoldStep>()};
  }

  // Raises Event while the choice is waiting, then takes one step before reading where the chain
  // stands. A null result means that it has ended.
  template <class Event, class... Payload>
  Ref<InteractionStep> DestinationAfter(Payload... payload) {
    RunChain(choice);
    EventBus<Event>::Raise(payload...);
    Step();
    return hotspot->CurrentStep();
  }

  Ref<InteractionItemChoice> choice = MakeStep<InteractionItemChoice>(MakeStep<HoldStep>());
};

TEST_F(ItemChoiceTest, GoesOnByTheNameOfThePickedObject) {
  // A picked Key matches the target Key(Clone), but Rope(Clone) does not match the plain Rope
  // entry.
  const std::pair<std::string, Ref<InteractionStep>> cases[] = {{"Key(Clone)", choice->matchStep},
                                                                {"Key", choice->matchStep},
                                                                {"Rope", choice->otherSteps[1]},
                                                                {"Rope(Clone)", choice->noMatchStep},
                                                                {"Stepless", nullptr}};
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(DestinationAfter<OnItemChoiceClick>(Spawn<Hotspot>(name)), expected) << name;
  }
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("no step for Stepless")));
  EXPECT_EQ(DestinationAfter<OnItemChoiceClick>(nullptr), choice->noMatchStep);
}

TEST_F(ItemChoiceTest, SlotMatchesOnlyTheTargetItem) {
  const auto slot = Spawn<InventorySlot>();
  EXPECT_EQ(DestinationAfter<OnSpareItem>(slot), choice->noMatchStep);
  // Rope is among the other items, yet a slot holding it goes to noMatchStep.
  slot->Item = Spawn<InventoryItem>("Rope");
  EXPECT_EQ(DestinationAfter<OnSpareItem>(slot), choice->noMatchStep);
  slot->Item = Spawn<InventoryItem>("Key");
  EXPECT_EQ(DestinationAfter<OnSpareItem>(slot), choice->matchStep);
}

TEST_F(ItemChoiceTest, ClosingThePanelEndsTheChainAndLeavesNoCursorOrListener) {
  EventRecorder<OnItemChoiceBegan> began;
  EventRecorder<OnItemChoiceEnded> ended;
  choice->cursor = engine::CreateAsset<engine::Texture>();
  RunChain(choice);
  EXPECT_EQ(engine::Cursor::texture, choice->cursor);

  // This runs the choice a second time, hence two begins but one end.
  EXPECT_FALSE(DestinationAfter<OnInventoryPanelClosed>());
  EXPECT_FALSE(engine::Cursor::texture);
  EXPECT_EQ(began.count(), 2);
  EXPECT_EQ(ended.count(), 1);
  // A listener left behind would log this click as a pick.
  EventBus<OnItemChoiceClick>::Raise(hotspot);
  EXPECT_EQ(log.Count("Picked"), 0);
}

}  // namespace
