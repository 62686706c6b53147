#pragma once

// Whole-file operations for the player's data. Each throws a `std::system_error` that names the file.

#include <filesystem>
#include <string_view>

#include "engine/serialisation/bytes.h"

namespace engine {

[[nodiscard]] Bytes ReadFile(const std::filesystem::path& file);

/// Creates or replaces the file. However it fails or is cut short, even by a power loss, the file holds
/// either all of its old content or all of the new.
void ReplaceFile(const std::filesystem::path& file, ByteView content);

/// Adds the text to the end of the file, which is created if it does not exist.
void AppendToFile(const std::filesystem::path& file, std::string_view text);

/// Renames the file to the first free one of "FILE.bad1", "FILE.bad2", ... and returns that path.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

}  // namespace engine
