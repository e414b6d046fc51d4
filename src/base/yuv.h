// The YUV layouts whose planes are rows, as sources for yuv_to_rgb.
#pragma once

#include "base/exports.h"
#include "base/yuv_to_rgb.h"

namespace pelix {

// Chroma that serves two pixels each, from eight pairs.
template <Order O>
inline Chroma16 shared_chroma(U8x16 pairs) {
  const U8x16 both = O == Order::uv ? pairs : swap_bytes(pairs);
  return {both, both};
}

// Three planes. A chroma sample covers Across x Down pixels.
template <int Across, int Down>
struct PlanarYuv {
  static constexpr int kColumnsPerChroma = Across;
  static constexpr int kRowsPerChroma = Down;

  ConstPlane y_plane, u, v;

  static PlanarYuv of(FrameArrays frame, Order order = Order::uv) {
    return {frame.plane(0), frame.plane(u_plane(order)), frame.plane(v_plane(order))};
  }

  [[gnu::always_inline]] U8x16 luma(ptrdiff_t x, int y, int n) const {
    return load(y_plane.row(y) + x, n);
  }

  [[gnu::always_inline]] Chroma16 chroma(ptrdiff_t x, int y, int n) const {
    const int count = Across == 2 ? half_up(n) : n;
    const U8x16 us = load(u.row(y / Down) + (x >> (Across - 1)), count);
    const U8x16 vs = load(v.row(y / Down) + (x >> (Across - 1)), count);
    if (Across == 2) return shared_chroma<Order::uv>(interleave<1>(us, vs)[0]);
    const Run<2> pairs = interleave<1>(sort_by_parity<1>(us), sort_by_parity<1>(vs));
    return {pairs[0], pairs[1]};
  }
};

// A luma plane and a plane of chroma pairs, each for 2 x 2 pixels.
template <Order O>
struct SemiPlanarYuv {
  static constexpr int kRowsPerChroma = 2;

  ConstPlane y_plane, pairs;

  static SemiPlanarYuv of(FrameArrays frame) { return {frame.plane(0), frame.plane(1)}; }

  [[gnu::always_inline]] U8x16 luma(ptrdiff_t x, int y, int n) const {
    return load(y_plane.row(y) + x, n);
  }

  [[gnu::always_inline]] Chroma16 chroma(ptrdiff_t x, int y, int n) const {
    return shared_chroma<O>(load(pairs.row(y / 2) + x, 2 * half_up(n)));
  }
};

// One plane in which luma, from byte LumaAt on, alternates with U and V.
template <int LumaAt>
struct PackedYuv {
  static constexpr int kRowsPerChroma = 1;

  ConstPlane plane;
  int left = 0;  // the column at which the picture to convert starts; even

  static PackedYuv of(FrameArrays frame) { return {frame.plane(0)}; }

  [[gnu::always_inline]] U8x16 luma(ptrdiff_t x, int y, int n) const {
    return read(left + x, y, n)[LumaAt];
  }

  [[gnu::always_inline]] Chroma16 chroma(ptrdiff_t x, int y, int n) const {
    U8x16 pairs = read(left + x, y, n)[1 - LumaAt];
    if (n % 2 != 0) {
      // The row ends before the last pixel's V, so that of the pixel before it serves.
      const ptrdiff_t last = left + x + n - 1;
      pairs[n] = last > 0 ? plane.row(y)[2 * (last - 1) + 1 - LumaAt] : 128;
    }
    return shared_chroma<Order::uv>(pairs);
  }

 private:
  [[gnu::always_inline]] Run<2> read(ptrdiff_t x, int y, int n) const {
    return deinterleave<1>(load_run<2>(plane.row(y) + 2 * x, 2 * n));
  }
};

using Yuv420 = PlanarYuv<2, 2>;
using Yuv422n = PlanarYuv<2, 1>;
using Yuv422w = PlanarYuv<1, 2>;
using Yuv444 = PlanarYuv<1, 1>;
using Nv12 = SemiPlanarYuv<Order::uv>;
using Nv21 = SemiPlanarYuv<Order::vu>;
using Yuyv = PackedYuv<0>;
using Uyvy = PackedYuv<1>;

// Converts as Yuv420 once its planes are named.
struct Yv12 {
  static Yuv420 of(FrameArrays frame) { return Yuv420::of(frame, Order::vu); }
};

}  // namespace pelix
