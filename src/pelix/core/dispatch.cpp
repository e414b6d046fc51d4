// The conversion entries that pick a converter by the pair of formats.
#include <span>
#include <utility>

#include "base/image.h"

namespace pelix {
namespace {

// Converts a picture between two formats by looking the pair up in a table and calling the
// function found there. pelix_csc searches the plain table after refusing equal formats and small
// frames; pelix_csc_dither searches the dithered one, after handling yuv420 to yuv420 by itself
// and presenting yv12 as yuv420. Both hand over to convert, which runs at most one converter and
// never chains two. The tables are constant, so calls share no changing state through them, and a
// pair of different formats without a row comes back as pelix_err_unsupported.
struct Route {
  pelix_fmt from;
  pelix_fmt to;
  // Must read the format in from and write the one in to. All converters have the same type, so a
  // row that names the wrong one still compiles and shows up only as a wrong picture.
  pelix_csc_fn converter;
};

// Each row works one way only: nv21 to nv12 is listed but nv12 to nv21 is not, so the latter is
// unsupported even though yuv420 could serve as a step between them. No pair occurs twice, so the
// order of the rows does not affect the result. A new converter can be reached through pelix_csc
// only once it has a row here. The turned yuyv converters have none, since the key holds two
// formats and no angle.
constexpr Route kRoutes[] = {
    {pelix_fmt_yuv400, pelix_fmt_rgb565, pelix_csc_yuv400_to_rgb565},
    {pelix_fmt_yuv400, pelix_fmt_rgb888, pelix_csc_yuv400_to_rgb888},

    {pelix_fmt_yuv420, pelix_fmt_rgb565, pelix_csc_yuv420_to_rgb565},
    {pelix_fmt_yuv420, pelix_fmt_bgr565, pelix_csc_yuv420_to_bgr565},
    {pelix_fmt_yuv420, pelix_fmt_rgb888, pelix_csc_yuv420_to_rgb888},
    {pelix_fmt_yuv420, pelix_fmt_bgr888, pelix_csc_yuv420_to_bgr888},
    {pelix_fmt_yuv420, pelix_fmt_rgba8888, pelix_csc_yuv420_to_rgba8888},
    {pelix_fmt_yuv420, pelix_fmt_bgra8888, pelix_csc_yuv420_to_bgra8888},
    {pelix_fmt_yuv420, pelix_fmt_argb8888, pelix_csc_yuv420_to_argb8888},
    {pelix_fmt_yuv420, pelix_fmt_abgr8888, pelix_csc_yuv420_to_abgr8888},
    {pelix_fmt_yuv420, pelix_fmt_yuv422n, pelix_csc_yuv420_to_yuv422n},
    {pelix_fmt_yuv420, pelix_fmt_yv12, pelix_csc_yuv420_to_yv12},
    {pelix_fmt_yuv420, pelix_fmt_nv12, pelix_csc_yuv420_to_nv12},
    {pelix_fmt_yuv420, pelix_fmt_nv21, pelix_csc_yuv420_to_nv21},
    {pelix_fmt_yuv420, pelix_fmt_t64x32, pelix_csc_yuv420_to_t64x32},

    {pelix_fmt_yuv422n, pelix_fmt_rgb565, pelix_csc_yuv422n_to_rgb565},
    {pelix_fmt_yuv422n, pelix_fmt_bgr565, pelix_csc_yuv422n_to_bgr565},
    {pelix_fmt_yuv422n, pelix_fmt_rgb888, pelix_csc_yuv422n_to_rgb888},
    {pelix_fmt_yuv422n, pelix_fmt_bgr888, pelix_csc_yuv422n_to_bgr888},
    {pelix_fmt_yuv422n, pelix_fmt_rgba8888, pelix_csc_yuv422n_to_rgba8888},
    {pelix_fmt_yuv422n, pelix_fmt_bgra8888, pelix_csc_yuv422n_to_bgra8888},
    {pelix_fmt_yuv422n, pelix_fmt_argb8888, pelix_csc_yuv422n_to_argb8888},
    {pelix_fmt_yuv422n, pelix_fmt_abgr8888, pelix_csc_yuv422n_to_abgr8888},
    {pelix_fmt_yuv422n, pelix_fmt_yuv420, pelix_csc_yuv422n_to_yuv420},
    {pelix_fmt_yuv422n, pelix_fmt_yv12, pelix_csc_yuv422n_to_yv12},

    {pelix_fmt_yuv444, pelix_fmt_rgb565, pelix_csc_yuv444_to_rgb565},
    {pelix_fmt_yuv444, pelix_fmt_bgr565, pelix_csc_yuv444_to_bgr565},
    {pelix_fmt_yuv444, pelix_fmt_rgb888, pelix_csc_yuv444_to_rgb888},
    {pelix_fmt_yuv444, pelix_fmt_bgr888, pelix_csc_yuv444_to_bgr888},
    {pelix_fmt_yuv444, pelix_fmt_rgba8888, pelix_csc_yuv444_to_rgba8888},
    {pelix_fmt_yuv444, pelix_fmt_bgra8888, pelix_csc_yuv444_to_bgra8888},
    {pelix_fmt_yuv444, pelix_fmt_argb8888, pelix_csc_yuv444_to_argb8888},
    {pelix_fmt_yuv444, pelix_fmt_abgr8888, pelix_csc_yuv444_to_abgr8888},

    {pelix_fmt_yv12, pelix_fmt_rgb565, pelix_csc_yv12_to_rgb565},
    {pelix_fmt_yv12, pelix_fmt_bgr565, pelix_csc_yv12_to_bgr565},
    {pelix_fmt_yv12, pelix_fmt_rgb888, pelix_csc_yv12_to_rgb888},
    {pelix_fmt_yv12, pelix_fmt_bgr888, pelix_csc_yv12_to_bgr888},
    {pelix_fmt_yv12, pelix_fmt_rgba8888, pelix_csc_yv12_to_rgba8888},
    {pelix_fmt_yv12, pelix_fmt_bgra8888, pelix_csc_yv12_to_bgra8888},
    {pelix_fmt_yv12, pelix_fmt_argb8888, pelix_csc_yv12_to_argb8888},
    {pelix_fmt_yv12, pelix_fmt_abgr8888, pelix_csc_yv12_to_abgr8888},

    {pelix_fmt_yv16, pelix_fmt_yuv420, pelix_csc_yv16_to_yuv420},
    {pelix_fmt_yv16, pelix_fmt_yv12, pelix_csc_yv16_to_yv12},

    {pelix_fmt_nv12, pelix_fmt_rgb565, pelix_csc_nv12_to_rgb565},
    {pelix_fmt_nv12, pelix_fmt_bgr565, pelix_csc_nv12_to_bgr565},
    {pelix_fmt_nv12, pelix_fmt_rgb888, pelix_csc_nv12_to_rgb888},
    {pelix_fmt_nv12, pelix_fmt_bgr888, pelix_csc_nv12_to_bgr888},
    {pelix_fmt_nv12, pelix_fmt_rgba8888, pelix_csc_nv12_to_rgba8888},
    {pelix_fmt_nv12, pelix_fmt_bgra8888, pelix_csc_nv12_to_bgra8888},
    {pelix_fmt_nv12, pelix_fmt_argb8888, pelix_csc_nv12_to_argb8888},
    {pelix_fmt_nv12, pelix_fmt_abgr8888, pelix_csc_nv12_to_abgr8888},
    {pelix_fmt_nv12, pelix_fmt_yuv420, pelix_csc_nv12_to_yuv420},
    {pelix_fmt_nv12, pelix_fmt_yv12, pelix_csc_nv12_to_yv12},

    {pelix_fmt_nv21, pelix_fmt_rgb565, pelix_csc_nv21_to_rgb565},
    {pelix_fmt_nv21, pelix_fmt_bgr565, pelix_csc_nv21_to_bgr565},
    {pelix_fmt_nv21, pelix_fmt_rgb888, pelix_csc_nv21_to_rgb888},
    {pelix_fmt_nv21, pelix_fmt_bgr888, pelix_csc_nv21_to_bgr888},
    {pelix_fmt_nv21, pelix_fmt_rgba8888, pelix_csc_nv21_to_rgba8888},
    {pelix_fmt_nv21, pelix_fmt_bgra8888, pelix_csc_nv21_to_bgra8888},
    {pelix_fmt_nv21, pelix_fmt_argb8888, pelix_csc_nv21_to_argb8888},
    {pelix_fmt_nv21, pelix_fmt_abgr8888, pelix_csc_nv21_to_abgr8888},
    {pelix_fmt_nv21, pelix_fmt_yuv420, pelix_csc_nv21_to_yuv420},
    {pelix_fmt_nv21, pelix_fmt_yv12, pelix_csc_nv21_to_yv12},
    {pelix_fmt_nv21, pelix_fmt_nv12, pelix_csc_nv21_to_nv12},

    {pelix_fmt_yuv422w, pelix_fmt_rgb565, pelix_csc_yuv422w_to_rgb565},
    {pelix_fmt_yuv422w, pelix_fmt_bgr565, pelix_csc_yuv422w_to_bgr565},

    {pelix_fmt_t64x32, pelix_fmt_rgb565, pelix_csc_t64x32_to_rgb565},
    {pelix_fmt_t64x32, pelix_fmt_bgr565, pelix_csc_t64x32_to_bgr565},
    {pelix_fmt_t64x32, pelix_fmt_rgb888, pelix_csc_t64x32_to_rgb888},
    {pelix_fmt_t64x32, pelix_fmt_bgr888, pelix_csc_t64x32_to_bgr888},
    {pelix_fmt_t64x32, pelix_fmt_rgba8888, pelix_csc_t64x32_to_rgba8888},
    {pelix_fmt_t64x32, pelix_fmt_bgra8888, pelix_csc_t64x32_to_bgra8888},
    {pelix_fmt_t64x32, pelix_fmt_argb8888, pelix_csc_t64x32_to_argb8888},
    {pelix_fmt_t64x32, pelix_fmt_abgr8888, pelix_csc_t64x32_to_abgr8888},
    {pelix_fmt_t64x32, pelix_fmt_yuv420, pelix_csc_t64x32_to_yuv420},
    {pelix_fmt_t64x32, pelix_fmt_yv12, pelix_csc_t64x32_to_yv12},
    {pelix_fmt_t64x32, pelix_fmt_nv12, pelix_csc_t64x32_to_nv12},
    {pelix_fmt_t64x32, pelix_fmt_nv21, pelix_csc_t64x32_to_nv21},

    {pelix_fmt_t16x16, pelix_fmt_rgba8888, pelix_csc_t16x16_to_rgba8888},
    {pelix_fmt_t16x16, pelix_fmt_yuv420, pelix_csc_t16x16_to_yuv420},
    {pelix_fmt_t16x16, pelix_fmt_nv12, pelix_csc_t16x16_to_nv12},

    {pelix_fmt_t8x8, pelix_fmt_rgba8888, pelix_csc_t8x8_to_rgba8888},

    {pelix_fmt_t256x16, pelix_fmt_rgba8888, pelix_csc_t256x16_to_rgba8888},

    {pelix_fmt_uyvy, pelix_fmt_rgb565, pelix_csc_uyvy_to_rgb565},
    {pelix_fmt_uyvy, pelix_fmt_bgr565, pelix_csc_uyvy_to_bgr565},
    {pelix_fmt_uyvy, pelix_fmt_rgb888, pelix_csc_uyvy_to_rgb888},
    {pelix_fmt_uyvy, pelix_fmt_bgr888, pelix_csc_uyvy_to_bgr888},
    {pelix_fmt_uyvy, pelix_fmt_rgba8888, pelix_csc_uyvy_to_rgba8888},
    {pelix_fmt_uyvy, pelix_fmt_bgra8888, pelix_csc_uyvy_to_bgra8888},
    {pelix_fmt_uyvy, pelix_fmt_argb8888, pelix_csc_uyvy_to_argb8888},
    {pelix_fmt_uyvy, pelix_fmt_abgr8888, pelix_csc_uyvy_to_abgr8888},

    {pelix_fmt_yuyv, pelix_fmt_rgb565, pelix_csc_yuyv_to_rgb565},
    {pelix_fmt_yuyv, pelix_fmt_bgr565, pelix_csc_yuyv_to_bgr565},
    {pelix_fmt_yuyv, pelix_fmt_rgb888, pelix_csc_yuyv_to_rgb888},
    {pelix_fmt_yuyv, pelix_fmt_bgr888, pelix_csc_yuyv_to_bgr888},
    {pelix_fmt_yuyv, pelix_fmt_rgba8888, pelix_csc_yuyv_to_rgba8888},
    {pelix_fmt_yuyv, pelix_fmt_bgra8888, pelix_csc_yuyv_to_bgra8888},
    {pelix_fmt_yuyv, pelix_fmt_argb8888, pelix_csc_yuyv_to_argb8888},
    {pelix_fmt_yuyv, pelix_fmt_abgr8888, pelix_csc_yuyv_to_abgr8888},

    {pelix_fmt_rgb565, pelix_fmt_yuv420, pelix_csc_rgb565_to_yuv420},
    {pelix_fmt_rgb565, pelix_fmt_yv12, pelix_csc_rgb565_to_yv12},
    {pelix_fmt_rgb565, pelix_fmt_nv12, pelix_csc_rgb565_to_nv12},
    {pelix_fmt_rgb565, pelix_fmt_nv21, pelix_csc_rgb565_to_nv21},
    {pelix_fmt_rgb565, pelix_fmt_rgba8888, pelix_csc_rgb565_to_rgba8888},

    {pelix_fmt_bgr565, pelix_fmt_yuv420, pelix_csc_bgr565_to_yuv420},
    {pelix_fmt_bgr565, pelix_fmt_yv12, pelix_csc_bgr565_to_yv12},
    {pelix_fmt_bgr565, pelix_fmt_nv12, pelix_csc_bgr565_to_nv12},
    {pelix_fmt_bgr565, pelix_fmt_nv21, pelix_csc_bgr565_to_nv21},

    {pelix_fmt_rgb888, pelix_fmt_yuv420, pelix_csc_rgb888_to_yuv420},
    {pelix_fmt_rgb888, pelix_fmt_yv12, pelix_csc_rgb888_to_yv12},
    {pelix_fmt_rgb888, pelix_fmt_nv12, pelix_csc_rgb888_to_nv12},
    {pelix_fmt_rgb888, pelix_fmt_nv21, pelix_csc_rgb888_to_nv21},
    {pelix_fmt_rgb888, pelix_fmt_rgb565, pelix_csc_rgb888_to_rgb565},

    {pelix_fmt_bgr888, pelix_fmt_yuv420, pelix_csc_bgr888_to_yuv420},
    {pelix_fmt_bgr888, pelix_fmt_yv12, pelix_csc_bgr888_to_yv12},
    {pelix_fmt_bgr888, pelix_fmt_nv12, pelix_csc_bgr888_to_nv12},
    {pelix_fmt_bgr888, pelix_fmt_nv21, pelix_csc_bgr888_to_nv21},

    {pelix_fmt_rgba8888, pelix_fmt_yuv420, pelix_csc_rgba8888_to_yuv420},
    {pelix_fmt_rgba8888, pelix_fmt_yv12, pelix_csc_rgba8888_to_yv12},
    {pelix_fmt_rgba8888, pelix_fmt_nv12, pelix_csc_rgba8888_to_nv12},
    {pelix_fmt_rgba8888, pelix_fmt_nv21, pelix_csc_rgba8888_to_nv21},
    {pelix_fmt_rgba8888, pelix_fmt_yuv444, pelix_csc_rgba8888_to_yuv444},
    {pelix_fmt_rgba8888, pelix_fmt_rgb565, pelix_csc_rgba8888_to_rgb565},

    {pelix_fmt_bgra8888, pelix_fmt_yuv420, pelix_csc_bgra8888_to_yuv420},
    {pelix_fmt_bgra8888, pelix_fmt_yv12, pelix_csc_bgra8888_to_yv12},
    {pelix_fmt_bgra8888, pelix_fmt_nv12, pelix_csc_bgra8888_to_nv12},
    {pelix_fmt_bgra8888, pelix_fmt_nv21, pelix_csc_bgra8888_to_nv21},

    {pelix_fmt_argb8888, pelix_fmt_yuv420, pelix_csc_argb8888_to_yuv420},
    {pelix_fmt_argb8888, pelix_fmt_yv12, pelix_csc_argb8888_to_yv12},
    {pelix_fmt_argb8888, pelix_fmt_nv12, pelix_csc_argb8888_to_nv12},
    {pelix_fmt_argb8888, pelix_fmt_nv21, pelix_csc_argb8888_to_nv21},
    {pelix_fmt_argb8888, pelix_fmt_yuv444, pelix_csc_argb8888_to_yuv444},

    {pelix_fmt_abgr8888, pelix_fmt_yuv420, pelix_csc_abgr8888_to_yuv420},
    {pelix_fmt_abgr8888, pelix_fmt_yv12, pelix_csc_abgr8888_to_yv12},
    {pelix_fmt_abgr8888, pelix_fmt_nv12, pelix_csc_abgr8888_to_nv12},
    {pelix_fmt_abgr8888, pelix_fmt_nv21, pelix_csc_abgr8888_to_nv21},
};

// The targets are 16-bit RGB only, so a dithered conversion to rgb888 fails although the plain
// table has such routes; there is no fallback from one table to the other. A row with yv12 as its
// source would never match, because pelix_csc_dither presents such frames as yuv420 before it
// searches.
constexpr Route kDitheredRoutes[] = {
    {pelix_fmt_yuv400, pelix_fmt_rgb565, pelix_csc_yuv400_to_rgb565_dither},
    {pelix_fmt_yuv420, pelix_fmt_rgb565, pelix_csc_yuv420_to_rgb565_dither},
    {pelix_fmt_yuv420, pelix_fmt_bgr565, pelix_csc_yuv420_to_bgr565_dither},
    {pelix_fmt_yuv422n, pelix_fmt_rgb565, pelix_csc_yuv422n_to_rgb565_dither},
    {pelix_fmt_yuv422n, pelix_fmt_bgr565, pelix_csc_yuv422n_to_bgr565_dither},
    {pelix_fmt_yuv422w, pelix_fmt_rgb565, pelix_csc_yuv422w_to_rgb565_dither},
    {pelix_fmt_yuv422w, pelix_fmt_bgr565, pelix_csc_yuv422w_to_bgr565_dither},
    {pelix_fmt_yuv444, pelix_fmt_rgb565, pelix_csc_yuv444_to_rgb565_dither},
    {pelix_fmt_yuv444, pelix_fmt_bgr565, pelix_csc_yuv444_to_bgr565_dither},
};

// Takes a span so that tables of different lengths can share one search. The search is linear and
// stops at the first match, a cost paid once per frame and not per pixel.
int32_t convert(std::span<const Route> routes, const pelix_img& src, const pelix_img& dst) {
  for (const Route& route : routes) {
    // Both halves must match: yuv420 to nv12 passes over the yuv420 rows for the RGB targets,
    // yuv422n and yv12 before it stops.
    if (route.from == src.format && route.to == dst.format) {
      run_converter(route.converter, src, dst);
      // Success means that a route existed and its converter was called; nothing is read back from
      // the converter.
      return pelix_ok;
    }
  }
  // No converter has run at this point, so dst still holds what it held before.
  return pelix_err_unsupported;
}

// Looks at plane 0 alone, so 8 by 8 passes and 7 by 100 does not. Zero and negative sizes fail the
// same test.
bool too_small(const pelix_img& img) { return img.width[0] < 8 || img.height[0] < 8; }

// The same frame, described as yuv420.
pelix_img from_yv12(const pelix_img& yv12) {
  // The braces zero the whole description, so a field that is not filled in below is zero and not
  // left over from the stack.
  pelix_img img{};
  img.format = pelix_fmt_yuv420;
  // yv12 keeps V before U and yuv420 keeps U before V, so planes 1 and 2 change places while the
  // luma stays. Without the swap the two colour differences would be exchanged in the picture. The
  // first element is spelled std::pair to give the list its type; the other two braces follow it.
  for (const auto& [to, from] : {std::pair{0, 0}, {1, 2}, {2, 1}}) {
    // View and size come from the same source plane, so a stride that differs between the two
    // chroma planes moves along with its plane.
    describe_plane(img, to, plane_of(yv12, from), size_of(yv12, from));
  }
  return img;
}

}  // namespace

// Both pointers must be valid, since the formats are read before anything is checked. Each refusal
// leaves dst as it was.
extern "C" int32_t pelix_csc(const pelix_img* src, const pelix_img* dst) {
  // Tested first, so equal formats give pelix_err_param even when the frames are also too small.
  if (src->format == dst->format) return pelix_err_param;
  // One small frame is enough to refuse the call, whichever side it is on.
  if (too_small(*src) || too_small(*dst)) return pelix_err_unsupported;
  // A t256x16 source 1280 wide is refused, while one 1281 wide goes on to the table, where
  // rgba8888 is its only target.
  if (src->format == pelix_fmt_t256x16 && src->width[0] <= 1280) return pelix_err_unsupported;
  return convert(kRoutes, *src, *dst);
}

extern "C" int32_t pelix_csc_dither(const pelix_img* src, const pelix_img* dst) {
  // Has to come before the search, because kDitheredRoutes has no row for this pair. The test sees
  // the caller's own format, so yv12 to yuv420 does not enter here: it turns into yuv420 to yuv420
  // below, finds no row and returns pelix_err_unsupported.
  if (src->format == pelix_fmt_yuv420 && dst->format == pelix_fmt_yuv420) {
    // Only plane 0, the luma, is dithered. Planes 1 and 2 are copied, so that the destination ends
    // up as a whole frame.
    for (int i = 0; i < 3; ++i) run_kernel(i == 0 ? pelix_dit_8b : pelix_cpy_8b, *src, i, *dst, i);
    return pelix_ok;
  }
  // The temporary lives until the full expression ends, so the reference that convert holds stays
  // valid throughout the conversion. With rgb565 as the target, the search runs as yuv420 to
  // rgb565 and ends at pelix_csc_yuv420_to_rgb565_dither.
  if (src->format == pelix_fmt_yv12) return convert(kDitheredRoutes, from_yv12(*src), *dst);
  return convert(kDitheredRoutes, *src, *dst);
}

}  // namespace pelix
