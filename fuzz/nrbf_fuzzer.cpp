/*
 * Runs the shared record stream check on any bytes.
 */
#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRecordStream({data, size});
  return 0;
}
