// Bit arithmetic.
#include <bit>

#include "vorn.h"

// Results come from the count of leading zeros; an input of 0 gives 32, -1 and 0.
extern "C" int32_t vorn_bsr_clz_in_code(uint32_t x) { return std::countl_zero(x); }
extern "C" int32_t vorn_floor_log2(uint32_t x) { return 31 - std::countl_zero(x); }
extern "C" int32_t vorn_ceil_log2(uint32_t x) { return x == 0 ? 0 : 32 - std::countl_zero(x - 1); }
