/*
 * Packs numbers, strings and raw bytes into memory blocks, and reads them back from one buffer.
 * Writes go to the last block through `Extend`, which calls `AddBlock` when the room runs out;
 * `Take` joins the blocks and leaves the writer empty for another use. The reader moves a single
 * offset forward, and a failed check throws a `FormatError` that tells at which byte.
 */
#include "engine/serialisation/bytes.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kGroupBits = 7;
constexpr int kMaxGroups = 5;
constexpr std::size_t kMoreFollows = 1 << kGroupBits;

}  // namespace

FormatError::FormatError(std::size_t offset, std::string_view problem)
    : runtime_error(fmt::format("at byte {}: {}", offset, problem)) {}

std::string EscapedText(std::string_view text) {
  std::string quoted = fmt::format("{:?}", text);
  // The `{:?}` format adds a quote at either end, so even empty text is two characters long here
  // and the subtraction cannot wrap.
  return quoted.substr(1, quoted.size() - 2);
}

void ByteWriter::Write(std::string_view text) {
  std::size_t length = text.size();
  // Low groups go first, the top bit telling that more follow: 300 is written as 0xAC 0x02.
  for (; length >= kMoreFollows; length >>= kGroupBits)
    Write(static_cast<std::uint8_t>(length | kMoreFollows));
  Write(static_cast<std::uint8_t>(length));
  WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ByteWriter::WriteCount(std::size_t count) {
  if (!std::in_range<std::int32_t>(count)) throw std::length_error("too much data to save");
  Write(static_cast<std::int32_t>(count));
}

void ByteWriter::WriteBytes(ByteView bytes) {
  std::copy(bytes.begin(), bytes.end(), Extend(bytes.size()));
}

void ByteWriter::AddBlock(std::size_t count) {
  constexpr std::size_t kSmallestBlock = 256;
  if (!blocks_.empty()) {
    // From here on `size` is what was filled, no longer what was allocated, as `Take` copies that
    // many bytes.
    blocks_.back().size = static_cast<std::size_t>(next_ - blocks_.back().bytes.get());
    written_ += blocks_.back().size;
  }
  // Each block as large as all before it, so that the blocks are few.
  const std::size_t size = std::max({count, written_, kSmallestBlock});
  next_ = blocks_.emplace_back(Block{std::make_unique_for_overwrite<std::uint8_t[]>(size), size}).bytes.get();
  room_ = size;
}

Bytes ByteWriter::Take() {
  Bytes all;
  if (!blocks_.empty()) {
    blocks_.back().size = static_cast<std::size_t>(next_ - blocks_.back().bytes.get());
    all.reserve(written_ + blocks_.back().size);
    for (const Block& block : blocks_)
      all.insert(all.end(), block.bytes.get(), block.bytes.get() + block.size);
  }
  blocks_.clear();
  // The old pointer led into a freed block; with no room left, the next write starts a new one.
  next_ = nullptr;
  room_ = 0;
  written_ = 0;
  return all;
}

std::string_view ByteReader::ReadString() {
  const std::size_t start = offset_;
  std::size_t length = 0;
  for (int group = 0; group < kMaxGroups; ++group) {
    const std::size_t byte = Read<std::uint8_t>();
    // 0xAC 0x02 gives 44 + (2 << 7) = 300. `ReadBytes` then refuses a length beyond the end.
    length |= (byte & ~kMoreFollows) << (group * kGroupBits);
    if (byte < kMoreFollows) return {reinterpret_cast<const char*>(ReadBytes(length).data()), length};
  }
  throw FormatError(start, "a string's length takes more than five bytes");
}

std::size_t ByteReader::ReadCount() {
  const std::size_t start = offset_;
  const auto count = Read<std::int32_t>();
  if (count < 0) throw FormatError(start, fmt::format("a length of {}", count));
  return static_cast<std::size_t>(count);
}

void ByteReader::FailShort(std::size_t wanted) const {
  throw FormatError(offset_,
                    fmt::format("the data ends early (bytes needed: {}, left: {})", wanted, remaining()));
}

}  // namespace engine
