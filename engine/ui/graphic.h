#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/maths/maths.h"
#include "engine/objects/behaviour.h"
#include "engine/rendering/assets.h"
#include "engine/rendering/text_anchor.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Graphic;

/// Blends the graphic's colour to `end`, from the colour it has when the tween's turn comes. It ends
/// with the graphic.
[[nodiscard]] tween::Tween ColorTo(Ref<Graphic> graphic, Color end, float duration,
                                   tween::Ease ease = tween::Ease::OutQuad);

/// Something drawn on a canvas, over its object's `RectTransform`.
class Graphic : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  /// Whether a pointer ray at the point, in pixels, stops here. Needs a `RectTransform`.
  [[nodiscard]] bool RaycastHits(Vector2 point) const;
  /// The same, for the graphic's rectangle as already worked out.
  [[nodiscard]] virtual bool RaycastHits(Vector2 point, const ScreenRect& area) const {
    return area.Contains(point);
  }

  void SetRaycastTarget(bool value) { raycastTarget = value; }

  Color color;
  /// Cleared, rays pass through as if it were not there.
  bool raycastTarget = true;
};

class Image : public Graphic {
 public:
  static void Describe(TypeInfo& type);

  /// Inside the rectangle, the sprite's alpha there must be at least the threshold. A sprite without
  /// alpha data is opaque.
  using Graphic::RaycastHits;
  [[nodiscard]] bool RaycastHits(Vector2 point, const ScreenRect& area) const override;

  /// Kept within 0 to 1.
  void SetFillAmount(float amount);
  [[nodiscard]] float fillAmount() const { return fillAmount_; }

  Ref<Sprite> sprite;
  float alphaHitTestMinimumThreshold = 0;

 private:
  /// How much of a filled image shows, from 0 (none) to 1 (all).
  float fillAmount_ = 1;
};

using engine::TextAnchor;

/// What text taller than its rectangle does.
enum class VerticalWrapMode : std::int32_t { Truncate, Overflow };
constexpr std::array<std::string_view, 2> EnumNames(VerticalWrapMode) {
  return {"Truncate", "Overflow"};
}

/// The interface toolkit's plain text.
class Text : public Graphic {
 public:
  static void Describe(TypeInfo& type);

  std::string text;
  TextAnchor alignment = TextAnchor::UpperLeft;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  std::int32_t fontSize = 14;
};

/// The text kit's text, which lays out and styles richer text; a separate kind of component.
class StyledText : public Graphic {
 public:
  static void Describe(TypeInfo& type);

  /// The text's own copy of `fontSharedMaterial`, made at the first call and kept with the text; a
  /// plain material when it has none.
  [[nodiscard]] Ref<Material> fontMaterial();

  std::string text;
  Ref<Material> fontSharedMaterial;

 private:
  std::unique_ptr<Material> ownMaterial_;
};

}  // namespace engine::ui
