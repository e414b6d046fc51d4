// Planes of byte pairs: exchanged, split into two planes, or merged from two. Widths count pairs.
#pragma once

#include "base/plane.h"
#include "base/row.h"

namespace pelix {

// The first and the second bytes of a plane of pairs, as planes of their own.
template <class P>
struct SplitOf {
  P first;
  P second;

  SplitOf from(Point corner) const { return {first.from(corner), second.from(corner)}; }
};

using Split = SplitOf<Plane>;
using ConstSplit = SplitOf<ConstPlane>;

// Works in place too.
inline void swap_pairs(ConstPlane src, Size size, Plane dst) {
  for (int y = 0; y < size.height; ++y) {
    for_each_step<8>(size.width, [=](ptrdiff_t x, int n) {
      store(dst.row(y) + 2 * x, swap_bytes(load(src.row(y) + 2 * x, 2 * n)), 2 * n);
    });
  }
}

inline void split_pairs(ConstPlane src, Size size, Split dst) {
  for (int y = 0; y < size.height; ++y) {
    for_each_step<8>(size.width, [=](ptrdiff_t x, int n) {
      const U8x16 sorted = sort_by_parity<1>(load(src.row(y) + 2 * x, 2 * n));
      store(dst.first.row(y) + x, sorted, n);
      store(dst.second.row(y) + x, upper_half(sorted), n);
    });
  }
}

inline void merge_pairs(ConstSplit src, Size size, Plane dst) {
  for (int y = 0; y < size.height; ++y) {
    for_each_step<16>(size.width, [=](ptrdiff_t x, int n) {
      const U8x16 first = load(src.first.row(y) + x, n);
      const U8x16 second = load(src.second.row(y) + x, n);
      store(dst.row(y) + 2 * x, interleave<1>(first, second), 2 * n);
    });
  }
}

}  // namespace pelix
