/*
 * Drives a gamepad-style controller through named axes and checks its state, the hotspot it hovers
 * and the steps it starts. The base fixture binds the inputs and can place the cursor on a screen
 * point; the derived ones add hotspots for the magnet, a collider with verbs for the ray, and
 * items to use. Busy events raised by the tests stand for a running chain and move the controller
 * between its states without a frame. Several results are read from static flags and vectors that
 * the controller shares with other parts.
 */
#include "control/pointer_controller.h"

#include "control/hotspot_link.h"
#include "core/global_game_state.h"
#include "core/platform_input.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/runtime/application.h"
#include "interaction/hotspot_click_relay.h"
#include "interaction/inventory_item.h"
#include "interaction/inventory_manager.h"
#include "interaction/inventory_ui_controller.h"
#include "interaction/menu_item_button.h"
#include "interaction/scene_exit_trigger.h"
#include "tests/support/chain_test.h"
#include "tests/support/character_test.h"

namespace {

using namespace engine;

/// A camera 20 m above the origin looking down, on a screen of 800 by 600, the controller enabled on
/// the desktop with every input bound, and the cursor's base at the bottom left corner.
class PointerTest : public ChainTestIn<CharacterTest> {
 protected:
  PointerTest() {
    Application::platform = Platform::Windows;
    Screen::SetResolution({800, 600});
    Layers::names = {"Default", "Ground", "Interactable"};
    AddCameraLookingDown();
    // Layer 2 is the only bit in the controller's mask, 0b100, so the ground layer is never
    // picked.
    hotspot->gameObject().SetLayer(2);
    hotspot->transform().localPosition = {5, 0, 5};
    controller = Spawn<PointerController>("Pad", [this](PointerController& p) {
      p.navigator = navigator;
      p.cameraReference = &GameObject::Create("CameraReference")->transform();
      p.cursorBase = &GameObject::Create("CursorBase")->transform();
      p.cursor = &GameObject::Create("Cursor")->transform();
      p.cursorSpeed = 0.5f;
      p.magnetSpeed = 0.5f;
      p.pickMask = {0b100};
      // The position in this list decides what a button does: Verb1 at index 2 starts the
      // hotspot's verb1, and Items at index 3 opens the choice of items.
      for (const char* name : {"Verb2", "Verb3", "Verb1", "Items"}) p.verbButtonsA.push_back(Bind(name));
      p.inventoryButton = Bind("Inventory");
      p.revealButton = Bind("Reveal");
      p.pauseButton = Bind("Pause");
      p.itemCancelButton = Bind("ItemCancel");
      p.itemUseButton = Bind("ItemUse");
      p.itemStepButton = Bind("ItemStep");
      p.cursorStickX = Bind("CursorX");
      p.cursorStickY = Bind("CursorY");
      p.moveStickX = Bind("MoveX");
      p.moveStickY = Bind("MoveY");
      p.padX = Bind("PadX");
      p.padY = Bind("PadY");
      p.runAxis = Bind("Run");
      p.itemXAxis = Bind("ItemX");
      p.skipButton = Bind("Skip");
      p.choiceConfirmButton = Bind("ChoiceConfirm");
      p.choiceStickX = Bind("ChoiceX");
      p.choiceStickY = Bind("ChoiceY");
      for (int i = 0; i < 4; ++i) p.verbIndicators.push_back(GameObject::Create("Indicator"));
      for (int i = 0; i < 3; ++i) {
        p.itemButtons.push_back(Spawn<MenuItemButton>("ItemButton"));
      }
      p.selectionFrame = Spawn<SelectionFrame>("Frame");
    });
    // Links the three buttons into a row, with no left neighbour for the first and no right one
    // for the last. Comparing i + 1 keeps the unsigned index from wrapping if the list is empty.
    for (std::size_t i = 0; i + 1 < controller->itemButtons.size(); ++i) {
      controller->itemButtons[i]->rightNeighbour = controller->itemButtons[i + 1];
      controller->itemButtons[i + 1]->leftNeighbour = controller->itemButtons[i];
    }
    Step();
  }

