#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/persistence/save_records.h"

/// The file of one save name, in the persistent data folder. It holds one `SaveGameData`.
class SaveGameFile {
 public:
  /// Throws `std::invalid_argument` for a name that is more than a file name.
  explicit SaveGameFile(std::string_view saveName);

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] bool Exists() const;

  /// Null when the file is missing or holds an object of another type. Throws when it is damaged.
  [[nodiscard]] std::shared_ptr<SaveGameData> Read() const;
  /// If it throws, the file is as it was.
  void Write(const SaveGameData& data) const;
  /// Does nothing when the file is missing.
  void Delete() const;

 private:
  std::filesystem::path path_;
};
