// Rotating and mirroring a plane of samples of 1 to 4 bytes. Every turn is a transposition or a
// mirror, with one side read or written upside down.
#pragma once

#include <bit>

#include "base/copy.h"
#include "pelix.h"

namespace pelix {

// A vector of samples. Those of three bytes are spread over lanes of four.
template <int Unit>
struct SampleVector {
  static constexpr int kLane = std::bit_ceil(unsigned{Unit});
  static constexpr int kCount = 16 / kLane;

  static U8x16 read(const uint8_t* p) {
    if constexpr (Unit == 3) {
      // Bytes 0..7 and 4..11, so that nothing beyond the twelve is read.
      constexpr U8x16 kSpread = bytes_from([](int i) { return i / 4 * 3 + i % 4 + i / 8 * 4; });
      return shuffle(interleave<8>(load(p, 8), load(p + 4, 8))[0], kSpread);
    }
    return load(p);
  }

  template <Stores How = Stores::cached>
  static void write(uint8_t* p, U8x16 v) {
    if constexpr (Unit == 3) {
      constexpr U8x16 kFront = bytes_from([](int i) { return i / 3 * 4 + i % 3; });
      constexpr U8x16 kBack = bytes_from([](int i) { return (i + 4) / 3 * 4 + (i + 4) % 3; });
      store(p, shuffle(v, kFront), 8);
      store(p + 4, shuffle(v, kBack), 8);
    } else {
      store<How>(p, v);
    }
  }

  static U8x16 reverse(U8x16 v) {
    constexpr U8x16 kOrder = bytes_from([](int i) { return i ^ (16 - kLane); });
    return shuffle(v, kOrder);
  }
};

// Covers `count` items, at least N, with spans of N. The last span overlaps the one before it.
template <int N, class Body>
[[gnu::always_inline]] inline void for_each_overlapped(int count, Body body) {
  for (ptrdiff_t i = 0; i < count - N; i += N) body(int(i));
  body(count - N);
}

// Transposes one square of a vector's side. Interleaving row i with row i + N / 2 rotates the bits
// of a sample's row and column number by one place, so log2(N) rounds exchange the two.
template <int Unit>
[[gnu::always_inline]] inline void transpose_square(ConstPlane src, Plane dst) {
  using Samples = SampleVector<Unit>;
  constexpr int kSide = Samples::kCount;
  Run<kSide> rows;
  unroll<kSide>([&](int i) { rows[i] = Samples::read(src.row(i)); });
  unroll<std::countr_zero(unsigned{kSide})>([&](int /*round*/) {
    const auto before = rows;  // GCC 16 crashes if the type is spelled out
    unroll<kSide / 2>([&](int i) {
      const Run<2> mixed = interleave<Samples::kLane>(before[i], before[i + kSide / 2]);
      rows[2 * i] = mixed[0];
      rows[2 * i + 1] = mixed[1];
    });
  });
  unroll<kSide>([&](int i) { Samples::write(dst.row(i), rows[i]); });
}

template <int Unit>
[[gnu::noinline]] void transpose(ConstPlane src, Size size, Plane dst) {
  constexpr int kSide = SampleVector<Unit>::kCount;
  if (size.width < kSide || size.height < kSide) {
    return for_each_block(size, {1, 1}, [=](Point at, Size /*one*/) {
      memcpy(dst.from({at.y, at.x}, Unit).data, src.from(at, Unit).data, Unit);
    });
  }
  // A band of source rows fills a whole cache line of each destination row before moving on.
  const int band = std::min(4 * kSide, size.height);
  for (int top = 0; top < size.height; top += band) {
    const int first = std::min(top, size.height - kSide);
    for_each_overlapped<kSide>(size.width, [=](int x) {
      for_each_overlapped<kSide>(std::min(band, size.height - first), [=](int y) {
        transpose_square<Unit>(src.from({x, first + y}, Unit), dst.from({first + y, x}, Unit));
      });
    });
  }
}

template <int Unit, Stores How = Stores::cached>
[[gnu::noinline]] void mirror(ConstPlane src, Size size, Plane dst) {
  using Samples = SampleVector<Unit>;
  constexpr int kCount = Samples::kCount;
  if (size.width < kCount) {
    return for_each_block(size, {1, 1}, [=](Point at, Size /*one*/) {
      memcpy(dst.from({size.width - 1 - at.x, at.y}, Unit).data, src.from(at, Unit).data, Unit);
    });
  }
  for (int y = 0; y < size.height; ++y) {
    const uint8_t* last = src.from({size.width - kCount, y}, Unit).data;
    for_each_overlapped<kCount>(size.width, [=](ptrdiff_t x) {
      const U8x16 samples = Samples::read(last - x * Unit);
      Samples::template write<How>(dst.row(y) + x * Unit, Samples::reverse(samples));
    });
  }
}

// `size` is the source's. Both strides are taken exactly.
template <int Unit, pelix_rot_code Rot>
void rotate(ConstPlane src, Size size, Plane dst) {
  if (size.empty()) return;
  if constexpr (Rot == pelix_rot_none) copy_plane(src, size.in_bytes(Unit), dst);
  if constexpr (Rot == pelix_rot_90l) transpose<Unit>(src, size, dst.upside_down(size.width));
  if constexpr (Rot == pelix_rot_90r) transpose<Unit>(src.upside_down(size.height), size, dst);
  if constexpr (Rot == pelix_rot_180) mirror<Unit>(src.upside_down(size.height), size, dst);
  if constexpr (Rot == pelix_rot_hori) mirror<Unit>(src, size, dst);
  if constexpr (Rot == pelix_rot_vert) {
    copy_rows(src.upside_down(size.height), size.in_bytes(Unit), dst);
  }
}

// Where a block of a picture of size `whole` lands when the picture is turned: its top-left corner.
template <pelix_rot_code Rot>
constexpr Point turned_corner(Size whole, Point corner, Size block) {
  const int from_right = whole.width - corner.x - block.width;
  const int from_bottom = whole.height - corner.y - block.height;
  static_assert(Rot == pelix_rot_90l || Rot == pelix_rot_90r || Rot == pelix_rot_180);
  if (Rot == pelix_rot_90l) return {corner.y, from_right};
  if (Rot == pelix_rot_90r) return {from_bottom, corner.x};
  return {from_right, from_bottom};
}

}  // namespace pelix
