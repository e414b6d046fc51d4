// Bilinear resampling of a plane, and of a 4:2:0 frame into RGB888.
#include "pelix/rsz/bilinear.h"

#include "pelix/rsz/scale_to_rgb.h"

namespace pelix {
namespace {

// Nothing if a size is below 1, or beyond the range of the packed fixed-point steps.
std::optional<Axes<BilinearAxis>> axes_between(Size from, Size to) {
  const auto x = BilinearAxis::between(from.width, to.width);
  const auto y = BilinearAxis::between(from.height, to.height);
  // The axes are returned unpacked, yet one that can't be packed is refused. The null tests must
  // come first, since the later ones look inside the axes.
  if (!x || !y || !x->can_be_packed() || !y->can_be_packed()) return std::nullopt;
  return Axes<BilinearAxis>{*x, *y};
}

}  // namespace

// Only plane 0 is read and written, at one byte a sample. Any chroma is left to the caller.
int32_t resample_luma(FrameArrays src, FrameArrays dst) {
  const auto axes = axes_between(src.size(), dst.size());
  if (!axes) return pelix_err_param;
  sample_bilinear(RowSource(src.plane(0), 1), axes->columns, axes->rows, dst.plane(0));
  return pelix_ok;
}

int32_t resample_yuv420_to_rgb888(FrameArrays src, FrameArrays dst) {
  const Size to = dst.size();
  const auto luma = axes_between(src.size(), to);
  // The chroma axes run from the source's chroma size to half the output, with the width rounded
  // down and the height up: 641x361 gives 320x181. An output one pixel wide has no chroma column
  // and is refused.
  const auto chroma = axes_between(src.size(1), {to.width >> 1, half_up(to.height)});
  if (!luma || !chroma) return pelix_err_param;
  scale_to_rgb<Rgb888, BilinearSampler>(PlanarFrame(src), *luma, *chroma, dst.plane(0));
  return pelix_ok;
}

// xp and yp are packed steps that the caller has already worked out. The source size isn't passed,
// so nothing here can check that the steps stay within the source.
extern "C" void pelix_rsz_8b_org(const uint8_t* src, int32_t sstride, int32_t dw, int32_t dh,
                                 int32_t dstride, uint8_t* dst, int32_t xp, int32_t yp) {
  sample_bilinear(RowSource({src, sstride}, 1), BilinearAxis::unpack(xp, dw),
                  BilinearAxis::unpack(yp, dh), Plane{dst, dstride});
}

extern "C" void pelix_rsz_csc_yuv420_to_rgb888(uint8_t* const* src_plane, const int32_t* src_width,
                                               const int32_t* src_height, const int32_t* src_stride,
                                               const int32_t* dst_width, const int32_t* dst_height,
                                               const int32_t* dst_stride,
                                               uint8_t* const* dst_plane) {
  // FrameArrays takes strides before widths and heights, unlike the parameters above. All are
  // pointers of one type, so a wrong order would still compile. The status is dropped: a refused
  // size just leaves the output unwritten.
  resample_yuv420_to_rgb888({src_plane, src_stride, src_width, src_height},
                            {dst_plane, dst_stride, dst_width, dst_height});
}

}  // namespace pelix
