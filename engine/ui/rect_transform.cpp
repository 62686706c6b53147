/*
 * Works out where elements lie in pixels, from the anchors, pivot, offsets and scale of each
 * element and those above it. `Lay` climbs to a root canvas or the screen, then `LayWithin` places
 * each element in its parent's layout on the way back. No result is stored, so a query lays out
 * the whole chain again and sees the latest field values. The setters work backwards from a layout
 * to the fields that produce it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/data/type_registry.h"
#include "engine/objects/game_object.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

const Register<RectTransform> registerRectTransform{
    "Places an interface element inside its parent's rectangle."};

Vector2 ScreenSize() {
  const Resolution screen = Screen::resolution();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// Finds the nearest ancestor that has a `RectTransform`, passing over plain transforms between.
Ref<RectTransform> ParentRect(const Component& element) {
  for (Ref<Transform> up = element.transform().parent(); up; up = up->parent()) {
    if (const auto rect = up->GetComponent<RectTransform>()) return rect;
  }
  return {};
}

}  // namespace

void RectTransform::Describe(TypeInfo& type) {
  type.Field("anchorMin", &RectTransform::anchorMin);
  type.Field("anchorMax", &RectTransform::anchorMax);
  type.Field("pivot", &RectTransform::pivot);
  type.Field("anchoredPosition", &RectTransform::anchoredPosition);
  type.Field("sizeDelta", &RectTransform::sizeDelta);
}

Vector2 RectTransform::ownScale() const {
  return Vector2(transform().localScale);
}

RectTransform::Layout RectTransform::LayCanvas(float scaleFactor) const {
  const Vector2 size = ScreenSize();
  return {{{0, 0}, size}, size * pivot, Vector2(scaleFactor)};
}

RectTransform::Layout RectTransform::Lay() const {
  const Ref<RectTransform> parent = ParentRect(*this);
  if (const auto canvas = GetComponent<Canvas>()) {
    // A nested canvas lies where its element lies in the parent, at its root's scale.
    if (canvas->rootCanvas() == canvas || !parent) return LayCanvas(canvas->EffectiveScaleFactor());
  }
  if (!parent) return LayWithin(nullptr, Vector2(1));
  const Layout outer = parent->Lay();
  // A layout's unit leaves out the element's own scale, so the parent's scale is handed on
  // separately.
  return LayWithin(&outer, parent->ownScale());
}

RectTransform::Layout RectTransform::LayWithin(const Layout* parent, Vector2 parentScale) const {
  Layout outer{{{0, 0}, ScreenSize()}, {}, Vector2(1)};
  if (parent) {
    outer = *parent;
    outer.unit *= parentScale;
  }
  const Vector2 anchorLow = outer.rect.min + outer.rect.size() * anchorMin;
  const Vector2 anchorHigh = outer.rect.min + outer.rect.size() * anchorMax;
  const Vector2 size = anchorHigh - anchorLow + sizeDelta * outer.unit;
  // Along one axis, take a parent from 0 to 800, anchors and pivot at 0.5, an anchored position of
  // 10, a size delta of 100 and a unit of 2. Both anchors fall at 400, the size is 200 and the
  // pivot point is 420. At an own scale of 0.5 the rectangle runs from 370 to 470, with the pivot
  // still at 420.
  const Vector2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * outer.unit;
  const Vector2 scale = ownScale();
  const Vector2 low = pivotPoint - size * pivot * scale;
  return {{low, low + size * scale}, pivotPoint, outer.unit};
}

ScreenRect RectTransform::worldRect() const {
  // With a scale of -1, a size of 100 and a central pivot at 400, `Lay` gives 450 to 350, which
  // becomes 350 to 450 here.
  const ScreenRect rect = Lay().rect;
  // A negative scale mirrors the element; the rectangle keeps its low corner low.
  return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

Vector3 RectTransform::position() const {
  return {Lay().pivotPoint, 0};
}

void RectTransform::SetPosition(Vector3 point) {
  const Layout layout = Lay();
  // A zero unit, as under a parent scaled to 0, cannot be divided by, so the element stays put.
  if (layout.unit.x == 0 || layout.unit.y == 0) return;
  anchoredPosition += (Vector2(point) - layout.pivotPoint) / layout.unit;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const ScreenRect rect = worldRect();
  return {Vector3{rect.min, 0}, Vector3{rect.min.x, rect.max.y, 0}, Vector3{rect.max, 0},
          Vector3{rect.max.x, rect.min.y, 0}};
}

Vector3 RectTransform::localPosition() const {
  const Ref<RectTransform> parent = ParentRect(*this);
  const Layout layout = Lay();
  const Vector2 origin = parent ? Vector2(parent->position()) : Vector2{};
  // A unit of 1 stands in for a zero one to avoid dividing by zero.
  const Vector2 unit = layout.unit.x != 0 && layout.unit.y != 0 ? layout.unit : Vector2(1);
  return {(layout.pivotPoint - origin) / unit, 0};
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - offsetMax();
  sizeDelta += change;
  // Shifting by the pivot's share of the growth keeps the bottom left corner still. With a pivot
  // of 0.5, a size of 100 and a position of 0, raising the offset from 50 to 70 gives a size of
  // 120 and a position of 10, so the low corner stays at -50.
  anchoredPosition += change * pivot;
}

}  // namespace engine::ui
