// Resizing planar or tiled 4:2:0 to RGB565: in one pass when both axes shrink, else in three.
#include "pelix/rsz/rgb565.h"

#include "pelix/rsz/scale_to_rgb.h"

namespace pelix {
namespace {

// A destination of 16-bit pixels.
struct Target {
  Plane plane;
  Size size;

  // The stride counts bytes and the size counts pixels. Rounding keeps rows a whole number of
  // 16-bit pixels apart.
  Target(uint8_t* data, int stride, Size pixels)
      : plane(Plane{data, stride}.rounded_to(2)), size(pixels) {}
};

// ---- One pass

// The last row of an odd height reads a single chroma row, and from tiles a single luma row.
template <class Frame>
void shrink_by_whole_ratios(const Frame& frame, int qx, int qy, Target dst) {
  const auto [width, height] = dst.size;
  if (width < 2) return;
  // For a height of 541, tiles have 540 paired luma rows and a single last one, while planes have
  // all 541 paired. Chroma has 271 rows, 270 of them paired.
  const int paired_luma_rows = std::is_same_v<Frame, TiledFrame> ? height & ~1 : height;
  // Chroma can share the luma's quotient, since 4:2:0 halves both sides of the division: 1920 to
  // 640 and 960 to 320 are both 3.
  const Ratio down = {qy, 0, height};
  scale_to_rgb<Rgb565, Shrinker, Frame, ShrinkAxis>(
      frame, {ShrinkAxis::paired(qx, width), {down, height, paired_luma_rows}},
      {ShrinkAxis::paired(qx, width / 2), {down, half_up(height), height / 2}}, dst.plane);
}

// One axis, by the ratio of its luma and the remainder of its chroma.
struct AxisRatios {
  Ratio luma;
  int chroma_remainder;

  // Needs a target of 2 or more, as half of it is a divisor. 1080 to 541 gives a luma quotient of
  // 1 with remainder 539, and a chroma remainder of 540 % 270 = 0.
  static AxisRatios of(int from, int to) { return {Ratio::of(from, to), from / 2 % (to / 2)}; }

