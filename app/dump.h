#pragma once

#include <filesystem>
#include <iosfwd>

/// Prints a store file or a save-game file. Throws, naming the file, if it is neither or cannot be read.
void DumpSaveFile(const std::filesystem::path& file, std::ostream& out);
