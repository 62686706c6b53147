#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Bytes that are not what their format says. The message has the offset and the problem.
struct FormatError : std::runtime_error {
  FormatError(std::size_t offset, std::string_view problem);
};

/// Stored text as it may be shown on one line of a terminal: control characters, quotes and backslashes
/// escaped as in C, and bytes that are no UTF-8 as `\xNN`.
[[nodiscard]] std::string EscapedText(std::string_view text);

/// Appends little-endian numbers, and UTF-8 strings led by their length in groups of seven bits.
class ByteWriter {
 public:
  explicit ByteWriter(std::size_t expectedSize = 0) {
    if (expectedSize > 0) AddBlock(expectedSize);
  }

  /// A number, a flag or an enumeration.
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void Write(T value) { std::memcpy(Extend(sizeof value), &value, sizeof value); }
  void Write(std::string_view text);
  /// As an int32; throws if it does not fit.
  void WriteCount(std::size_t count);
  void WriteBytes(ByteView bytes);

  [[nodiscard]] Bytes Take();

 private:
  std::uint8_t* Extend(std::size_t count) {
    if (count > room_) AddBlock(count);
    room_ -= count;
    return std::exchange(next_, next_ + count);
  }
  /// Room for at least that many more bytes.
  void AddBlock(std::size_t count);

  // Written blocks stay where they are, without being copied or cleared as they grow, and `Take` joins
  // them once.
  struct Block {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
  };
  std::vector<Block> blocks_;
  std::uint8_t* next_ = nullptr;
  std::size_t room_ = 0;
  /// In the blocks before the last.
  std::size_t written_ = 0;
};

/// Reads what `ByteWriter` writes, and throws a `FormatError` rather than pass the end. The views it
/// returns are of the bytes it was given.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  /// A number, a flag (any byte but 0 is true) or an enumeration (of any value).
  template <class T>
  [[nodiscard]] T Read() {
    if constexpr (std::is_same_v<T, bool>) {
      return Read<std::uint8_t>() != 0;
    } else {
      T value;
      std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
      return value;
    }
  }
  [[nodiscard]] std::string_view ReadString();
  /// An int32 that must not be negative.
  [[nodiscard]] std::size_t ReadCount();
  ByteView ReadBytes(std::size_t count) {
    if (count > remaining()) FailShort(count);
    return bytes_.subspan(std::exchange(offset_, offset_ + count), count);
  }

  [[nodiscard]] std::size_t offset() const { return offset_; }
  [[nodiscard]] std::size_t remaining() const { return bytes_.size() - offset_; }

 private:
  [[noreturn]] void FailShort(std::size_t wanted) const;

  ByteView bytes_;
  std::size_t offset_ = 0;
};

}  // namespace engine
