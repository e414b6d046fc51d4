// The luma dither.
#include "base/dither.h"
#include "base/copy.h"
#include "base/exports.h"

namespace pelix {
namespace {

// Copies a plane and dithers the result in place, skipping the copy when both views share address
// and stride.
void copy_and_dither(ConstPlane src, Size size, Plane dst) {
  if (src.data != dst.data || src.stride != dst.stride) copy_rows(src, size, dst);
  dither_rows(size, [=](int y) { return dst.row(y); });
}

}  // namespace

PELIX_PLANE_KERNEL(pelix_dit_8b, copy_and_dither)

}  // namespace pelix
