/*
 * Turns the bytes of a DDS volume texture into one byte per texel. The header fields are read
 * first, then the sides, the bit count and the position of the last texel are checked against the
 * limits and the input's length. Only after that is memory reserved and the copy loop run, which
 * has no bounds checks of its own. The arithmetic is done in 64 bits, so products of 32-bit header
 * values are compared before they can wrap.
 */
#include "scene/dds_noise_volume.h"

#include <string_view>

#include "engine/runtime/log.h"

namespace {

constexpr std::size_t kHeightOffset = 12;
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kPitchOffset = 20;
constexpr std::size_t kDepthOffset = 24;
constexpr std::size_t kFlagsOffset = 80;
constexpr std::size_t kFourCcOffset = 84;
constexpr std::size_t kBitCountOffset = 88;
constexpr std::size_t kHeaderSize = 128;
/// The extended header follows the plain one; its first field is the texel format.
constexpr std::size_t kExtendedFormatOffset = 128;
constexpr std::size_t kExtendedHeaderEnd = 148;
constexpr std::int32_t kFourCcFlag = 4;
constexpr std::string_view kExtendedFourCc = "DX10";

// Builds the value from the lowest byte up, whatever the machine's own byte order: 0, 1, 0, 0
// gives 256. The caller must have checked that all four bytes lie within the span.
std::int32_t ReadInt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[offset + i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}

bool HasExtendedHeader(std::span<const std::uint8_t> bytes) {
  for (std::size_t i = 0; i < kExtendedFourCc.size(); ++i) {
    if (bytes[kFourCcOffset + i] != static_cast<std::uint8_t>(kExtendedFourCc[i])) return false;
  }
  return (ReadInt(bytes, kFlagsOffset) & kFourCcFlag) != 0;
}

/// The bits of a texel that the extended format names, or `bitCount` for any other format.
std::int64_t ExtendedBitCount(std::int32_t format, std::int64_t bitCount) {
  if (format >= 60 && format <= 65) return 8;
  if (format >= 48 && format <= 52) return 16;
  if (format >= 27 && format <= 32) return 32;
  return bitCount;
}

std::nullopt_t Refuse(std::string_view why, std::int64_t value) {
  engine::Log::Error("The noise volume cannot be read: {} ({})", why, value);
  return std::nullopt;
}

}  // namespace

std::optional<NoiseVolume> ReadDdsNoiseVolume(std::span<const std::uint8_t> bytes) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  if (bytes.size() < kHeaderSize) return Refuse("the file is shorter than its header", size);

  const std::int64_t height = ReadInt(bytes, kHeightOffset);
  const std::int64_t width = ReadInt(bytes, kWidthOffset);
  const std::int64_t pitch = ReadInt(bytes, kPitchOffset);
  const std::int64_t depth = ReadInt(bytes, kDepthOffset);
  std::int64_t bitCount = ReadInt(bytes, kBitCountOffset);
  for (const std::int64_t side : {width, height, depth}) {
    if (side <= 0 || side > kMaxVolumeSide) return Refuse("a side is out of range", side);
  }
  // The length check further down does not bound the allocation by itself: with a bit count of 0
  // both steps are 0, and one data byte serves every texel.
  if (width * height * depth > kMaxVolumeTexels) return Refuse("too many texels", width * height * depth);
  // A pitch of 256 over a width of 128 gives 2 bytes, so 16 bits a texel. The loop above has
  // already ruled out a width of 0.
  if (bitCount == 0) bitCount = pitch / width * 8;

  std::size_t dataStart = kHeaderSize;
  if (HasExtendedHeader(bytes)) {
    if (bytes.size() < kExtendedHeaderEnd) return Refuse("the file is shorter than its extended header", size);
    bitCount = ExtendedBitCount(ReadInt(bytes, kExtendedFormatOffset), bitCount);
    dataStart = kExtendedHeaderEnd;
  }
  // Tested after the extended format has had its chance to replace the count. A negative one would
  // make the steps walk back into the header.
  if (bitCount < 0) return Refuse("the bit count is negative", bitCount);

  const std::int64_t texelStep = bitCount / 8;
  const std::int64_t rowStep = (width * bitCount + 7) / 8;
  // Only the first byte of the last texel has to exist. For 4 × 2 × 2 texels of 16 bits after a
  // plain header, the row step is 8 and the last byte read is 128 + 3 × 8 + 2 × 3 = 158, so 159
  // bytes are enough.
  const std::int64_t lastByte = static_cast<std::int64_t>(dataStart) + (height * depth - 1) * rowStep +
                                texelStep * (width - 1);
  if (lastByte >= size) return Refuse("the file is shorter than its texels", size);

  NoiseVolume volume{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                     static_cast<std::int32_t>(depth), {}};
  volume.texels.resize(static_cast<std::size_t>(width * height * depth));
  auto row = static_cast<std::int64_t>(dataStart);
  std::size_t index = 0;
  for (std::int64_t z = 0; z < depth; ++z) {
    for (std::int64_t y = 0; y < height; ++y) {
      for (std::int64_t x = 0; x < width; ++x) {
        volume.texels[index++] = bytes[static_cast<std::size_t>(row + texelStep * x)];
      }
      row += rowStep;
    }
  }
  return volume;
}
