#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/persistence/save_slot_text.h"
#include "engine/engine.h"

namespace engine::ui {
class Graphic;
class StyledText;
class Text;
}  // namespace engine::ui

/// Shows one save slot in the main menu: the chapter reached and the play time, or an empty-slot text.
class SaveSlotView : public engine::Behaviour, public SaveSlotText {
 public:
  static void Describe(engine::TypeInfo& type);

  void RefreshOwnSlot() { ShowSlot(slotName); }
  void ShowSlot(const std::string& name);
  void ShowEmpty();

  engine::Ref<engine::ui::Text> slotText;
  engine::Ref<engine::ui::StyledText> styledSlotText;
  std::string slotName;
  /// Not read: the empty-slot texts say it in every language.
  std::string fallbackEmptyText{"Empty"};

 private:
  void Start() override { RefreshOwnSlot(); }
  void SetTexts(const std::string& text) const;
};

/// Shows locked or unlocked variants of a row of entries from the stored progress. Entries that one of its
/// lists lacks are left alone.
class ProgressActivator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void ApplyProgress();

  std::vector<engine::Ref<engine::GameObject>> lockedObjects;
  /// Turned black while their entry is locked.
  std::vector<engine::Ref<engine::ui::Graphic>> tintedGraphics;
  std::vector<engine::Ref<engine::GameObject>> unlockedObjects;
  /// The value read last; -1 for none stored.
  std::int32_t progress = -1;

 private:
  void Start() override { ApplyProgress(); }
};
