#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Reads the noise volume that the volumetric lights sample from a DDS file's bytes. Kept apart from the
// rendering so that the fuzz build compiles it alone.

/// The largest side of a volume texture.
inline constexpr std::int64_t kMaxVolumeSide = 2048;
/// The most texels a volume may have (256³), whatever its sides: the file can repeat one row for all.
inline constexpr std::int64_t kMaxVolumeTexels = std::int64_t{1} << 24;

struct NoiseVolume {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t depth = 0;
  /// The first byte of every texel, at x + width × (y + height × z).
  std::vector<std::uint8_t> texels;
};

/// None for bytes that cannot hold the volume they describe, after one error line that says why. The
/// magic number is not checked.
[[nodiscard]] std::optional<NoiseVolume> ReadDdsNoiseVolume(std::span<const std::uint8_t> bytes);
