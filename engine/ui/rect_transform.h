#pragma once

#include <array>

#include "engine/maths/maths.h"
#include "engine/objects/component.h"

namespace engine {
class TypeInfo;
}

namespace engine::ui {

/// A rectangle on the screen, in pixels from the bottom left.
struct ScreenRect {
  Vector2 min;
  Vector2 max;

  [[nodiscard]] Vector2 size() const { return max - min; }
  /// Edges included.
  [[nodiscard]] bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

/// Places an interface element inside its parent's rectangle. The anchors are fractions of the
/// parent's rectangle; the pivot a fraction of the element's own. Positions and sizes are in the
/// canvas's units, which its scale factor turns into pixels, and the object's local scale scales the
/// element about its pivot. A canvas's own rectangle is the screen.
class RectTransform final : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// The whole element, scaled, in pixels.
  [[nodiscard]] ScreenRect worldRect() const;
  /// The pivot, in pixels, with z 0.
  [[nodiscard]] Vector3 position() const;
  /// Moves the element so that its pivot lies at the point; z is ignored.
  void SetPosition(Vector3 point);
  /// Bottom left, top left, top right, bottom right, in pixels.
  [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
  /// The pivot's offset from the parent's pivot, in the parent's units.
  [[nodiscard]] Vector3 localPosition() const;
  /// Moves the pivot to that offset from the parent's pivot; z is ignored.
  void SetLocalPosition(Vector3 position) { anchoredPosition += Vector2(position - localPosition()); }

  /// The top right corner's offset from the top right anchor.
  [[nodiscard]] Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1) - pivot); }
  void SetOffsetMax(Vector2 offset);

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  /// The pivot's offset from the anchors' reference point.
  Vector2 anchoredPosition;
  /// What the element adds to the span of its anchors.
  Vector2 sizeDelta{100, 100};

  /// Where an element lies, worked out from its parent's.
  struct Layout {
    ScreenRect rect;
    Vector2 pivotPoint;
    /// Pixels per unit of this element's own positions, before its own scale.
    Vector2 unit;
  };
  /// A canvas's: the whole screen.
  [[nodiscard]] Layout LayCanvas(float scaleFactor) const;
  /// Inside the parent's layout, which saves looking the parents up again; none for the screen. Not for
  /// a canvas.
  [[nodiscard]] Layout LayWithin(const Layout* parent, Vector2 parentScale) const;
  [[nodiscard]] Vector2 ownScale() const;
  /// Its layout, worked out from the screen down.
  [[nodiscard]] Layout Laid() const { return Lay(); }

 private:
  [[nodiscard]] Layout Lay() const;
};

}  // namespace engine::ui
