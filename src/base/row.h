// Walking a row in vectors, without touching a byte beyond its end.
//
// Every load and store takes a byte count. In the body of a row the count is a constant, and they
// compile to plain vector moves; only the last, short step goes through memcpy. So one piece of
// vector code serves a whole row of any width, in place too.
#pragma once

#include <cstring>

#include "base/simd.h"

namespace pelix {

// Calls step(x, n) for consecutive spans of `count` items. n is Width in all but the last.
// The step must be inlined at both calls. Clang needs both attributes for that, while GCC ignores
// the second beside the first.
template <int Width, class Step>
#ifdef __clang__
[[gnu::always_inline]]
#endif
[[gnu::flatten]] inline void
for_each_step(ptrdiff_t count, Step step) {
  ptrdiff_t x = 0;
  for (; count - x >= Width; x += Width) step(x, Width);
  if (x < count) step(x, int(count - x));
}

// Out of line, or the compiler would expand it to a slow string instruction.
[[gnu::noinline]] inline void copy_bytes(void* dst, const void* src, ptrdiff_t n) {
  memcpy(dst, src, size_t(n));
}

// The n bytes at p, then zeros.
template <size_t N>
[[gnu::always_inline]] inline Run<N> load_run(const uint8_t* p, int n = 16 * N) {
  Run<N> run{};
  if (n == 16 * N) {
    unroll<N>([&](int i) { memcpy(&run[i], p + 16 * i, 16); });
  } else {
    Run<N> part{};
    copy_bytes(&part, p, n);
    unroll<N>([&](int i) { run[i] = part[i]; });
  }
  return run;
}

[[gnu::always_inline]] inline U8x16 load(const uint8_t* p, int n = 16) {
  return n == 8 ? U8x16(_mm_loadu_si64(p)) : load_run<1>(p, n)[0];
}

// Streaming stores bypass the cache. They need addresses that are multiples of 16, and a call of
// finish_streaming before the library returns.
enum class Stores { cached, streaming };

inline void finish_streaming() { _mm_sfence(); }

// Stores the first n bytes of `run`.
template <Stores How = Stores::cached, size_t N>
[[gnu::always_inline]] inline void store(uint8_t* p, Run<N> run, int n = 16 * N) {
  if (n != 16 * N) {
    Run<N> part;
    unroll<N>([&](int i) { part[i] = run[i]; });
    copy_bytes(p, &part, n);
  } else if (How == Stores::streaming) {
    unroll<N>([&](int i) { _mm_stream_si128(reinterpret_cast<__m128i*>(p) + i, __m128i(run[i])); });
  } else {
    unroll<N>(
        [&](int i) { _mm_storeu_si128(reinterpret_cast<__m128i_u*>(p) + i, __m128i(run[i])); });
  }
}

template <Stores How = Stores::cached>
[[gnu::always_inline]] inline void store(uint8_t* p, U8x16 v, int n = 16) {
  if (n == 8) {
    _mm_storeu_si64(p, __m128i(v));
  } else {
    store<How>(p, Run<1>{v}, n);
  }
}

}  // namespace pelix
