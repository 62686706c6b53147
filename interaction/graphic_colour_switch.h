#pragma once

#include "engine/engine.h"
#include "engine/ui/selectable.h"

/// Colours the graphic on its object after the choice button or inventory slot it is linked to:
/// normal while that is empty, filled while it holds something, active while picked.
class GraphicColourSwitch : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Refresh();
  void ShowActiveColour() { Paint(activeColour); }
  void ShowNormalColour() { Paint(normalColour); }

  engine::Ref<engine::ui::Selectable> linkedButton;
  /// Where the inventory panel found it at its start.
  engine::Vector2 startPosition;
  engine::Color normalColour;
  engine::Color filledColour;
  engine::Color activeColour;

 private:
  void Paint(engine::Color colour);
};
