/*
 * Drives the touch menu through its stages: OpenFor marks a hotspot, OpenMenu shows its verbs,
 * ShowItems its items, and Close clears it all. The Choose methods are the button ends of those
 * stages; they set pressHandled so that Update does not take the same release for a tap outside
 * the menu. Update also projects worldPoint to the screen each unpaused frame, and PlaceAt clamps
 * the result and reacts to a new screen size. Most steps need the current hotspot, which comes
 * from a click event or from the caller.
 */
#include "control/interaction_menu_screen.h"

#include "control/on_screen_controls_layout.h"
#include "control/point_click_input.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_item.h"
#include "interaction/menu_rules.h"

using engine::Log;
using engine::Ref;
using engine::Vector3;

namespace {

const engine::Register<InteractionMenuScreen> registerInteractionMenuScreen{
    "The touch build's interaction menu."};

// A share of the screen's height: at 1080 pixels the open menu sits 194.4 pixels above its point,
// before scaling.
constexpr float kMenuLift = 0.18f;
// Pixels with less alpha than this let a tap through, so a button is hit by its drawn shape and
// not by its whole rectangle.
constexpr float kHitThreshold = 0.005f;
constexpr Vector3 kWidened{1.15f, 1, 1};
constexpr Vector3 kWidenedTaller{1.15f, 1.1f, 1};

/// Half the span the menu may take in its parent, at scale 1, and how much each lost tenth of scale
/// widens it.
struct Bounds {
  // Left and bottom growths are negative, so a smaller scale moves all four bounds outwards.
  float right, left, top, bottom;
  float rightGrowth, leftGrowth, topGrowth, bottomGrowth;
};
constexpr Bounds kMarkedBounds{682, -682, 362, -362, 107, -107, 80, -80};
constexpr Bounds kOpenBounds{410, -410, 240, -260, 386, -386, 206, -185};

// Null is accepted, so a scene may leave any of the panels and hints unset.
void SetActive(Ref<engine::GameObject> object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(Ref<T> component, bool active) {
  // Switches the whole game object, not just the component.
  if (component) component->gameObject().SetActive(active);
}

bool Paused() {
  return engine::Time::timeScale() <= 0;
}

/// Right, left, top, bottom: each crossed bound sets its coordinate.
Vector3 Bound(Vector3 local, const Bounds& bounds, engine::Vector2 scale) {
  // At scale 0.9 a tenth is lost, so the marked menu's right bound becomes 682 + 107 * 0.1 = 692.7
  // and its left bound -692.7. A scale above 1 makes the loss negative and draws the bounds in.
  const float lostX = 1 - scale.x;
  const float lostY = 1 - scale.y;
  if (local.x > bounds.right + bounds.rightGrowth * lostX) local.x = bounds.right + bounds.rightGrowth * lostX;
  if (local.x < bounds.left + bounds.leftGrowth * lostX) local.x = bounds.left + bounds.leftGrowth * lostX;
  if (local.y > bounds.top + bounds.topGrowth * lostY) local.y = bounds.top + bounds.topGrowth * lostY;
  if (local.y < bounds.bottom + bounds.bottomGrowth * lostY) local.y = bounds.bottom + bounds.bottomGrowth * lostY;
  return local;
}

bool Carries(Ref<engine::GameObject> partner, const InteractionMenuScreen::ItemObject& entry) {
  // Partners are stored as game objects, so the item is compared through the object it sits on. An
  // unset partner matches nothing.
  return partner && entry.item && partner == Ref(&entry.item->gameObject());
}

}  // namespace

void InteractionMenuScreen::Describe(engine::TypeInfo& type) {
  type.Field("verbPanel", &InteractionMenuScreen::verbPanel);
  type.Field("itemEntry", &InteractionMenuScreen::itemEntry);
  type.Field("verb1Button", &InteractionMenuScreen::verb1Button);
  type.Field("verb3Button", &InteractionMenuScreen::verb3Button);
  type.Field("verb2Button", &InteractionMenuScreen::verb2Button);
  type.Field("markButton", &InteractionMenuScreen::markButton);
  type.Field("itemPanel", &InteractionMenuScreen::itemPanel);
  type.Field("layoutOne", &InteractionMenuScreen::layoutOne);
  type.Field("layoutTwo", &InteractionMenuScreen::layoutTwo);
  type.Field("layoutThree", &InteractionMenuScreen::layoutThree);
  type.Field("itemIcons", &InteractionMenuScreen::itemIcons);
  type.Field("itemButtons", &InteractionMenuScreen::itemButtons);
  type.Field("extraButton", &InteractionMenuScreen::extraButton);
  type.Field("hintOneTwo", &InteractionMenuScreen::hintOneTwo);
  type.Field("hintTwoThree", &InteractionMenuScreen::hintTwoThree);
  type.Field("hintOneAll", &InteractionMenuScreen::hintOneAll);
  type.Operation("OpenFor", &InteractionMenuScreen::OpenFor);
  type.Operation("OpenMenu", &InteractionMenuScreen::OpenMenu);
  type.Operation("OpenAtTouch", &InteractionMenuScreen::OpenAtTouch);
  type.Operation("ShowItems", &InteractionMenuScreen::ShowItems);
  type.Operation("FillItemList", &InteractionMenuScreen::FillItemList);
  type.Operation("Close", &InteractionMenuScreen::Close);
  type.Operation("PlaceAtWorldPoint", &InteractionMenuScreen::PlaceAtWorldPoint);
  type.Operation("PlaceAt", &InteractionMenuScreen::PlaceAt);
  type.Operation("ChooseOpen", &InteractionMenuScreen::ChooseOpen);
  type.Operation("ChooseItems", &InteractionMenuScreen::ChooseItems);
  type.Operation("ChooseVerb1", &InteractionMenuScreen::ChooseVerb1);
  type.Operation("ChooseVerb3", &InteractionMenuScreen::ChooseVerb3);
  type.Operation("ChooseVerb2", &InteractionMenuScreen::ChooseVerb2);
  type.Operation("ChooseVerb1Extra", &InteractionMenuScreen::ChooseVerb1Extra);
  type.Operation("ChooseItem1", &InteractionMenuScreen::ChooseItem1);
  type.Operation("ChooseItem2", &InteractionMenuScreen::ChooseItem2);
  type.Operation("ChooseItem3", &InteractionMenuScreen::ChooseItem3);
}

std::int32_t InteractionMenuScreen::AspectClassOf(float aspect) {
  // The limits are strict. For example, 2400 x 1080 is about 2.22 and gives 3, 2160 x 1080 is 2.0
  // and gives 1, 1920 x 1080 gives 0, 1.4 gives 2 and 1024 x 768 gives 4.
  if (aspect > 1.99f) return aspect > 2.1f ? 3 : 1;
  if (aspect < 1.45f) return aspect < 1.35f ? 4 : 2;
  return 0;
}

std::optional<float> InteractionMenuScreen::ScreenAspect() {
  const engine::Resolution screen = engine::Screen::resolution();
  if (screen.IsEmpty()) return std::nullopt;
  // Both sides are cast first, since integer division would turn 1920 / 1080 into 1.
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

bool InteractionMenuScreen::InventoryHasItemId(std::int32_t instanceId) {
  return menu_rules::InventoryHasItemId(instanceId);
}

void InteractionMenuScreen::Start() {
  pressHandled = false;
  ignoreNextRelease = false;
  const engine::Resolution screen = engine::Screen::resolution();
  // PlaceAt compares against this size, so TakeScreenSize runs only once the screen differs from
  // what it was at the start.
  cachedScreenHeight = screen.height;
  cachedScreenWidth = screen.width;
  menuOffset = {0, kMenuLift * static_cast<float>(screen.height), 0};
  hotspot = nullptr;
  menuState = kClosed;
  menuRect = GetComponent<engine::ui::RectTransform>();
  for (const Ref<engine::ui::Image>& image : {itemEntry, verb1Button, verb3Button, verb2Button, extraButton}) {
    if (image) image->alphaHitTestMinimumThreshold = kHitThreshold;
  }
  for (const Ref<engine::ui::Image>& image : itemButtons) {
    if (image) image->alphaHitTestMinimumThreshold = kHitThreshold;
  }
  // OpenAtTouch needs a hotspot, so a click event has to have stored one before a walk target can
  // open the menu.
  listening_.Listen<OnWalkTarget>({this, &InteractionMenuScreen::OpenAtTouch})
      .Listen<OnHotspotClicked>({this, &InteractionMenuScreen::SetHotspotFromEvent});
}

void InteractionMenuScreen::OnDestroy() {
  listening_.Reset();
}

bool InteractionMenuScreen::HasHotspot(std::string_view operation) const {
  if (hotspot) return true;
  Log::Warning("{}: {} without a hotspot does nothing", ToString(), operation);
  return false;
}

void InteractionMenuScreen::Update() {
  // While paused, a release is not looked at and both press flags keep their values.
  if (Paused()) return;
  if (menuState != kClosed) {
    // Projected anew each frame, so the menu stays on its world point when the camera moves.
    PlaceAtWorldPoint(worldPoint);
    MenuOpenFlag::open = true;
  } else {
    MenuOpenFlag::open = false;
  }
  if (menuState != kClosed && engine::Input::GetMouseButtonUp(0)) {
    // The release that ends the opening tap arrives with the menu already open. It is used up
    // here, otherwise the menu would close at once; the next release that no button claimed closes
    // it.
    if (ignoreNextRelease) {
      ignoreNextRelease = false;
    } else if (!pressHandled) {
      Close();
      const auto inputs = engine::FindObjectsOfType<PointClickInput>();
      if (inputs.empty()) {
        Log::Warning("{}: there is no pointer input to return to free pointing", ToString());
      } else {
        // Only the first pointer input found is reset, after Close has already dropped the
        // hotspot.
        inputs.front()->ReturnToIdle();
      }
    }
  }
  // Tested after the release, because Close may just have ended the marked stage. The highlight is
  // renewed every frame here, while the verb and item stages rely on the one set when they opened.
  if (menuState == kMarked) {
    if (hotspot) {
      hotspot->ShowHighlight();
    } else {
      Log::Warning("{}: the marked hotspot is gone", ToString());
      menuState = kClosed;
    }
  }
  // The flag covers only presses handled since the last unpaused Update; left set, it would
  // swallow a later tap outside.
  pressHandled = false;
}

void InteractionMenuScreen::SetHotspotFromEvent(UseEventPayload payload) {
  // An event without a hotspot keeps the earlier one.
  if (payload.hotspot) hotspot = payload.hotspot;
}

void InteractionMenuScreen::OpenFor(Ref<Hotspot> target, Vector3 point) {
  if (!target) {
    Log::Warning("{}: there is no hotspot to mark", ToString());
    return;
  }
  hotspot = target;
  itemEntries.clear();
  menuState = kMarked;
  ignoreNextRelease = true;
  const Ref<engine::Transform> anchor = target->Anchor();
  // The hotspot's own anchor wins over the tapped point, which serves only when there is no
  // anchor.
  worldPoint = anchor ? anchor->position() : point;
  SetActive(verbPanel, false);
  SetActive(itemPanel, false);
  SetActive(markButton, true);
  target->ShowHighlight();
  Log::Info("The touch menu marks {}", target->name());
}

void InteractionMenuScreen::OpenMenu(Ref<Hotspot> target) {
  if (Paused()) return;
  if (!target) {
    Log::Warning("{}: there is no hotspot to open the verbs of", ToString());
    return;
  }
  hotspot = target;
  // FillItemList appends, so the previous hotspot's items have to go before the item stage is
  // reached.
  itemEntries.clear();
  menuState = kVerbs;
  ignoreNextRelease = true;
  SetActive(verbPanel, true);
  SetActive(itemPanel, false);
  SetActive(markButton, false);
  // The panel is shared by all hotspots, so each button is set both ways and nothing remains from
  // the last one.
  SetActive(itemEntry, menu_rules::ShowsItemEntry(*target));
  const bool verb1 = menu_rules::ShowsVerb(target->verb1);
  const bool verb3 = menu_rules::ShowsVerb(target->verb3);
  const bool verb2 = menu_rules::ShowsVerb(target->verb2);
  SetActive(verb1Button, verb1);
  SetActive(verb3Button, verb3);
  SetActive(verb2Button, verb2);
  target->ShowHighlight();
  Log::Info("The touch menu shows the verbs of {}:{}{}{}", target->name(), verb1 ? " verb 1" : "",
            verb3 ? " verb 3" : "", verb2 ? " verb 2" : "");
}

void InteractionMenuScreen::OpenAtTouch(Vector3 point) {
  if (Paused()) return;
  if (!hotspot) {
    Log::Warning("{}: a walk target without a hotspot opens nothing", ToString());
    return;
  }
  worldPoint = point;
  // Places the menu at the finger straight away; from the next Update on it follows worldPoint.
  // The stage has not changed yet, so a menu that was marked still uses the marked bounds here.
  PlaceAt({engine::Input::mousePosition(), 0});
  OpenMenu(hotspot);
}

void InteractionMenuScreen::ShowItems() {
  if (Paused()) return;
  if (!HasHotspot("ShowItems")) return;
  menuState = kItems;
  for (const Ref<engine::ui::Image>& image : {itemEntry, verb1Button, verb3Button, verb2Button}) SetActive(image, false);
  SetActive(verbPanel, false);
  // Has to come before the layouts and hints below, which read the entry count and combinationKind
  // it sets.
  FillItemList();
  SetActive(itemPanel, true);
  const std::size_t count = itemEntries.size();
  // With any other count the error is logged and the three layouts stay as they were.
  if (count >= 1 && count <= 3) {
    SetActive(layoutOne, count == 1);
    SetActive(layoutTwo, count == 2);
    SetActive(layoutThree, count == 3);
  } else {
    Log::Error("The touch menu has no layout for {} items", count);
  }
  // Each slot is first reset and then filled, so a shorter list leaves no old icon or widened
  // button behind. With two items, slots 0 and 1 are filled and slot 2 stays hidden. Either list
  // may be shorter than three.
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const Ref<engine::ui::Image> icon = slot < itemIcons.size() ? itemIcons[slot] : nullptr;
    const Ref<engine::ui::Image> button = slot < itemButtons.size() ? itemButtons[slot] : nullptr;
    if (icon) {
      icon->sprite = nullptr;
      SetActive(icon, false);
    }
    if (button) {
      button->transform().localScale = Vector3(1);
      SetActive(button, false);
    }
    if (slot < count) {
      if (icon) {
        icon->sprite = itemEntries[slot].icon;
        SetActive(icon, true);
      }
      SetActive(button, true);
    }
  }
  const auto widen = [this](std::size_t slot, Vector3 scale) {
    if (slot < itemButtons.size() && itemButtons[slot]) itemButtons[slot]->transform().localScale = scale;
  };
  // Kind 1 joins the first two items, 2 the last two and 3 all three; the joined buttons are
  // widened to match the hint.
  SetActive(hintOneTwo, combinationKind == 1);
  SetActive(hintTwoThree, combinationKind == 2);
  SetActive(hintOneAll, combinationKind == 3);
  switch (combinationKind) {
    case 1:
      widen(0, kWidened);
      widen(1, kWidened);
      break;
    case 2:
      widen(1, kWidened);
      widen(2, kWidenedTaller);
      break;
    case 3:
      widen(0, kWidened);
      widen(1, kWidened);
      widen(2, kWidenedTaller);
      break;
    default:
      break;
  }
  Log::Info("The touch menu shows {} items, combination kind {}", count, combinationKind);
}

void InteractionMenuScreen::FillItemList() {
  // Reset before the checks, so an early return shows no hint from an earlier hotspot.
  combinationKind = 0;
  if (!HasHotspot("FillItemList")) return;
  if (!hotspot->itemPairs[0].requiredItem) {
    Log::Error("{} asks for no item in its first pair", hotspot->name());
    return;
  }
  for (const Ref<InventoryItem>& item : menu_rules::BuildItemList(*hotspot).items) {
    itemEntries.push_back({item, item->Icon});
  }
  const std::vector<ItemObject>& entries = itemEntries;
  const std::size_t count = entries.size();
  // With two entries, only the first item's partner A decides.
  if (count == 2) {
    combinationKind = Carries(entries[0].item->CombinePartnerA, entries[1]) ? 1 : 0;
  } else if (count >= 3) {
    const InventoryItem& first = *entries[0].item;
    const InventoryItem& second = *entries[1].item;
    // All three are joined when the first item names both others, in either order. This is tested
    // before the pairs, which would otherwise claim a full combination as kind 1 or 2. Entries
    // after the third play no part.
    if ((Carries(first.CombinePartnerA, entries[1]) && Carries(first.CombinePartnerB, entries[2])) ||
        (Carries(first.CombinePartnerA, entries[2]) && Carries(first.CombinePartnerB, entries[1]))) {
      combinationKind = 3;
    } else if (Carries(second.CombinePartnerA, entries[0])) {
      combinationKind = 1;
    } else if (Carries(second.CombinePartnerA, entries[2])) {
      combinationKind = 2;
    }
  }
}

void InteractionMenuScreen::Close() {
  if (Paused()) return;
  // The highlight has to go out before the reference is dropped below. On a menu that is already
  // closed, without a hotspot, the call does no harm and logs nothing.
  if (hotspot) {
    hotspot->HideHighlight();
  } else if (menuState != kClosed) {
    Log::Warning("{}: the hotspot to close for is gone", ToString());
  }
  if (menuState != kClosed) Log::Info("The touch menu closes");
  hotspot = nullptr;
  menuState = kClosed;
  SetActive(verbPanel, false);
  SetActive(itemPanel, false);
  SetActive(markButton, false);
}

void InteractionMenuScreen::PlaceAtWorldPoint(Vector3 point) {
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) {
    Log::Error("{}: there is no main camera to place the menu by", ToString());
    // Without a camera the menu keeps its last place.
    return;
  }
  PlaceAt(camera->WorldToScreenPoint(point));
}

