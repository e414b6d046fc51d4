// The value of an enlarging Tap, exact in 16-bit lanes and without a division. Each lane holds a
// tap's two samples as a byte pair, and there are two ways to get from there.
#pragma once

#include "base/simd.h"
#include "x86/axis.h"

namespace pelix {

constexpr uint16_t weight_pair(int first, int second) { return uint16_t(first | second << 8); }

// For taps that can share one small total. Multiplying by ceil(2^16 / total) divides sums of up to
// 255 * total exactly, as long as the total is at most 16 or a power of two.
class ShortBlend {
 public:
  // Nothing if the axis needs a LongBlend.
  static std::optional<ShortBlend> of(const EnlargeAxis& axis) {
    const int64_t total = axis.common_total();
    if (total > 16 && !axis.ramps()) return std::nullopt;
    return ShortBlend(std::max(int(total), 2));  // 2^16 / 1 would not fit
  }

  uint16_t weights(Tap tap) const {
    const int weight = tap.weight * total_ / tap.total;
    return weight_pair(total_ - weight, weight);
  }

  U16x8 operator()(U8x16 pairs, U16x8 weights) const {
    return mul_high(dot_pairs(pairs, U8x16(weights)), factor_);
  }

 private:
  explicit ShortBlend(int total) : total_(total), factor_(splat(0xFFFF / total + 1)) {}

  int total_;
  U16x8 factor_;
};

// For the default rule's groups of 3 and more, where one sample has a weight of 1 at most. The
// value is near + floor((far - near) / total), the same for every total from 256 on. The quotient
// is taken as (2 (far - near) + 1) / (2 total), which is never closer than 1/512 to a whole number,
// while rounding the factor moves it by at most 511 / 2^18.
struct LongBlend {
  // Picks the near sample.
  static uint16_t weights(Tap tap) {
    return tap.weight > 1 ? weight_pair(0, 1) : weight_pair(1, 0);
  }

  static uint16_t factor(Tap tap) {
    const int total = std::min(tap.total, 256);
    return uint16_t(tap.weight == 0 ? 0 : ((1 << 16) + total / 2) / total);
  }

  static U16x8 apply(U8x16 pairs, U16x8 weights, U16x8 factor) {
    const U16x8 near = dot_pairs(pairs, U8x16(weights));
    const U16x8 difference = sum_pairs(pairs) - 2 * near;
    return near + U16x8(mul_high(I16x8(2 * difference + 1), I16x8(factor)) >> 1);
  }
};

}  // namespace pelix
