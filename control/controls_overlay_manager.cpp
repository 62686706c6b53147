#include "control/controls_overlay_manager.h"

#include "core/persistence/controls_options_settings.h"
#include "interaction/hotspot.h"

namespace {

const engine::Register<ControlsOverlayManager> registerControlsOverlayManager;

void ApplyToOverlay(std::int32_t scaleMode, std::int32_t textSize, bool overlayFlag) {
  if (const auto overlay = ControlsOverlayManager::Find()) overlay->ApplyOptions(scaleMode, textSize, overlayFlag);
}

const engine::Hook<std::int32_t, std::int32_t, bool>::Entry applyOptions(ControlsOptionsSettings::applyToOverlay,
                                                                       &ApplyToOverlay);

constexpr float kMenuScales[] = {0.7f, 0.9f};
constexpr float kTextSizes[] = {1.0f, 1.5f, 2.2f};

}  // namespace

void ControlsOverlayManager::Describe(engine::TypeInfo& type) {
  type.Field("alpha", &ControlsOverlayManager::alpha);
  type.Field("menuScale", &ControlsOverlayManager::menuScale);
  type.Field("textSize", &ControlsOverlayManager::textSize);
  type.Field("DarkControls", &ControlsOverlayManager::DarkControls);
  type.Operation("SetControlsBlocked", &ControlsOverlayManager::SetControlsBlocked);
}

engine::Ref<ControlsOverlayManager> ControlsOverlayManager::Find() {
  return ControlsOverlay::Find().As<ControlsOverlayManager>();
}

void ControlsOverlayManager::OpenInteractionMenu(engine::Ref<Hotspot> hotspot, engine::Vector3 /*point*/) {
  engine::Log::Info("No touch menu to open for {}", hotspot ? hotspot->name() : "nothing");
}

void ControlsOverlayManager::ApplyOptions(std::int32_t scaleMode, std::int32_t sizeStep, bool overlayFlag) {
  if (scaleMode >= 0 && scaleMode < std::ssize(kMenuScales)) menuScale = kMenuScales[scaleMode];
  if (sizeStep >= 0 && sizeStep < std::ssize(kTextSizes)) textSize = kTextSizes[sizeStep];
  DarkControls = !overlayFlag;
  SetAlpha(alpha);
  SetMenuScale(menuScale);
}