void InteractionMenuScreen::TakeScreenSize() {
  const engine::Resolution screen = engine::Screen::resolution();
  // Stored first, so the next PlaceAt finds the size unchanged and does not lay out again.
  cachedScreenHeight = screen.height;
  cachedScreenWidth = screen.width;
  menuOffset = {0, kMenuLift * static_cast<float>(screen.height), 0};
  const std::optional<float> aspect = ScreenAspect();
  // 2400 x 1080 gives match 1 and 1920 x 1080 gives 0; an empty screen falls back to 0 for both
  // match and class.
  const float match = aspect ? ScalerMatchOf(*aspect) : 0.0f;
  aspectClass = aspect ? AspectClassOf(*aspect) : 0;
  ++layoutPasses_;
  const Ref<engine::Transform> parent = transform().parent();
  const Ref<engine::Transform> grandparent = parent ? parent->parent() : nullptr;
  // The scaler is looked up two levels above the menu and the controls below its parent; whichever
  // is absent is skipped.
  if (grandparent) {
    if (const auto scaler = grandparent->GetComponent<engine::ui::CanvasScaler>()) scaler->matchWidthOrHeight = match;
  }
  if (parent) {
    if (const auto layout = parent->gameObject().GetActiveComponentInChildren<OnScreenControlsLayout>()) {
      layout->Layout(aspectClass);
    }
  }
  Log::Info("The touch menu takes a screen of {} x {}: aspect class {}", screen.width, screen.height, aspectClass);
}