  /// A desktop binding of an axis of its own name, which keys or a stick may move.
  static Ref<PlatformInput> Bind(const std::string& name) {
    // The check lets a name be bound twice without defining its axis again.
    if (!InputDevice::HasAxis(name)) InputDevice::DefineAxis({name, {}, {}});
    const auto binding = CreateAsset<PlatformInput>();
    binding->windowsName = name;
    return binding;
  }

  // Only the pressed frame is stepped. The axis is back at 0 afterwards, but the controller sees
  // that only in the next frame.
  void Press(const std::string& name) {
    InputDevice::SetAxis(name, 1);
    Step();
    InputDevice::SetAxis(name, 0);
  }

  /// Into the cursor state, the cursor left at the screen point.
  void EnterCursorAt(Vector2 point) {
    // The first frame enters the cursor state, the second arms its idle timer.
    InputDevice::SetAxis("CursorX", 0.5f);
    Step(2);
    InputDevice::SetAxis("CursorX", 0);
    // The cursor is drawn at its base plus an offset, so the offset is taken off first: for the
    // point (400, 300) and an offset of (10, 0) the base goes to (390, 300).
    controller->cursorBase->localPosition = Vector3(point, 0) - controller->cursorOffset();
    Step();
  }

  static Vector2 ScreenOf(Vector3 world) { return Vector2(Camera::main()->WorldToScreenPoint(world)); }

