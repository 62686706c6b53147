#include "control/controls_overlay_manager.h"

#include "interaction/hotspot.h"

namespace {

const engine::Register<ControlsOverlayManager> registerControlsOverlayManager;

}  // namespace

void ControlsOverlayManager::Describe(engine::TypeInfo& type) {
  type.Operation("SetControlsBlocked", &ControlsOverlayManager::SetControlsBlocked);
}

engine::Ref<ControlsOverlayManager> ControlsOverlayManager::Find() {
  return ControlsOverlay::Find().As<ControlsOverlayManager>();
}

void ControlsOverlayManager::OpenInteractionMenu(engine::Ref<Hotspot> hotspot, engine::Vector3 /*point*/) {
  engine::Log::Info("No touch menu to open for {}", hotspot ? hotspot->name() : "nothing");
}
