// The two flat argument lists that most exports share, and the macros that stamp those exports out.
#pragma once

#include "base/plane.h"
#include "pelix.h"

namespace pelix {

// The arrays of one frame. They may be the caller's own and no longer than its layout needs, so an
// element is read only when it is asked for.
struct FrameArrays {
  uint8_t* const* planes;
  const int32_t* strides;
  const int32_t* widths = nullptr;  // a converter is not told the destination's sizes
  const int32_t* heights = nullptr;

  Plane plane(int i) const { return {planes[i], strides[i]}; }
  Size size(int i = 0) const { return {widths[i], heights[i]}; }
};

// Whether U comes before V: among a frame's planes, or within a pair.
enum class Order { uv, vu };

constexpr int u_plane(Order order) { return order == Order::uv ? 1 : 2; }
constexpr int v_plane(Order order) { return order == Order::uv ? 2 : 1; }

}  // namespace pelix

// Exports `name` as a pelix_converter that runs a function of (FrameArrays src, FrameArrays dst).
#define PELIX_CONVERTER(name, ...)                                                             \
  extern "C" void name(uint8_t* const* src_plane, const int32_t* width, const int32_t* height, \
                       const int32_t* src_stride, const int32_t* dst_stride,                   \
                       uint8_t* const* dst_plane) {                                            \
    __VA_ARGS__({src_plane, src_stride, width, height}, {dst_plane, dst_stride});              \
  }

// Exports `name` as a pelix_plane_kernel that runs a function of (ConstPlane, Size, Plane).
#define PELIX_PLANE_KERNEL(name, ...)                                                         \
  extern "C" void name(const uint8_t* src, int32_t width, int32_t height, int32_t src_stride, \
                       int32_t dst_stride, uint8_t* dst) {                                    \
    __VA_ARGS__({src, src_stride}, {width, height}, {dst, dst_stride});                       \
  }
