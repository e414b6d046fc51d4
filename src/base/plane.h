// Views of the caller's memory: a size, and a plane of rows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace pelix {

// (n + 1) / 2, without overflow.
constexpr int half_up(int n) { return (n >> 1) + (n & 1); }

struct Point {
  int x;
  int y;
};

struct Size {
  int width;
  int height;

  constexpr bool empty() const { return width < 1 || height < 1; }
  constexpr Size transposed() const { return {height, width}; }
  constexpr Size halved() const { return {width >> 1, height >> 1}; }
  constexpr Size in_bytes(int unit) const { return {empty() ? 0 : width * unit, height}; }

  // What is left of a block at `corner` when it is cut to this size.
  constexpr Size clip(Point corner, Size block) const {
    return {std::min(block.width, width - corner.x), std::min(block.height, height - corner.y)};
  }

  friend constexpr bool operator==(Size, Size) = default;
};

// Cuts `size` into blocks, and calls body(corner, size) for each, in raster order.
template <class Body>
[[gnu::always_inline]] inline void for_each_block(Size size, Size block, Body body) {
  for (int y = 0; y < size.height; y += std::min(block.height, size.height - y)) {
    for (int x = 0; x < size.width; x += std::min(block.width, size.width - x)) {
      body(Point{x, y}, size.clip({x, y}, block));
    }
  }
}

template <class Byte>
struct PlaneOf {
  Byte* data;
  ptrdiff_t stride;

  Byte* row(ptrdiff_t y) const { return data + y * stride; }

  // The plane that starts at `corner`, whose x counts samples of `unit` bytes.
  PlaneOf from(Point corner, int unit = 1) const {
    return {row(corner.y) + ptrdiff_t{corner.x} * unit, stride};
  }

  PlaneOf upside_down(int height) const { return {row(height - 1), -stride}; }
  PlaneOf even_rows() const { return {data, 2 * stride}; }

  // With the stride rounded down to whole pixels of 2 or 4 bytes. Other sizes keep it as it is.
  PlaneOf rounded_to(int unit) const { return {data, unit == 3 ? stride : stride & -unit}; }

  // Whether every row starts at a multiple of 16.
  bool aligned() const { return (reinterpret_cast<uintptr_t>(data) | uintptr_t(stride)) % 16 == 0; }

  operator PlaneOf<const uint8_t>() const { return {data, stride}; }
};

using Plane = PlaneOf<uint8_t>;
using ConstPlane = PlaneOf<const uint8_t>;

}  // namespace pelix
