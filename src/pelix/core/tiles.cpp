// Moving single planes between tiles and rows.
#include "base/tiles.h"
#include "base/copy.h"
#include "base/pairs.h"
#include "pelix.h"

namespace pelix {
namespace {

// From bytes to pairs. An odd width takes its last pair whole.
constexpr Size in_pairs(Size size) { return {half_up(size.width), size.height}; }
// Halving x is exact for the tilings that use it, whose corners lie at multiples of 64 or 16
// bytes. y is kept because a pair lies within one row: (64, 32) becomes (32, 32).
constexpr Point in_pairs(Point corner) { return {corner.x / 2, corner.y}; }

// The tiling decides where each tile lies in memory; this only copies it, as a small plane of
// rows, to its corner in the picture.
template <class Tiling>
void untile(TiledPlane<Tiling> src, Plane dst) {
  src.for_each_tile([=](ConstPlane tile, Point corner, Size size) {
    copy_vectors(tile, size, dst.from(corner));
  });
}

// The size is given in pairs but the corner stays in bytes, because the destination is still
// interleaved.
void untile_swapped(TiledPlane<Tiles64x32> src, Plane dst) {
  src.for_each_tile([=](ConstPlane tile, Point corner, Size size) {
    swap_pairs(tile, in_pairs(size), dst.from(corner));
  });
}

// Each destination plane receives one byte of every pair, so the corner is halved along with the
// width.
template <class Tiling>
void untile_split(TiledPlane<Tiling> src, Split dst) {
  src.for_each_tile([=](ConstPlane tile, Point corner, Size size) {
    split_pairs(tile, in_pairs(size), dst.from(in_pairs(corner)));
  });
}

}  // namespace

// Variadic, so that the commas in a name such as untile<RasterTiles<8, 4, 64>> do not break it
// into separate macro arguments.
#define PELIX_UNTILE(name, ...)                                                                 \
  extern "C" void name(const uint8_t* tiles, int32_t width, int32_t height, int32_t dst_stride, \
                       uint8_t* dst) {                                                          \
    __VA_ARGS__({tiles, {width, height}}, {dst, dst_stride});                                   \
  }

// width counts the bytes of an interleaved row: 128 puts 64 bytes into each row of dst_a and of
// dst_b.
#define PELIX_UNTILE_PAIRS(name, ...)                                                         \
  extern "C" void name(const uint8_t* tiles, int32_t width, int32_t height, int32_t stride_a, \
                       uint8_t* dst_a, int32_t stride_b, uint8_t* dst_b) {                    \
    __VA_ARGS__({tiles, {width, height}}, {{dst_a, stride_a}, {dst_b, stride_b}});            \
  }

PELIX_UNTILE(pelix_csc_copy_tiles_to_linear, untile<Tiles64x32>)
PELIX_UNTILE(pelix_csc_copy_tiles_to_linear_opp, untile_swapped)
PELIX_UNTILE(pelix_csc_copy_8x4tiles_to_linear, untile<RasterTiles<8, 4, 64>>)
PELIX_UNTILE(pelix_csc_copy_8x8tiles_to_linear, untile<RasterTiles<8, 8>>)
PELIX_UNTILE(pelix_csc_copy_16x8tiles_to_linear, untile<RasterTiles<16, 8>>)
PELIX_UNTILE(pelix_csc_copy_16x16tiles_to_linear, untile<RasterTiles<16, 16>>)
PELIX_UNTILE_PAIRS(pelix_csc_unpack_tiles_to_linear, untile_split<Tiles64x32>)
PELIX_UNTILE_PAIRS(pelix_csc_unpack_16x8tiles_to_linear, untile_split<RasterTiles<16, 8>>)

extern "C" void copy_linear_to_tiles(const uint8_t* src, int32_t src_stride, int32_t width,
                                     int32_t height, uint8_t* tiles) {
  const ConstPlane rows = {src, src_stride};
  // The uint8_t argument makes the tiles writable. The tiling is the one
  // pelix_csc_copy_tiles_to_linear reads, so the two must change together.
  TiledPlane<Tiles64x32, uint8_t>{tiles, {width, height}}.for_each_tile(
      [=](Plane tile, Point corner, Size size) { copy_vectors(rows.from(corner), size, tile); });
}

extern "C" void pack_linear_to_tiles(const uint8_t* src_a, int32_t stride_a, const uint8_t* src_b,
                                     int32_t stride_b, int32_t width, int32_t height,
                                     uint8_t* tiles) {
  const ConstSplit rows = {{src_a, stride_a}, {src_b, stride_b}};
  TiledPlane<Tiles64x32, uint8_t>{tiles, {width, height}}.for_each_tile(
      [=](Plane tile, Point corner, Size size) {
        // The reverse of untile_split: the separate planes are addressed in pairs, the tile in
        // bytes.
        merge_pairs(rows.from(in_pairs(corner)), in_pairs(size), tile);
      });
}

extern "C" uint32_t pelix_get_tile_offset(int32_t width, int32_t height, int32_t x, int32_t y) {
  // The offset depends on the frame size, so pass the width and height that the tiles were written
  // with.
  return Tiles64x32::offset({width, height}, {x, y});
}

}  // namespace pelix
