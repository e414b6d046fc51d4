// Processor identification, for callers. The library itself never asks.
#include <cpuid.h>

#include "vorn.h"

extern "C" void vorn_get_cpuid_x86(uint32_t out[4], uint32_t leaf) {
  __cpuid_count(leaf, 0, out[0], out[1], out[2], out[3]);
}
