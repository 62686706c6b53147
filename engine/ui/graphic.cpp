/*
 * Registers the graphic components and gives them their colour tween, pointer hit test and
 * material handling. A pointer test given only a point looks up the object's rectangle and passes
 * it to the virtual overload, so an image can add its alpha test. `ColorTo` puts off reading the
 * starting colour by wrapping its setter in a second function.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/data/type_registry.h"
#include "engine/objects/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

const Register<Image> registerImage{"An interface graphic that shows a sprite, filled wholly or in part."};
const Register<Text> registerText{"The interface toolkit's plain text."};
const Register<StyledText> registerStyledText{
    "The text kit's text, which lays out and styles richer text; a separate kind of component."};

}  // namespace

void Graphic::Describe(TypeInfo& type) {
  type.Field("color", &Graphic::color);
  type.Field("raycastTarget", &Graphic::raycastTarget);
  type.Operation("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

tween::Tween ColorTo(Ref<Graphic> graphic, Color end, float duration, tween::Ease ease) {
  return {graphic, duration, ease, [graphic, end]() -> tween::Tween::Setter {
            const Color start = graphic->color;
            // The outer function reads `start` once and this setter keeps it, so each step blends
            // from the same colour. Going from alpha 1 to 0, a `t` of 0.5 gives 0.5. `t` is not
            // clamped here.
            return [graphic, start, end](float t) {
              graphic->color = {start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t,
                                start.b + (end.b - start.b) * t, start.a + (end.a - start.a) * t};
            };
          }};
}

bool Graphic::RaycastHits(Vector2 point) const {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  // Without a `RectTransform` nothing is hit.
  return rect && RaycastHits(point, rect->worldRect());
}

void Image::Describe(TypeInfo& type) {
  Graphic::Describe(type);
  type.Field("sprite", &Image::sprite);
  type.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
  type.Field("fillAmount", &Image::fillAmount_);
  type.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
  // `std::clamp` hands NaN back unchanged, so NaN is turned into 0 first.
  fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

bool Image::RaycastHits(Vector2 point, const ScreenRect& area) const {
  if (!area.Contains(point)) return false;
  if (alphaHitTestMinimumThreshold <= 0 || !sprite || !sprite->texture) return true;
  const Texture& texture = *sprite->texture;
  const auto texels = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height);
  // The lookup below needs one alpha value per texel. A texture whose data does not match its size
  // counts as opaque.
  if (texture.width <= 0 || texture.height <= 0 || texture.alpha.size() != texels) return true;
  // A rectangle with no width or height would divide by zero without this floor.
  const Vector2 size = glm::max(area.size(), Vector2(1e-6f));
  const Vector2 uv = glm::clamp((point - area.min) / size, Vector2(0), Vector2(1));
  // The far edge belongs to the rectangle, so `uv.x` can be exactly 1. With a width of 4 that
  // gives column 4, which is brought back to 3. Row 0 is at the bottom, where `uv.y` is 0.
  const auto column =
      std::min(static_cast<std::int32_t>(uv.x * static_cast<float>(texture.width)), texture.width - 1);
  const auto row =
      std::min(static_cast<std::int32_t>(uv.y * static_cast<float>(texture.height)), texture.height - 1);
  return texture.alpha[static_cast<std::size_t>(row * texture.width + column)] >=
         alphaHitTestMinimumThreshold;
}

void Text::Describe(TypeInfo& type) {
  Graphic::Describe(type);
  type.Field("text", &Text::text);
  type.Field("alignment", &Text::alignment);
  type.Field("verticalOverflow", &Text::verticalOverflow);
  type.Field("fontSize", &Text::fontSize);
}

void StyledText::Describe(TypeInfo& type) {
  Graphic::Describe(type);
  type.Field("text", &StyledText::text);
  type.Field("fontMaterial", &StyledText::fontSharedMaterial);
}

Ref<Material> StyledText::fontMaterial() {
  // Once the copy exists, a new `fontSharedMaterial` no longer affects it. The text owns the copy,
  // and the caller gets only a reference.
  if (!ownMaterial_) ownMaterial_ = fontSharedMaterial ? CopyOf(*fontSharedMaterial) : std::make_unique<Material>();
  return ownMaterial_.get();
}

}  // namespace engine::ui
