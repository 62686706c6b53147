/*
 * Opens, moves and closes the menu in response to events, reusing the base class for the filling
 * and the item panel. A click event supplies the hotspot, and a walk target then opens the menu
 * there, so the click has to come first. While the menu is open, each late update projects the
 * stored world point again. The menu's images are switched separately from its objects: off once
 * the item panel is open, on again with the next build.
 */
#include "interaction/interaction_menu_alt.h"

#include "engine/rendering/screen.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"
#include "interaction/menu_item_button.h"
#include "interaction/menu_rules.h"

using engine::Log;
using engine::Ref;

namespace {

const engine::Register<InteractionMenuAlt> registerInteractionMenuAlt{
    "The gamepad's interaction menu: the mouse menu's entries and rules, driven by events."};

std::int32_t ScreenHeight() {
  return engine::Screen::resolution().height;
}

void SetImage(Ref<engine::ui::Image> image, bool enabled) {
  if (image) image->SetEnabled(enabled);
}

// An object without an image is skipped like a missing object.
void SetImageOf(Ref<engine::GameObject> object, bool enabled) {
  if (object) SetImage(object->GetComponent<engine::ui::Image>(), enabled);
}

}  // namespace

void InteractionMenuAlt::Describe(engine::TypeInfo& type) {
  InteractionMenu::Describe(type);
  type.Operation("FollowHotspot", &InteractionMenuAlt::FollowHotspot);
  type.Operation("ItemSelected", &InteractionMenuAlt::ItemSelected);
  type.Operation("ItemDeselected", &InteractionMenuAlt::ItemDeselected);
}

void InteractionMenuAlt::Start() {
  // The offset and the transform are set before Close leaves the menu hidden and ready. The
  // transform found here replaces one assigned through the described field.
  UpdateOffset();
  listening_.Listen<OnWalkTarget>({this, &InteractionMenuAlt::OpenAt})
      .Listen<OnMenuCancel>({this, &InteractionMenuAlt::CancelFromEvent})
      .Listen<OnHotspotClicked>({this, &InteractionMenuAlt::SetHotspotFromEvent});
  menuTransform = GetComponent<engine::ui::RectTransform>();
  Close();
}

void InteractionMenuAlt::OnDestroy() {
  // The handlers are bound to this object, so the subscription must not outlive it.
  listening_.Reset();
}

void InteractionMenuAlt::UpdateOffset() {
  cachedScreenHeight = ScreenHeight();
  // With a screen height of 1080 and a rise of 0.12, the menu sits 129.6 higher.
  menuOffset = {0, config::kGamepadMenuRise * static_cast<float>(cachedScreenHeight), 0};
}

void InteractionMenuAlt::FollowHotspot() {
  // Projects the point stored by Open, so the menu keeps to that place as the camera moves, even
  // if the hotspot itself moves.
  if (isOpen && hotspot && !hotspot->IsInventoryItem()) PlaceAtWorldPoint(worldPoint);
}

void InteractionMenuAlt::ClampMenuToScreen(engine::Vector3 screenPoint) {
  const engine::Vector3 clamped = menu_rules::ClampToScreen(screenPoint);
  // Checked before the offset is used, so a changed resolution already counts for this placement.
  if (cachedScreenHeight != ScreenHeight()) UpdateOffset();
  // After the clamp, so the menu may reach the top of the screen.
  if (menuTransform) menuTransform->SetPosition(clamped + menuOffset);
}

// Leaves the objects' active flags alone, so the choice of visible verbs survives hiding and
// showing the images.
void InteractionMenuAlt::SetMenuImages(bool enabled) {
  SetImage(GetComponent<engine::ui::Image>(), enabled);
  SetImageOf(verb3Button, enabled);
  SetImageOf(verb2Button, enabled);
  SetImage(itemEntry, enabled);
  SetImageOf(verb1Button, enabled);
}

void InteractionMenuAlt::Build() {
  Log::Error("{}: building the gamepad menu", ToString());
  if (isOpen || !HasHotspot("Build")) return;
  // Undoes the hiding done by ShowItemPanel; without it the next menu would have active but
  // undrawn buttons.
  SetMenuImages(true);
  FillAndShow();
}

void InteractionMenuAlt::ShowEntries() {
  if (isOpen || !HasHotspot("ShowEntries")) return;
  isOpen = true;
  SetMenuImages(true);
  // The base ShowEntries would return at once here, as isOpen is already set.
  ShowEntryButtons();
}

void InteractionMenuAlt::ShowItemPanel() {
  // On failure the images stay on, so the verbs remain visible.
  if (!OpenItemPanel(engine::LogLevel::Error)) return;
  // Every hint that applies shows at once; the mouse menu waits for a hover.
  if (itemButtonCount == 3) {
    // Pair hints depend on the button's item, so each position is tried in turn.
    for (std::size_t position = 0; position < 3 && position < itemButtonsThree.size(); ++position)
      ShowCombineHints(itemButtonsThree[position]);
  } else {
    for (std::size_t position = 0; position < 2 && position < itemButtons.size(); ++position)
      ShowCombineHints(itemButtons[position]);
  }
  Log::Error("{}: the item panel is open", ToString());
  SetMenuImages(false);
}

void InteractionMenuAlt::ShowCombineHints(Ref<MenuItemButton> button) {
  Log::Error("{}: showing the combine hints", ToString());
  InteractionMenu::ShowCombineHints(button);
}
