/*
 * Deletes a save slot in two steps. The request leaves this component in the main menu's
 * `pendingDelete` and opens the menu's panel; the deletion is a separate operation that works on
 * whatever slot name the view holds when it is called.
 */
#include "frontend/save_delete_action.h"

#include "core/persistence/save_slot_view.h"
#include "core/persistence/save_state_manager.h"
#include "frontend/main_menu.h"

namespace {

const engine::Register<SaveDeleteAction> registerSaveDeleteAction{
    "The delete button of a save slot: the main menu asks before the slot's save is deleted."};

}  // namespace

void SaveDeleteAction::Describe(engine::TypeInfo& type) {
  type.Field("slotView", &SaveDeleteAction::slotView);
  type.Field("mainMenu", &SaveDeleteAction::mainMenu);
  type.Operation("RequestDelete", &SaveDeleteAction::RequestDelete);
  type.Operation("DeleteSlot", &SaveDeleteAction::DeleteSlot);
}

void SaveDeleteAction::RequestDelete() {
  if (slotView->empty) return;
  mainMenu->pendingDelete = this;
  mainMenu->ShowSlotPanel();
}

void SaveDeleteAction::DeleteSlot() {
  SaveStateManager::DeleteSaveByName(slotView->slotName);
  slotView->ShowEmpty();
}
