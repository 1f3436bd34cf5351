// The libFuzzer entry of one target; DARVELO_FUZZ_TARGET names its function.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_targets.h"

// Builds the target's fixture before the first timed input: a flag byte of
// zero and nothing after it is a valid input of every target. Without it the
// first unit of each run also pays for the fixture and the sanitizers'
// first allocations, and run.sh's slow-unit check (each unit run alone)
// would count that against the unit.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  (void)darvelo::DARVELO_FUZZ_TARGET(std::string_view("\0", 1));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!darvelo::DARVELO_FUZZ_TARGET(std::string_view(reinterpret_cast<const char*>(data), size))) {
    std::abort();
  }
  return 0;
}
