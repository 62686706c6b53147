#pragma once

// Whole-file operations for the player's data. Each throws a `std::system_error` that names the file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/serialisation/bytes.h"

namespace engine {

[[nodiscard]] Bytes ReadFile(const std::filesystem::path& file);

/// False only when there is no such file; an error of the check throws.
[[nodiscard]] bool FileExists(const std::filesystem::path& file);

/// Creates or replaces the file. However it fails or is cut short, even by a power loss, the file holds
/// either all of its old content or all of the new. The draft beside it has a name of its own for each
/// call, so writers in several processes never share one. Once the file is in place the call succeeds: a
/// folder that cannot be flushed after the rename is logged as a warning once per run. The first write of a
/// run into a folder removes the drafts there of writers that are no longer running, which were cut short.
void ReplaceFile(const std::filesystem::path& file, ByteView content);

/// Adds the text to the end of the file, which is created if it does not exist.
void AppendToFile(const std::filesystem::path& file, std::string_view text);

/// Renames the file to the first free one of "FILE.bad1", "FILE.bad2", ... and returns that path.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

/// The calls of the operations above that reach the file system.
enum class FileCall : std::uint8_t { Open, Read, Write, Exists, Rename, Sync };

/// While it lives, each of those calls first asks `fault`, and fails with the error number it returns
/// unless that is 0. For tests, which cannot make a real disk fail on demand.
class FileFaults {
 public:
  using Fault = std::function<int(FileCall call, const std::filesystem::path& file)>;

  explicit FileFaults(Fault fault);
  ~FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

 private:
  Fault before_;
};

}  // namespace engine
