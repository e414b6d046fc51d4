// Scaling a 4:2:0 frame and converting it in one pass, two rows at a time.
#pragma once

#include "base/yuv.h"
#include "x86/passes.h"

namespace pelix {

// The sources of a frame. scale_chroma() scales one chroma row into `line`, and describes it and
// `luma` for yuv_to_rgb.

struct PlanarFrame {
  RowSource y, u, v;

  explicit PlanarFrame(FrameArrays src)
      : y(src.plane(0), 1), u(src.plane(1), 1), v(src.plane(2), 1) {}

  const RowSource& chroma() const { return u; }

  template <class Scaler>
  Yuv420 scale_chroma(Scaler& scaler, int row, Plane line, ConstPlane luma) const {
    uint8_t* second_half = line.data + line.stride / 2;
    scaler.scale_row(u, row, line.data);
    scaler.scale_row(v, row, second_half);
    return {luma, line, {second_half, line.stride}};
  }
};

struct TiledFrame {
  TiledRows y, pairs;

  // The luma stride is the width of both planes.
  TiledFrame(FrameArrays src, int height)
      : y(src.plane(0), height, 1), pairs({src.planes[1], src.strides[0]}, height >> 1, 2) {}

  const RowSource& chroma() const { return pairs; }

  template <class Scaler>
  Nv12 scale_chroma(Scaler& scaler, int row, Plane line, ConstPlane luma) const {
    scaler.scale_row(pairs, row, line.data);
    return {luma, line};
  }
};

template <class Axis>
struct Axes {
  Axis columns;
  Axis rows;
};

// An odd last row or column takes chroma that its axis may not have; the axis then repeats its
// last.
template <class Layout, class Scaler, class Frame, class Axis>
[[gnu::noinline]] void scale_to_rgb(const Frame& frame, Axes<Axis> luma_axes,
                                    Axes<Axis> chroma_axes, Plane dst) {
  constexpr int kLine = 1024;
  alignas(16) uint8_t bytes[3 * kLine];
  const Plane lines = {bytes, kLine};  // two of luma, one of chroma

  Scaler luma(frame.y, luma_axes.columns, luma_axes.rows);
  Scaler chroma(frame.chroma(), chroma_axes.columns, chroma_axes.rows);
  const Size size = luma.size();
  const int widest = std::min({luma.widest_strip(), 2 * chroma.widest_strip(), kLine});
  for_each_strip(size, widest, [&](Span strip) {
    luma.start_strip(strip);
    chroma.start_strip({strip.first / 2, half_up(strip.count)});
    for_each_block({strip.count, size.height}, {strip.count, 2}, [&](Point at, Size part) {
      for (int y = 0; y < part.height; ++y) luma.scale_row(frame.y, at.y + y, lines.row(y));
      yuv_to_rgb<Layout>(frame.scale_chroma(chroma, at.y / 2, lines.from({0, 2}), lines), part,
                         dst.from({strip.first, at.y}, Layout::kBytes));
    });
  });
}

}  // namespace pelix
