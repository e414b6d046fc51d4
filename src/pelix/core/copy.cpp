// Copying planes and frames.
#include "base/copy.h"
#include "base/exports.h"
#include "base/image.h"

namespace pelix {
namespace {

template <int Unit>
void copy_samples(ConstPlane src, Size size, Plane dst) {
  // Only strides of two-byte samples are rounded, to a multiple of 2; a unit of 1 leaves the
  // others as they are.
  constexpr int kStrideUnit = Unit == 2 ? 2 : 1;
  copy_plane(src.rounded_to(kStrideUnit), size.in_bytes(Unit), dst.rounded_to(kStrideUnit));
}

}  // namespace

PELIX_PLANE_KERNEL(pelix_cpy_8b, copy_samples<1>)
PELIX_PLANE_KERNEL(pelix_cpy_16b, copy_samples<2>)
PELIX_PLANE_KERNEL(pelix_cpy_24b, copy_samples<3>)
PELIX_PLANE_KERNEL(pelix_cpy_32b, copy_samples<4>)

extern "C" int32_t pelix_cpy(const pelix_img* src, const pelix_img* dst) {
  if (src->format != dst->format) return pelix_err_param;
  const FormatPlanes planes = planes_of(src->format);
  // A first plane with units of more than two bytes is refused, as the loop only chooses between
  // the 8-bit and 16-bit kernels, plane by plane.
  if (planes.count == 0 || planes.unit[0] > 2) return pelix_err_unsupported;
  for (int i = 0; i < planes.count; ++i) {
    run_kernel(planes.unit[i] == 2 ? pelix_cpy_16b : pelix_cpy_8b, *src, i, *dst, i);
  }
  return pelix_ok;
}

}  // namespace pelix
