// The passes of a resize, each one scaler between a source and a sink, and the pixel layouts that
// choose the source and the sink.
#pragma once

#include "base/image.h"
#include "x86/scalers.h"
#include "x86/sinks.h"

namespace pelix {

// The passes are kept out of line, so that the plans of two never share the stack.

template <class Sink>
[[gnu::noinline]] void shrink(const RowSource& source, ShrinkAxis columns, ShrinkAxis rows,
                              Sink sink) {
  Shrinker scaler(source, columns, rows);
  drain(source, scaler, sink);
}

// The means of 2x2 blocks; `size` is the result's.
inline void halve(const RowSource& source, Size size, Plane dst) {
  shrink(source, ShrinkAxis::paired(2, size.width), ShrinkAxis::paired(2, size.height), dst);
}

template <class Sink, class RowAxis>
[[gnu::noinline]] void scale_height(const RowSource& source, int width, RowAxis rows, Sink sink) {
  RowBlender<RowAxis> scaler(source, width, rows);
  drain(source, scaler, sink);
}

template <class Sink>
[[gnu::noinline]] void enlarge_width(const RowSource& source, EnlargeAxis columns, int height,
                                     Sink sink) {
  if (columns.longest_group() == 1) {
    return scale_height(source, columns.count(), ShrinkAxis::unchanged(height), sink);
  }
  Widener scaler(source, columns, height);
  drain(source, scaler, sink);
}

template <class Sink>
void shrink_width(const RowSource& source, Ratio ratio, int height, Sink sink) {
  shrink(source, ShrinkAxis::alone(ratio), ShrinkAxis::unchanged(height), sink);
}

template <class Sink>
[[gnu::noinline]] void sample_bilinear(const RowSource& source, BilinearAxis columns,
                                       BilinearAxis rows, Sink sink) {
  BilinearSampler scaler(source, columns, rows);
  drain(source, scaler, sink);
}

// A layout gives the source for a plane of so many rows, and the sink for a plane. kRot is the turn
// that its sink makes, and Unturned the same layout without it.

// Pixels of plain bytes.
template <int Unit, pelix_rot_code Rot = pelix_rot_none>
struct Bytes {
  static constexpr int kBytes = Unit;
  static constexpr int kStrideUnit = 1;
  static constexpr pelix_rot_code kRot = Rot;
  using Unturned = Bytes<Unit>;

  static RowSource source(ConstPlane plane, int /*height*/ = 0) { return {plane, Unit}; }

  static auto sink(Plane plane) {
    if constexpr (Rot == pelix_rot_none) {
      return plane;
    } else {
      return TurningSink<Unit, Rot>{plane};
    }
  }
};

// 16-bit pixels of three fields. The exported kernels count their strides in words.
struct Words565 {
  static constexpr int kBytes = 2;
  static constexpr int kStrideUnit = 2;
  static constexpr pelix_rot_code kRot = pelix_rot_none;
  using Unturned = Words565;

  static Rgb565Rows source(ConstPlane plane, int /*height*/ = 0) { return Rgb565Rows(plane); }
  static Rgb565Sink<Rgba8888> sink(Plane plane) { return {plane}; }
};

// Bytes that are read from tiles.
struct TiledBytes : Bytes<1> {
  static TiledRows source(ConstPlane plane, int height) { return {plane, height, 1}; }
};

// A plane as an exported kernel is given it.
template <class Layout, class Byte>
PlaneOf<Byte> strided(Byte* data, int stride) {
  return {data, ptrdiff_t{stride} * Layout::kStrideUnit};
}

// The plane between a horizontal and a vertical pass.
template <class Layout, class Byte>
PlaneOf<Byte> dense(Byte* data, int width) {
  return {data, ptrdiff_t{width} * Layout::kBytes};
}

// The vertical pass, from a dense plane.
template <class Layout, class RowAxis>
void vertical_pass(const uint8_t* tmp, int width, RowAxis rows, Plane dst) {
  const ConstPlane src = dense<Layout>(tmp, width);
  if constexpr (std::is_same_v<Layout, Bytes<1, pelix_rot_180>> &&
                std::is_same_v<RowAxis, ShrinkAxis>) {
    if (src.aligned() && dst.aligned()) {
      scale_height(Layout::source(src), width, rows, StreamingHalfTurnSink{dst});
      return finish_streaming();
    }
  }
  scale_height(Layout::source(src), width, rows, Layout::sink(dst));
}

// A horizontal pass from `from` pixels to `to`, whichever is the larger.
template <class Sink>
void resize_width(const RowSource& source, Size from, int to, uint32_t mode, Sink sink) {
  if (to < from.width) return shrink_width(source, Ratio::of(from.width, to), from.height, sink);
  enlarge_width(source, EnlargeAxis(Ratio::of(to, from.width), to, mode), from.height, sink);
}

// A vertical pass likewise.
template <class Layout>
void resize_height(const uint8_t* tmp, Size from, int to, uint32_t mode, Plane dst) {
  if (to < from.height) {
    vertical_pass<Layout>(tmp, from.width, ShrinkAxis::alone(Ratio::of(from.height, to)), dst);
  } else {
    vertical_pass<Layout>(tmp, from.width, EnlargeAxis(Ratio::of(to, from.height), to, mode), dst);
  }
}

}  // namespace pelix
