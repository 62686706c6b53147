/*
 * Makes a uniquely named folder under the system's temporary directory on construction and deletes
 * it with its contents on destruction.
 */
#include "app/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "adventure-XXXXXX";
  // mkdtemp fills in the six X's within the string's own buffer, so the name is the real path only
  // after this call.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
