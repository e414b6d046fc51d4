// The scratch of the routes to RGB565, which their entry allocates and their drivers fill.
#pragma once

#include "base/scratch.h"

namespace pelix {

// Three planes of 4:2:0, one after the other. Chroma has half the pitch and half the rows.
struct ScratchFrame {
  int pitch;
  int rows;

  int64_t luma_bytes() const { return block_bytes(pitch, rows); }
  int64_t chroma_bytes() const { return block_bytes(pitch >> 1, rows >> 1); }
  int64_t bytes() const { return luma_bytes() + 2 * chroma_bytes(); }

  Plane plane(uint8_t* start, int i) const {
    if (i == 0) return {start, pitch};
    return {start + luma_bytes() + (i - 1) * chroma_bytes(), pitch >> 1};
  }
};

// The frame after the horizontal pass, followed by the frame after the vertical one.
struct Rgb565Scratch {
  ScratchFrame widened;
  ScratchFrame resized;

  Rgb565Scratch(int src_height, Size dst, int dst_stride)
      : widened{dst.width, src_height}, resized{dst_stride >> 1, dst.height} {}

  int64_t bytes() const { return widened.bytes() + resized.bytes(); }
};

}  // namespace pelix
