// Conversion with rotation.
#include "base/image.h"

// Indexed by rotation code. Entries left out are null, which planar_422_to_420 reports as
// unsupported.
pelix_plane_fn pelix_tbl_fn_csc_1x2_to_1x1_rot[6] = {
    pelix_csc_1x2_to_1x1, pelix_csc_1x2_to_1x1_rot_90l, pelix_csc_1x2_to_1x1_rot_90r};

pelix_csc_fn pelix_csc_rot_yuyv2bgra8888[6] = {
    pelix_csc_yuyv_to_bgra8888, pelix_csc_yuyv_to_bgra8888_90l, pelix_csc_yuyv_to_bgra8888_90r,
    pelix_csc_yuyv_to_bgra8888_180};

namespace pelix {
namespace {

int32_t planar_422_to_420(const pelix_img& src, int rot, const pelix_img& dst) {
  const pelix_plane_fn luma = pelix_tbl_fn_rot_8b[rot];
  const pelix_plane_fn chroma = pelix_tbl_fn_csc_1x2_to_1x1_rot[rot];
  // Both kernels are looked up before either runs, so an unsupported turn leaves dst untouched.
  if (luma == nullptr || chroma == nullptr) return pelix_err_unsupported;
  // True if both formats or neither are the YV kind. From yv16 to yuv420 it is false, so 3 - i
  // sends plane 1 to plane 2 and plane 2 to plane 1.
  const bool same_order = (src.format == pelix_fmt_yv16) == (dst.format == pelix_fmt_yv12);
  run_kernel(luma, src, 0, dst, 0);
  for (int i = 1; i <= 2; ++i) run_kernel(chroma, src, i, dst, same_order ? i : 3 - i);
  return pelix_ok;
}

int32_t yuyv_to_bgra(const pelix_img& src, int rot, const pelix_img& dst) {
  const pelix_csc_fn converter = pelix_csc_rot_yuyv2bgra8888[rot];
  if (converter == nullptr) return pelix_err_unsupported;
  run_converter(converter, src, dst);
  return pelix_ok;
}

}  // namespace

extern "C" int32_t pelix_csc_rot(const pelix_img* src, int32_t rot, const pelix_img* dst) {
  // The code indexes the tables unchecked further down, so it must be validated here, before
  // either helper is called.
  if (!is_rot_code(rot) || src->format == dst->format) return pelix_err_param;
  if ((src->format == pelix_fmt_yuv422n || src->format == pelix_fmt_yv16) &&
      (dst->format == pelix_fmt_yuv420 || dst->format == pelix_fmt_yv12)) {
    return planar_422_to_420(*src, rot, *dst);
  }
  if (src->format == pelix_fmt_yuyv && dst->format == pelix_fmt_bgra8888) {
    return yuyv_to_bgra(*src, rot, *dst);
  }
  return pelix_err_unsupported;
}

}  // namespace pelix
