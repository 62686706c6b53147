/*
 * Picks a graphic's colour from whether the object behind linkedButton holds anything. Refresh
 * reads the button's payload and the slot's item, and Paint writes the colour into the graphic on
 * this object, if there is one.
 */
#include "interaction/graphic_colour_switch.h"

#include "engine/ui/graphic.h"
#include "interaction/event_button.h"
#include "interaction/inventory_slot.h"

namespace {
const engine::Register<GraphicColourSwitch> registerGraphicColourSwitch{
    "Colours its graphic after the choice button or inventory slot it is linked to."};
}

void GraphicColourSwitch::Describe(engine::TypeInfo& type) {
  type.Field("linkedButton", &GraphicColourSwitch::linkedButton);
  type.Field("normalColour", &GraphicColourSwitch::normalColour);
  type.Field("filledColour", &GraphicColourSwitch::filledColour);
  type.Field("activeColour", &GraphicColourSwitch::activeColour);
}

void GraphicColourSwitch::Refresh() {
  // One empty holder is enough for the normal colour; an object with neither component, or no
  // link, counts as filled.
  bool empty = false;
  if (linkedButton) {
    if (const auto button = linkedButton->GetComponent<EventButton>()) empty = empty || !button->Payload;
    if (const auto slot = linkedButton->GetComponent<InventorySlot>()) empty = empty || !slot->Item;
  }
  Paint(empty ? normalColour : filledColour);
}

void GraphicColourSwitch::Paint(engine::Color colour) {
  if (const auto graphic = GetComponent<engine::ui::Graphic>()) graphic->color = colour;
}
