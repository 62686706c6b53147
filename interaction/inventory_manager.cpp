/*
 * Keeps two run-wide lists, the carried items and the hotspots that decide what counts as held,
 * and changes them together. Items come in through `Add`, whether called directly, by the
 * `OnInventoryAdd` listener or for a start item, and `Drop` takes them out of both lists. `Add`
 * and `Remove` finish with `AnnounceChange`, which purges dead entries before listeners see the
 * list.
 */
#include "interaction/inventory_manager.h"

#include <algorithm>

#include "core/events.h"
#include "interaction/hotspot.h"

using engine::GameObject;
using engine::Ref;

namespace {

const engine::Register<InventoryManager> registerInventoryManager{
    "The items that the player carries, and the persistent component that takes in new ones."};

/// The run's one listener that hands raised items to the manager. It is static and outlives a
/// manager that is destroyed; each manager that starts takes it up again.
auto& adding = engine::RunStatic<Subscription>();

// A missing entry is never listed, although the list itself can contain dead references that would
// compare equal to it.
template <class T>
bool Lists(const std::vector<Ref<T>>& list, Ref<T> entry) {
  return entry && std::ranges::find(list, entry) != list.end();
}

template <class T>
void EraseFirst(std::vector<Ref<T>>& list, Ref<T> entry) {
  if (const auto found = std::ranges::find(list, entry); found != list.end()) list.erase(found);
}

bool IsItselfHeld(Ref<GameObject> object) {
  return object && Lists(InventoryManager::Held, object->GetComponent<Hotspot>());
}

Ref<InventoryItem> LastCarriedNamed(const std::string& objectName) {
  Ref<InventoryItem> last;
  for (const Ref<InventoryItem>& item : InventoryManager::Items) {
    if (item && item->name() == objectName) last = item;
  }
  return last;
}

// An item without a hotspot can at most take a dead entry out of `Held`, which the announcement
// after each `Drop` would purge anyway.
void Drop(Ref<InventoryItem> item) {
  if (!item) return;
  EraseFirst(InventoryManager::Items, item);
  EraseFirst(InventoryManager::Held, item->GetComponent<Hotspot>());
}

void AnnounceChange() {
  // Listeners receive a pointer to the live list, so the purge has to come before the event.
  std::erase(InventoryManager::Items, nullptr);
  std::erase(InventoryManager::Held, nullptr);
  EventBus<OnInventoryChanged>::Raise(&InventoryManager::Items);
}

}  // namespace

void InventoryManager::Describe(engine::TypeInfo& type) {
  type.Field("StartItems", &InventoryManager::StartItems);
  type.Operation("Add", &InventoryManager::Add);
  type.Operation("Remove", &InventoryManager::Remove);
  type.Operation("RemoveAll", &InventoryManager::RemoveAll);
}

void InventoryManager::Add(Ref<GameObject> itemObject) {
  const Ref<InventoryItem> item = itemObject ? itemObject->GetComponent<InventoryItem>() : nullptr;
  if (!item) {
    engine::Log::Error("{} is not an inventory item", itemObject ? itemObject->name() : "A missing object");
    return;
  }
  // A duplicate leaves before the replacement and the announcement, so it changes nothing.
  if (Lists(Items, item)) return;

  // The match is by object name, not identity, and the last match goes. The newcomer is appended,
  // not put in the old place: if C replaces A in [A, B], the result is [B, C].
  if (item->ReplacedItem) Drop(LastCarriedNamed(item->ReplacedItem->name()));
  Items.push_back(item);
  if (const auto hotspot = item->GetComponent<Hotspot>()) Held.push_back(hotspot);
  AnnounceChange();
}

void InventoryManager::Remove(Ref<InventoryItem> item) {
  Drop(item);
  AnnounceChange();
}

void InventoryManager::RemoveAll() {
  // The loop runs over a copy because `Remove` erases from `Items`.
  for (const Ref<InventoryItem>& item : std::vector(Items)) Remove(item);
  // What was taken out of `Items` directly must not stay held into a new or loaded game.
  if (Items.empty()) Held.clear();
}

bool InventoryManager::IsHeld(Ref<GameObject> itemObject) {
  if (!itemObject || !itemObject->GetComponent<Hotspot>()) return false;
  const auto item = itemObject->GetComponent<InventoryItem>();
  if (item && item->IsCombination) {
    // Parts are tested by their own hotspots only; a part that is itself a combination is not
    // opened further here.
    if (IsItselfHeld(item->PartA) || IsItselfHeld(item->PartB) || IsItselfHeld(item->PartC)) return true;
  }
  return IsItselfHeld(itemObject);
}

bool InventoryManager::AnyPartHeld(const InventoryItem& item) {
  return item.IsCombination && (IsHeld(item.PartA) || IsHeld(item.PartB) || IsHeld(item.PartC));
}

bool InventoryManager::Contains(Ref<engine::Component> component) {
  return component && IsItselfHeld(&component->gameObject());
}

void InventoryManager::AnnounceInventory() {
  if (Instance.Get() == this) AnnounceChange();
}

void InventoryManager::Start() {
  if (Instance) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
  gameObject().KeepAcrossSceneLoads();
  engine::SceneManager::sceneLoaded.Add({this, &InventoryManager::HandleSceneLoaded});
  // Clears what an earlier manager registered, so that only one registration remains.
  adding.Reset();
  adding.Listen<OnInventoryAdd>(&InventoryManager::Add);
  // With no start items this is the only announcement; otherwise each `Add` below makes its own.
  AnnounceChange();
  for (const Ref<GameObject>& item : StartItems) Add(item);
}
