#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/rendering/text_anchor.h"
#include "engine/runtime/run_static.h"

namespace engine {

/// A rectangle of the screen in pixels, measured from the top left corner, as the immediate-mode GUI
/// measures (the input's mouse position counts from the bottom left).
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool operator==(const Rect&) const = default;
};

/// How a text is set. A copy is a value: changing it changes no other.
struct GuiStyle {
  /// A font size of 0 stands for the skin's, `kDefaultFontSize`.
  static constexpr std::int32_t kDefaultFontSize = 16;
  /// Lines are this many times the font size apart.
  static constexpr float kLineSpacing = 1.25f;

  /// The height of one line of text: font size × 1.25, so 20 pixels at 16 and 22.5 at 18.
  [[nodiscard]] float lineHeight() const {
    return static_cast<float>(fontSize > 0 ? fontSize : kDefaultFontSize) * kLineSpacing;
  }

  std::string name;
  std::int32_t fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool bold = false;
  /// The text colour of the normal state, which the GUI colour then tints.
  Color textColor;
};

/// A label as it was drawn: where, what, and in which colour (the GUI colour at the call times the
/// style's text colour).
struct GuiLabel {
  Rect rect;
  std::string text;
  GuiStyle style;
  Color color;
};

/// The immediate-mode GUI that `OnGui` draws with. Nothing is drawn: every frame's labels are
/// recorded, from the start of the frame's `OnGui` pass, for tests and the runner to read.
class Gui {
 public:
  /// The current skin's style of that name, made with the defaults the first time it is asked for.
  /// It lasts for the run, so a change made to it holds for every later draw.
  [[nodiscard]] static GuiStyle& Style(std::string_view name);
  /// The skin's style of plain labels.
  [[nodiscard]] static GuiStyle& label() { return Style("label"); }

  static void Label(const Rect& rect, std::string text) { Label(rect, std::move(text), label()); }
  static void Label(const Rect& rect, std::string text, const GuiStyle& style);

  /// Draws a button, recorded as a label in the skin's "button" style, and is true in the frame in which
  /// mouse button 0 comes up over it (the pointer, or a touch, as the input device reports it).
  [[nodiscard]] static bool Button(const Rect& rect, std::string text);

  /// What this frame's `OnGui` pass has drawn so far; after the frame, all it drew.
  [[nodiscard]] static const std::vector<GuiLabel>& labels();

  /// Forgets the labels drawn so far and makes the colour white. The world calls it right before
  /// each frame's `OnGui` pass.
  static void BeginPass();

  /// Tints everything drawn after it is set. White at the start of every pass.
  static inline Color& color = RunStatic(Color{});
};

}  // namespace engine
