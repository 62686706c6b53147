#include "engine/serialisation/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "engine/config.h"
#include "engine/runtime/log.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

auto& fault = RunStatic<FileFaults::Fault>();
/// Numbers the drafts of this process.
auto& draftCount = RunStatic<unsigned>(0);
auto& warnedOfFolderFlush = RunStatic(false);
/// The folders whose drafts this run has looked at.
auto& sweptFolders = RunStatic<std::set<fs::path>>();

[[noreturn]] void Fail(const fs::path& file, int error) {
  throw std::system_error(error, std::generic_category(), file.string());
}

void AskFault(FileCall call, const fs::path& file) {
  if (!fault) return;
  if (const int error = fault(call, file)) Fail(file, error);
}

void Rename(const fs::path& from, const fs::path& to) {
  AskFault(FileCall::Rename, from);
  fs::rename(from, to);
}

class OpenFile {
 public:
  OpenFile(fs::path path, int flags) : path_(std::move(path)), descriptor_(Open(path_, flags)) {
    if (descriptor_ < 0) Fail(path_, errno);
  }
  ~OpenFile() { close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  void Read(std::span<std::uint8_t> bytes) const {
    AskFault(FileCall::Read, path_);
    Transfer(read, bytes);
  }
  void Write(ByteView bytes) const {
    AskFault(FileCall::Write, path_);
    Transfer(write, bytes);
  }
  void FlushToDisk() const {
    AskFault(FileCall::Sync, path_);
    // EINVAL: this file system has nothing to flush for a file of this kind.
    if (fsync(descriptor_) != 0 && errno != EINVAL) Fail(path_, errno);
  }

 private:
  static int Open(const fs::path& path, int flags) {
    AskFault(FileCall::Open, path);
    return open(path.c_str(), flags | O_CLOEXEC, 0666);
  }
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

/// The process that wrote the draft of that name, if it is one: "NAME.PID-COUNT.tmp".
std::optional<pid_t> DraftWriter(std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (!name.ends_with(kSuffix)) return std::nullopt;
  name.remove_suffix(kSuffix.size());
  const std::size_t dot = name.rfind('.');
  const std::size_t dash = name.rfind('-');
  if (dot == std::string_view::npos || dot == 0 || dash == std::string_view::npos || dash < dot) {
    return std::nullopt;
  }
  const auto number = [](std::string_view digits, auto& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.front())) &&
           error == std::errc() && end == digits.data() + digits.size();
  };
  pid_t writer = 0;
  unsigned long long count = 0;
  if (!number(name.substr(dot + 1, dash - dot - 1), writer) || !number(name.substr(dash + 1), count)) {
    return std::nullopt;
  }
  // 0 and below would name process groups.
  if (writer <= 0) return std::nullopt;
  return writer;
}

bool HasEnded(pid_t process) {
  return kill(process, 0) != 0 && errno == ESRCH;
}

/// Removes the drafts that writers which are no longer running left in the folder, the first time in a run
/// that anything is written there. A draft of a running process, this one included, stays.
void RemoveEndedWritersDrafts(const fs::path& folder) {
  if (!sweptFolders.insert(folder).second) return;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::optional<pid_t> writer = DraftWriter(entry->path().filename().string());
    if (!writer || *writer == getpid() || !HasEnded(*writer)) continue;
    std::error_code removing;
    if (fs::remove(entry->path(), removing)) {
      Log::Info("Removed {}, the draft of a writer that has ended", entry->path().filename().string());
    } else if (removing) {
      Log::Warning("The draft {} of a writer that has ended cannot be removed: {}", entry->path().string(),
                   removing.message());
    }
  }
  if (error) Log::Warning("The drafts in {} cannot be looked at: {}", folder.string(), error.message());
}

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

bool FileExists(const fs::path& file) {
  AskFault(FileCall::Exists, file);
  std::error_code error;
  const bool exists = fs::exists(file, error);
  if (error) Fail(file, error.value());
  return exists;
}

void ReplaceFile(const fs::path& file, ByteView content) {
  if (content.size() > config::kMaxSaveBytes) Fail(file, EFBIG);
  RemoveEndedWritersDrafts(fs::absolute(file).parent_path());

  // The process id keeps other processes' drafts apart, the count this one's, and O_EXCL whatever a
  // process of the same id left behind.
  fs::path draft;
  std::optional<OpenFile> out;
  while (!out) {
    draft = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), ++draftCount);
    try {
      out.emplace(draft, O_WRONLY | O_CREAT | O_EXCL);
    } catch (const std::system_error& error) {
      if (error.code() != std::errc::file_exists) throw;
    }
  }
  try {
    out->Write(content);
    out->FlushToDisk();
    out.reset();
    Rename(draft, file);
  } catch (const std::system_error&) {
    out.reset();
    unlink(draft.c_str());
    throw;
  }
  // The new content is in place, and a later flush of the folder makes the rename last too.
  try {
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).FlushToDisk();
  } catch (const std::system_error& error) {
    if (!std::exchange(warnedOfFolderFlush, true))
      Log::Warning("The folder of a written file cannot be flushed to disk: {}", error.what());
  }
}

void AppendToFile(const fs::path& file, std::string_view text) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND)
      .Write(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

fs::path SetFileAside(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path aside = file.string() + ".bad" + std::to_string(number);
    if (FileExists(aside)) continue;
    Rename(file, aside);
    return aside;
  }
}

FileFaults::FileFaults(Fault injected) : before_(std::exchange(fault, std::move(injected))) {}

FileFaults::~FileFaults() {
  fault = std::move(before_);
}

}  // namespace engine