  // For an odd size the quotient can differ from the luma's: 1080 to 541 rows is 540 to 270.
  Ratio chroma() const {
    // Half the source's size is rebuilt from the luma ratio, because the C entries are given
    // quotients and remainders but no source width. In the example, (1 * 541 + 539) / 2 = 540, and
    // 540 / 270 makes the chroma quotient 2.
    const int from = (luma.whole * luma.divisor + luma.remainder) / 2;
    return {from / (luma.divisor / 2), chroma_remainder, luma.divisor / 2};
  }
};

template <class Frame>
void shrink_with_remainders(const Frame& frame, AxisRatios x, AxisRatios y, Target dst) {
  // Has to come before chroma(), which divides by half the target's size: one pixel of width or
  // height would make that 0.
  if (dst.size.halved().empty()) return;
  const auto axis = ShrinkAxis::stepped;
  scale_to_rgb<Rgb565, Shrinker, Frame, ShrinkAxis>(
      frame, {axis(x.luma), axis(y.luma)}, {axis(x.chroma()), axis(y.chroma())}, dst.plane);
}

// ---- Three passes

// Chroma is rounded down here, so an odd last column or row takes the chroma before it.
void convert(Yuv420 src, Target dst) {
  const Size chroma = {std::max(dst.size.width / 2, 1), std::max(dst.size.height / 2, 1)};
  const Size covered = {2 * chroma.width, 2 * chroma.height};
  // A 5x3 target has 2x1 chroma, which covers 4x2 pixels, so the blocks split at column 4 and row
  // 2. The block at column 4 would ask for chroma column 2 and is held to column 1.
  for_each_block(dst.size, covered, [&](Point at, Size part) {
    const Point sample = {std::min(at.x / 2, chroma.width - 1),
                          std::min(at.y / 2, chroma.height - 1)};
    yuv_to_rgb<Rgb565>(Yuv420{src.y_plane.from(at), src.u.from(sample), src.v.from(sample)}, part,
                       dst.plane.from(at, 2));
  });
}

void resize_chroma_width(const PlanarFrame& frame, Size from, int to, uint32_t mode, Split dst) {
  resize_width(frame.u, from, to, mode, dst.first);
  resize_width(frame.v, from, to, mode, dst.second);
}

void resize_chroma_width(const TiledFrame& frame, Size from, int to, uint32_t mode, Split dst) {
  // Tiles hold chroma in pairs. They are split into two planes while being resized, so the later
  // passes are the same for both kinds of frame.
  resize_width(frame.pairs, from, to, mode, SplittingSink{dst});
}

template <class Frame>
void resize_then_convert(const Frame& frame, Size from, Target dst, uint8_t* scratch,
                         uint32_t mode) {
  // Must follow the same sizes as the block allocated in pelix_rsz_csc, or the planes would not
  // fit it. For 640x480 to 1280x960 at a stride of 2560, the widened frame takes 921600 bytes and
  // the resized one starts right after it.
  const Rgb565Scratch layout(from.height, dst.size, int(dst.plane.stride));
  const auto widened = [&](int i) { return layout.widened.plane(scratch, i); };
  const auto resized = [&](int i) {
    return layout.resized.plane(scratch + layout.widened.bytes(), i);
  };

  resize_width(frame.y, from, dst.size.width, mode, widened(0));
  resize_chroma_width(frame, from.halved(), dst.size.width / 2, mode, {widened(1), widened(2)});

  const Size between = {dst.size.width, from.height};
  // No pitch is passed for the rows to read, so they must lie packed. They do, because the widened
  // frame's pitch is the target's width and not its stride.
  resize_height<Bytes<1>>(widened(0).data, between, dst.size.height, mode, resized(0));
  for (int i = 1; i <= 2; ++i) {
    resize_height<Bytes<1>>(widened(i).data, between.halved(), dst.size.height / 2, mode,
                            resized(i));
  }

  convert({resized(0), resized(1), resized(2)}, dst);
}

// ---- The choice

template <class Frame>
int32_t resize_to_rgb565(const Frame& frame, Size from, Target dst, uint8_t* scratch,
                         uint32_t mode) {
  const Size to = dst.size;
  if (from.empty() || from.width % 2 != 0 || from.height % 2 != 0) return pelix_err_param;
  // Both halves of the target must be at least 1, since the shrinking routes divide by them, and a
  // row must hold the full width at 2 bytes a pixel.
  if (to.halved().empty() || dst.plane.stride / 2 < to.width) return pelix_err_param;

  // One axis that keeps its size or grows is enough for the three passes: 1280x720 to 1280x360
  // goes that way. 1920x1080 to 640x360 divides by 3 on both axes. If either axis leaves a
  // remainder, both are stepped by remainders.
  if (to.width >= from.width || to.height >= from.height) {
    resize_then_convert(frame, from, dst, scratch, mode);
  } else if (from.width % to.width == 0 && from.height % to.height == 0) {
    shrink_by_whole_ratios(frame, from.width / to.width, from.height / to.height, dst);
  } else {
    shrink_with_remainders(frame, AxisRatios::of(from.width, to.width),
                           AxisRatios::of(from.height, to.height), dst);
  }
  return pelix_ok;
}

}  // namespace

extern "C" int32_t pelix_rsz_csc_yuv420_to_rgb565(
    uint8_t* const* src_plane, const int32_t* src_width, const int32_t* src_height,
    const int32_t* src_stride, const int32_t* dst_width, const int32_t* dst_height,
    const int32_t* dst_stride, uint8_t* const* dst_plane, uint8_t* scratch, uint32_t mode) {
  const FrameArrays src = {src_plane, src_stride, src_width, src_height};
  if (src.size(1) != src.size().halved() || src.size(2) != src.size(1)) return pelix_err_param;
  return resize_to_rgb565(PlanarFrame(src), src.size(),
                          {*dst_plane, *dst_stride, {*dst_width, *dst_height}}, scratch, mode);
}

extern "C" int32_t pelix_rsz_csc_t64x32_to_rgb565(
    uint8_t* const* src_plane, const int32_t* src_width, const int32_t* src_height,
    const int32_t* src_stride, const int32_t* dst_width, const int32_t* dst_height,
    const int32_t* dst_stride, uint8_t* const* dst_plane, uint8_t* scratch, uint32_t mode) {
  const FrameArrays src = {src_plane, src_stride, src_width, src_height};
  const Size size = src.size();
  // The chroma plane is measured in bytes: its rows of pairs are as wide as the luma's, and half
  // as many. The strides must agree because TiledFrame uses the luma's for both planes.
  if (src.size(1) != Size{size.width, size.height >> 1} || src_stride[1] != src_stride[0]) {
    return pelix_err_param;
  }
  return resize_to_rgb565(TiledFrame(src, size.height), size,
                          {*dst_plane, *dst_stride, {*dst_width, *dst_height}}, scratch, mode);
}

// This entry and the next three run a shrinking route directly, so the caller must pass quotients
// and remainders that match the source.
extern "C" void pelix_8b_rsz_csc_down_mult_yuvtorgb565(uint8_t* const* src_plane, uint8_t* dst,
                                                       int32_t dw, int32_t dh, int32_t qx,
                                                       int32_t qy, const int32_t* src_stride,
                                                       int32_t dstride) {
  shrink_by_whole_ratios(PlanarFrame({src_plane, src_stride}), qx, qy, {dst, dstride, {dw, dh}});
}

extern "C" void pelix_8b_rsz_csc_down_mult_t64x32torgb565(uint8_t* const* src_plane, uint8_t* dst,
                                                          int32_t dw, int32_t dh, int32_t qx,
                                                          int32_t qy, const int32_t* src_stride,
                                                          int32_t dstride, int32_t sh) {
  shrink_by_whole_ratios(TiledFrame({src_plane, src_stride}, sh), qx, qy, {dst, dstride, {dw, dh}});
}

extern "C" void pelix_8b_rsz_csc_down_non_multyuvtorgb565(uint8_t* const* src_plane, uint8_t* dst,
                                                          int32_t dw, int32_t dh, int32_t qx,
                                                          int32_t qy, const int32_t* src_stride,
                                                          int32_t dstride, int32_t rx, int32_t ry,
                                                          int32_t rcx, int32_t rcy) {
  // For 1280 to 960 columns, qx is 1, rx is 320 and rcx is 640 % 480 = 160.
  shrink_with_remainders(PlanarFrame({src_plane, src_stride}), {{qx, rx, dw}, rcx},
                         {{qy, ry, dh}, rcy}, {dst, dstride, {dw, dh}});
}

extern "C" void pelix_8b_rsz_csc_down_non_multt64x32torgb565(
    uint8_t* const* src_plane, uint8_t* dst, int32_t dw, int32_t dh, int32_t qx, int32_t qy,
    const int32_t* src_stride, int32_t dstride, int32_t rx, int32_t ry, int32_t rcx, int32_t rcy,
    int32_t sh) {
  shrink_with_remainders(TiledFrame({src_plane, src_stride}, sh), {{qx, rx, dw}, rcx},
                         {{qy, ry, dh}, rcy}, {dst, dstride, {dw, dh}});
}

extern "C" void pelix_rsz_csc_up_h_yuv420_to_rgb565_gen(const uint8_t* y, const uint8_t* u,
                                                        const uint8_t* v, uint8_t* dst,
                                                        const int32_t* dstride, const int32_t* dh,
                                                        const int32_t* dw) {
  const Size size = {*dw, *dh};
  if (size.empty()) return;
  // The source strides follow from the destination's as in Rgb565Scratch: 2560 bytes give 1280 for
  // luma and 640 for chroma. The planes must already have the target's size.
  convert({{y, *dstride >> 1}, {u, *dstride >> 2}, {v, *dstride >> 2}}, {dst, *dstride, size});
}

extern "C" void pelix_rsz_csc_up_h2x_yuv420_to_rgb565_gen(const uint8_t* y, const uint8_t* u,
                                                          const uint8_t* v, uint8_t* dst,
                                                          const int32_t* dstride, const int32_t* dh,
                                                          const int32_t* dw) {
  pelix_rsz_csc_up_h_yuv420_to_rgb565_gen(y, u, v, dst, dstride, dh, dw);
}

}  // namespace pelix
