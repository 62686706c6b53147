/*
 * Shows a button's highlight by colours or by sprite, holds back submits until a timer has run
 * out, and opens a drop-down from a highlighted item. The button keeps a copy of its normal
 * colours and writes it back on unhighlight, so the copy must be taken before the highlight is
 * painted. The drop-down opener only reads the item's highlighted flag.
 */
#include "frontend/panel_widgets.h"

#include <algorithm>

#include "core/platform_input.h"

namespace {

const engine::Register<CooldownButton> registerCooldownButton{
    "A menu item on a button that accepts a submit only once its cooldown has run out."};
const engine::Register<PlatformButtonInvoker> registerPlatformButtonInvoker{
    "Opens a drop-down's list when a button is pressed while its menu item is highlighted."};

}  // namespace

void CooldownButton::Describe(engine::TypeInfo& type) {
  HighlightTargetBase::Describe(type);
  type.Field("highlightColour", &CooldownButton::highlightColour);
  type.Field("childHighlightColour", &CooldownButton::childHighlightColour);
  type.Field("useSpriteSwap", &CooldownButton::useSpriteSwap);
  type.Field("normalSprite", &CooldownButton::normalSprite);
  type.Field("highlightSprite", &CooldownButton::highlightSprite);
  type.Field("cooldown", &CooldownButton::cooldown);
}

void CooldownButton::FindParts() {
  selectable = GetComponent<engine::ui::Selectable>();
  firstChildGraphic = gameObject().GetComponentInChildren<engine::ui::Text>();
  secondChildGraphic = gameObject().GetComponentInChildren<engine::ui::StyledText>();
}

// Both children share one normal colour: when both exist, the styled text's is read last and is
// later painted on the plain text too.
void CooldownButton::ReadChildNormalColour() {
  if (firstChildGraphic) childNormalColour = firstChildGraphic->color;
  if (secondChildGraphic) childNormalColour = secondChildGraphic->color;
  childNormalRead_ = true;
}

void CooldownButton::Start() {
  cooldownLeft = cooldown;
  FindParts();
  // An item highlighted before its start already wears the highlight colours; saving them here
  // would make them the normal ones.
  if (highlighted) return;
  if (selectable) savedColours = selectable->colors;
  ReadChildNormalColour();
}

void CooldownButton::OnDisable() {
  Unhighlight();
  // A button that is shown again starts with a full cooldown, so a press that brought up its panel
  // does not submit it at once.
  cooldownLeft = cooldown;
}

void CooldownButton::Update() {
  cooldownLeft = std::max(cooldownLeft - engine::Time::unscaledDeltaTime(), 0.0f);
}

void CooldownButton::SetSprite(const engine::Ref<engine::Sprite>& sprite) const {
  if (!selectable) return;
  engine::Ref<engine::ui::Image> image = selectable->GetComponent<engine::ui::Image>();
  if (image) image->sprite = sprite;
}

void CooldownButton::Paint(engine::Color childColour) const {
  if (firstChildGraphic) firstChildGraphic->color = childColour;
  if (secondChildGraphic) secondChildGraphic->color = childColour;
}

void CooldownButton::Highlight() {
  // Without this return a repeated highlight would save the highlight colours over the normal
  // ones.
  if (highlighted) return;
  if (!selectable) FindParts();
  if (!childNormalRead_) ReadChildNormalColour();
  if (selectable) savedColours = selectable->colors;
  highlighted = true;
  if (useSpriteSwap) {
    SetSprite(highlightSprite);
    return;
  }
  if (selectable) {
    selectable->colors = {highlightColour, highlightColour, highlightColour, highlightColour, 1.0f, 0.0f};
  }
  Paint(childHighlightColour);
}

void CooldownButton::Submit() {
  // The exact comparison works because Update clamps at zero: with a cooldown of 0.1 and frames of
  // 0.06 seconds the timer goes 0.1, 0.04, 0.
  if (cooldownLeft != 0) return;
  cooldownLeft = cooldown;
  HighlightTargetBase::Submit();
}

void CooldownButton::Unhighlight() {
  highlighted = false;
  if (!selectable) FindParts();
  if (useSpriteSwap) {
    SetSprite(normalSprite);
    return;
  }
  if (selectable) {
    selectable->colors = {savedColours.normalColor, savedColours.highlightedColor, savedColours.pressedColor,
                          savedColours.disabledColor, 1.0f, 0.0f};
  }
  Paint(childNormalColour);
}

void PlatformButtonInvoker::Describe(engine::TypeInfo& type) {
  type.Field("menuItem", &PlatformButtonInvoker::menuItem);
  type.Field("dropdown", &PlatformButtonInvoker::dropdown);
  type.Field("openInput", &PlatformButtonInvoker::openInput);
}

void PlatformButtonInvoker::Start() {
  if (!menuItem) menuItem = GetComponent<HighlightTargetBase>();
}

void PlatformButtonInvoker::Update() {
  if (!menuItem || !menuItem->highlighted) return;
  if (!openInput || !openInput->GetButtonDown() || !dropdown) return;
  dropdown->Show();
  // Searched after Show, and below this object rather than below the drop-down.
  dropdownItems = gameObject().GetComponentsInChildren<engine::ui::DropdownItem>();
  engine::Log::Info("The list shows {} items", dropdownItems.size());
}
