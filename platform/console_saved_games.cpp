#include "platform/console_services.h"

// The saved games of the console layer. These bodies hold the place of the slots' operations, which
// come with the saved games themselves.

void ConsoleServices::SaveMain(SavedGameCallback /*completion*/) {}
void ConsoleServices::OnSavedGameResult(std::int32_t /*result*/) {}
void ConsoleServices::OnWrapperMessage(const std::string& /*message*/) {}
void ConsoleServices::OnWrapperMessageA(const std::string& /*message*/) {}
void ConsoleServices::OnWrapperMessageB(const std::string& /*message*/) {}
void ConsoleServices::OnSavedGameSaved() {}
void ConsoleServices::OnSavedGameDeleted() {}
void ConsoleServices::OnSavedGameLoaded() {}
void ConsoleServices::OnSavedGameCancelled() {}
void ConsoleServices::OnSavedGameSaveError(std::int32_t /*value*/, const std::uint32_t* /*errorCode*/) {}
void ConsoleServices::OnSavedGameLoadError(std::int32_t /*value*/, const std::uint32_t* /*errorCode*/) {}
void ConsoleServices::OnSavedGamesNotice() {}