  Ref<PointerController> controller;
};

TEST_F(PointerTest, EnablingLeavesIdleCurrentWithoutItsEnterAndDisablingWhileBusyCleansUp) {
  // The recorder starts after the fixture's setup, so it counts only what happens from here on.
  EventRecorder<OnMenuCancel> cancels;
  controller->SetEnabled(false);
  controller->SetEnabled(true);
  Step();
  EXPECT_EQ(cancels.count(), 1);  // The disable's change to idle, not the enable.
  EXPECT_EQ(controller->stateId(), PointerController::kIdle);

  EventBus<OnInteractionBusy>::Raise({true});
  EXPECT_TRUE(InputBusyFlag::Active);
  // Disabling has to release the shared busy flag, because no later event would reach a disabled
  // controller to do it.
  controller->SetEnabled(false);
  EXPECT_FALSE(InputBusyFlag::Active);
  EXPECT_EQ(cancels.count(), 2);
}

TEST_F(PointerTest, AStickWakesTheCursorInGamepadModeAndBothSticksEnterItTwice) {
  ASSERT_EQ(GlobalGameState::controlMode, ControlMode::Mouse);
  InputDevice::SetAxis("CursorX", 0.2f);
  InputDevice::SetAxis("MoveY", 0.2f);
  InputDevice::SetAxis("Inventory", 1);
  Step();
  EXPECT_EQ(GlobalGameState::controlMode, ControlMode::Gamepad);
  EXPECT_EQ(controller->stateId(), PointerController::kInventory);
  InputDevice::SetAxis("Inventory", 0);
  // CursorX stays at 0.2, so the cursor stick alone has to bring the cursor back.
  InputDevice::SetAxis("MoveY", 0);
  Step(3);  // Released: idle, then the cursor stick's cursor, which shows on the frame after.
  EXPECT_EQ(controller->stateId(), PointerController::kCursor);
  EXPECT_TRUE(controller->cursorShown() && controller->cursorActive());
}

TEST_F(PointerTest, RunAxisHandsOverOnPressAndReleaseOnly) {
  // The sign of the axis does not matter; only its size is compared with the threshold.
  InputDevice::SetAxis("Run", -0.6f);
  Step();
  EXPECT_TRUE(navigator->run);
  // Changed behind the controller's back, to show that a held axis does not write the flag in
  // every frame.
  navigator->run = false;
  Step();
  EXPECT_FALSE(navigator->run);  // Held: no change.
  navigator->run = true;
  // Exactly 0.5 already counts as released, so the threshold itself is not a press.
  InputDevice::SetAxis("Run", -0.5f);
  Step();
  EXPECT_FALSE(navigator->run);
}

TEST_F(PointerTest, SteeringRunsWithTheRunAxisUnlessWalkOnly) {
  controller->cameraReference->localRotation = Quaternion(1, 0, 0, 0);
  // Short of the pad threshold, so that only the steering sets the run.
  InputDevice::SetAxis("Run", 0.3f);
  for (const bool walkOnly : {false, true}) {
    controller->SetWalkOnly(walkOnly);
    // Starts the flag at the opposite of the expected result, so the check passes only if steering
    // writes it.
    navigator->run = walkOnly;
    InputDevice::SetAxis("MoveX", 1);
    Step();
    EXPECT_TRUE(navigator->IsWalking()) << walkOnly;
    EXPECT_EQ(navigator->run, !walkOnly) << walkOnly;
  }
}

TEST_F(PointerTest, TheSkipButtonSkipsOnlyWhileBusy) {
  EventRecorder<OnHotspotInput> skips;
  Press("Skip");
  EXPECT_EQ(skips.count(), 0);
  EventBus<OnInteractionBusy>::Raise({true});
  ASSERT_EQ(controller->stateId(), PointerController::kBusy);
  Press("Skip");
  EXPECT_EQ(skips.count(), 1);
}

TEST_F(PointerTest, TheEndOfAChainReturnsToAnOpenInventoryPanel) {
  for (const bool panelOpen : {false, true}) {
    InventoryUiController::InventoryOpen = panelOpen;
    EventBus<OnInteractionBusy>::Raise({true});
    // The state is checked right after this event, with no frame stepped, so the choice between
    // idle and inventory is made while the event is handled.
    EventBus<OnInteractionBusy>::Raise({false});
    EXPECT_EQ(controller->stateId(), panelOpen ? PointerController::kInventory : PointerController::kIdle)
        << panelOpen;
  }
}

TEST_F(PointerTest, AChoiceReadsItsSticksAndConfirmsTheSelection) {
  EventRecorder<OnInventoryNavigate> confirms;
  EventBus<OnChoiceShown>::Raise({});
  ASSERT_EQ(controller->stateId(), PointerController::kChoice);
  InputDevice::SetAxis("ChoiceX", 0.5f);
  InputDevice::SetAxis("ChoiceY", -1);
  Step();
  // The stick values arrive in the shared vector unscaled, x from one axis and y from the other.
  EXPECT_THAT(InventoryUiController::NavigationVector, IsAt(0.5f, -1, 0));
  EXPECT_EQ(confirms.count(), 0);
  Press("ChoiceConfirm");
  EXPECT_EQ(confirms.payloads, std::vector<std::int32_t>{0});

  // Ending the choice must zero the shared vector, or its readers would go on seeing the last
  // push.
  EventBus<OnInteractionBusy>::Raise({false});
  EXPECT_THAT(InventoryUiController::NavigationVector, IsAt(0, 0, 0));
}

TEST_F(PointerTest, SteeringNeedsAPushLongerThanATenth) {
  controller->cameraReference->localRotation = Quaternion(1, 0, 0, 0);
  // The comparison is strict: 0.1 does not steer and 0.1001 does.
  for (const auto& [push, steers] : {std::pair{0.1f, false}, {0.1001f, true}}) {
    navigator->Stop();
    Step();
    InputDevice::SetAxis("MoveX", push);
    Step();
    InputDevice::SetAxis("MoveX", 0);
    EXPECT_EQ(navigator->IsWalking(), steers) << push;
    // Switching off and on puts the controller back to idle, so the second push starts from the
    // same state as the first.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
  }
}

TEST_F(PointerTest, TheRevealButtonRaisesOncePerPressAndOncePerRelease) {
  EventRecorder<OnRevealHeld> reveals;
  InputDevice::SetAxis("Reveal", 1);
  // Three frames held give a single true, and the three released frames below give a single false.
  Step(3);
  InputDevice::SetAxis("Reveal", 0);
  Step(3);
  EXPECT_EQ(reveals.payloads, (std::vector<bool>{true, false}));

  // A press made during the pause is not taken, so its release after the pause has nothing to end
  // and the count stays at 2.
  GlobalGameState::paused = true;
  InputDevice::SetAxis("Reveal", 1);
  Step();
  GlobalGameState::paused = false;
  InputDevice::SetAxis("Reveal", 0);
  Step();
  EXPECT_EQ(reveals.count(), 2);
}

TEST_F(PointerTest, TheBusyEventLeavesTheShortcutWaitAlone) {
  EventBus<OnOverlayClosed>::Raise();
  // The wait survives a busy event; the cancel button ends it and raises the shortcut once.
  EventBus<OnInteractionBusy>::Raise({true});
  EXPECT_EQ(controller->stateId(), PointerController::kShortcutMWait);
  EventRecorder<OnShortcutM> shortcuts;
  Press("ItemCancel");
  EXPECT_EQ(controller->stateId(), PointerController::kIdle);
  EXPECT_EQ(shortcuts.count(), 1);
}

/// The magnet's candidates: hotspots without colliders, so only the magnet can pick them.
class MagnetTest : public PointerTest {
 protected:
  Ref<Hotspot> Candidate(Vector3 at) {
    const Ref<Hotspot> candidate = Spawn<Hotspot>("Candidate");
    candidate->gameObject().SetLayer(2);
    candidate->transform().localPosition = at;
    return candidate;
  }
};

TEST_F(MagnetTest, PullsToTheNearestActiveOnScreenHotspotInFront) {
  // Takes the fixture's own hotspot out of the running, leaving the two candidates.
  hotspot->SetEnabled(false);
  const Ref<Hotspot> first = Candidate({1, 0, 0});
  const Ref<Hotspot> tie = Candidate({-1, 0, 0});
  Step();
  // The midpoint is equally far from both, so only their order can decide.
  const Vector2 middle = (ScreenOf({1, 0, 0}) + ScreenOf({-1, 0, 0})) * 0.5f;
  EnterCursorAt(middle);
  EXPECT_EQ(controller->hoveredHotspot, first);  // The earlier of two at the same distance.

  // The two ways of dropping out are tried together: one hotspot is marked inactive and the other
  // is disabled.
  first->active = false;
  tie->SetEnabled(false);
  Step();
  EXPECT_FALSE(controller->hoveredHotspot);
}

TEST_F(MagnetTest, ACandidateExactlyAtTheRadiusOrBehindTheCameraIsNotPulled) {
  hotspot->SetEnabled(false);
  const Ref<Hotspot> candidate = Candidate({0, 0, 0});
  Step();
  const Vector3 centre = Camera::main()->WorldToScreenPoint({0, 0, 0});
  // At (x, y) offset r the three-component distance is sqrt(r² + depth²): pick r so that it is the radius.
  const float radius = 0.05f * 800;
  // At a depth of 20 this is the root of 1600 - 400, about 34.64 pixels. Together with the depth
  // that makes a distance of 40, the radius itself, which must not count as inside.
  const float flat = std::sqrt(radius * radius - centre.z * centre.z + 0.0f);
  // With a depth above 40 the root would be taken of a negative number and give NaN, so the test
  // stops before using it.
  ASSERT_TRUE(radius > centre.z) << "the camera is too far for this check";
  EnterCursorAt(Vector2(centre) + Vector2(flat, 0));
  EXPECT_FALSE(controller->hoveredHotspot);

  // Its screen point is still the centre and a depth of about -20 is still within 40, so only the
  // test for being in front rules it out.
  candidate->transform().localPosition = {0, 40, 0};  // Behind the camera.
  EnterCursorAt(Vector2(centre));
  EXPECT_FALSE(controller->hoveredHotspot);
}

// Gives the hotspot a collider, so a ray can hit it, and two different steps, so a test can tell
// from the current step which verb was started.
class PickTest : public PointerTest {
 protected:
  PickTest() {
    hotspot->gameObject().AddComponent<BoxCollider>();
    hotspot->verb1 = MakeStep<HoldStep>();
    hotspot->verb2 = MakeStep<HoldStep>();
    Step();
  }
};

TEST_F(PickTest, ARayOnADisabledHotspotOrItsLinkGivesNoHover) {
  const auto linked = GameObject::Create("Linked");
  linked->SetLayer(2);
  linked->transform().localPosition = {-5, 0, -5};
  linked->AddComponent<BoxCollider>();
  linked->AddComponent<HotspotLink>([this](HotspotLink& link) { link.hotspot = hotspot; });
  // Switches the magnet off, so a hover can come only from the ray.
  controller->magnetRadius = 0;
  EnterCursorAt(ScreenOf({-5, 0, -5}));
  EXPECT_EQ(controller->hoveredHotspot, hotspot);

  // Disabling the current hotspot sends the controller back to idle.
  hotspot->SetEnabled(false);
  Step();
  EXPECT_EQ(controller->stateId(), PointerController::kIdle);
  // Tries the linked box and then the hotspot's own: the cursor state is entered both times, but
  // neither yields a hover.
  for (const Vector3& at : {Vector3(-5, 0, -5), Vector3(5, 0, 5)}) {
    EnterCursorAt(ScreenOf(at));
    EXPECT_EQ(controller->stateId(), PointerController::kCursor);
    EXPECT_FALSE(controller->hoveredHotspot);
  }
}

TEST_F(PickTest, AVerbOnAPlainHotspotRunsInTheFrameOfThePress) {
  EnterCursorAt(ScreenOf({5, 0, 5}));
  InputDevice::SetAxis("PadY", -0.6f);  // Verb slot 2 on the pad.
  Step();
  // Without an exit or a relay no second press can follow, so the verb does not wait.
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->verb2);
}

