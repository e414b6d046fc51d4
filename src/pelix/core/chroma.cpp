// The kernels that re-arrange a chroma plane: its rows halved or doubled, its pairs split or
// merged.
#include "base/exports.h"
#include "base/pairs.h"
#include "base/rotate.h"

namespace pelix {
namespace {

// An odd last row is kept too: a height of 5 leaves rows 0, 2 and 4. Streaming stores need
// addresses that are multiples of 16, so other planes take the ordinary copy.
void keep_even_rows(ConstPlane src, Size size, Plane dst) {
  const Size kept = {size.width, half_up(size.height)};
  if (!src.aligned() || !dst.aligned()) return copy_rows(src.even_rows(), kept, dst);
  copy_vectors<Stores::streaming>(src.even_rows(), kept, dst);
  // Streaming stores are weakly ordered, so the fence comes before the caller can pass dst on.
  finish_streaming();
}

template <pelix_rot_code Rot>
void turn_even_rows(ConstPlane src, Size size, Plane dst) {
  // rotate wants its source's size, here the halved one: 8 x 5 is turned as 8 x 3 and lands as 3 x
  // 8.
  rotate<1, Rot>(src.even_rows(), {size.width, half_up(size.height)}, dst);
}

void double_rows(ConstPlane src, Size size, Plane dst) {
  for (int y = 0; y < size.height; ++y) {
    // A stride of 0 makes both rows of the copy read the same source row.
    copy_rows({src.row(y), 0}, {size.width, 2}, dst.from({0, 2 * y}));
  }
}

}  // namespace

PELIX_PLANE_KERNEL(pelix_csc_1x2_to_1x1, keep_even_rows)
PELIX_PLANE_KERNEL(pelix_csc_1x2_to_1x1_rot_90l, turn_even_rows<pelix_rot_90l>)
PELIX_PLANE_KERNEL(pelix_csc_1x2_to_1x1_rot_90r, turn_even_rows<pelix_rot_90r>)
PELIX_PLANE_KERNEL(pelix_csc_1x1_to_1x2, double_rows)

extern "C" void pelix_csc_swap_8byte8(uint8_t* buf, int32_t width, int32_t height) {
  if (Size{width, height}.empty()) return;
  // The buffer counts as one row without padding, and the product is taken in 64 bits so that it
  // cannot overflow.
  const auto pairs = int((int64_t{width} * height + 1) / 2);
  swap_pairs({buf, 0}, {pairs, 1}, {buf, 0});
}

extern "C" void pelix_csc_8b8b_unpck(const uint8_t* src, int32_t width, int32_t height,
                                     int32_t src_stride, int32_t stride_a, int32_t stride_b,
                                     uint8_t* dst_a, uint8_t* dst_b) {
  // Here `width` counts samples, so 5 means 3 pairs; pelix_csc_8b8b_pck takes pairs directly.
  split_pairs({src, src_stride}, {half_up(width), height}, {{dst_a, stride_a}, {dst_b, stride_b}});
}

extern "C" void pelix_csc_8b8b_pck(const uint8_t* src_a, const uint8_t* src_b, int32_t pairs,
                                   int32_t height, int32_t stride_a, int32_t stride_b,
                                   int32_t dst_stride, uint8_t* dst) {
  merge_pairs({{src_a, stride_a}, {src_b, stride_b}}, {pairs, height}, {dst, dst_stride});
}

}  // namespace pelix
