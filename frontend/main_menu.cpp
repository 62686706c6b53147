#include "frontend/main_menu.h"

#include "core/events.h"
#include "frontend/save_delete_action.h"
#include "interaction/highlight_target.h"

namespace {

const engine::Register<MainMenu> registerMainMenu;

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void MainMenu::Describe(engine::TypeInfo& type) {
  type.Field("mainPanel", &MainMenu::mainPanel);
  type.Field("slotPanel", &MainMenu::slotPanel);
  type.Field("confirmationPanel", &MainMenu::confirmationPanel);
  type.Field("confirmationFirstItem", &MainMenu::confirmationFirstItem);
  type.Field("fourthPanel", &MainMenu::fourthPanel);
  type.Operation("HidePanels", &MainMenu::HidePanels);
  type.Operation("ShowSlotPanel", &MainMenu::ShowSlotPanel);
  type.Operation("ConfirmDelete", &MainMenu::ConfirmDelete);
}

void MainMenu::HidePanels() {
  Show(mainPanel, false);
  Show(slotPanel, false);
  Show(confirmationPanel, false);
  Show(fourthPanel, false);
}

void MainMenu::ShowSlotPanel() {
  HidePanels();
  Show(confirmationPanel, true);
  EventBus<OnSelectUiObject>::Raise(confirmationFirstItem);
}

void MainMenu::ConfirmDelete() {
  HidePanels();
  Show(slotPanel, true);
  if (!pendingDelete) return;
  pendingDelete->DeleteSlot();
  EventBus<OnSelectUiObject>::Raise(pendingDelete->GetComponent<HighlightTargetBase>());
}
