// Rotating and mirroring planes and frames.
#include "base/rotate.h"
#include "base/exports.h"
#include "base/image.h"

// Turns or mirrors a frame plane by plane, choosing the function for each plane by its sample size
// and the rotation code. The code is used directly as an index, so the order of the entries must
// match the values of pelix_rot_code, with the plain copy first. The tables are writable and are
// read on every call, so a replaced entry takes effect in the next pelix_rot.
pelix_plane_fn pelix_tbl_fn_rot_8b[6] = {pelix_cpy_8b,     pelix_rot_8b_90l,  pelix_rot_8b_90r,
                                         pelix_rot_8b_180, pelix_rot_8b_hori, pelix_rot_8b_vert};
pelix_plane_fn pelix_tbl_fn_rot_16b[6] = {pelix_cpy_16b,      pelix_rot_16b_90l,
                                          pelix_rot_16b_90r,  pelix_rot_16b_180,
                                          pelix_rot_16b_hori, pelix_rot_16b_vert};
pelix_plane_fn pelix_tbl_fn_rot_24b[6] = {pelix_cpy_24b,      pelix_rot_24b_90l,
                                          pelix_rot_24b_90r,  pelix_rot_24b_180,
                                          pelix_rot_24b_hori, pelix_rot_24b_vert};

namespace pelix {
namespace {

// Both planes are rounded to 2 before the turn; the one-byte and three-byte kernels pass theirs to
// rotate as they are.
template <pelix_rot_code Rot>
void rotate_words(ConstPlane src, Size size, Plane dst) {
  rotate<2, Rot>(src.rounded_to(2), size, dst.rounded_to(2));
}

// Null if there is none for samples of this size, or if the caller has emptied the slot.
pelix_plane_fn kernel_for(int unit, int rot) {
  if (unit == 1) return pelix_tbl_fn_rot_8b[rot];
  if (unit == 2) return pelix_tbl_fn_rot_16b[rot];
  if (unit == 3) return pelix_tbl_fn_rot_24b[rot];
  // Samples of four bytes, for instance, end here, and pelix_rot then reports the format as
  // unsupported.
  return nullptr;
}

}  // namespace

PELIX_PLANE_KERNEL(pelix_rot_8b_90l, rotate<1, pelix_rot_90l>)
PELIX_PLANE_KERNEL(pelix_rot_8b_90r, rotate<1, pelix_rot_90r>)
PELIX_PLANE_KERNEL(pelix_rot_8b_180, rotate<1, pelix_rot_180>)
PELIX_PLANE_KERNEL(pelix_rot_8b_hori, rotate<1, pelix_rot_hori>)
PELIX_PLANE_KERNEL(pelix_rot_8b_vert, rotate<1, pelix_rot_vert>)

PELIX_PLANE_KERNEL(pelix_rot_16b_90l, rotate_words<pelix_rot_90l>)
PELIX_PLANE_KERNEL(pelix_rot_16b_90r, rotate_words<pelix_rot_90r>)
PELIX_PLANE_KERNEL(pelix_rot_16b_180, rotate_words<pelix_rot_180>)
PELIX_PLANE_KERNEL(pelix_rot_16b_hori, rotate_words<pelix_rot_hori>)
PELIX_PLANE_KERNEL(pelix_rot_16b_vert, rotate_words<pelix_rot_vert>)

PELIX_PLANE_KERNEL(pelix_rot_24b_90l, rotate<3, pelix_rot_90l>)
PELIX_PLANE_KERNEL(pelix_rot_24b_90r, rotate<3, pelix_rot_90r>)
PELIX_PLANE_KERNEL(pelix_rot_24b_180, rotate<3, pelix_rot_180>)
PELIX_PLANE_KERNEL(pelix_rot_24b_hori, rotate<3, pelix_rot_hori>)
PELIX_PLANE_KERNEL(pelix_rot_24b_vert, rotate<3, pelix_rot_vert>)

extern "C" int32_t pelix_rot(const pelix_img* src, int32_t rot, const pelix_img* dst) {
  // Guards the table lookups, since kernel_for uses rot as an index without a check of its own.
  if (!is_rot_code(rot)) return pelix_err_param;
  const FormatPlanes planes = planes_of(src->format);
  if (planes.count == 0) return pelix_err_unsupported;
  for (int i = 0; i < planes.count; ++i) {
    // All planes are checked before the first is written, so a kernel missing for a later plane
    // cannot leave dst half turned.
    if (kernel_for(planes.unit[i], rot) == nullptr) return pelix_err_unsupported;
  }
  for (int i = 0; i < planes.count; ++i) {
    run_kernel(kernel_for(planes.unit[i], rot), *src, i, *dst, i);
  }
  return pelix_ok;
}

}  // namespace pelix
