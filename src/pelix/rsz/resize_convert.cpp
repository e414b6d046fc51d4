// The entry that resizes and converts: which route each pair of formats takes.
#include <cstring>

#include "base/image.h"
#include "pelix/rsz/bilinear.h"
#include "pelix/rsz/rgb565.h"

namespace pelix {
namespace {

FrameArrays arrays_of(const pelix_img& img) {
  return {img.plane, img.stride, img.width, img.height};
}

int32_t to_rgb565(pelix_rsz_csc_driver* driver, const pelix_img& src, const pelix_img& dst) {
  const Scratch scratch(Rgb565Scratch(src.height[0], size_of(dst, 0), dst.stride[0]).bytes());
  if (!scratch) return pelix_err_param;
  return driver(src.plane, src.width, src.height, src.stride, dst.width, dst.height, dst.stride,
                dst.plane, scratch.data(), dst.rsz_mode);
}

int32_t grey_to_yuv420(const pelix_img& src, const pelix_img& dst) {
  const int32_t status = resample_luma(arrays_of(src), arrays_of(dst));
  if (status != pelix_ok) return status;
  for (int i = 1; i <= 2; ++i) {
    if (size_of(dst, i).empty()) continue;
    for (int y = 0; y < dst.height[i]; ++y) {
      memset(plane_of(dst, i).row(y), 128, size_t(dst.width[i]));
    }
  }
  return pelix_ok;
}

// pelix_csc rounds chroma up. Where the destination rounds it down, the whole frame is converted
// for its luma, with the chroma thrown into luma row 0, and then again as far as there is chroma.
int32_t rgb_to_yuv420(const pelix_img* src, const pelix_img* dst) {
  const Size size = size_of(*src, 0);
  Size chroma = {half_up(size.width), half_up(size.height)};
  for (int i = 1; i <= 2; ++i) chroma = rounded_like(size_of(*dst, i), chroma, size);
  pelix_img part = *src;
  describe_plane(part, 0, plane_of(*src, 0),
                 size.clip({0, 0}, {2 * chroma.width, 2 * chroma.height}));
  if (size_of(part, 0) != size) {
    pelix_img luma = with_chroma(*dst, [=](int /*i*/) { return chroma; });
    for (int i = 1; i <= 2; ++i) describe_plane(luma, i, {dst->plane[0], 0}, chroma);
    pelix_csc(src, &luma);
  }
  return pelix_csc(&part, dst);
}

// Resizes into a frame of the source's format, whose rows are `pitch` apart if they fit in that.
template <auto Convert>
int32_t through_temporary(const pelix_img& src, int64_t pitch, const pelix_img& dst) {
  pitch = std::max(pitch, int64_t{dst.width[0]} * planes_of(src.format).unit[0]);
  const Scratch scratch(block_bytes(pitch, dst.height[0]));
  if (!scratch) return pelix_err_param;

  pelix_img resized{};
  resized.format = src.format;
  resized.rsz_mode = dst.rsz_mode;
  describe_plane(resized, 0, {scratch.data(), ptrdiff_t(pitch)}, size_of(dst, 0));
  const int32_t status = pelix_rsz(&src, &resized);
  return status != pelix_ok ? status : Convert(&resized, &dst);
}

}  // namespace

extern "C" int32_t pelix_rsz_csc(const pelix_img* src, const pelix_img* dst) {
  if (src->format == dst->format) return pelix_err_param;
  const auto is = [=](int from, int to) { return src->format == from && dst->format == to; };

  if (is(pelix_fmt_t64x32, pelix_fmt_rgb565)) {
    return to_rgb565(pelix_rsz_csc_t64x32_to_rgb565, *src, *dst);
  }
  if (is(pelix_fmt_yuv420, pelix_fmt_rgb565)) {
    return to_rgb565(pelix_rsz_csc_yuv420_to_rgb565, *src, *dst);
  }
  if (is(pelix_fmt_yuv420, pelix_fmt_rgb888)) {
    return resample_yuv420_to_rgb888(arrays_of(*src), arrays_of(*dst));
  }
  if (is(pelix_fmt_yuv420, pelix_fmt_yuv400))
    return resample_luma(arrays_of(*src), arrays_of(*dst));
  if (is(pelix_fmt_yuv400, pelix_fmt_yuv420)) return grey_to_yuv420(*src, *dst);
  if (is(pelix_fmt_yuv400, pelix_fmt_rgb888)) {
    return through_temporary<pelix_csc>(*src, dst->stride[0] / 3, *dst);
  }
  if (is(pelix_fmt_rgb888, pelix_fmt_yuv420)) {
    return through_temporary<rgb_to_yuv420>(*src, int64_t{3} * dst->stride[0], *dst);
  }
  return pelix_err_unsupported;
}

}  // namespace pelix
