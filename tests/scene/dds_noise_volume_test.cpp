#include <cstring>

#include "scene/dds_noise_volume.h"
#include "tests/support/world_test.h"

namespace {

struct Header {
  std::int32_t width = 2, height = 2, depth = 1, pitch = 2, bitCount = 8, flags = 0;
  const char* fourCc = "";
  std::int32_t extendedFormat = -1;  // Below 0: no extended header.
};

std::vector<std::uint8_t> File(const Header& h, std::vector<std::uint8_t> data) {
  std::vector<std::uint8_t> bytes(h.extendedFormat >= 0 ? 148 : 128);
  const auto put = [&](std::size_t at, std::int32_t value) { std::memcpy(&bytes[at], &value, 4); };
  put(12, h.height);
  put(16, h.width);
  put(20, h.pitch);
  put(24, h.depth);
  put(80, h.flags);
  std::memcpy(&bytes[84], h.fourCc, std::strlen(h.fourCc));
  put(88, h.bitCount);
  if (h.extendedFormat >= 0) put(128, h.extendedFormat);
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

std::vector<std::uint8_t> Count(int n) {
  std::vector<std::uint8_t> values(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  return values;
}

TEST(DdsNoiseVolume, ReadsTheFirstByteOfEachTexelRowBySliceFromTheHeader) {
  struct Case {
    const char* what;
    Header header;
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> texels;
  };
  const Case cases[] = {
      // Height is read before width: 3 wide, 2 high, 2 deep, one byte a texel.
      {"plain", {.width = 3, .height = 2, .depth = 2, .pitch = 3}, Count(12), Count(12)},
      // A bit count of 0 takes pitch / width × 8: 16 bits, of which the first byte is read.
      {"bit count from pitch", {.width = 2, .pitch = 4, .bitCount = 0}, Count(8), {0, 2, 4, 6}},
      // Rows advance by (width × bits + 7) / 8 bytes: 2 × 4 bits is one byte, both texels read it.
      {"half a byte a texel", {.width = 2, .bitCount = 4}, Count(2), {0, 0, 1, 1}},
      // The extended header's format replaces the bit count; the data starts after it.
      {"extended, 32 bits",
       {.width = 2, .height = 1, .bitCount = 8, .flags = 4, .fourCc = "DX10", .extendedFormat = 28},
       Count(8), {0, 4}},
      {"extended, unknown format keeps the bit count",
       {.width = 2, .height = 1, .bitCount = 16, .flags = 4, .fourCc = "DX10", .extendedFormat = 99},
       Count(4), {0, 2}},
      // Without the flag the code means nothing and the data starts at 128, where the header would be.
      {"extended code without its flag",
       {.width = 2, .height = 1, .fourCc = "DX10", .extendedFormat = 61}, {}, {61, 0}},
  };
  for (const auto& [what, header, data, texels] : cases) {
    const auto volume = ReadDdsNoiseVolume(File(header, data));
    ASSERT_TRUE(volume) << what;
    EXPECT_EQ(volume->texels, texels) << what;
    EXPECT_EQ(volume->width * volume->height * volume->depth, static_cast<int>(texels.size())) << what;
  }
}

TEST(DdsNoiseVolume, RefusesWhatItCannotHoldWithOneLineWhy) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"shorter than the header", std::vector<std::uint8_t>(127), "shorter than its header"},
      {"one texel missing", File({.width = 3, .pitch = 3}, Count(5)), "shorter than its texels"},
      {"extended header cut", [] {
         auto bytes = File({.flags = 4, .fourCc = "DX10"}, {});
         bytes.resize(140);
         return bytes;
       }(), "extended header"},
      {"zero width", File({.width = 0}, Count(4)), "side"},
      {"negative depth", File({.depth = -1}, Count(4)), "side"},
      {"above the limit", File({.width = 4096}, Count(4)), "side"},
      {"too many texels in all", File({.width = 2048, .height = 2048, .depth = 8, .pitch = 0, .bitCount = 0}, {}),
       "too many texels"},
      {"negative bit count", File({.bitCount = -8}, Count(4)), "negative"},
      {"negative bit count from pitch", File({.pitch = -2, .bitCount = 0}, Count(4)), "negative"},
  };
  for (const auto& [what, bytes, reason] : cases) {
    const LogCapture log;
    EXPECT_FALSE(ReadDdsNoiseVolume(bytes)) << what;
    ASSERT_EQ(log.errors.size(), 1u) << what;
    EXPECT_THAT(log.errors[0], testing::HasSubstr(reason)) << what;
  }
}

}  // namespace
