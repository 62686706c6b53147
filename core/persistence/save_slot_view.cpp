/*
 * Puts stored progress on the main menu. A slot view gets its text from its `SaveSlotText` base
 * and writes it to the interface, falling back to the empty-slot text when the slot yields no
 * state, while the activator switches a row of entries by the stored progress record. Both refresh
 * when they start, and again through their registered operations.
 */
#include "core/persistence/save_slot_view.h"

#include "core/persistence/save_state_manager.h"
#include "engine/ui/graphic.h"

namespace {

const engine::Register<SaveSlotView> registerSaveSlotView{
    "Shows one save slot in the main menu: the chapter reached and the play time, or an empty-slot text."};
const engine::Register<ProgressActivator> registerProgressActivator{
    "Shows locked or unlocked variants of a row of entries from the stored progress."};

/// The element of a list, or none past its end.
template <class T>
engine::Ref<T> EntryOf(const std::vector<engine::Ref<T>>& list, std::size_t index) {
  return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void SaveSlotView::Describe(engine::TypeInfo& type) {
  type.Field("slotText", &SaveSlotView::slotText);
  type.Field("styledSlotText", &SaveSlotView::styledSlotText);
  type.Field("slotName", &SaveSlotView::slotName);
  type.Field("fallbackEmptyText", &SaveSlotView::fallbackEmptyText);
  // This member and the three below are inherited, so their pointers have the type of a
  // `SaveSlotText` member. Naming the template arguments converts them to members of
  // `SaveSlotView`.
  type.Field<SaveSlotView, TextLanguageTable<std::string>>("emptySlotTexts", &SaveSlotView::emptySlotTexts);
  type.Field<SaveSlotView, bool>("empty", &SaveSlotView::empty);
  type.Field<SaveSlotView, std::string>("lastText", &SaveSlotView::lastText);
  type.Field<SaveSlotView, std::vector<ChapterNameText>>("chapterNames", &SaveSlotView::chapterNames);
  type.Operation("RefreshOwnSlot", &SaveSlotView::RefreshOwnSlot);
}

void SaveSlotView::ShowSlot(const std::string& name) {
  const std::optional<std::string> text = SlotText(name);
  if (!text) return ShowEmpty();
  SetTexts(*text);
  engine::Log::Info("{}", *text);
}

// Sets the flag itself, since it can be called without `SlotText` having run.
void SaveSlotView::ShowEmpty() {
  SetTexts(EmptySlotText());
  empty = true;
}

void SaveSlotView::SetTexts(const std::string& text) const {
  if (slotText) slotText->text = text;
  if (styledSlotText) styledSlotText->text = text;
}

void ProgressActivator::Describe(engine::TypeInfo& type) {
  type.Field("lockedObjects", &ProgressActivator::lockedObjects);
  type.Field("tintedGraphics", &ProgressActivator::tintedGraphics);
  type.Field("unlockedObjects", &ProgressActivator::unlockedObjects);
  type.Field("progress", &ProgressActivator::progress);
  type.Operation("ApplyProgress", &ProgressActivator::ApplyProgress);
}

// `lockedObjects` sets the length of the row, so a null in it still holds an entry's place. With
// progress 2, entries 0 to 3 are unlocked and entry 4 is locked, as 2 + 1 < 4; with no record only
// entry 0 is open.
void ProgressActivator::ApplyProgress() {
  engine::Log::Error("Showing the chapters reached");
  const auto stored = SaveStateManager::LoadProgressRecord();
  progress = stored ? stored->progress : -1;
  for (std::size_t entry = 0; entry < lockedObjects.size(); ++entry) {
    const bool locked = IsEntryLocked(progress, static_cast<std::int64_t>(entry));
    if (const auto graphic = EntryOf(tintedGraphics, entry); locked && graphic) graphic->color = {0, 0, 0, 1};
    if (const auto object = lockedObjects[entry]) object->SetActive(locked);
    if (const auto object = EntryOf(unlockedObjects, entry)) object->SetActive(!locked);
  }
}