void InteractionMenuScreen::PlaceAt(Vector3 point) {
  const engine::Resolution screen = engine::Screen::resolution();
  // A size change during the marked stage waits until the menu is placed in another stage.
  if (menuState != kMarked && (screen.height != cachedScreenHeight || screen.width != cachedScreenWidth)) {
    TakeScreenSize();
  }
  if (screen.IsEmpty() || !menuRect) return;
  const Vector3 clamped = menu_rules::ClampToScreen(point);
  const engine::Vector2 scale = menuRect->ownScale();
  if (menuState == kMarked) {
    // The position is set first and its local form bounded after, because the limits are in the
    // parent's units while the point is in screen pixels.
    menuRect->SetPosition(clamped);
    menuRect->SetLocalPosition(Bound(menuRect->localPosition(), kMarkedBounds, scale));
    return;
  }
  // The lift shrinks with the menu: 194.4 pixels at scale 1 become 97.2 at 0.5. It is added after
  // the screen clamp, so the bounds on the next line are what limit the raised menu.
  menuRect->SetPosition(clamped + menuOffset * scale.y);
  menuRect->SetLocalPosition(Bound(menuRect->localPosition(), kOpenBounds, scale));
}

void InteractionMenuScreen::ChooseOpen() {
  if (Paused()) return;
  pressHandled = true;
  OpenMenu(hotspot);
}

