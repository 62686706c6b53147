#include "interaction/inventory_ui_controller.h"

namespace {

const engine::Register<InventoryUiController> registerInventoryUiController;

}  // namespace

void InventoryUiController::Describe(engine::TypeInfo& type) {
  type.Field("SubtitleTextSource", &InventoryUiController::SubtitleTextSource);
}

void InventoryUiController::Start() {
  SubtitleText = SubtitleTextSource;
}
