#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/rendering/assets.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "interaction/highlight_target.h"

class PlatformInput;

/// A menu item on an interface button: it colours the button and two child graphics (a text and a
/// styled text) while highlighted, and accepts a submit only once its cooldown has run out since it
/// started, was last disabled or last accepted one. The cooldown runs on unscaled time.
class CooldownButton : public HighlightTargetBase {
 public:
  static void Describe(engine::TypeInfo& type);

  void Highlight() override;
  void Unhighlight() override;
  void Submit() override;

  /// All four state colours of the button while highlighted.
  engine::Color highlightColour;
  engine::Ref<engine::ui::Selectable> selectable;
  engine::Ref<engine::ui::Text> firstChildGraphic;
  engine::Ref<engine::ui::StyledText> secondChildGraphic;
  engine::Color childHighlightColour;
  engine::Color childNormalColour;
  /// Swaps the button image's sprite instead of colours.
  bool useSpriteSwap = false;
  engine::Ref<engine::Sprite> normalSprite;
  engine::Ref<engine::Sprite> highlightSprite;
  /// What the unhighlight restores.
  engine::ui::ColorBlock savedColours;
  /// Unscaled seconds.
  float cooldown = 0.1f;
  float cooldownLeft = 0.1f;

 private:
  void Start() override;
  void OnDisable() override;
  void Update() override;

  void FindParts();
  void ReadChildNormalColour();
  void SetSprite(const engine::Ref<engine::Sprite>& sprite) const;
  void Paint(engine::Color childColour) const;

  /// A button highlighted before its start reads its children's colour at that first highlight.
  bool childNormalRead_ = false;
};

/// Opens a drop-down's list when a button is pressed while its menu item is highlighted.
class PlatformButtonInvoker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The one on the same object when not set.
  engine::Ref<HighlightTargetBase> menuItem;
  engine::Ref<engine::ui::Dropdown> dropdown;
  engine::Ref<PlatformInput> openInput;
  /// The list's items, collected after opening.
  std::vector<engine::Ref<engine::ui::DropdownItem>> dropdownItems;

 private:
  void Start() override;
  void Update() override;
};
