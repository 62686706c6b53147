#include "core/persistence/save_state_manager.h"

#include <algorithm>

#include "core/persistence/save_text.h"
#include "engine/runtime/log.h"

namespace {

void RewriteNames(const SaveGameData& state, std::string (*rewrite)(std::string_view)) {
  const auto rewriteList = [rewrite](const auto& list) {
    for (auto& entry : engine::ElementsOf(list)) entry.name = rewrite(entry.name);
  };
  rewriteList(state.storyFlagsA);
  rewriteList(state.storyFlagsB);
  rewriteList(state.namedInts);
}

bool HasMarker(const auto& list) {
  return std::ranges::any_of(engine::ElementsOf(list),
                             [](const auto& entry) { return HasSaveTextMarker(entry.name); });
}

bool IsEncoded(const SaveGameData& state) {
  if (HasMarker(state.storyFlagsA) || HasMarker(state.storyFlagsB)) return true;
  if (!HasMarker(state.namedInts)) return false;
  engine::Log::Error("Only the named integers show that the save state is encoded");
  return true;
}

}  // namespace

std::shared_ptr<SaveGameData> SaveStateManager::EncodeState(std::shared_ptr<SaveGameData> state) {
  if (state) RewriteNames(*state, EncodeSaveText);
  return state;
}

std::shared_ptr<SaveGameData> SaveStateManager::DecodeState(std::shared_ptr<SaveGameData> state) {
  if (state && IsEncoded(*state)) RewriteNames(*state, DecodeSaveText);
  return state;
}
