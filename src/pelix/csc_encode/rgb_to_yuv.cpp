// The converters from RGB to YUV.
#include "base/exports.h"
#include "base/rgb.h"

namespace pelix {
namespace {

// One component is (r R + g G + b B + offset) >> 8, which never leaves 16..240.
struct Weights {
  int r, g, b, offset;
};

constexpr struct {
  Weights y = {66, 129, 25, 16 << 8};
  Weights u = {-38, -74, 112, 128 + (128 << 8)};
  Weights v = {112, -94, -18, 128 + (128 << 8)};
} rgb_to_yuv601;

// The even pixels weighted by `even` and the odd ones by `odd`. G is in both pairs of a pixel and
// takes part of its weight in each: that keeps 129 within a signed byte, and each dot product
// within 16 signed bits. Their sum wraps into the unsigned range.
[[gnu::always_inline]] inline U16x8 weigh(RgbPairs p, Weights even, Weights odd) {
  const auto by_pixel = [=](auto pair) { return interleave<2>(pair(even), pair(odd))[0]; };
  const U8x16 rg = by_pixel([](Weights w) { return splat_pair(w.r, w.g / 3); });
  const U8x16 gb = by_pixel([](Weights w) { return splat_pair(w.g - w.g / 3, w.b); });
  const U8x16 offset = by_pixel([](Weights w) { return splat(w.offset); });
  return (dot_pairs(p.rg, rg) + dot_pairs(p.gb, gb) + U16x8(offset)) >> 8;
}

// One component of sixteen pixels.
[[gnu::always_inline]] inline U8x16 component(RgbPairs16 p, Weights w) {
  return narrow(weigh(p[0], w, w), weigh(p[1], w, w));
}

// The chroma pairs of the even pixels of sixteen.
template <Order O>
[[gnu::always_inline]] inline U8x16 chroma_top_left(RgbPairs16 p) {
  constexpr U8x16 kEvenTwice = bytes_from([](int i) { return i & ~2; });
  constexpr Weights kFirst = O == Order::uv ? rgb_to_yuv601.u : rgb_to_yuv601.v;
  constexpr Weights kSecond = O == Order::uv ? rgb_to_yuv601.v : rgb_to_yuv601.u;
  const RgbPairs low = {shuffle(p[0].rg, kEvenTwice), shuffle(p[0].gb, kEvenTwice)};
  const RgbPairs high = {shuffle(p[1].rg, kEvenTwice), shuffle(p[1].gb, kEvenTwice)};
  return narrow(weigh(low, kFirst, kSecond), weigh(high, kFirst, kSecond));
}

// Where 4:2:0 chroma goes. write() takes the n pixels from (x, y) on, for an even x and y.
template <Order O>
struct ChromaPairs {
  Plane pairs;

  [[gnu::always_inline]] void write(ptrdiff_t x, int y, RgbPairs16 p, int n) const {
    store(pairs.row(y / 2) + x, chroma_top_left<O>(p), 2 * half_up(n));
  }
};

struct ChromaPlanes {
  Plane u, v;

