// Merging the two views of a stereo frame into an anaglyph.
#include "base/image.h"
#include "base/row.h"

namespace pelix {
namespace {

// The red bytes of vector `Index` of the three that sixteen pixels fill.
template <int Index>
constexpr U8x16 kRed = bytes_from([](int i) { return (16 * Index + i) % 3 == 0 ? 0xFF : 0; });

// Each output pixel takes its red from the first view and its green and blue from the second, at
// the same position.
void merge_views(ConstPlane red, ConstPlane cyan, Size size, Plane dst) {
  for (int y = 0; y < size.height; ++y) {
    for_each_step<16>(size.width, [=](ptrdiff_t x, int n) {
      // x and n count pixels, hence the factor 3: a last step of 5 pixels loads and stores 15
      // bytes.
      const Run<3> a = load_run<3>(red.row(y) + 3 * x, 3 * n);
      const Run<3> b = load_run<3>(cyan.row(y) + 3 * x, 3 * n);
      Run<3> merged;
      // Three does not divide 16, so each vector needs its own mask: the first red byte is at 0, 2
      // and 1 in turn.
      unroll<3>([&](auto i) { merged[i] = select(kRed<i>, a[i], b[i]); });
      store(dst.row(y) + 3 * x, merged, 3 * n);
    });
  }
}

bool fits_side_by_side(const pelix_img& src, const pelix_img& dst) {
  // For a dst 640 wide, src must be 1280 wide, with strides of 1920 and 3840. The 64-bit products
  // keep the doubling from overflowing.
  return src.format == pelix_fmt_rgb888 && dst.format == pelix_fmt_rgb888 &&
         src.width[0] == int64_t{2} * dst.width[0] && src.height[0] == dst.height[0] &&
         src.stride[0] == int64_t{2} * dst.stride[0] && src.stride[0] == int64_t{3} * src.width[0];
}

}  // namespace

extern "C" void pelix_fpa_frm_pack(const uint8_t* view_a, const uint8_t* view_b, int32_t /*unused*/,
                                   int32_t height, int32_t src_stride, int32_t dst_stride,
                                   uint8_t* dst) {
  // The width is derived from the stride: 1920 bytes give 640 pixels.
  const Size size = {int((int64_t{dst_stride} + 2) / 3), height};
  merge_views({view_a, src_stride}, {view_b, src_stride}, size, {dst, dst_stride});
}

extern "C" int32_t pelix_fpa(const pelix_img* src, const pelix_img* dst, int32_t mode) {
  if (!fits_side_by_side(*src, *dst)) return pelix_err_param;
  if (mode != pelix_fpa_mode_left && mode != pelix_fpa_mode_right) return pelix_err_param;
  const Size size = size_of(*dst, 0);
  if (size.empty()) return pelix_ok;
  ConstPlane red = plane_of(*src, 0);
  // The second view starts size.width pixels into the same rows; the 3 turns pixels into bytes.
  ConstPlane cyan = red.from({size.width, 0}, 3);
  if (mode == pelix_fpa_mode_right) std::swap(red, cyan);
  merge_views(red, cyan, size, plane_of(*dst, 0));
  return pelix_ok;
}

}  // namespace pelix
