#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event_bus.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

class EventButton;
class GraphicColourSwitch;
class Hotspot;
class InteractionStep;
class InventoryItem;
class InventorySlot;
struct UseEventPayload;

/// The in-game interface around the player's actions: the inventory panel, the labels of the choice
/// buttons, picking a choice with the stick, the click marker, the selection highlight, the reveal
/// markers, the notice of a received item and three overlay panels. It works by hearing events.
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
  [[nodiscard]] static bool AnyPanelOpen() {
    return InventoryOpen || InventoryViewOpen || ShortcutMPanelOpen;
  }

  /// Slides the panel open for good.
  void OpenPanel();
  /// For a close button: no menu is open any more, and a waiting item choice ends.
  void AnnouncePanelClosed();
  void AddChoiceOption(engine::Ref<InteractionStep> option);
  void Refresh();
  void OpenInventory();
  void CloseInventory();
  void ResetChoiceButtons();
  void ShowChoices(const std::vector<engine::Ref<InteractionStep>>& options);
  /// Through conditional branches, as a hotspot resolves its slots.
  [[nodiscard]] static engine::Ref<InteractionStep> ResolveOption(engine::Ref<InteractionStep> step);
  [[nodiscard]] static std::string GetOptionText(engine::Ref<InteractionStep> step);

  engine::Ref<Hotspot> SelectedHotspot;
  std::vector<engine::Ref<EventButton>> ChoiceButtons;
  /// Carries an animator with the open bool, and a `RectTransform`.
  engine::Ref<engine::GameObject> InventoryPanel;
  engine::Ref<engine::GameObject> InventoryView;
  engine::Ref<engine::GameObject> ShortcutMPanel;
  /// Switched off while the panel is open for an item choice, and back on after.
  engine::Ref<engine::GameObject> OpenHiddenObject;
  /// Switched on while the panel is open for an item choice, and back off after.
  engine::Ref<engine::GameObject> OpenShownObject;
  engine::Ref<engine::GameObject> ShortcutQPanel;
  std::vector<engine::Ref<InventorySlot>> Slots;
  engine::Ref<engine::GameObject> ClickMarkerPrefab;
  /// Becomes the hotspot registry itself at the first reveal.
  std::vector<engine::Ref<Hotspot>> RevealHotspots;
  engine::Ref<engine::ui::StyledText> SubtitleTextSource;
  engine::Ref<engine::ui::Button> OptionButtonA;
  engine::Ref<engine::ui::Button> OptionButtonB;
  engine::Ref<engine::ui::Button> OptionButtonC;
  engine::Ref<engine::ui::Button> OptionButtonD;
  std::vector<engine::Ref<GraphicColourSwitch>> OptionSwitches;
  engine::Ref<engine::ui::Selectable> SelectedOptionButton;
  engine::Ref<engine::Transform> DirectionArrow;
  engine::Color SelectedLabelColour;
  engine::Color NormalButtonColour;
  float FirstColumnX = 0;
  float SecondColumnX = 0;
  /// The choice buttons are only coloured, not arranged.
  bool ColourOnlyMode = false;
  engine::Ref<GraphicColourSwitch> BestSwitch;
  engine::Ref<engine::ui::Image> NoticeImage;
  engine::Ref<engine::GameObject> NoticeEffectPrefab;
  std::int32_t OptionCount = 0;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  [[nodiscard]] std::vector<engine::Ref<Hotspot>>& Revealable();
  void Slide(bool open);
  void SelectHotspot(UseEventPayload payload);
  void HandleClickPoint(engine::Vector3 point);
  void HandleReveal(bool held);
  void SubmitSelected(std::int32_t ignored);
  void HandleNotice(engine::Ref<Hotspot> hotspot);
  void ShowInventoryView();
  void ShowShortcutM();
  void HideShortcutM();
  void HideInventoryView();
  void ShowShortcutQ();
  void HideShortcutQ();
  void ShowItemNotice(engine::Ref<engine::GameObject> item);
  void RefreshFromEvent(const std::vector<engine::Ref<InventoryItem>>* items);
  void ShowChoicesFromEvent(const std::vector<engine::Ref<InteractionStep>>& options) {
    ShowChoices(options);
  }
  void ArrangeOptions();
  void ResetOptionColours();
  void HighlightSelectedOption();

  bool revealIsRegistry_ = false;

  Subscription listening_;
};
