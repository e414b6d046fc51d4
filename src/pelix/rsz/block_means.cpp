// The special downscaler: means of 2x2 or 4x4 blocks, shrunk by a ratio below 2.
#include "pelix/rsz/block_means.h"

#include "base/scratch.h"
#include "x86/passes.h"

namespace pelix {
namespace {

// `spare` is how many more blocks than outputs there are on each axis.
void down_2xplus(ConstPlane src, int unit, Size spare, Size to, Plane dst) {
  // With no spare blocks on either axis each output is exactly one block mean, so plain halving is
  // enough. Otherwise both axes are stepped, even if one has none to spare.
  if (spare == Size{0, 0}) return halve({src, unit}, to, dst);
  shrink(BlockMeanRows(src, unit), ShrinkAxis::stepped({1, spare.width, to.width}),
         ShrinkAxis::stepped({1, spare.height, to.height}), dst);
}

// The remainder equals the surplus only while there are from one to under two blocks for each
// output: 500 blocks for 300 outputs leave 200. `to` must not be zero on either axis.
Size spare_blocks(Size from, Size to) {
  return {from.halved().width % to.width, from.halved().height % to.height};
}

// The pitch of a halved plane: half the stride, which holds a row unless the source's rows overlap.
int64_t halved_pitch(ConstPlane src, int unit, Size from) {
  return std::max(pitch_of(src.stride) / 2, int64_t{from.halved().width} * unit);
}

// The 4x4 means are made in two steps: 2x2 means go into `tmp`, and down_2xplus then takes 2x2
// means of those. A width of 3840 becoming 800 is halved to 1920, which makes 960 blocks, 160 of
// them spare.
void down_4xplus(ConstPlane src, int unit, Size from, Size to, Plane dst, uint8_t* tmp) {
  // This also keeps spare_blocks from dividing by zero.
  if (from.empty() || to.empty()) return;
  const Plane halved = {tmp, ptrdiff_t(halved_pitch(src, unit, from))};
  halve({src, unit}, from.halved(), halved);
  down_2xplus(halved, unit, spare_blocks(from.halved(), to), to, dst);
}

}  // namespace

// rx and ry are the spare block counts, already worked out by the caller, and not source sizes.
#define PELIX_DOWN_2XPLUS(name, unit)                                                        \
  extern "C" void name(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh, int32_t rx, \
                       int32_t ry, int32_t sstride, int32_t dstride) {                       \
    down_2xplus({src, sstride}, unit, {rx, ry}, {dw, dh}, {dst, dstride});                   \
  }

// Here sw and sh are the source size, and the spare counts are derived from it. `tmp` must hold
// the halved plane at the pitch that halved_pitch gives.
#define PELIX_DOWN_4XPLUS(name, unit)                                                        \
  extern "C" void name(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh, int32_t sw, \
                       int32_t sh, int32_t sstride, int32_t dstride, uint8_t* tmp) {         \
    down_4xplus({src, sstride}, unit, {sw, sh}, {dw, dh}, {dst, dstride}, tmp);              \
  }

PELIX_DOWN_2XPLUS(pelix_8b_rsz_down_2xplus, 1)
PELIX_DOWN_2XPLUS(pelix_8b8b_rsz_down_2xplus, 2)
PELIX_DOWN_4XPLUS(pelix_8b_rsz_down_4xplus, 1)
PELIX_DOWN_4XPLUS(pelix_8b8b_rsz_down_4xplus, 2)

extern "C" int32_t pelix_rsz_8b_down_special(const pelix_img* src, const pelix_img* dst) {
  constexpr FormatPlanes kNv12 = planes_of(pelix_fmt_nv12);
  const int side = block_side(*src, *dst);
  // Nothing has been written yet, so a refused frame leaves the destination as it was.
  if (side == 0) return pelix_err_param;

  if (side == 2) {
    for (int i = 0; i < kNv12.count; ++i) {
      const Size to = size_of(*dst, i);
      down_2xplus(plane_of(*src, i), kNv12.unit[i], spare_blocks(size_of(*src, i), to), to,
                  plane_of(*dst, i));
    }
    return pelix_ok;
  }

  // The bytes of one halved plane. It must use the same pitch as down_4xplus, or the buffer and
  // the rows written to it would disagree.
  const auto need = [=](int i) {
    return block_bytes(halved_pitch(plane_of(*src, i), kNv12.unit[i], size_of(*src, i)),
                       src->height[i] / 2);
  };
  // The planes are done one after the other, so one buffer of the larger size serves both. Chroma
  // may need the more, as each plane has its own stride.
  const Scratch scratch(std::max(need(0), need(1)));
  // A failed allocation gives the same status as an unsuitable size.
  if (!scratch) return pelix_err_param;
  for (int i = 0; i < kNv12.count; ++i) {
    down_4xplus(plane_of(*src, i), kNv12.unit[i], size_of(*src, i), size_of(*dst, i),
                plane_of(*dst, i), scratch.data());
  }
  return pelix_ok;
}

}  // namespace pelix
