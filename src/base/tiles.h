// Where the tiles of a tiled plane lie. A tile is a small plane whose stride is its width.
#pragma once

#include "base/plane.h"

namespace pelix {

// Tiles of 64 x 32 bytes in groups of 2 x 2.
struct Tiles64x32 {
  static constexpr Size kTile = {64, 32};

  static constexpr uint32_t offset(Size plane, Point at) {
    const auto x = uint32_t(at.x);
    const auto y = uint32_t(at.y);
    const uint32_t groups_across = (uint32_t(plane.width) + 127) >> 7;
    // A tile row that would be the upper one of its groups, but is the last.
    const bool ungrouped = int32_t(y + 32) >= plane.height &&
                           ((uint32_t(plane.height) + 63) & 32) == 0 && (y & 32) == 0;
    const uint32_t group = (y >> 6) * groups_across + (x >> (ungrouped ? 8 : 7));
    const uint32_t tile = ((x >> 6) & 1) | (((x >> 7) ^ (y >> 5)) & 1) << 1;
    return group << 13 | tile << 11 | (y & 31) << 6 | (x & 63);
  }
};

// Tiles in raster order, one every Slot bytes.
template <int Width, int Height, int Slot = (Width * Height)>
struct RasterTiles {
  static constexpr Size kTile = {Width, Height};

  static constexpr size_t offset(Size plane, Point at) {
    const auto x = size_t(at.x);
    const auto y = size_t(at.y);
    const size_t tiles_across = (size_t(plane.width) + Width - 1) / Width;
    return (y / Height * tiles_across + x / Width) * Slot + y % Height * Width + x % Width;
  }
};

template <class Tiling, class Byte = const uint8_t>
struct TiledPlane {
  Byte* data;
  Size size;  // in bytes

  // The rest of the tile that holds this byte.
  PlaneOf<Byte> from(Point at) const {
    return {data + Tiling::offset(size, at), Tiling::kTile.width};
  }

  // Calls body(tile, corner, size) for each tile, cut to the plane. Whole tiles get a call of their
  // own, in which the size is a constant.
  template <class Body>
  [[gnu::flatten]] void for_each_tile(Body body) const {
    for_each_block(size, Tiling::kTile, [=, *this](Point corner, Size part) {
      if (part == Tiling::kTile) {
        body(from(corner), corner, Tiling::kTile);
      } else {
        body(from(corner), corner, part);
      }
    });
  }
};

}  // namespace pelix
