#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/events.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

class Hotspot;
class InventoryItem;
class MenuItemButton;

/// The mouse's interaction menu: a button for each verb of a hotspot, and an item entry that leads to
/// up to three item buttons. Scene bindings drive it; it does nothing by itself.
class InteractionMenu : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Takes the payload's hotspot, if it has one.
  void SetHotspotFromEvent(UseEventPayload payload);
  void Open(engine::Vector3 point);
  virtual void ClampMenuToScreen(engine::Vector3 screenPoint);
  void PlaceAtWorldPoint(engine::Vector3 point);
  /// Does nothing while open.
  virtual void Build();
  /// Verbs and item entry only, without showing the menu.
  virtual void ShowEntries();
  void Close();
  void Cancel() { Close(); }
  void ChooseVerb1();
  void ChooseVerb2();
  void ChooseVerb3();
  virtual void ShowItemPanel();
  void UseItemFromButton(engine::Ref<InventoryItem> item);
  /// For an item button's binding: uses the item the button stands for now.
  void UseItemOfButton(engine::Ref<MenuItemButton> button);
  void HighlightItemButton(engine::Ref<MenuItemButton> button);
  virtual void ShowCombineHints(engine::Ref<MenuItemButton> button);
  void ResetItemHighlights();
  void HideCombineHints();

  engine::Ref<engine::ui::RectTransform> menuTransform;
  bool isOpen = false;
  engine::Vector3 worldPoint;
  engine::Ref<Hotspot> hotspot;
  engine::Ref<engine::GameObject> verb2Button;
  engine::Ref<engine::GameObject> verb1Button;
  engine::Ref<engine::GameObject> verb3Button;
  engine::Ref<engine::ui::Image> itemEntry;
  engine::Ref<engine::GameObject> itemPanel;
  engine::Ref<engine::GameObject> itemPanelThree;
  /// Four positions, of which three are used.
  std::vector<engine::Ref<MenuItemButton>> itemButtons;
  std::vector<engine::Ref<MenuItemButton>> itemButtonsThree;
  engine::Ref<engine::ui::RectTransform> tripleMarker;
  std::vector<engine::Ref<engine::ui::Image>> tripleMarkerParts;
  engine::Ref<engine::ui::RectTransform> pairMarker;
  std::vector<engine::Ref<engine::ui::Image>> pairMarkerParts;
  engine::Ref<engine::Animator> layoutOne;
  engine::Ref<engine::Animator> layoutTwo;
  engine::Ref<engine::Animator> layoutThree;
  engine::Ref<engine::GameObject> hintTwoLayout;
  engine::Ref<engine::GameObject> hintFirstSecond;
  engine::Ref<engine::GameObject> hintSecondThird;
  engine::Ref<engine::GameObject> hintAllThree;
  /// Where the combination markers go; only ever 0.
  std::int32_t selectedIndex = 0;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  std::int32_t itemButtonCount = 0;

 protected:
  /// Logs when there is no hotspot.
  [[nodiscard]] bool HasHotspot(std::string_view operation) const;
  /// What a build does once it knows the menu is closed and has a hotspot.
  void FillAndShow();
  /// What `ShowEntries` does once it knows the same, after setting `isOpen`.
  void ShowEntryButtons();
  /// The item panel, its layout and the combination marker; false when pair 1 has no item to show.
  bool OpenItemPanel(engine::LogLevel firstCountLevel);
  [[nodiscard]] engine::Ref<InventoryItem> ItemAt(std::size_t position) const;

 private:
  void Choose(engine::Ref<InteractionStep> slot);
  /// Whether a verb button whose slot resolves to nothing is hidden or left as it is.
  enum class VerbButtons { ShowAndHide, ShowOnly };
  void ShowVerbButtons(VerbButtons buttons);
  void PlaceMenu();
  void ShowMarker(engine::Ref<engine::ui::RectTransform> marker,
                  const std::vector<engine::Ref<engine::ui::Image>>& parts,
                  const std::vector<engine::Ref<engine::GameObject>>& itemParts);
};
