#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/objects/object.h"

namespace engine {

/// A game folder; docs/game_data.md gives its format.
class GameData {
 public:
  /// Applies the game's settings, loads its prefabs and assets and fills the build list. Every
  /// scene is checked now, so that no load can fail mid-game. Throws a `DataError`.
  static void Load(const std::filesystem::path& folder);

  /// What the reference `{"prefab": name}` or `{"asset": name}` names, or null.
  [[nodiscard]] static Object* Find(std::string_view kind, const std::string& name);
};

/// For a field that names a scene to load: fails unless the game's build list has that scene. The list
/// is known before any object is read, so a misspelt name is found when the game opens.
void ExpectSceneName(const DataValue& name);

/// The whole of a game's file. Throws a `DataError`.
[[nodiscard]] std::string ReadDataFile(const std::filesystem::path& file);

}  // namespace engine
