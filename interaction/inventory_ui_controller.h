#pragma once

#include "engine/engine.h"
#include "engine/ui/graphic.h"

/// The in-game interface around the player's actions: the inventory panel, the choice buttons, the
/// click marker, the selection highlight and the reveal markers.
class InventoryUiController : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The inventory panel is slid open.
  static inline bool& InventoryOpen = engine::RunStatic(false);
  static inline bool& InventoryViewOpen = engine::RunStatic(false);
  static inline bool& ShortcutMPanelOpen = engine::RunStatic(false);
  /// Set by `OpenPanel`; the close slide does nothing while it is set, and nothing clears it.
  static inline bool& PanelPinned = engine::RunStatic(false);
  /// The scene's subtitle text, which spoken lines write.
  static inline auto& SubtitleText = engine::RunStatic<engine::Ref<engine::ui::StyledText>>();
  /// The gamepad stick, for picking a choice.
  static inline engine::Vector3& NavigationVector = engine::RunStatic<engine::Vector3>();

  /// Whether any of the three panels is open.
  [[nodiscard]] static bool AnyPanelOpen() { return InventoryOpen || InventoryViewOpen || ShortcutMPanelOpen; }

  /// Copied into `SubtitleText` at start.
  engine::Ref<engine::ui::StyledText> SubtitleTextSource;

 private:
  void Start() override;
};
