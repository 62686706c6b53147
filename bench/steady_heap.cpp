// The allocator's thresholds are fixed before any case runs. Left to themselves, they move with the largest
// block freed so far, and the memory given back to the system with them, so that a case's time would
// depend on the cases that ran before it.

#include <malloc.h>

namespace {

const bool steadyHeap = [] {
  constexpr int kLargeBlock = 64 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
  return true;
}();

}  // namespace
