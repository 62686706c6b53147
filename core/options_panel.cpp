#include "core/options_panel.h"

namespace {

const engine::Register<OptionsPanel> registerOptionsPanel;

}  // namespace

void OptionsPanel::Describe(engine::TypeInfo& type) {
  type.Field("open", &OptionsPanel::open);
  type.Operation("Open", &OptionsPanel::Open);
  type.Operation("Close", &OptionsPanel::Close);
}
