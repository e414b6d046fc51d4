// The converters to RGB from the YUV layouts whose planes are rows.
#include "base/rotate.h"
#include "base/yuv.h"

namespace pelix {
namespace {

// Weights of 6 bits, (75, 102, 25, 52, 129) with a rounding term of 32, here times four.
constexpr YuvRule pelix_yuv_to_rgb_q6 = {300, 408, 100, 208, 516};

// Source says how a YUV layout is read and Layout how a pixel is written, so one body serves every
// pairing without a choice at run time. Rule is a reference used as a template argument, which
// needs an object with static storage such as pelix_yuv_to_rgb_q6; a table local to a function
// would not do.
template <class Source, class Layout, const YuvRule& Rule = pelix_yuv_to_rgb_q8>
void to_rgb(FrameArrays src, FrameArrays dst) {
  // The size comes from the source alone. The destination is one packed plane, rounded to the size
  // of its pixels before it is written: 2 bytes for Rgb565, 3 for Rgb888.
  yuv_to_rgb<Layout, Rule>(Source::of(src), src.size(), dst.plane(0).rounded_to(Layout::kBytes));
}

// Grey has no chroma, so plane 0 is the only source plane used and there is no rule to choose.
template <class Layout>
void from_grey(FrameArrays src, FrameArrays dst) {
  grey_to_rgb<Layout>(src.plane(0), src.size(), dst.plane(0).rounded_to(Layout::kBytes));
}

// Converts a block at a time into the cache, and turns it from there.
template <pelix_rot_code Rot>
void yuyv_to_turned_bgra(FrameArrays src, FrameArrays dst) {
  // Both shapes come to 16384 bytes of pixels. A half turn keeps rows as rows, so long blocks of
  // two rows give long runs of output. A quarter turn makes a block of 128 by 32 into 128 output
  // rows of 32 pixels, which limits how many rows are being written at once. The widths are even,
  // so that a block starts on a whole yuyv pair, whose two pixels share their chroma.
  constexpr Size kBlock = Rot == pelix_rot_180 ? Size{2048, 2} : Size{128, 32};
  // Lives on the stack and is reused for every block. It needs no clearing, because each block is
  // converted into it before it is turned, with the same size both times.
  alignas(16) uint8_t pixels[4 * kBlock.width * kBlock.height];
  // The stride is that of a full block even when a block at the edge is narrower, so rows keep
  // their places in the buffer.
  const Plane block = {pixels, 4 * kBlock.width};
  const Plane out = dst.plane(0).rounded_to(4);
  for_each_block(src.size(), kBlock, [&](Point corner, Size size) {
    // Only the row is applied to the plane. The column goes to Yuyv separately, because it counts
    // pixels, whereas an offset in the plane without a unit counts bytes.
    yuv_to_rgb<Bgra8888>(Yuyv{src.plane(0).from({0, corner.y}), corner.x}, size, block);
    // A block's place changes with the turn as well as its contents: in a half turn of a 4096 by 4
    // frame, the block at (0, 0) lands at (2048, 2). The last argument makes the offset count
    // pixels of 4 bytes.
    rotate<4, Rot>(block, size, out.from(turned_corner<Rot>(src.size(), corner, size), 4));
  });
}

}  // namespace

// Binds each C name to one instantiation. The template arguments must agree with the name, since
// the dispatch table relies on it and the compiler cannot check it. nv21 to rgb565 is the one
// entry that passes a rule of its own, so its colours can differ slightly from those of nv21 to
// bgr565.
PELIX_CONVERTER(pelix_csc_nv12_to_rgb565, to_rgb<Nv12, Rgb565>)
PELIX_CONVERTER(pelix_csc_nv12_to_bgr565, to_rgb<Nv12, Bgr565>)
PELIX_CONVERTER(pelix_csc_nv12_to_rgb888, to_rgb<Nv12, Rgb888>)
PELIX_CONVERTER(pelix_csc_nv12_to_bgr888, to_rgb<Nv12, Bgr888>)
PELIX_CONVERTER(pelix_csc_nv12_to_rgba8888, to_rgb<Nv12, Rgba8888>)
PELIX_CONVERTER(pelix_csc_nv12_to_bgra8888, to_rgb<Nv12, Bgra8888>)
PELIX_CONVERTER(pelix_csc_nv12_to_argb8888, to_rgb<Nv12, Argb8888>)
PELIX_CONVERTER(pelix_csc_nv12_to_abgr8888, to_rgb<Nv12, Abgr8888>)

PELIX_CONVERTER(pelix_csc_nv21_to_rgb565, to_rgb<Nv21, Rgb565, pelix_yuv_to_rgb_q6>)
PELIX_CONVERTER(pelix_csc_nv21_to_bgr565, to_rgb<Nv21, Bgr565>)
PELIX_CONVERTER(pelix_csc_nv21_to_rgb888, to_rgb<Nv21, Rgb888>)
PELIX_CONVERTER(pelix_csc_nv21_to_bgr888, to_rgb<Nv21, Bgr888>)
PELIX_CONVERTER(pelix_csc_nv21_to_rgba8888, to_rgb<Nv21, Rgba8888>)
PELIX_CONVERTER(pelix_csc_nv21_to_bgra8888, to_rgb<Nv21, Bgra8888>)
PELIX_CONVERTER(pelix_csc_nv21_to_argb8888, to_rgb<Nv21, Argb8888>)
PELIX_CONVERTER(pelix_csc_nv21_to_abgr8888, to_rgb<Nv21, Abgr8888>)

PELIX_CONVERTER(pelix_csc_yuv420_to_rgb565, to_rgb<Yuv420, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv420_to_bgr565, to_rgb<Yuv420, Bgr565>)
PELIX_CONVERTER(pelix_csc_yuv420_to_rgb888, to_rgb<Yuv420, Rgb888>)
PELIX_CONVERTER(pelix_csc_yuv420_to_bgr888, to_rgb<Yuv420, Bgr888>)
PELIX_CONVERTER(pelix_csc_yuv420_to_rgba8888, to_rgb<Yuv420, Rgba8888>)
PELIX_CONVERTER(pelix_csc_yuv420_to_bgra8888, to_rgb<Yuv420, Bgra8888>)
PELIX_CONVERTER(pelix_csc_yuv420_to_argb8888, to_rgb<Yuv420, Argb8888>)
PELIX_CONVERTER(pelix_csc_yuv420_to_abgr8888, to_rgb<Yuv420, Abgr8888>)

PELIX_CONVERTER(pelix_csc_yv12_to_rgb565, to_rgb<Yv12, Rgb565>)
PELIX_CONVERTER(pelix_csc_yv12_to_bgr565, to_rgb<Yv12, Bgr565>)
PELIX_CONVERTER(pelix_csc_yv12_to_rgb888, to_rgb<Yv12, Rgb888>)
PELIX_CONVERTER(pelix_csc_yv12_to_bgr888, to_rgb<Yv12, Bgr888>)
PELIX_CONVERTER(pelix_csc_yv12_to_rgba8888, to_rgb<Yv12, Rgba8888>)
PELIX_CONVERTER(pelix_csc_yv12_to_bgra8888, to_rgb<Yv12, Bgra8888>)
PELIX_CONVERTER(pelix_csc_yv12_to_argb8888, to_rgb<Yv12, Argb8888>)
PELIX_CONVERTER(pelix_csc_yv12_to_abgr8888, to_rgb<Yv12, Abgr8888>)

PELIX_CONVERTER(pelix_csc_yuv422n_to_rgb565, to_rgb<Yuv422n, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_bgr565, to_rgb<Yuv422n, Bgr565>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_rgb888, to_rgb<Yuv422n, Rgb888>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_bgr888, to_rgb<Yuv422n, Bgr888>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_rgba8888, to_rgb<Yuv422n, Rgba8888>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_bgra8888, to_rgb<Yuv422n, Bgra8888>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_argb8888, to_rgb<Yuv422n, Argb8888>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_abgr8888, to_rgb<Yuv422n, Abgr8888>)

PELIX_CONVERTER(pelix_csc_yuv422w_to_rgb565, to_rgb<Yuv422w, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv422w_to_bgr565, to_rgb<Yuv422w, Bgr565>)

PELIX_CONVERTER(pelix_csc_yuv444_to_rgb565, to_rgb<Yuv444, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv444_to_bgr565, to_rgb<Yuv444, Bgr565>)
PELIX_CONVERTER(pelix_csc_yuv444_to_rgb888, to_rgb<Yuv444, Rgb888>)
PELIX_CONVERTER(pelix_csc_yuv444_to_bgr888, to_rgb<Yuv444, Bgr888>)
PELIX_CONVERTER(pelix_csc_yuv444_to_rgba8888, to_rgb<Yuv444, Rgba8888>)
PELIX_CONVERTER(pelix_csc_yuv444_to_bgra8888, to_rgb<Yuv444, Bgra8888>)
PELIX_CONVERTER(pelix_csc_yuv444_to_argb8888, to_rgb<Yuv444, Argb8888>)
PELIX_CONVERTER(pelix_csc_yuv444_to_abgr8888, to_rgb<Yuv444, Abgr8888>)

PELIX_CONVERTER(pelix_csc_yuv400_to_rgb565, from_grey<Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv400_to_rgb888, from_grey<Rgb888>)

PELIX_CONVERTER(pelix_csc_uyvy_to_rgb565, to_rgb<Uyvy, Rgb565>)
PELIX_CONVERTER(pelix_csc_uyvy_to_bgr565, to_rgb<Uyvy, Bgr565>)
PELIX_CONVERTER(pelix_csc_uyvy_to_rgb888, to_rgb<Uyvy, Rgb888>)
PELIX_CONVERTER(pelix_csc_uyvy_to_bgr888, to_rgb<Uyvy, Bgr888>)
PELIX_CONVERTER(pelix_csc_uyvy_to_rgba8888, to_rgb<Uyvy, Rgba8888>)
PELIX_CONVERTER(pelix_csc_uyvy_to_bgra8888, to_rgb<Uyvy, Bgra8888>)
PELIX_CONVERTER(pelix_csc_uyvy_to_argb8888, to_rgb<Uyvy, Argb8888>)
PELIX_CONVERTER(pelix_csc_uyvy_to_abgr8888, to_rgb<Uyvy, Abgr8888>)

PELIX_CONVERTER(pelix_csc_yuyv_to_rgb565, to_rgb<Yuyv, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuyv_to_bgr565, to_rgb<Yuyv, Bgr565>)
PELIX_CONVERTER(pelix_csc_yuyv_to_rgb888, to_rgb<Yuyv, Rgb888>)
PELIX_CONVERTER(pelix_csc_yuyv_to_bgr888, to_rgb<Yuyv, Bgr888>)
PELIX_CONVERTER(pelix_csc_yuyv_to_rgba8888, to_rgb<Yuyv, Rgba8888>)
PELIX_CONVERTER(pelix_csc_yuyv_to_bgra8888, to_rgb<Yuyv, Bgra8888>)
PELIX_CONVERTER(pelix_csc_yuyv_to_argb8888, to_rgb<Yuyv, Argb8888>)
PELIX_CONVERTER(pelix_csc_yuyv_to_abgr8888, to_rgb<Yuyv, Abgr8888>)

PELIX_CONVERTER(pelix_csc_yuyv_to_bgra8888_90l, yuyv_to_turned_bgra<pelix_rot_90l>)
PELIX_CONVERTER(pelix_csc_yuyv_to_bgra8888_90r, yuyv_to_turned_bgra<pelix_rot_90r>)
PELIX_CONVERTER(pelix_csc_yuyv_to_bgra8888_180, yuyv_to_turned_bgra<pelix_rot_180>)

}  // namespace pelix
