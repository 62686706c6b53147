#include "engine/serialisation/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/config.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& file, int error) {
  throw std::system_error(error, std::generic_category(), file.string());
}

class OpenFile {
 public:
  OpenFile(fs::path path, int flags)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) Fail(path_, errno);
  }
  ~OpenFile() { close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  void Read(std::span<std::uint8_t> bytes) const { Transfer(read, bytes); }
  void Write(ByteView bytes) const { Transfer(write, bytes); }
  void FlushToDisk() const {
    // EINVAL: this file system has nothing to flush for a file of this kind.
    if (fsync(descriptor_) != 0 && errno != EINVAL) Fail(path_, errno);
  }

 private:
  void Transfer(auto call, auto bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = call(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) Fail(path_, count < 0 ? errno : EIO);
      bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
  }

  fs::path path_;
  int descriptor_;
};

}  // namespace

Bytes ReadFile(const fs::path& file) {
  // Asked before opening, as it also refuses a pipe or a device, which could block for ever.
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) Fail(file, error.value());
  if (size > config::kMaxSaveBytes) Fail(file, EFBIG);

  Bytes content(size);
  OpenFile(file, O_RDONLY).Read(content);
  return content;
}

void ReplaceFile(const fs::path& file, ByteView content) {
  if (content.size() > config::kMaxSaveBytes) Fail(file, EFBIG);

  const fs::path draft = file.string() + ".tmp";
  try {
    const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.Write(content);
    out.FlushToDisk();
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).FlushToDisk();
}

void AppendToFile(const fs::path& file, std::string_view text) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND)
      .Write(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

fs::path SetFileAside(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path aside = file.string() + ".bad" + std::to_string(number);
    if (fs::exists(aside)) continue;
    fs::rename(file, aside);
    return aside;
  }
}

}  // namespace engine
