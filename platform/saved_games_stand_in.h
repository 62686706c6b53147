#pragma once

#include <memory>
#include <string>

#include "engine/console/saved_games.h"
#include "engine/engine.h"
#include "platform/console_services.h"

/// Puts the scripted saved-games wrapper in place of the console's for as long as it lives, so that game
/// data and the input script can play the console's saved games without one. Its operations script the
/// wrapper's answers and drive the console services of its own object, logging what they answer.
class SavedGamesStandIn : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The next exists answer, a code such as "0x809F0008".
  void AnswerExists(const std::string& code);
  /// The next save ends in an error with that code.
  void QueueSaveError(const std::string& code);

  void SaveMain();
  void SaveSecond(bool overwrite, bool dialog);
  void LoadMain();
  void LoadSecond();
  void ShowInt(const std::string& key, std::int32_t selector);
  void ShowString(const std::string& key, std::int32_t selector);
  /// The saved games that the wrapper holds, with their sizes.
  void ShowSavedGames();
  /// Takes this object away, with the services on it, and loads `sceneAfterRemoval` when it is set.
  void Remove();

  std::string sceneAfterRemoval;

 private:
  void Awake() override;
  void OnDestroy() override;

  /// A completion that logs what the operation ended with.
  SavedGameCallback Logging(std::string operation);

  std::shared_ptr<engine::ScriptedSavedGames> wrapper_ = std::make_shared<engine::ScriptedSavedGames>();
};
