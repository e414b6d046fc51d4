// The means of the 2x2 blocks of two rows of bytes or of pairs.
#pragma once

#include "base/row.h"

namespace pelix {

template <int Unit>
[[gnu::noinline]] void halve_rows(const uint8_t* upper, const uint8_t* lower, int outputs,
                                  uint8_t* out) {
  // The sums of neighbouring samples. Those of pairs must first be brought side by side.
  const auto sums = [](U8x16 v) {
    constexpr U8x16 kOrder = bytes_from([](int i) { return i / 4 * 4 + i % 2 * 2 + i / 2 % 2; });
    return sum_pairs(Unit == 2 ? shuffle(v, kOrder) : v);
  };
  // Memory sets the pace here, so the next two rows are asked for early. That is a hint and no
  // access, which makes it harmless below the last row.
  const ptrdiff_t ahead = 2 * (lower - upper);
  for_each_step<32>(outputs * Unit, [=](ptrdiff_t x, int n) {
    _mm_prefetch(upper + ahead + 2 * x, _MM_HINT_T0);
    _mm_prefetch(lower + ahead + 2 * x, _MM_HINT_T0);
    const Run<4> a = load_run<4>(upper + 2 * x, 2 * n);
    const Run<4> b = load_run<4>(lower + 2 * x, 2 * n);
    const auto mean = [=](size_t i) { return (sums(a[i]) + sums(b[i])) >> 2; };
    store(out + x, Run<2>{narrow(mean(0), mean(1)), narrow(mean(2), mean(3))}, n);
  });
}

inline void halve_rows(int unit, const uint8_t* upper, const uint8_t* lower, int outputs,
                       uint8_t* out) {
  (unit == 1 ? halve_rows<1> : halve_rows<2>)(upper, lower, outputs, out);
}

}  // namespace pelix
