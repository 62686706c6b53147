/*
 * Feeds any bytes to the DDS volume reader: a refusal passes, but an accepted volume must hold
 * exactly width times height times depth texels.
 */
#include <cstdint>
#include <cstdlib>

#include "scene/dds_noise_volume.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto volume = ReadDdsNoiseVolume({data, size});
  if (volume && volume->texels.size() != static_cast<std::size_t>(volume->width) *
                                             static_cast<std::size_t>(volume->height) *
                                             static_cast<std::size_t>(volume->depth)) {
    std::abort();
  }
  return 0;
}