TEST_F(PickTest, AnExitHotspotWaitsOutTheWindowAndASecondPressFiresTheExitOnce) {
  const auto exit = Spawn<SceneExitTrigger>("Exit", [](SceneExitTrigger& trigger) {
    trigger.ExitPrefab = GameObject::Create("ExitPrefab");
    // Long enough that the armed exit does not go off while the test runs.
    trigger.ExitDelay = 100;
  });
  hotspot->exitTrigger = exit;
  EnterCursorAt(ScreenOf({5, 0, 5}));
  Press("Verb1");
  EXPECT_FALSE(hotspot->CurrentStep());
  // Shows the controller one frame with the button released, so the press below is a new one.
  Step();
  Press("Verb1");
  Step();
  EXPECT_TRUE(exit->Armed);
  EXPECT_FALSE(hotspot->CurrentStep());
  // The second press armed the exit but did not drop the verb, which starts once the window has
  // run out; 0.4 s is enough for that.
  StepSeconds(0.4f);
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->verb1);
}

TEST_F(PickTest, AVerbLeftWaitingWhenAChainTakesOverIsDropped) {
  const auto exit = Spawn<SceneExitTrigger>("Exit", [](SceneExitTrigger& trigger) {
    trigger.ExitPrefab = GameObject::Create("ExitPrefab");
    trigger.ExitDelay = 100;
  });
  hotspot->exitTrigger = exit;
  EnterCursorAt(ScreenOf({5, 0, 5}));
  Press("Verb1");
  ASSERT_TRUE(controller->HasPendingAction());
  // The chain begins and ends while the verb is still waiting, and that must discard it for good.
  EventBus<OnInteractionBusy>::Raise({true});
  EventBus<OnInteractionBusy>::Raise({false});
  EnterCursorAt(ScreenOf({5, 0, 5}));
  // Longer than the window, so a verb that had survived would have started by now.
  StepSeconds(0.5f);
  EXPECT_FALSE(controller->HasPendingAction());
  EXPECT_FALSE(hotspot->CurrentStep());
}

