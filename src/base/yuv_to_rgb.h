// YUV to RGB: the colour rule, exact in 16-bit lanes, and the one walk that every converter uses.
#pragma once

#include "base/rgb.h"

namespace pelix {

// With c = Y - 16, d = U - 128 and e = V - 128, and each result clamped to 0..255:
//
//   R = (y c        + rv e + round[0]) >> 8
//   G = (y c - gu d - gv e + round[1]) >> 8
//   B = (y c + bu d        + round[2]) >> 8
struct YuvRule {
  int y, rv, gu, gv, bu;
  int round[3] = {128, 128, 128};
};

// BT.601, video range.
inline constexpr YuvRule pelix_yuv_to_rgb_q8 = {298, 409, 100, 208, 516};

// The chroma of sixteen pixels as U,V pairs: that of the even pixels, and that of the odd ones.
struct Chroma16 {
  U8x16 even, odd;
};

// The sums need 18 bits. But y is even, so (yc + C) >> 8 == (y/2 c + (C >> 1)) >> 7, where C is all
// the rest of a channel's sum. With kBias moved from the luma term to C, both fit 16 signed bits,
// and whatever their saturating sum cuts off lies beyond the clamp anyway. Only blue's C is too
// wide, so it is added in two halves.
template <const YuvRule& Rule>
class ColourStep {
 public:
  [[gnu::always_inline]] explicit ColourStep(Chroma16 chroma)
      : even_(terms(chroma.even)), odd_(terms(chroma.odd)) {}

  [[gnu::always_inline]] RgbSums16 operator()(U8x16 luma) const {
    return {sums(weigh(luma, Rule.y / 2, 0) + kLuma, even_),
            sums(weigh(luma, 0, Rule.y / 2) + kLuma, odd_)};
  }

 private:
  static constexpr int kBias = 3600;

  // The constant parts of the halved terms.
  static constexpr int16_t kLuma = (128 - 16) * Rule.y / 2 - kBias;
  static constexpr int16_t kRed = ((Rule.round[0] - 128 * Rule.rv) >> 1) + kBias;
  static constexpr int16_t kGreen = (Rule.round[1] >> 1) + kBias;
  static constexpr int16_t kBlue = (Rule.round[2] >> 1) + kBias;

  static_assert(127 * Rule.y / 2 + kLuma <= INT16_MAX && 255 * Rule.rv / 2 + kRed <= INT16_MAX);
  // Halving must lose nothing, apart from one bit of one term in each sum.
  static_assert(Rule.y % 2 == 0 && Rule.gu % 2 == 0 && Rule.gv % 2 == 0 && Rule.bu % 4 == 0);
  static_assert((Rule.rv % 2 == 0 || Rule.round[0] % 2 == 0) && kBlue % 2 == 0);

  struct Terms {
    I16x8 r, g, half_b;
  };

  // a (first - 128) + b (second - 128) for each pair. The weights pass 127, so here they are the
  // unsigned operand and the samples the signed one.
  static I16x8 weigh(U8x16 pairs, int a, int b) {
    return I16x8(dot_pairs(splat_pair(a, b), pairs ^ 0x80));
  }

  [[gnu::always_inline]] static Terms terms(U8x16 uv) {
    return {I16x8(splat(kRed) + mul_high(U16x8(uv) & 0xFF00, splat(Rule.rv << 7))),
            kGreen - weigh(uv, Rule.gu / 2, Rule.gv / 2),
            int16_t{kBlue / 2} + weigh(uv, Rule.bu / 4, 0)};
  }

  static RgbSums sums(I16x8 luma, Terms chroma) {
    return {add_saturated(luma, chroma.r), add_saturated(luma, chroma.g),
            add_saturated(add_saturated(luma, chroma.half_b), chroma.half_b)};
  }

  Terms even_, odd_;
};

// A Source gives luma(x, y, n) and chroma(x, y, n) for the n pixels from (x, y) on, and says in
// kRowsPerChroma whether two rows share their chroma. Such rows are converted together.
template <class Layout, const YuvRule& Rule = pelix_yuv_to_rgb_q8, class Source>
[[gnu::noinline]] void yuv_to_rgb(Source src, Size size, Plane dst) {
  for (int y = 0; y < size.height; y += Source::kRowsPerChroma) {
    const int below = std::min(y + 1, size.height - 1);  // an odd last row is converted twice
    for_each_step<16>(size.width, [=](ptrdiff_t x, int n) {
      const ColourStep<Rule> to_rgb(src.chroma(x, y, n));
      write_pixels<Layout>(dst.row(y), x, to_rgb(src.luma(x, y, n)), n);
      if constexpr (Source::kRowsPerChroma == 2) {
        write_pixels<Layout>(dst.row(below), x, to_rgb(src.luma(x, below, n)), n);
      }
    });
  }
}

// Grey takes no rule: R = G = B = Y. A step reads before it writes, so a row may be widened in
// place from its own second half.
template <class Layout>
[[gnu::noinline]] void grey_to_rgb(ConstPlane src, Size size, Plane dst) {
  for (int y = 0; y < size.height; ++y) {
    for_each_step<16>(size.width, [=](ptrdiff_t x, int n) {
      const U8x16 grey = load(src.row(y) + x, n);
      const auto even = I16x8(even_bytes(grey) << RgbSums::kFractionBits);
      const auto odd = I16x8(odd_bytes(grey) << RgbSums::kFractionBits);
      write_pixels<Layout>(dst.row(y), x, RgbSums16{{even, even, even}, {odd, odd, odd}}, n);
    });
  }
}

}  // namespace pelix