  [[gnu::always_inline]] void write(ptrdiff_t x, int y, RgbPairs16 p, int n) const {
    const U8x16 sorted = sort_by_parity<1>(chroma_top_left<Order::uv>(p));
    store(u.row(y / 2) + (x >> 1), sorted, half_up(n));
    store(v.row(y / 2) + (x >> 1), upper_half(sorted), half_up(n));
  }
};

template <class Layout, class ChromaSink>
[[gnu::noinline]] void to_420(FrameArrays src, Plane luma, ChromaSink chroma) {
  const Size size = src.size();
  // Here only 16-bit sources have their stride rounded.
  const ConstPlane in = src.plane(0).rounded_to(Layout::kBytes == 2 ? 2 : 1);
  for (int y = 0; y < size.height; y += 2) {
    const int below = std::min(y + 1, size.height - 1);  // an odd last row is converted twice
    for_each_step<16>(size.width, [=](ptrdiff_t x, int n) {
      const RgbPairs16 upper = Layout::read(in.row(y) + x * Layout::kBytes, n);
      store(luma.row(y) + x, component(upper, rgb_to_yuv601.y), n);
      chroma.write(x, y, upper, n);
      const RgbPairs16 lower = Layout::read(in.row(below) + x * Layout::kBytes, n);
      store(luma.row(below) + x, component(lower, rgb_to_yuv601.y), n);
    });
  }
}

template <class Layout, Order O>
void to_semi_planar(FrameArrays src, FrameArrays dst) {
  to_420<Layout>(src, dst.plane(0), ChromaPairs<O>{dst.plane(1)});
}

template <class Layout, Order O>
void to_planar(FrameArrays src, FrameArrays dst) {
  to_420<Layout>(src, dst.plane(0), ChromaPlanes{dst.plane(u_plane(O)), dst.plane(v_plane(O))});
}

// No stride is read: each plane is one run.
template <class Layout>
void to_444(FrameArrays src, FrameArrays dst) {
  const Size size = src.size();
  if (size.empty()) return;
  const uint8_t* in = src.planes[0];
  const std::array out = {dst.planes[0], dst.planes[1], dst.planes[2]};
  for_each_step<16>(ptrdiff_t{size.width} * size.height, [=](ptrdiff_t x, int n) {
    const RgbPairs16 pixels = Layout::read(in + x * Layout::kBytes, n);
    store(out[0] + x, component(pixels, rgb_to_yuv601.y), n);
    store(out[1] + x, component(pixels, rgb_to_yuv601.u), n);
    store(out[2] + x, component(pixels, rgb_to_yuv601.v), n);
  });
}

}  // namespace

PELIX_CONVERTER(pelix_csc_rgb565_to_nv12, to_semi_planar<Rgb565, Order::uv>)
PELIX_CONVERTER(pelix_csc_rgb565_to_nv21, to_semi_planar<Rgb565, Order::vu>)
PELIX_CONVERTER(pelix_csc_rgb565_to_yuv420, to_planar<Rgb565, Order::uv>)
PELIX_CONVERTER(pelix_csc_rgb565_to_yv12, to_planar<Rgb565, Order::vu>)

PELIX_CONVERTER(pelix_csc_bgr565_to_nv12, to_semi_planar<Bgr565, Order::uv>)
PELIX_CONVERTER(pelix_csc_bgr565_to_nv21, to_semi_planar<Bgr565, Order::vu>)
PELIX_CONVERTER(pelix_csc_bgr565_to_yuv420, to_planar<Bgr565, Order::uv>)
PELIX_CONVERTER(pelix_csc_bgr565_to_yv12, to_planar<Bgr565, Order::vu>)

PELIX_CONVERTER(pelix_csc_rgb888_to_nv12, to_semi_planar<Rgb888, Order::uv>)
PELIX_CONVERTER(pelix_csc_rgb888_to_nv21, to_semi_planar<Rgb888, Order::vu>)
PELIX_CONVERTER(pelix_csc_rgb888_to_yuv420, to_planar<Rgb888, Order::uv>)
PELIX_CONVERTER(pelix_csc_rgb888_to_yv12, to_planar<Rgb888, Order::vu>)

PELIX_CONVERTER(pelix_csc_bgr888_to_nv12, to_semi_planar<Bgr888, Order::uv>)
PELIX_CONVERTER(pelix_csc_bgr888_to_nv21, to_semi_planar<Bgr888, Order::vu>)
PELIX_CONVERTER(pelix_csc_bgr888_to_yuv420, to_planar<Bgr888, Order::uv>)
PELIX_CONVERTER(pelix_csc_bgr888_to_yv12, to_planar<Bgr888, Order::vu>)

PELIX_CONVERTER(pelix_csc_rgba8888_to_nv12, to_semi_planar<Rgba8888, Order::uv>)
PELIX_CONVERTER(pelix_csc_rgba8888_to_nv21, to_semi_planar<Rgba8888, Order::vu>)
PELIX_CONVERTER(pelix_csc_rgba8888_to_yuv420, to_planar<Rgba8888, Order::uv>)
PELIX_CONVERTER(pelix_csc_rgba8888_to_yv12, to_planar<Rgba8888, Order::vu>)

PELIX_CONVERTER(pelix_csc_bgra8888_to_nv12, to_semi_planar<Bgra8888, Order::uv>)
PELIX_CONVERTER(pelix_csc_bgra8888_to_nv21, to_semi_planar<Bgra8888, Order::vu>)
PELIX_CONVERTER(pelix_csc_bgra8888_to_yuv420, to_planar<Bgra8888, Order::uv>)
PELIX_CONVERTER(pelix_csc_bgra8888_to_yv12, to_planar<Bgra8888, Order::vu>)

PELIX_CONVERTER(pelix_csc_argb8888_to_nv12, to_semi_planar<Argb8888, Order::uv>)
PELIX_CONVERTER(pelix_csc_argb8888_to_nv21, to_semi_planar<Argb8888, Order::vu>)
PELIX_CONVERTER(pelix_csc_argb8888_to_yuv420, to_planar<Argb8888, Order::uv>)
PELIX_CONVERTER(pelix_csc_argb8888_to_yv12, to_planar<Argb8888, Order::vu>)

PELIX_CONVERTER(pelix_csc_abgr8888_to_nv12, to_semi_planar<Abgr8888, Order::uv>)
PELIX_CONVERTER(pelix_csc_abgr8888_to_nv21, to_semi_planar<Abgr8888, Order::vu>)
PELIX_CONVERTER(pelix_csc_abgr8888_to_yuv420, to_planar<Abgr8888, Order::uv>)
PELIX_CONVERTER(pelix_csc_abgr8888_to_yv12, to_planar<Abgr8888, Order::vu>)

PELIX_CONVERTER(pelix_csc_rgba8888_to_yuv444, to_444<Rgba8888>)
PELIX_CONVERTER(pelix_csc_argb8888_to_yuv444, to_444<Argb8888>)

}  // namespace pelix
