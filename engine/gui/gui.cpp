#include "engine/gui/gui.h"

#include <map>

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
    found = skin.emplace(style.name, std::move(style)).first;
  }
  return found->second;
}

void Gui::Label(const Rect& rect, std::string text, const GuiStyle& style) {
  recorded.push_back({rect, std::move(text), style, Tint(color, style.textColor)});
}

const std::vector<GuiLabel>& Gui::labels() {
  return recorded;
}

void Gui::BeginPass() {
  recorded.clear();
  color = Color{};
}

}  // namespace engine
