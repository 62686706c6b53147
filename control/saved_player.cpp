// How the save-game writer of core finds the main character.

#include "control/character_navigator.h"
#include "core/persistence/saver_hooks.h"

namespace {

void ReadPlayerPosition(std::optional<engine::Vector3>& position) {
  const auto navigators = engine::FindObjectsOfType<CharacterNavigator>();
  // Only the first navigator found counts. Without one, or when it has no character, the position
  // stays as the caller passed it, so an empty optional stays empty.
  if (!navigators.empty() && navigators.front()->character) position = navigators.front()->GetPosition();
}

const decltype(SaverHooks::readPlayerPosition)::Entry readPlayerPosition(SaverHooks::readPlayerPosition,
                                                                         &ReadPlayerPosition);

}  // namespace
