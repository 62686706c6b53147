#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/event_bus.h"
#include "core/events.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

class Hotspot;
class InventoryItem;

/// The touch build's interaction menu. A tapped hotspot is first marked (highlighted, with one button
/// at it); then the verb stage shows the verb buttons and an item entry, and the item stage up to three
/// item buttons. It follows the hotspot's point every frame, keeps inside the screen and its parent,
/// lays the on-screen controls out again when the screen's size changes, and leaves everything as it
/// is while the game is paused.
class InteractionMenuScreen : public engine::Behaviour {
 public:
  enum Stage : std::int32_t { kClosed = 0, kVerbs = 1, kItems = 2, kMarked = 3 };

  struct ItemObject {
    engine::Ref<InventoryItem> item;
    engine::Ref<engine::Sprite> icon;
  };

  static void Describe(engine::TypeInfo& type);

  void SetHotspotFromEvent(UseEventPayload payload);
  void OpenFor(engine::Ref<Hotspot> hotspot, engine::Vector3 point);
  void OpenMenu(engine::Ref<Hotspot> hotspot);
  void OpenAtTouch(engine::Vector3 point);
  void ShowItems();
  void FillItemList();
  void Close();
  void PlaceAtWorldPoint(engine::Vector3 point);
  void PlaceAt(engine::Vector3 screenPoint);
  void ChooseOpen();
  void ChooseItems();
  void ChooseVerb1();
  void ChooseVerb3();
  void ChooseVerb2();
  void ChooseVerb1Extra() { ChooseVerb1(); }
  void ChooseItem1() { ChooseItem(0); }
  void ChooseItem2() { ChooseItem(1); }
  void ChooseItem3() { ChooseItem(2); }
  [[nodiscard]] static bool InventoryHasItemId(std::int32_t instanceId);

  /// The screen's class by its width-to-height ratio: 3 above 2.1, 1 above 1.99, 4 below 1.35, 2 below
  /// 1.45, else 0.
  [[nodiscard]] static std::int32_t AspectClassOf(float aspect);
  /// The canvas scaler's match: 1 where the screen is wider than 16:9, else 0.
  [[nodiscard]] static float ScalerMatchOf(float aspect) { return aspect > 1.777778f ? 1.0f : 0.0f; }
  /// Width over height; none for an empty screen, which then has class 0 and match 0.
  [[nodiscard]] static std::optional<float> ScreenAspect();

  std::int32_t menuState = kClosed;
  std::int32_t combinationKind = 0;
  engine::Ref<Hotspot> hotspot;
  engine::Vector3 worldPoint;
  std::vector<ItemObject> itemEntries;
  engine::Ref<engine::GameObject> verbPanel;
  engine::Ref<engine::ui::Image> itemEntry;
  engine::Ref<engine::ui::Image> verb1Button;
  engine::Ref<engine::ui::Image> verb3Button;
  engine::Ref<engine::ui::Image> verb2Button;
  engine::Ref<engine::GameObject> markButton;
  engine::Ref<engine::GameObject> itemPanel;
  engine::Ref<engine::GameObject> layoutOne;
  engine::Ref<engine::GameObject> layoutTwo;
  engine::Ref<engine::GameObject> layoutThree;
  std::vector<engine::Ref<engine::ui::Image>> itemIcons;
  std::vector<engine::Ref<engine::ui::Image>> itemButtons;
  engine::Ref<engine::ui::Image> extraButton;
  engine::Ref<engine::GameObject> hintOneTwo;
  engine::Ref<engine::GameObject> hintTwoThree;
  engine::Ref<engine::GameObject> hintOneAll;
  engine::Vector3 menuOffset;
  std::int32_t cachedScreenHeight = 0;
  std::int32_t cachedScreenWidth = 0;
  engine::Ref<engine::ui::RectTransform> menuRect;
  bool pressHandled = false;
  bool ignoreNextRelease = false;
  std::int32_t aspectClass = 0;

  /// How many times the screen's size was taken in and the controls laid out.
  [[nodiscard]] int layoutPasses() const { return layoutPasses_; }

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  [[nodiscard]] bool HasHotspot(std::string_view operation) const;
  void ChooseVerb(int verb);
  void ChooseItem(std::size_t entry);
  void TakeScreenSize();

  int layoutPasses_ = 0;

  Subscription listening_;
};