TEST_F(PickTest, HoldingThePadTowardsVerbOneIsNoSecondPress) {
  // The relay gives the hotspot a second-press action, so verb 1 has to wait as it does with an
  // exit.
  hotspot->clickRelay = hotspot->gameObject().AddComponent<HotspotClickRelay>();
  EnterCursorAt(ScreenOf({5, 0, 5}));
  InputDevice::SetAxis("PadX", -0.6f);
  Step(30);
  // The relay would run verb 2; the held press keeps restarting the window, so verb 1 waits too.
  EXPECT_FALSE(hotspot->CurrentStep());
  InputDevice::SetAxis("PadX", 0);
  StepSeconds(0.4f);
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->verb1);
}

/// Items of pairs 1 to 5, all held, the first combining with the second.
class ItemUseTest : public PickTest {
 protected:
  ItemUseTest() {
    for (int pair = 0; pair < 5; ++pair) {
      const Ref<InventoryItem> item = Spawn<InventoryItem>("Item" + std::to_string(pair + 1));
      items.push_back(item);
      // Each item has a step of its own, so the step that runs tells which item was used.
      hotspot->itemPairs[static_cast<std::size_t>(pair)] = {Ref(&item->gameObject()), MakeStep<HoldStep>()};
      InventoryManager::Items.push_back(item);
    }
    // Only item 1 names a partner, so item 2 is the one that stepping passes over.
    items[0]->CombinePartnerA = Ref(&items[1]->gameObject());
    Step();
  }

