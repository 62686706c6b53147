/*
 * Turns events into what the player sees and picks on screen. `Start` subscribes and records the
 * positions and colours that later methods restore. Inventory changes lead to `Refresh`, which
 * copies the manager's list into the slots. Choices go from `ShowChoices` to `AddChoiceOption`,
 * which fills the buttons; `Update` then lays out the switches linked to those buttons and lets
 * the stick select one, and `SubmitSelected` clicks it. The static flags and the stick vector are
 * shared across the whole run, while the selection belongs to this object.
 */
#include "interaction/inventory_ui_controller.h"

#include <cmath>
#include <limits>

#include "core/events.h"
#include "engine/tween/tween.h"
#include "interaction/config.h"
#include "interaction/controls_overlay.h"
#include "interaction/event_button.h"
#include "interaction/flow_steps.h"
#include "interaction/graphic_colour_switch.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_manager.h"
#include "interaction/inventory_slot.h"
#include "interaction/menu_rules.h"

using engine::IsExactly;
using engine::Log;
using engine::Ref;
using engine::Vector3;

namespace {

const engine::Register<InventoryUiController> registerInventoryUiController{
    "The in-game interface around the player's actions: inventory, choice labels and markers."};

/// Interface elements are placed by their `RectTransform`, in pixels.
Vector3 PositionOf(const engine::Component& component) {
  if (const auto rect = component.GetComponent<engine::ui::RectTransform>()) return rect->position();
  return component.transform().position();
}

// Writes to the same transform that `PositionOf` reads, so a position taken from one can be handed
// to the other.
void MoveTo(const engine::Component& component, Vector3 position) {
  if (const auto rect = component.GetComponent<engine::ui::RectTransform>()) {
    rect->SetPosition(position);
  } else {
    component.transform().SetPosition(position);
  }
}

void SetActive(Ref<engine::GameObject> object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void InventoryUiController::Describe(engine::TypeInfo& type) {
  type.Field("ChoiceButtons", &InventoryUiController::ChoiceButtons);
  type.Field("InventoryPanel", &InventoryUiController::InventoryPanel);
  type.Field("InventoryView", &InventoryUiController::InventoryView);
  type.Field("ShortcutMPanel", &InventoryUiController::ShortcutMPanel);
  type.Field("OpenHiddenObject", &InventoryUiController::OpenHiddenObject);
  type.Field("OpenShownObject", &InventoryUiController::OpenShownObject);
  type.Field("ShortcutQPanel", &InventoryUiController::ShortcutQPanel);
  type.Field("Slots", &InventoryUiController::Slots);
  type.Field("ClickMarkerPrefab", &InventoryUiController::ClickMarkerPrefab);
  type.Field("SubtitleTextSource", &InventoryUiController::SubtitleTextSource);
  type.Field("OptionButtonA", &InventoryUiController::OptionButtonA);
  type.Field("OptionButtonB", &InventoryUiController::OptionButtonB);
  type.Field("OptionButtonC", &InventoryUiController::OptionButtonC);
  type.Field("OptionButtonD", &InventoryUiController::OptionButtonD);
  type.Field("OptionSwitches", &InventoryUiController::OptionSwitches);
  type.Field("DirectionArrow", &InventoryUiController::DirectionArrow);
  type.Field("SelectedLabelColour", &InventoryUiController::SelectedLabelColour);
  type.Field("ColourOnlyMode", &InventoryUiController::ColourOnlyMode);
  type.Field("NoticeImage", &InventoryUiController::NoticeImage);
  type.Field("NoticeEffectPrefab", &InventoryUiController::NoticeEffectPrefab);
  type.Operation("OpenPanel", &InventoryUiController::OpenPanel);
  type.Operation("AnnouncePanelClosed", &InventoryUiController::AnnouncePanelClosed);
  type.Operation("Refresh", &InventoryUiController::Refresh);
  type.Operation("OpenInventory", &InventoryUiController::OpenInventory);
  type.Operation("CloseInventory", &InventoryUiController::CloseInventory);
  type.Operation("ResetChoiceButtons", &InventoryUiController::ResetChoiceButtons);
}

void InventoryUiController::Start() {
  listening_.Listen<OnHotspotClicked>({this, &InventoryUiController::SelectHotspot})
      .Listen<OnChoiceShown>({this, &InventoryUiController::ShowChoicesFromEvent})
      .Listen<OnChoiceClosed>({this, &InventoryUiController::ResetChoiceButtons})
      .Listen<OnInventoryChanged>({this, &InventoryUiController::RefreshFromEvent})
      .Listen<OnItemChoiceBegan>({this, &InventoryUiController::OpenInventory})
      .Listen<OnItemChoiceEnded>({this, &InventoryUiController::CloseInventory})
      .Listen<OnClickPoint>({this, &InventoryUiController::HandleClickPoint})
      .Listen<OnRevealHeld>({this, &InventoryUiController::HandleReveal})
      .Listen<OnInventoryNavigate>({this, &InventoryUiController::SubmitSelected})
      .Listen<OnInventoryNotice>({this, &InventoryUiController::HandleNotice})
      .Listen<OnInventoryToggle>({this, &InventoryUiController::ShowInventoryView})
      .Listen<OnOverlayClosed>({this, &InventoryUiController::ShowShortcutM})
      .Listen<OnShortcutM>({this, &InventoryUiController::HideShortcutM})
      .Listen<OnInventoryClose>({this, &InventoryUiController::HideInventoryView})
      .Listen<OnSpareInput>({this, &InventoryUiController::ShowShortcutQ})
      .Listen<OnShortcutQ>({this, &InventoryUiController::HideShortcutQ})
      .Listen<OnInventoryAdd>({this, &InventoryUiController::ShowItemNotice});

  ResetChoiceButtons();
  // Shows what was already carried before this controller began to listen, such as items brought
  // along from an earlier scene.
  Refresh();
  RevealHotspots.clear();
  for (const Ref<Hotspot>& hotspot : engine::FindObjectsOfType<Hotspot>()) {
    // Objects that are inventory items themselves and disabled hotspots are left out of this first
    // list.
    if (!hotspot->GetComponent<InventoryItem>() && hotspot->enabled()) RevealHotspots.push_back(hotspot);
  }
  // Must happen before the first `Update`, because `ArrangeOptions` moves the switches and goes
  // back to these positions when four are shown.
  for (const Ref<GraphicColourSwitch>& entry : OptionSwitches) {
    if (entry) entry->startPosition = engine::Vector2(PositionOf(*entry));
  }
  SubtitleText = SubtitleTextSource;
  // One button is sampled for all: `ResetOptionColours` gives this colour to every linked button
  // that has an image.
  if (OptionButtonA) {
    if (const auto image = OptionButtonA->GetComponent<engine::ui::Image>())
      NormalButtonColour = image->color;
  }
  // The first two switches define the two columns that `ArrangeOptions` uses for two or three
  // choices.
  if (!OptionSwitches.empty() && OptionSwitches[0]) FirstColumnX = PositionOf(*OptionSwitches[0]).x;
  if (OptionSwitches.size() > 1 && OptionSwitches[1]) SecondColumnX = PositionOf(*OptionSwitches[1]).x;
  if (InventoryPanel) {
    if (const auto animator = InventoryPanel->GetComponent<engine::Animator>()) animator->Rebind();
    if (const auto rect = InventoryPanel->GetComponent<engine::ui::RectTransform>()) {
      // Puts the panel at its closed place at once, without a slide, wherever the scene has it.
      rect->SetOffsetMax(config::kInventoryPanelClosedOffset);
    }
  }
  // The flag is run-wide and could still be set from an earlier controller, which would make
  // `AnyPanelOpen` true.
  ShortcutMPanelOpen = false;
}

void InventoryUiController::OnDestroy() {
  // The listeners are bound to `this`, so they must go before the object does.
  listening_.Reset();
}

std::vector<Ref<Hotspot>>& InventoryUiController::Revealable() {
  return revealIsRegistry_ ? Hotspot::registry : RevealHotspots;
}

void InventoryUiController::Refresh() {
  InventoryManager::EnsureLists();
  // All slots are blanked first, so those past the last item stay blank: with 2 items and 5 slots,
  // the last 3 are not filled again.
  for (const Ref<InventorySlot>& slot : Slots) {
    if (slot) slot->Clear();
  }
  const auto& items = InventoryManager::Items;
  if (items.size() > Slots.size()) {
    Log::Warning("{} has {} slots for {} items", ToString(), Slots.size(), items.size());
  }
  // Item i belongs to slot i, and the shorter list ends the loop: of 7 items, 5 slots show the
  // first 5. A missing slot still uses up its index, so its item is skipped and the later ones do
  // not shift.
  for (std::size_t i = 0; i < items.size() && i < Slots.size(); ++i) {
    if (!Slots[i]) continue;
    Slots[i]->Item = items[i];
    Slots[i]->Fill();
  }
}

void InventoryUiController::RefreshFromEvent(const std::vector<Ref<InventoryItem>>* /*items*/) {
  // The list in the event is the same one that `Refresh` reads from the manager, so the argument
  // is not needed.
  Refresh();
}

void InventoryUiController::Slide(bool open) {
  if (!InventoryPanel) return;
  // Animator and `RectTransform` are each optional; a panel that has only one of them is still
  // driven by that one.
  if (const auto animator = InventoryPanel->GetComponent<engine::Animator>()) {
    animator->SetBool(config::kInventoryPanelOpenParameter, open);
  }
  const Ref<engine::ui::RectTransform> rect = InventoryPanel->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // The lambdas hold `rect` by value because the tween goes on after this method has returned; a
  // reference to the local would dangle.
  engine::tween::Play(engine::tween::To(
      rect, [rect] { return rect->offsetMax(); },
      [rect](engine::Vector2 offset) { rect->SetOffsetMax(offset); },
      open ? config::kInventoryPanelOpenOffset : config::kInventoryPanelClosedOffset,
      config::kInventoryPanelSlideSeconds));
}

void InventoryUiController::OpenInventory() {
  Slide(true);
  InventoryOpen = true;
  // This controller hears its own event: `ShowInventoryView` switches the view on and sets
  // `InventoryViewOpen`.
  EventBus<OnInventoryToggle>::Raise();
  SetActive(OpenHiddenObject, false);
  SetActive(OpenShownObject, true);
}

void InventoryUiController::CloseInventory() {
  // A pinned panel keeps its place and its flag, but the event and the two object switches below
  // still take place.
  if (!PanelPinned) {
    Slide(false);
    InventoryOpen = false;
  }
  // Brings `HideInventoryView` into play on this same object, the counterpart of the event raised
  // on opening.
  EventBus<OnInventoryClose>::Raise();
  // Closing undoes what opening toggled.
  SetActive(OpenHiddenObject, true);
  SetActive(OpenShownObject, false);
}

void InventoryUiController::OpenPanel() {
  Slide(true);
  PanelPinned = true;
  Log::Error("The inventory panel is pinned open");
}

void InventoryUiController::AnnouncePanelClosed() {
  // Cleared before the event, so that listeners already find no menu open.
  MenuOpenFlag::open = false;
  EventBus<OnInventoryPanelClosed>::Raise();
}

void InventoryUiController::SelectHotspot(UseEventPayload payload) {
  if (payload.selected) {
    SelectedHotspot = payload.hotspot;
    if (SelectedHotspot) SelectedHotspot->ShowHighlight();
    return;
  }
  Log::Info("The selection is dropped");
  // The highlight has to go while the reference still leads to the hotspot. A drop clears whatever
  // is stored, without looking at the payload's hotspot.
  if (SelectedHotspot) SelectedHotspot->HideHighlight();
  SelectedHotspot = nullptr;
}

void InventoryUiController::HandleClickPoint(Vector3 point) {
  if (!ClickMarkerPrefab) return;
  engine::Instantiate(ClickMarkerPrefab, point + engine::kUp * config::kClickMarkerLift,
                      ClickMarkerPrefab->transform().rotation());
}

void InventoryUiController::HandleReveal(bool held) {
  // From the first event on, even one for a release, markers follow `Hotspot::registry` and no
  // longer the list that `Start` filtered. Nothing switches this back.
  revealIsRegistry_ = true;
  // A marker may take a hotspot out of the list.
  for (const Ref<Hotspot>& hotspot : std::vector(Revealable())) {
    if (!hotspot) continue;
    if (held) {
      hotspot->ShowHintMarker();
    } else {
      hotspot->HideHintMarker();
    }
  }
}

void InventoryUiController::SubmitSelected(std::int32_t /*ignored*/) {
  // The number in the event plays no part: the button is the one that `Update` last selected. With
  // the stick at rest there is none, and nothing is clicked.
  if (!SelectedOptionButton) return;
  if (const auto button = SelectedOptionButton->GetComponent<EventButton>()) button->OnClick();
}

void InventoryUiController::HandleNotice(Ref<Hotspot> hotspot) {
  // `PickUpStep` raises the notice with no hotspot when its world object lacks one.
  if (!hotspot) return;
  hotspot->HideHintMarker();
  // The hotspot leaves whichever list is in force, so that the next reveal does not mark it again.
  if (revealIsRegistry_) {
    Hotspot::Unlist(hotspot);
  } else {
    std::erase(RevealHotspots, hotspot);
  }
}

void InventoryUiController::ShowInventoryView() {
  SetActive(InventoryView, true);
  // Set even when no view object is assigned, so `AnyPanelOpen` follows the events and not the
  // scene's setup.
  InventoryViewOpen = true;
}

void InventoryUiController::HideInventoryView() {
  SetActive(InventoryView, false);
  InventoryViewOpen = false;
}

void InventoryUiController::ShowShortcutM() {
  SetActive(ShortcutMPanel, true);
  ShortcutMPanelOpen = true;
}

void InventoryUiController::HideShortcutM() {
  SetActive(ShortcutMPanel, false);
  ShortcutMPanelOpen = false;
}

void InventoryUiController::ShowShortcutQ() {
  SetActive(ShortcutQPanel, true);
}

void InventoryUiController::HideShortcutQ() {
  SetActive(ShortcutQPanel, false);
}

// Hears the same event as `InventoryManager::Add` but does not ask for its outcome, so an item
// that is already carried gets a notice too. An object without item data shows the image with its
// previous sprite.
void InventoryUiController::ShowItemNotice(Ref<engine::GameObject> item) {
  const Ref<InventoryItem> data = item ? item->GetComponent<InventoryItem>() : nullptr;
  if (NoticeImage) {
    if (data) NoticeImage->sprite = data->Icon;
    NoticeImage->gameObject().SetActive(true);
  }
  if (NoticeEffectPrefab)
    engine::Instantiate(NoticeEffectPrefab, transform().position(), engine::Quaternion());
}

void InventoryUiController::ResetChoiceButtons() {
  for (const Ref<EventButton>& button : ChoiceButtons) {
    if (!button) continue;
    button->SetInteractable();
    // The payload stays on the button; `AddChoiceOption` replaces it when the button is used
    // again.
    if (button->Label) button->Label->text.clear();
  }
  const Ref<ControlsOverlay> overlay = ControlsOverlay::Instance;
  if (overlay) {
    // Hides the container of the buttons as a whole; `ShowChoices` has to switch it on again.
    if (const auto container = overlay->GetButtonContainer()) container->gameObject().SetActive(false);
  }
}

void InventoryUiController::ShowChoices(const std::vector<Ref<InteractionStep>>& options) {
  const Ref<ControlsOverlay> overlay = ControlsOverlay::Find();
  const Ref<engine::Transform> container = overlay ? overlay->GetButtonContainer() : nullptr;
  if (!container) {
    Log::Warning("{}: there are no choice buttons to show {} options on", ToString(), options.size());
    return;
  }
  container->gameObject().SetActive(true);
  // The count is also the index of the next free button, so each round of choices must start from
  // zero.
  OptionCount = 0;
  for (const Ref<InteractionStep>& option : options) {
    // A skipped option uses up no button. With options A, B and C, where B is once-only and used,
    // A gets button 0, C gets button 1 and the count ends at 2.
    if (!option || (option->onceOnly && option->alreadyUsed)) continue;
    AddChoiceOption(option);
  }
  // `overlay` cannot be missing here, since without it there would be no container and the method
  // would have returned.
  overlay->EnableFirstButtons(OptionCount);
}

void InventoryUiController::AddChoiceOption(Ref<InteractionStep> option) {
  const Ref<ControlsOverlay> overlay = ControlsOverlay::Find();
  // The overlay's list replaces the one set in the scene, so `ResetChoiceButtons` later works on
  // the buttons that were really filled.
  if (overlay) ChoiceButtons = overlay->GetButtonList();
  const auto index = static_cast<std::size_t>(OptionCount);
  // Options beyond the last button are logged and left out: with 4 buttons, a fifth option finds
  // index 4 out of range.
  if (!option || index >= ChoiceButtons.size() || !ChoiceButtons[index]) {
    Log::Warning("{}: no choice button is left for {}", ToString(), option ? option->ToString() : "nothing");
    return;
  }
  const Ref<EventButton> button = ChoiceButtons[index];
  // Cleared before the early returns below, so a button whose option leads nowhere does not keep
  // the step of an earlier choice.
  button->Payload = nullptr;
  Ref<InteractionStep> labelStep = option;
  Ref<InteractionStep> payload = option;
  if (IsExactly<ConditionalBranchStep>(option)) {
    Log::Info("The option {} is a branch", option->ToString());
    // The branch is decided now, when the choice is shown: the button carries the resolved step,
    // and choosing it does not go through the branch again.
    labelStep = payload = ResolveOption(option);
    // Returning before the count goes up leaves this button free for the next option.
    if (!labelStep) return;
  } else if (IsExactly<StoryFlagCheckStep>(option)) {
    Log::Info("The option {} checks a story flag", option->ToString());
    const auto& check = static_cast<const StoryFlagCheckStep&>(*option);
    // Only the label follows the flag. The payload remains the check step itself, not the step
    // whose text is shown.
    labelStep = check.Evaluate() ? check.next : check.alternative;
    if (!labelStep) return;
  }
  if (button->Label) button->Label->text = GetOptionText(labelStep);
  button->Payload = payload;
  button->Show();
  // Counted last, so the number matches the buttons that were really filled.
  ++OptionCount;
}

Ref<InteractionStep> InventoryUiController::ResolveOption(Ref<InteractionStep> step) {
  return Hotspot::Resolve(step);
}

std::string InventoryUiController::GetOptionText(Ref<InteractionStep> step) {
  return step ? step->ChoiceText() : std::string();
}

void InventoryUiController::Update() {
  if (ColourOnlyMode) {
    for (const Ref<GraphicColourSwitch>& entry : OptionSwitches) {
      if (!entry) continue;
      if (entry->linkedButton && entry->linkedButton->interactable) {
        entry->ShowActiveColour();
      } else {
        entry->ShowNormalColour();
      }
    }
  } else {
    ArrangeOptions();
  }
  const Vector3 stick = NavigationVector;
  const float length = engine::Length(stick);
  // Inside the dead zone the arrow is flattened to nothing and the selection is dropped, so a
  // submit does nothing.
  if (length < config::kStickDeadZone) {
    if (DirectionArrow) DirectionArrow->localScale.x = 0;
    ResetOptionColours();
    SelectedOptionButton = nullptr;
    return;
  }
  // The arrow is also the reference for the angles below, so without it the stick picks nothing.
  if (!DirectionArrow) return;
  const Vector3 right = stick * config::kArrowLength;
  // A positive length factor does not alter the angle: a stick at (0, 1) gives atan2 = pi/2, a
  // quarter turn. The rotation must be set before the loop, which compares against the arrow's
  // `right()`.
  DirectionArrow->SetRotation(engine::Quaternion(Vector3(0, 0, std::atan2(right.y, right.x))));
  // The arrow stretches with the push: a stick length of 0.5 draws it at half its full width.
  DirectionArrow->localScale = {length, 1, 1};
  if (OptionSwitches.empty()) {
    Log::Warning("{}: there is no choice to point the stick at", ToString());
    return;
  }
  // Starting from infinity lets the first entry with a real angle win, and the strict comparison
  // keeps the earlier one on a tie: angles of 40, 15 and 15 pick the second entry.
  float best = std::numeric_limits<float>::infinity();
  const Vector3 arrowAt = DirectionArrow->position();
  for (const Ref<GraphicColourSwitch>& entry : OptionSwitches) {
    if (!entry) continue;
    const float angle = engine::Angle(PositionOf(*entry) - arrowAt, DirectionArrow->right());
    if (angle < best) {
      best = angle;
      entry->ShowActiveColour();
      BestSwitch = entry;
    }
  }
  if (BestSwitch) {
    BestSwitch->Refresh();
    SelectedOptionButton = BestSwitch->linkedButton;
  }
  // The reset comes before the highlight; the other way round, the selected label would lose its
  // colour in the same frame.
  ResetOptionColours();
  HighlightSelectedOption();
}

void InventoryUiController::ResetOptionColours() {
  for (const Ref<GraphicColourSwitch>& entry : OptionSwitches) {
    if (!entry || !entry->linkedButton) continue;
    if (const auto image = entry->linkedButton->GetComponent<engine::ui::Image>())
      image->color = NormalButtonColour;
    const auto button = entry->linkedButton->GetComponent<EventButton>();
    // Buttons marked `Highlighted` keep their label colour; `HighlightSelectedOption` leaves them
    // alone as well.
    if (button && !button->Highlighted && button->Label) button->Label->color = button->NormalColour;
  }
}

void InventoryUiController::HighlightSelectedOption() {
  // The stick may point at a button that cannot be used; it stays selected but gets no selection
  // colour.
  if (!SelectedOptionButton || !SelectedOptionButton->interactable) return;
  const auto button = SelectedOptionButton->GetComponent<EventButton>();
  if (button && !button->Highlighted && button->Label) button->Label->color = SelectedLabelColour;
}

void InventoryUiController::ArrangeOptions() {
  // Two passes are needed, because the columns depend on how many choices are shown in total,
  // which is known only after the first.
  int shown = 0;
  for (const Ref<GraphicColourSwitch>& entry : OptionSwitches) {
    if (!entry) continue;
    const bool active = entry->linkedButton && entry->linkedButton->gameObject().activeSelf();
    if (active) {
      entry->gameObject().SetActive(true);
      const Vector3 at = PositionOf(*entry);
      // The switch takes the height of its button and keeps its own x, which the second pass may
      // then replace.
      MoveTo(*entry, {at.x, PositionOf(*entry->linkedButton).y, 0});
      ++shown;
    } else {
      entry->gameObject().SetActive(false);
    }
  }
  int activeSeen = 0;
  for (const Ref<GraphicColourSwitch>& entry : OptionSwitches) {
    if (!entry) continue;
    const Vector3 at = PositionOf(*entry);
    // Two choices stand one above the other in the first column. With one choice, or more than
    // four, this pass moves nothing and x stays as it was.
    if (shown == 2) MoveTo(*entry, {FirstColumnX, at.y, 0});
    if (shown == 3 && entry->gameObject().activeSelf()) {
      // Counts the active entries only, so a hidden one between them does not disturb the pattern:
      // the three shown go to the first, second and first column.
      MoveTo(*entry, {++activeSeen == 2 ? SecondColumnX : FirstColumnX, at.y, 0});
    }
    // Four choices return to the full layout of the scene, which also overrides the height set in
    // the first pass.
    if (shown == 4) MoveTo(*entry, {entry->startPosition, 0});
  }
}
