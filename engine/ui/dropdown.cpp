/*
 * Keeps a chosen index within a list of texts and shows the list as child objects while it is
 * open. A click on the drop-down toggles the list; a click on an entry runs DropdownItem::Choose,
 * which sets the value, refreshes the caption and hides the list. SetValue and SetOptions leave
 * the caption as it was, so code that calls them directly must also call RefreshShownValue.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/type_registry.h"
#include "engine/objects/game_object.h"
#include "engine/runtime/guard.h"

namespace engine::ui {
namespace {
const Register<Dropdown> registerDropdown{"A choice of one text of a list."};
const Register<DropdownItem> registerDropdownItem{
    "One entry of a shown drop-down list; choosing it picks its option and closes the list."};
}  // namespace

void DropdownItem::Describe(TypeInfo& type) {
  type.Field("index", &DropdownItem::index);
  type.Field("label", &DropdownItem::label);
  type.Operation("Choose", &DropdownItem::Choose);
}

void DropdownItem::Choose() {
  if (!dropdown) return;
  // Held apart from the item, because Hide, or a listener that SetValue runs, may destroy the item
  // along with the list.
  const Ref<Dropdown> owner = dropdown;
  owner->SetValue(index);
  owner->RefreshShownValue();
  owner->Hide();
}

void Dropdown::Describe(TypeInfo& type) {
  Selectable::Describe(type);
  type.Field("options", &Dropdown::options);
  type.Field("value", &Dropdown::value_);
  type.Field("captionText", &Dropdown::captionText);
  type.Field("onValueChanged", &Dropdown::onValueChanged);
  type.Operation("SetValue", &Dropdown::SetValue);
  type.Operation("RefreshShownValue", &Dropdown::RefreshShownValue);
  type.Operation("Show", &Dropdown::Show);
  type.Operation("Hide", &Dropdown::Hide);
}

void Dropdown::SetValueWithoutNotify(std::int32_t value) {
  // With three options, 7 becomes 2 and -1 becomes 0. Without options, the floor of 0 keeps the
  // range given to std::clamp valid.
  const auto last = std::max<std::int32_t>(static_cast<std::int32_t>(options.size()) - 1, 0);
  value_ = std::clamp(value, 0, last);
}

void Dropdown::SetValue(std::int32_t value) {
  const std::int32_t before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: with three options and value 2, SetValue(9) notifies nobody.
  if (value_ == before) return;
  for (const OperationCall& call : onValueChanged) Guard(this, call);
  // Copied because a listener may add another, which could reallocate the vector during the loop.
  const auto listeners = listeners_;
  const std::int32_t now = value_;
  for (const auto& listener : listeners) Guard(this, [&] { listener(now); });
}

void Dropdown::SetOptions(std::vector<std::string> replacement) {
  options = std::move(replacement);
  SetValueWithoutNotify(value_);
}

void Dropdown::RefreshShownValue() {
  if (!captionText) return;
  // The value lies outside the options when there are none, or when the public `options` was
  // shortened directly.
  captionText->text =
      value_ < static_cast<std::int32_t>(options.size()) ? options[static_cast<std::size_t>(value_)] : std::string();
}

void Dropdown::Show() {
  if (list_ || !isActiveAndEnabled()) return;
  list_ = GameObject::Create("Dropdown List", &transform());
  for (std::size_t i = 0; i < options.size(); ++i) {
    const auto entry = GameObject::Create(fmt::format("Item {}: {}", i, options[i]), &list_->transform());
    entry->AddComponent<DropdownItem>([&](DropdownItem& item) {
      item.dropdown = this;
      item.index = static_cast<std::int32_t>(i);
      item.label = options[i];
    });
  }
}

void Dropdown::Hide() {
  if (!list_) return;
  const Ref<GameObject> list = list_;
  // Cleared first, so that a Hide reached during the destruction returns at once.
  list_ = nullptr;
  DestroyImmediate(list);
}

void Dropdown::AddValueChangedListener(std::function<void(std::int32_t)> listener) {
  // An empty function is dropped, since calling it would throw.
  if (listener) listeners_.push_back(std::move(listener));
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

}  // namespace engine::ui
