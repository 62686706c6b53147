#pragma once

#include "engine/engine.h"

class HighlightTargetBase;
class SaveDeleteAction;

/// The component of the main-menu scene. It shows one panel at a time and asks before a save slot is
/// deleted.
///
/// So far it has only what the delete buttons of the save slots need: the main, slot, confirmation and
/// fourth panels, the confirmation panel's first item, the pending delete, `HidePanels`, `ShowSlotPanel`
/// and `ConfirmDelete`. The rest of the menu (the other panels' first items, the new-game panel, the
/// options screen, scene loads, continuing and starting games, going back) is still to come.
class MainMenu : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Hides the main, slot, confirmation and fourth panels.
  void HidePanels();
  /// Opens the confirmation panel alone and selects its first item.
  void ShowSlotPanel();
  /// Back to the slot panel; deletes the pending delete's slot, if any, and selects its button.
  void ConfirmDelete();

  engine::Ref<engine::GameObject> mainPanel;
  /// The three save slots.
  engine::Ref<engine::GameObject> slotPanel;
  /// Asks before a save is deleted.
  engine::Ref<engine::GameObject> confirmationPanel;
  engine::Ref<HighlightTargetBase> confirmationFirstItem;
  /// Never opened by the menu, only hidden.
  engine::Ref<engine::GameObject> fourthPanel;

  // Working state.
  /// The delete action whose slot the confirmation panel is about.
  engine::Ref<SaveDeleteAction> pendingDelete;
};
