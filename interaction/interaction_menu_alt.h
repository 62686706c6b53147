#pragma once

#include <cstdint>

#include "core/event_bus.h"
#include "interaction/interaction_menu.h"

/// The gamepad's interaction menu: the mouse menu's entries and rules, driven by events. It takes its
/// hotspot from a click, opens where the player is sent for it, closes on a cancel and, while open,
/// follows the hotspot a little above it; the item panel shows every combine hint at once.
class InteractionMenuAlt : public InteractionMenu {
 public:
  static void Describe(engine::TypeInfo& type);

  void ClampMenuToScreen(engine::Vector3 screenPoint) override;
  /// Re-places the open menu at its point, unless it is for an inventory item.
  void FollowHotspot();
  void Build() override;
  void ShowEntries() override;
  void ShowItemPanel() override;
  void ShowCombineHints(engine::Ref<MenuItemButton> button) override;
  // Notification points for the item buttons.
  void ItemSelected(engine::Ref<MenuItemButton>) {}
  void ItemDeselected(engine::Ref<MenuItemButton>) {}

  /// Added to the clamped position: 0.12 of the screen's height up.
  engine::Vector3 menuOffset;
  /// The height `menuOffset` was worked out for.
  std::int32_t cachedScreenHeight = 0;

 private:
  void Start() override;
  void LateUpdate() override { FollowHotspot(); }
  void OnDestroy() override;

  /// The menu's own image, then those of verb 3, verb 2, the item entry and verb 1.
  void SetMenuImages(bool enabled);
  void UpdateOffset();
  void OpenAt(engine::Vector3 point) { Open(point); }
  void CancelFromEvent() { Cancel(); }

  Subscription listening_;
};
