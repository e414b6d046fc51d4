// The converters between YUV layouts. None computes a sample: each moves the luma, then the chroma.
#include "base/copy.h"
#include "base/exports.h"
#include "base/pairs.h"

namespace pelix {
namespace {

// In this file an Order says whether the two chroma components keep their order.
constexpr Order kKept = Order::uv;
constexpr Order kExchanged = Order::vu;

// The size comes from the source alone, so the destination's plane 0 must have room for all of it.
void copy_luma(FrameArrays src, FrameArrays dst) {
  copy_plane(src.plane(0), src.size(), dst.plane(0));
}

// Source planes 1 and 2 go to the planes that O picks, so an exchange costs no extra pass. The
// kernel is given the source's own chroma size and never the destination's. A kernel that halves
// the rows must therefore work out its output height from the source height.
template <pelix_plane_fn Kernel, Order O>
void planar_to_planar(FrameArrays src, FrameArrays dst) {
  copy_luma(src, dst);
  for (const auto& [from, to] : {std::pair{1, u_plane(O)}, {2, v_plane(O)}}) {
    Kernel(src.planes[from], src.widths[from], src.heights[from], src.strides[from],
           dst.strides[to], dst.planes[to]);
  }
}

// Each chroma row is written twice, so row r of the source lands in rows 2r and 2r + 1. Each plane
// is sized on its own, and an empty one is skipped without stopping the other.
void double_chroma_rows(FrameArrays src, FrameArrays dst) {
  copy_luma(src, dst);
  for (int i = 1; i <= 2; ++i) {
    const auto [width, height] = src.size(i);
    // With 5 luma rows and 3 chroma rows, 2 * 3 - 1 is 5, so only 2 rows are doubled, into rows 0
    // to 3. With 6 luma rows all 3 are doubled. The product is taken in 64 bits so that a large
    // height can't overflow.
    if (src.size(i).empty()) continue;
    // An odd height has room for the last row only once.
    const int doubled = int64_t{2} * height - 1 == src.size().height ? height - 1 : height;
    pelix_csc_1x1_to_1x2(src.planes[i], width, doubled, src.strides[i], dst.strides[i],
                         dst.planes[i]);
    if (doubled == height) continue;
    // The row left over goes in once, just below the doubled ones: in the case of 5 luma rows,
    // source row 2 becomes row 4.
    copy_bytes(dst.plane(i).row(2 * doubled), src.plane(i).row(doubled), width);
  }
}

// The split itself knows nothing of the order. O only chooses which plane receives the first byte
// of each pair and which the second.
template <Order O>
void pairs_to_planar(FrameArrays src, FrameArrays dst) {
  copy_luma(src, dst);
  split_pairs(src.plane(1), src.size(1), {dst.plane(u_plane(O)), dst.plane(v_plane(O))});
}

// The mirror of pairs_to_planar: O chooses which source plane supplies the first byte of each
// pair. The size is that of one chroma plane, and both planes are taken to share it.
template <Order O>
void planar_to_pairs(FrameArrays src, FrameArrays dst) {
  copy_luma(src, dst);
  merge_pairs({src.plane(u_plane(O)), src.plane(v_plane(O))}, src.size(1), dst.plane(1));
}

void exchange_pairs(FrameArrays src, FrameArrays dst) {
  copy_luma(src, dst);
  // Both chroma strides are rounded to whole pairs here, which the split and merge converters
  // don't do. The luma copy above keeps its strides as given.
  swap_pairs(src.plane(1).rounded_to(2), src.size(1), dst.plane(1).rounded_to(2));
}

using UntileFn = pelix_untile_kernel*;

// No source stride is read, as the kernels get only the size to find their tiles. Chroma gets the
// full luma width, because half as many pairs of two bytes fill the same number of bytes. Its
// height is rounded down: 5 luma rows give 2 chroma rows.
template <UntileFn Luma, UntileFn Chroma>
void tiles_to_pairs(FrameArrays src, FrameArrays dst) {
  const auto [width, height] = src.size();
  Luma(src.planes[0], width, height, dst.strides[0], dst.planes[0]);
  Chroma(src.planes[1], width, height >> 1, dst.strides[1], dst.planes[1]);
}

// One chroma kernel call fills both planes, with the plane for the first component passed first.
// The width is still that of the luma, not of one output plane.
template <UntileFn Luma, pelix_untile_pairs_kernel* Chroma, Order O>
void tiles_to_planar(FrameArrays src, FrameArrays dst) {
  const auto [width, height] = src.size();
  Luma(src.planes[0], width, height, dst.strides[0], dst.planes[0]);
  Chroma(src.planes[1], width, height >> 1, dst.strides[u_plane(O)], dst.planes[u_plane(O)],
         dst.strides[v_plane(O)], dst.planes[v_plane(O)]);
}

template <Order O>
void t64x32_to_planar(FrameArrays src, FrameArrays dst) {
  tiles_to_planar<pelix_csc_copy_tiles_to_linear, pelix_csc_unpack_tiles_to_linear, O>(src, dst);
}

// There is no Order here: plane 1 is always passed first, so a source with V in plane 1 would come
// out exchanged. The destination's strides are not read.
void planar_to_t64x32(FrameArrays src, FrameArrays dst) {
  const auto [width, height] = src.size();
  copy_linear_to_tiles(src.planes[0], src.strides[0], width, height, dst.planes[0]);
  pack_linear_to_tiles(src.planes[1], src.strides[1], src.planes[2], src.strides[2], width,
                       height >> 1, dst.planes[1]);
}

}  // namespace

// The order is relative to the source. yuv420, yuv422n and nv12 put U first, while yv12, yv16 and
// nv21 put V first. Two formats of the same group use kKept, even when both put V first, and a
// change of group uses kExchanged.
PELIX_CONVERTER(pelix_csc_yuv420_to_yv12, planar_to_planar<pelix_cpy_8b, kExchanged>)
PELIX_CONVERTER(pelix_csc_yuv420_to_yuv422n, double_chroma_rows)
PELIX_CONVERTER(pelix_csc_yuv422n_to_yuv420, planar_to_planar<pelix_csc_1x2_to_1x1, kKept>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_yv12, planar_to_planar<pelix_csc_1x2_to_1x1, kExchanged>)
PELIX_CONVERTER(pelix_csc_yv16_to_yuv420, planar_to_planar<pelix_csc_1x2_to_1x1, kExchanged>)
PELIX_CONVERTER(pelix_csc_yv16_to_yv12, planar_to_planar<pelix_csc_1x2_to_1x1, kKept>)

PELIX_CONVERTER(pelix_csc_nv12_to_yuv420, pairs_to_planar<kKept>)
PELIX_CONVERTER(pelix_csc_nv12_to_yv12, pairs_to_planar<kExchanged>)
PELIX_CONVERTER(pelix_csc_nv21_to_yuv420, pairs_to_planar<kExchanged>)
PELIX_CONVERTER(pelix_csc_nv21_to_yv12, pairs_to_planar<kKept>)
PELIX_CONVERTER(pelix_csc_nv21_to_nv12, exchange_pairs)
PELIX_CONVERTER(pelix_csc_yuv420_to_nv12, planar_to_pairs<kKept>)
PELIX_CONVERTER(pelix_csc_yuv420_to_nv21, planar_to_pairs<kExchanged>)

PELIX_CONVERTER(pelix_csc_t64x32_to_nv12,
                tiles_to_pairs<pelix_csc_copy_tiles_to_linear, pelix_csc_copy_tiles_to_linear>)
PELIX_CONVERTER(pelix_csc_t64x32_to_nv21,
                tiles_to_pairs<pelix_csc_copy_tiles_to_linear, pelix_csc_copy_tiles_to_linear_opp>)
PELIX_CONVERTER(pelix_csc_t64x32_to_yuv420, t64x32_to_planar<kKept>)
PELIX_CONVERTER(pelix_csc_t64x32_to_yv12, t64x32_to_planar<kExchanged>)
PELIX_CONVERTER(pelix_csc_yuv420_to_t64x32, planar_to_t64x32)

PELIX_CONVERTER(
    pelix_csc_t16x16_to_nv12,
    tiles_to_pairs<pelix_csc_copy_16x16tiles_to_linear, pelix_csc_copy_16x8tiles_to_linear>)
PELIX_CONVERTER(pelix_csc_t16x16_to_yuv420,
                tiles_to_planar<pelix_csc_copy_16x16tiles_to_linear,
                                pelix_csc_unpack_16x8tiles_to_linear, kKept>)

}  // namespace pelix
