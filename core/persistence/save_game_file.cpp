/*
 * Maps a save name to one path, checked on construction, and reads, replaces or removes the file
 * there as a whole.
 */
#include "core/persistence/save_game_file.h"

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "engine/serialisation/files.h"
#include "engine/serialisation/nrbf_writer.h"

SaveGameFile::SaveGameFile(std::string_view saveName)
    : path_(fmt::format("{}{}{}{}", engine::Application::persistentDataPath, config::kSaveGameSeparator,
                        saveName, config::kSaveGameExtension)) {
  // A separator could lead out of the folder, and a null character would cut the extension off.
  using namespace std::string_view_literals;
  // The sv suffix keeps the null among the three characters searched for; a plain literal would
  // end before it. A name such as "a/b" throws before any file is touched.
  if (saveName.find_first_of("/\\\0"sv) != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("{:?} cannot be the name of a save game", saveName));
  }
}

bool SaveGameFile::Exists() const {
  return std::filesystem::exists(path_);
}

std::shared_ptr<SaveGameData> SaveGameFile::Read() const {
  return Exists() ? engine::nrbf::StoredObject(engine::ReadFile(path_)).As<SaveGameData>() : nullptr;
}

void SaveGameFile::Write(const SaveGameData& data) const {
  engine::ReplaceFile(path_, engine::nrbf::Writer::Write(data));
}

void SaveGameFile::Delete() const {
  // A missing file gives false here, not an exception.
  std::filesystem::remove(path_);
}