void InteractionMenuScreen::ChooseItems() {
  if (Paused()) return;
  // ShowItems does not set ignoreNextRelease, so this flag alone keeps the release from closing
  // the menu.
  pressHandled = true;
  ShowItems();
}

void InteractionMenuScreen::ChooseVerb1() {
  ChooseVerb(1);
}

void InteractionMenuScreen::ChooseVerb3() {
  ChooseVerb(3);
}

void InteractionMenuScreen::ChooseVerb2() {
  ChooseVerb(2);
}

void InteractionMenuScreen::ChooseVerb(int verb) {
  if (Paused()) return;
  // Set before the hotspot check, so a press that finds nothing to run still counts as one on the
  // menu.
  pressHandled = true;
  if (!HasHotspot("a verb")) return;
  const Ref<Hotspot> target = hotspot;
  Log::Info("The touch menu runs verb {} of {}", verb, target->name());
  if (verb == 1) target->RunVerb1();
  if (verb == 3) target->RunVerb3();
  if (verb == 2) target->RunVerb2();
  Close();
}

void InteractionMenuScreen::ChooseItem(std::size_t entry) {
  if (Paused()) return;
  pressHandled = true;
  if (!HasHotspot("an item")) return;
  // The third button passes 2, so with two entries it is refused, logged as item 3, and the menu
  // stays open.
  if (entry >= itemEntries.size() || !itemEntries[entry].item) {
    Log::Warning("{}: there is no item {} to use", ToString(), entry + 1);
    return;
  }
  hotspot->UseItem(itemEntries[entry].item);
  Close();
}
