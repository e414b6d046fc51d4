// Resizing one plane: which passes it takes.
#include "x86/passes.h"

namespace pelix {
namespace {

// `to` is the size before the layout's turn.
template <class Layout>
int32_t resize_plane(ConstPlane src, Size from, Plane dst, Size to, uint8_t* tmp, uint32_t mode) {
  if (from.empty() || to.empty()) return pelix_err_param;
  const auto source = Layout::source(src);

  // Only a plane that gets strictly smaller on both axes is shrunk in one go, straight into `dst`,
  // without `tmp` or `mode`. If either axis keeps its size or grows, as from 1920x1080 to
  // 1280x1080, the two passes below are used.
  if (to.width < from.width && to.height < from.height) {
    const Ratio x = Ratio::of(from.width, to.width);
    const Ratio y = Ratio::of(from.height, to.height);
    // Both axes share one rule: 1920x1080 to 640x360 is 3 to 1 each way and uses `alone`, but a
    // remainder on either axis makes both stepped.
    const auto rule =
        x.remainder == 0 && y.remainder == 0 ? ShrinkAxis::alone : ShrinkAxis::stepped;
    shrink(source, rule(x), rule(y), Layout::sink(dst));
  } else {
    // The width goes first, so `tmp` must hold from.height rows of to.width elements: 640x240 when
    // 320x240 grows to 640x480. This pass writes them unturned, and any turn is left to the height
    // pass.
    resize_width(source, from, to.width, mode,
                 Layout::Unturned::sink(dense<Layout>(tmp, to.width)));
    resize_height<Layout>(tmp, {to.width, from.height}, to.height, mode, dst);
  }
  return pelix_ok;
}

}  // namespace

// dw and dh describe the output as the caller sees it, after the turn, so they are turned back
// before the passes are chosen. The layout is variadic because Bytes<1, pelix_rot_90l> contains a
// comma, which would split it into two macro arguments.
#define PELIX_DRIVER(name, ...)                                                                \
  extern "C" int32_t name(const uint8_t* src, int32_t sw, int32_t sh, int32_t dw, int32_t dh,  \
                          uint8_t* dst, uint8_t* tmp, int32_t sstride, int32_t dstride,        \
                          uint32_t mode) {                                                     \
    using Layout = __VA_ARGS__;                                                                \
    return resize_plane<Layout>(ConstPlane{src, sstride}.rounded_to(Layout::kStrideUnit),      \
                                {sw, sh}, Plane{dst, dstride}.rounded_to(Layout::kStrideUnit), \
                                turned({dw, dh}, Layout::kRot), tmp, mode);                    \
  }

PELIX_DRIVER(pelix_rsz_8b, Bytes<1>)
PELIX_DRIVER(pelix_rsz_8b8b, Bytes<2>)
PELIX_DRIVER(pelix_rsz_8b8b8b, Bytes<3>)
PELIX_DRIVER(pelix_rsz_8b8b8b8b, Bytes<4>)
PELIX_DRIVER(pelix_rsz_5b6b5b, Words565)

PELIX_DRIVER(pelix_rsz_8b_rot_90l, Bytes<1, pelix_rot_90l>)
PELIX_DRIVER(pelix_rsz_8b_rot_90r, Bytes<1, pelix_rot_90r>)
PELIX_DRIVER(pelix_rsz_8b_rot_180, Bytes<1, pelix_rot_180>)
PELIX_DRIVER(pelix_rsz_8b8b_rot_90l, Bytes<2, pelix_rot_90l>)
PELIX_DRIVER(pelix_rsz_8b8b_rot_90r, Bytes<2, pelix_rot_90r>)
PELIX_DRIVER(pelix_rsz_8b8b_rot_180, Bytes<2, pelix_rot_180>)

extern "C" void pelix_rsz_8b_rot_90r_quarter(void) {}

}  // namespace pelix