  std::vector<Ref<InventoryItem>> items;
};

TEST_F(ItemUseTest, OffersThreeItemsStepsOverAPartnerAndUsesTheSelected) {
  EnterCursorAt(ScreenOf({5, 0, 5}));
  // Five items are held, but there are three buttons, and they take the first three in order.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(controller->itemButtons[i]->item, items[i]);
  Press("Items");
  Step();
  ASSERT_EQ(controller->stateId(), PointerController::kItemUse);
  StepSeconds(0.5f);
  InputDevice::SetAxis("ItemX", 1);  // Button 2 holds the partner: on to button 3.
  Step();
  InputDevice::SetAxis("ItemX", 0);
  Step();
  EXPECT_EQ(controller->selectionFrame->selectedButton, controller->itemButtons[2]);
  Press("ItemUse");
  // Button 3 holds the item of pair 3, index 2, and its step starts in the frame of the press.
  EXPECT_EQ(hotspot->CurrentStep(), hotspot->itemPairs[2].action);
  EXPECT_EQ(controller->stateId(), PointerController::kBusy);
}

TEST_F(ItemUseTest, ACombinationIsOnlyRecognisedInPairOne) {
  // Item 1 is no longer held itself, so the first button can show it only by way of its part.
  InventoryManager::Items.erase(InventoryManager::Items.begin());
  const Ref<InventoryItem> part = Spawn<InventoryItem>("Part");
  // Held lists hotspots, not items, so the part gets a hotspot on the same object that PartA
  // names.
  InventoryManager::Held.push_back(part->gameObject().AddComponent<Hotspot>());
  items[0]->IsCombination = true;
  items[0]->PartA = Ref(&part->gameObject());
  EnterCursorAt(ScreenOf({5, 0, 5}));
  EXPECT_EQ(controller->itemButtons[0]->item, items[0]);
  EXPECT_EQ(controller->itemButtons[1]->item, items[1]);
  EXPECT_EQ(controller->itemButtons[2]->item, items[2]);
}

}  // namespace
