// The dither pass, in place. For three rows U, M and L, and x = 2, 4, 6 ... in this order:
//
//   M[x + 2]         += M[x] < M[x - 1] ? 2 : -2
//   L[x], L[x + 1]   += M[x] < U[x]     ? 1 : -1
//
// Sums saturate, and M[x] is the sample that the step before has just moved.
#pragma once

#include "base/plane.h"
#include "base/row.h"

namespace pelix {

// The first line is a chain: each step's outcome decides what the next one compares. But a step
// sees one of only two values, M[x] raised or lowered, so both comparisons can be made in advance.
// They either agree, which settles the outcome, or make it the opposite of the one before. With
// every second outcome inverted, "the opposite" becomes "the same", and the chain is that of the
// carries in one addition.
class DitherChain {
 public:
  explicit DitherChain(bool raised) : raised_(raised ? 1 : 0) {}

  // Takes, as masks, the outcomes of eight steps had each been raised and had each been lowered.
  // Gives the outcome of the step before each: whether it is in fact raised.
  I16x8 resolve(I16x8 if_raised, I16x8 if_lowered) {
    constexpr unsigned kEven = 0x55;
    constexpr unsigned kOdd = 0xAA;
    const unsigned both = top_bits(narrow_signed(if_raised, if_lowered));
    const unsigned settled = both & 0xFF;
    const unsigned passes = (both >> 8) ^ settled;
    const unsigned starts = (settled ^ kEven) & ~passes;
    const unsigned carries = (starts + (starts | passes) + raised_) ^ passes;
    raised_ = carries >> 8;
    constexpr U16x8 kBit = {1, 2, 4, 8, 16, 32, 64, 128};
    return (splat(int(carries ^ kOdd)) & kBit) == kBit;
  }

 private:
  unsigned raised_;
};

// `width` is at least 5.
inline void dither_row(const uint8_t* upper, uint8_t* middle, uint8_t* lower, int width) {
  const ptrdiff_t steps = (width - 3) / 2;

  // The steps from x = 4 on, as byte pairs (M[x - 1], M[x]). Nothing moves M[2].
  DitherChain chain(middle[2] < middle[1]);
  for_each_step<8>(steps, [&chain, pairs = middle + 3](ptrdiff_t k, int n) {
    const U8x16 pair = load(pairs + 2 * k, 2 * n);
    const auto left = I16x8(even_bytes(pair));
    const U8x16 raised = add_saturated(pair, splat_pair(0, 2));
    const U8x16 lowered = subtract_saturated(pair, splat_pair(0, 2));
    const I16x8 up =
        chain.resolve(I16x8(odd_bytes(raised)) < left, I16x8(odd_bytes(lowered)) < left);
    store(pairs + 2 * k, select(U8x16(up), raised, lowered), 2 * n);
  });

  for_each_step<8>(steps, [=](ptrdiff_t k, int n) {
    const ptrdiff_t x = 2 + 2 * k;
    const I16x8 up =
        I16x8(even_bytes(load(middle + x, 2 * n))) < I16x8(even_bytes(load(upper + x, 2 * n)));
    const U8x16 below = load(lower + x, 2 * n);
    const U8x16 one = splat_pair(1, 1);
    store(lower + x, select(U8x16(up), add_saturated(below, one), subtract_saturated(below, one)),
          2 * n);
  });
}

// row(y) gives the address of a row.
template <class Row>
void dither_rows(Size size, Row row) {
  if (size.width < 5) return;
  for (int y = 2; y < size.height; ++y) dither_row(row(y - 2), row(y - 1), row(y), size.width);
}

}  // namespace pelix
