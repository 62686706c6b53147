/*
 * Writes game events to the log as lines that begin with "> ". StartEventTrace registers the
 * functions above it, and from then on each runs when its event is raised and turns the argument
 * into text at once. They keep no state, except that the last animator target is stored to drop
 * repeats.
 */
#include "app/event_trace.h"

#include <fmt/format.h>

#include "core/events.h"
#include "core/global_game_state.h"
#include "core/persistence/prefs_facade.h"
#include "interaction/highlight_target.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_item.h"

namespace {

using engine::Log;
using engine::Ref;

/// One text field of every live entry, as "[a, b]".
template <class T>
std::string ListOf(const std::vector<Ref<T>>& entries, std::string T::*text) {
  // Views into the entries' own strings are enough, as the text is joined before the function
  // returns.
  std::vector<std::string_view> texts;
  for (const Ref<T>& entry : entries) {
    // An empty reference is left out without a gap: if the second of three entries is gone, the
    // list reads "[a, c]".
    if (entry) texts.push_back(*entry.*text);
  }
  return fmt::format("[{}]", fmt::join(texts, ", "));
}

void TraceBusy(const InteractionBusyEvent& event) {
  // The event is read for its flag alone. The step comes from the global state and may be empty,
  // which leads to the plain "busy" line.
  if (!event.busy) {
    Log::Info("> not busy");
  } else if (const Ref<InteractionStep> step = GlobalGameState::currentStep) {
    Log::Info("> busy with {}", step->ToString());
  } else {
    Log::Info("> busy");
  }
}

void TraceInventory(const std::vector<Ref<InventoryItem>>* items) {
  Log::Info("> inventory {}", ListOf(*items, &InventoryItem::ItemName));
}

void TraceChoice(const std::vector<Ref<InteractionStep>>& options) {
  Log::Info("> choice {}", ListOf(options, &InteractionStep::Label));
}

void TraceChoiceClosed() {
  Log::Info("> choice closed");
}

void TraceNearby(Ref<Hotspot> hotspot) {
  // An empty hotspot is passed over, unlike an empty selection, which is logged as "nothing".
  if (hotspot) Log::Info("> near {}", hotspot->name());
}

void TraceSceneRequest(const std::string& sceneName) {
  Log::Info("> scene {} requested", sceneName);
}

void TraceSelection(Ref<HighlightTargetBase> item) {
  Log::Info("> selected {}", item ? item->name() : "nothing");
}

void TracePresence(std::string status) {
  Log::Info("> presence {}", status);
}

void TraceReveal(const bool& held) {
  Log::Info("> reveal {}", held ? "held" : "released");
}

/// The item panel raises its hint every frame; only a change is news.
auto& lastHint = engine::RunStatic<Ref<engine::GameObject>>();

void TraceAnimatorTarget(const AnimatorTargetEvent& event) {
  // Targets A, A, none, none give two lines, one for A and one for "nothing", as an empty target
  // is compared like any other.
  if (event.target == lastHint) return;
  lastHint = event.target;
  Log::Info("> hint on {}", event.target ? event.target->name() : "nothing");
}

}  // namespace

void StartEventTrace() {
  EventBus<OnInteractionBusy>::AddListener(TraceBusy);
  EventBus<OnInventoryChanged>::AddListener(TraceInventory);
  EventBus<OnChoiceShown>::AddListener(TraceChoice);
  EventBus<OnChoiceClosed>::AddListener(TraceChoiceClosed);
  EventBus<OnRevealableAdded>::AddListener(TraceNearby);
  EventBus<OnSceneChangeRequest>::AddListener(TraceSceneRequest);
  EventBus<OnSelectUiObject>::AddListener(TraceSelection);
  PrefsFacade::presenceStatusSet.Add(&TracePresence);
  EventBus<OnRevealHeld>::AddListener(TraceReveal);
  EventBus<OnAnimatorTarget>::AddListener(TraceAnimatorTarget);
}
