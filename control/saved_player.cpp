// How the save-game writer of core finds the main character.

#include "control/character_navigator.h"
#include "core/persistence/saver_hooks.h"

namespace {

std::optional<engine::Vector3> PlayerPosition() {
  const auto navigators = engine::FindObjectsOfType<CharacterNavigator>();
  if (navigators.empty() || !navigators.front()->character) return std::nullopt;
  return navigators.front()->GetPosition();
}

const bool registered = [] {
  SaverHooks::Get().playerPosition = PlayerPosition;
  return true;
}();

}  // namespace
