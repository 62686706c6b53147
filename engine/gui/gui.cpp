/*
 * Keeps the GUI's two stores, the skin's styles by name and the labels recorded since the last
 * `BeginPass`. A draw call appends to the record, tinted with the GUI colour of that moment, and a
 * button is such a label plus a test of the mouse.
 */
#include "engine/gui/gui.h"

#include <map>

#include "engine/input/input.h"
#include "engine/rendering/screen.h"

namespace engine {
namespace {

auto& skin = RunStatic<std::map<std::string, GuiStyle, std::less<>>>();
auto& recorded = RunStatic<std::vector<GuiLabel>>();

Color Tint(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

GuiStyle& Gui::Style(std::string_view name) {
  auto found = skin.find(name);
  if (found == skin.end()) {
    GuiStyle style;
    style.name = std::string(name);
    // A map's entries stay where they are when others are added, so references handed out earlier
    // remain valid.
    found = skin.emplace(style.name, std::move(style)).first;
  }
  return found->second;
}

void Gui::Label(const Rect& rect, std::string text, const GuiStyle& style) {
  recorded.push_back({rect, std::move(text), style, Tint(color, style.textColor)});
}

bool Gui::Button(const Rect& rect, std::string text) {
  Label(rect, std::move(text), Style("button"));
  if (!Input::GetMouseButtonUp(0)) return false;
  // The mouse counts from the bottom left, the GUI from the top left.
  const Vector2 mouse = Input::mousePosition();
  const float x = mouse.x;
  const float y = static_cast<float>(Screen::resolution().height) - mouse.y;
  // The left and top edges count and the right and bottom ones do not, so a point on the border
  // between two adjoining buttons hits just one.
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

const std::vector<GuiLabel>& Gui::labels() {
  return recorded;
}

void Gui::BeginPass() {
  recorded.clear();
  color = Color{};
}

}  // namespace engine
