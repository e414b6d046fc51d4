// The reference rules: naive, one sample at a time, and sharing no code with the library.
#pragma once

#include <array>
#include <functional>

#include "support/frame.h"

namespace test {

using Triple = std::array<int, 3>;

// ---- Colour

using ColourRule = Triple (*)(int y, int u, int v);

Triple rgb_of(int y, int u, int v);
Triple rgb_of_6_bit(int y, int u, int v);
Triple rgb_of_t8x8(int y, int u, int v);
Triple yuv_of(int r, int g, int b);

// Between pictures of R, G, B and the bytes of an RGB format.
Picture encode(const Picture& rgb, int format);
Picture decode(const Picture& bytes, int format);

// Between the bytes of 16-bit pixels and their three fields.
Picture fields_of(const Picture& words);
Picture words_of(const Picture& fields);

struct Yuv {
  Picture y, u, v;
};

// Each pixel takes the chroma sample that covers it, or the last one where none does.
Picture to_rgb(const Yuv& yuv, Size chroma_cell, ColourRule rule = rgb_of);

// ---- Moving samples

Picture turn(const Picture& picture, int rot);
Size turned(Size size, int rot);
Picture crop(const Picture& picture, Size size);
Picture channel(const Picture& picture, int c);
Picture merge(const Picture& first, const Picture& second);

// The offset of byte (x, y) in a t64x32 plane.
int tile_offset(Size plane, int x, int y);

// Reads `size` samples of `unit` bytes from wherever offset(byte column, row) says they are.
Picture gather(const uint8_t* data, Size size, int unit,
               const std::function<int(int, int)>& offset);

// The planes of a frame in any YUV format, at their own sizes.
Yuv yuv_planes(const Frame& frame);

// The pixels that one chroma sample of a YUV format covers.
Size chroma_cell(int format);

Picture dither(Picture picture);

// ---- Scaling. A picture may have any number of channels.

// The source samples that each output of an axis takes the mean of.
using Cells = std::vector<std::vector<int>>;

Cells stepped_cells(int from, int to);
Cells paired_cells(int ratio, int to);
Picture mean_of_cells(const Picture& picture, const Cells& columns, const Cells& rows);

Picture resize_width(const Picture& picture, int to, uint32_t mode);
Picture resize_height(const Picture& picture, int to, uint32_t mode);
Picture resize(const Picture& picture, Size to, uint32_t mode);

// Means of blocks of side 2, or twice that for side 4, and then a shrink.
Picture block_means(const Picture& picture, int side, Size to);

// step << 3 | shift
int bilinear_axis(int from, int to);
Picture bilinear(const Picture& picture, Size to);

}  // namespace test
