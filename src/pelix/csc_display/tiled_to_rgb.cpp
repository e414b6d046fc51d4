// The converters from tiles to RGB. Each tile is converted as a small NV12 frame.
#include "base/tiles.h"
#include "base/yuv.h"

namespace pelix {
namespace {

template <class Layout, class LumaTiles, class ChromaTiles>
void convert_tiles(TiledPlane<LumaTiles> luma, TiledPlane<ChromaTiles> chroma, Size size,
                   Plane dst) {
  for_each_block(size, LumaTiles::kTile, [=](Point corner, Size part) {
    yuv_to_rgb<Layout>(Nv12{luma.from(corner), chroma.from({corner.x, corner.y / 2})}, part,
                       dst.from(corner, Layout::kBytes));
  });
}

template <class Layout>
void from_t64x32(FrameArrays src, FrameArrays dst) {
  const Size size = src.size();
  if (size.empty()) return;
  const TiledPlane<Tiles64x32> luma = {src.planes[0], size};
  const TiledPlane<Tiles64x32> chroma = {src.planes[1], {size.width, size.height / 2}};
  const Plane out = dst.plane(0).rounded_to(Layout::kBytes);
  const int paired_rows = size.height & ~1;
  convert_tiles<Layout>(luma, chroma, {size.width, paired_rows}, out);

  // An odd last row has no chroma of its own. It takes the row above, or else grey.
  uint8_t grey[Tiles64x32::kTile.width];
  memset(grey, 128, sizeof grey);
  for_each_block({size.width, size.height & 1}, Tiles64x32::kTile, [&](Point corner, Size part) {
    const Point at = {corner.x, paired_rows};
    const ConstPlane pairs = at.y > 0 ? chroma.from({at.x, at.y / 2 - 1}) : ConstPlane{grey, 0};
    yuv_to_rgb<Layout>(Nv12{luma.from(at), pairs}, part, out.from(at, Layout::kBytes));
  });
}

void from_t16x16(FrameArrays src, FrameArrays dst) {
  const Size size = src.size();
  const TiledPlane<RasterTiles<16, 16>> luma = {src.planes[0], size};
  const TiledPlane<RasterTiles<16, 8>> chroma = {src.planes[1], {size.width, half_up(size.height)}};
  convert_tiles<Rgba8888>(luma, chroma, size, dst.plane(0));
}

void from_t256x16(FrameArrays src, FrameArrays dst) {
  constexpr int kPlaneWidth = 2048;
  const Size size = {std::min(src.size().width, kPlaneWidth), src.size().height};
  const TiledPlane<RasterTiles<256, 16>> luma = {src.planes[0], {kPlaneWidth, size.height}};
  const TiledPlane<RasterTiles<256, 16>> chroma = {src.planes[1],
                                                   {kPlaneWidth, half_up(size.height)}};
  // Only the part of a row's offset that lies within its band of 16 is rounded to whole pixels, so
  // rows are evenly spaced only two at a time.
  const Plane out = dst.plane(0);
  const auto row_offset = [=](int y) {
    return (y & ~15) * out.stride + ((y & 15) * out.stride & ~3);
  };
  for_each_block(size, {256, 2}, [=](Point corner, Size part) {
    const ptrdiff_t top = row_offset(corner.y);
    const Plane rows = {out.data + top, row_offset(corner.y + 1) - top};
    yuv_to_rgb<Rgba8888>(Nv12{luma.from(corner), chroma.from({corner.x, corner.y / 2})}, part,
                         rows.from({corner.x, 0}, 4));
  });
}

constexpr YuvRule pelix_yuv_to_rgb_t8x8 = {298, 408, 100, 208, 516, {-67, 57, -71}};

// Rgba8888 with only the bits that a 16-bit pixel would keep: steps of 8, 4 and 8, here in 128ths.
struct CoarseRgba8888 {
  static constexpr int kBytes = 4;

  [[gnu::always_inline]] static Run<4> pack(RgbSums16 p) {
    const auto cut = [](RgbSums s) { return RgbSums{s.r & -1024, s.g & -512, s.b & -1024}; };
    return Rgba8888::pack(RgbSums16{cut(p.even), cut(p.odd)});
  }
};

// One row of macroblocks, each stored as a left and a right half of 8 columns. Macroblocks are
// always whole, so a short step may read a full one.
struct MacroblockRow {
  static constexpr int kRowsPerChroma = 2;

  const uint8_t* y_blocks;
  const uint8_t* pair_blocks;

  U8x16 luma(ptrdiff_t x, int y, int /*n*/) const { return read<16>(y_blocks, x, y); }

  Chroma16 chroma(ptrdiff_t x, int y, int /*n*/) const {
    return shared_chroma<Order::uv>(read<8>(pair_blocks, x, y / 2));
  }

  template <int Rows>
  static U8x16 read(const uint8_t* blocks, ptrdiff_t x, int y) {
    const uint8_t* left = blocks + x * Rows + 8 * y;
    return interleave<8>(load(left, 8), load(left + 8 * Rows, 8))[0];
  }
};

void from_t8x8(FrameArrays src, FrameArrays dst) {
  const Size size = src.size();
  if (size.empty()) return;
  const auto whole_blocks = [](ptrdiff_t n) { return (n + 15) & ~15; };
  const ConstPlane luma = {src.planes[0], whole_blocks(size.width)};
  const ConstPlane chroma = {luma.row(whole_blocks(size.height)), luma.stride};
  const Plane out = {dst.planes[0], ptrdiff_t{4} * size.width};
  for_each_block(size, {size.width, 16}, [=](Point corner, Size part) {
    yuv_to_rgb<CoarseRgba8888, pelix_yuv_to_rgb_t8x8>(
        MacroblockRow{luma.row(corner.y), chroma.row(corner.y / 2)}, part, out.from(corner));
  });
}

}  // namespace

PELIX_CONVERTER(pelix_csc_t64x32_to_rgb565, from_t64x32<Rgb565>)
PELIX_CONVERTER(pelix_csc_t64x32_to_bgr565, from_t64x32<Bgr565>)
PELIX_CONVERTER(pelix_csc_t64x32_to_rgb888, from_t64x32<Rgb888>)
PELIX_CONVERTER(pelix_csc_t64x32_to_bgr888, from_t64x32<Bgr888>)
PELIX_CONVERTER(pelix_csc_t64x32_to_rgba8888, from_t64x32<Rgba8888>)
PELIX_CONVERTER(pelix_csc_t64x32_to_bgra8888, from_t64x32<Bgra8888>)
PELIX_CONVERTER(pelix_csc_t64x32_to_argb8888, from_t64x32<Argb8888>)
PELIX_CONVERTER(pelix_csc_t64x32_to_abgr8888, from_t64x32<Abgr8888>)

PELIX_CONVERTER(pelix_csc_t16x16_to_rgba8888, from_t16x16)
PELIX_CONVERTER(pelix_csc_t256x16_to_rgba8888, from_t256x16)
PELIX_CONVERTER(pelix_csc_t8x8_to_rgba8888, from_t8x8)

}  // namespace pelix
