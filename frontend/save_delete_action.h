#pragma once

#include "engine/engine.h"

class MainMenu;
class SaveSlotView;

/// The delete button of a save slot: the main menu asks before the slot's save is deleted.
class SaveDeleteAction : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Unless the slot shows empty, has the main menu ask about this slot.
  void RequestDelete();
  /// Deletes the slot's save, which has the store written, and shows the slot empty. The main menu calls
  /// it once the deletion is confirmed.
  void DeleteSlot();

  engine::Ref<SaveSlotView> slotView;
  engine::Ref<MainMenu> mainMenu;
};
