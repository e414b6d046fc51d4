/*
 * Computes, sample by sample, the results that conversions, rotations and scalers are compared
 * with. yuv_planes flattens a frame of any YUV layout into three plain pictures, to_rgb applies a
 * colour rule to them, and encode and decode pass between R, G, B and a format's bytes. Shrinking
 * lists the source indices behind each output of an axis and takes means over them; enlarging
 * interpolates along the width, and resize_height reuses the width rules by transposing. Picture
 * reads are bounds-checked, but gather reads raw frame memory.
 */
#include "support/rules.h"

#include <algorithm>
#include <string>

namespace test {
namespace {

int clamp_byte(int x) { return std::clamp(x, 0, 255); }

// The channels of an RGB format, in the order of its name.
std::string order_of(int format) {
  const auto& formats = all_formats();
  const std::string name =
      std::find_if(formats.begin(), formats.end(), [=](auto f) { return f.code == format; })->name;
  return name.substr(0, format >= 500 ? 4 : 3);
}

int dropped_bits(int field) { return field == 1 ? 2 : 3; }

Picture transpose(const Picture& p) {
  return draw({p.height, p.width}, p.channels, [&](int x, int y, int c) { return p.at(y, x, c); });
}

// The value of output k in a group of m that leads from s to n.
int enlarged(int s, int n, int k, int m, int q, uint32_t mode) {
  static constexpr int kSteps[] = {0, 0, 32, 21, 16, 13, 11, 9, 8, 7, 6, 6, 5, 5, 4, 4, 4};
  if (k == 0) return s;
  if (mode == mode1) {
    // The weight of n in 64ths. In a group of 4 the step is 16, so from 0 to 255 the outputs are
    // 0, 63, 127 and 191. Groups longer than 65 would pass 64, hence the cap.
    const int w = std::min(64, k * (m <= 16 ? kSteps[m] : m <= 22 ? 3 : m <= 32 ? 2 : 1));
    return ((64 - w) * s + w * n) >> 6;
  }
  // Here k matters only when it equals q, which happens in the groups one longer than the rest.
  // With q = 3 and m = 4, going from 0 to 255 gives 0, 63, 63, 191.
  return k == q ? (s + q * n) / (q + 1) : ((m - 1) * s + n) / m;
}

Picture enlarge_width(const Picture& p, int to, uint32_t mode) {
  struct Output {
    int source, k, m;
  };
  std::vector<Output> outputs;
  for (int64_t i = 0; i < p.width; ++i) {
    // The differences of these floors add up to exactly the new width: 3 samples widened to 11
    // give groups of 3, 4 and 4.
    const auto m = int((i + 1) * to / p.width - i * to / p.width);
    for (int k = 0; k < m; ++k) outputs.push_back({int(i), k, m});
  }
  return draw({to, p.height}, p.channels, [&](int x, int y, int c) {
    const Output o = outputs[x];
    const int next = std::min(o.source + 1, p.width - 1);
    return enlarged(p.at(o.source, y, c), p.at(next, y, c), o.k, o.m, to / p.width, mode);
  });
}

Yuv from_pairs(const Picture& y, const Picture& pairs, int u_at = 0) {
  return {y, channel(pairs, u_at), channel(pairs, 1 - u_at)};
}

Yuv from_packed(const Picture& p, int luma_at) {
  const Size chroma = {(p.width + 1) / 2, p.height};
  const auto v_of = [&](int x, int y, int /*c*/) {
    // V sits in the odd pixel of a pair. An odd width leaves the last pair without one, so the V
    // before it is repeated: at width 5, x = 2 reads pixel 3. At width 1 there is none, and
    // neutral 128 stands in.
    const int pixel = 2 * x + 1 < p.width ? 2 * x + 1 : 2 * x - 1;
    return pixel < 0 ? 128 : p.at(pixel, y, 1 - luma_at);
  };
  return {channel(p, luma_at),
          draw(chroma, 1, [&](int x, int y, int /*c*/) { return p.at(2 * x, y, 1 - luma_at); }),
          draw(chroma, 1, v_of)};
}

Yuv from_tiles(const Frame& frame) {
  Size size = frame.size();
  const int across = (size.width + 15) / 16;
  const uint8_t* chroma = frame.plane[1];
  int chroma_rows = (size.height + 1) / 2;
  std::function<int(int, int, int)> offset;  // of (x, y) in plane i
  if (frame.format == pelix_fmt_t64x32) {
    chroma_rows = size.height / 2;
    offset = [=](int i, int x, int y) { return tile_offset({size.width, size.height >> i}, x, y); };
  } else if (frame.format == pelix_fmt_t256x16) {
    size.width = std::min(size.width, 2048);
    offset = [](int, int x, int y) {
      // Eight tiles of 256 x 16 = 4096 bytes make a row of 32768. Byte (300, 17) is at 32768 +
      // 4096 + 256 + 44 = 37164.
      return y / 16 * 32768 + x / 256 * 4096 + y % 16 * 256 + x % 256;
    };
  } else {
    const int side = frame.format == pelix_fmt_t8x8 ? 8 : 16;
    if (side == 8) chroma = frame.plane[0] + ptrdiff_t{across} * ((size.height + 15) / 16) * 256;
    offset = [=](int i, int x, int y) {
      const int rows = 16 >> i;
      // Tiles are 16 rows tall for luma and 8 for chroma, stored left to right. With side 8 and
      // across 2, luma byte (9, 17) is at 512 + 128 + 8 + 1 = 649.
      return y / rows * across * 16 * rows + x / side * side * rows + y % rows * side + x % side;
    };
  }
  return from_pairs(
      gather(frame.plane[0], size, 1, std::bind_front(offset, 0)),
      gather(chroma, {(size.width + 1) / 2, chroma_rows}, 2, std::bind_front(offset, 1)));
}

}  // namespace

Triple rgb_of(int y, int u, int v) {
  const int luma = 298 * (y - 16) + 128;
  return {clamp_byte((luma + 409 * (v - 128)) >> 8),
          clamp_byte((luma - 100 * (u - 128) - 208 * (v - 128)) >> 8),
          clamp_byte((luma + 516 * (u - 128)) >> 8)};
}

Triple rgb_of_6_bit(int y, int u, int v) {
  const int luma = 75 * (y - 16) + 32;
  return {clamp_byte((luma + 102 * (v - 128)) >> 6),
          clamp_byte((luma - 25 * (u - 128) - 52 * (v - 128)) >> 6),
          clamp_byte((luma + 129 * (u - 128)) >> 6)};
}

Triple rgb_of_t8x8(int y, int u, int v) {
  // The masks keep the bits that a 5-6-5 pixel holds, and the clamp must come first, so that white
  // tops out at 248, 252, 248.
  return {clamp_byte((298 * y + 408 * v - 57059) >> 8) & 0xF8,
          clamp_byte((298 * y - 100 * u - 208 * v + 34713) >> 8) & 0xFC,
          clamp_byte((298 * y + 516 * u - 70887) >> 8) & 0xF8};
}

Triple yuv_of(int r, int g, int b) {
  // Luma is truncated but chroma is rounded. Negative sums shift towards minus infinity: pure red
  // has U = (-9690 + 128) >> 8 = -38, plus 128 = 90.
  return {((66 * r + 129 * g + 25 * b) >> 8) + 16, ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128,
          ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128};
}

Picture fields_of(const Picture& words) {
  return draw(words.size(), 3, [&](int x, int y, int c) {
    const int word = words.at(x, y, 0) + 256 * words.at(x, y, 1);
    return Triple{word / 2048, word / 32 % 64, word % 32}[c];
  });
}

Picture words_of(const Picture& f) {
  return draw(f.size(), 2, [&](int x, int y, int c) {
    return (f.at(x, y, 0) * 2048 + f.at(x, y, 1) * 32 + f.at(x, y, 2)) >> 8 * c;
  });
}

Picture encode(const Picture& rgb, int format) {
  const std::string order = order_of(format);
  const Picture ordered = draw(rgb.size(), int(order.size()), [&](int x, int y, int c) {
    if (order[c] == 'a') return 255;
    const int value = rgb.at(x, y, order[c] == 'r' ? 0 : order[c] == 'g' ? 1 : 2);
    return format < 400 ? value >> dropped_bits(c) : value;
  });
  return format < 400 ? words_of(ordered) : ordered;
}

Picture decode(const Picture& bytes, int format) {
  const std::string order = order_of(format);
  const Picture ordered = format < 400 ? fields_of(bytes) : bytes;
  return draw(bytes.size(), 3, [&](int x, int y, int c) {
    return ordered.at(x, y, int(order.find("rgb"[c]))) << (format < 400 ? dropped_bits(c) : 0);
  });
}

Picture to_rgb(const Yuv& yuv, Size cell, ColourRule rule) {
  const auto chroma = [&](const Picture& p, int x, int y) {
    // No chroma, as in yuv400 or a t64x32 frame one row high, counts as grey.
    if (p.height == 0) return 128;
    return p.at(std::min(x / cell.width, p.width - 1), std::min(y / cell.height, p.height - 1));
  };
  Triple pixel = {};
  return draw(yuv.y.size(), 3, [&](int x, int y, int c) {
    // draw() asks for c = 0, 1, 2 in turn, so the rule runs once a pixel and its result is held
    // for the other two.
    if (c == 0) pixel = rule(yuv.y.at(x, y), chroma(yuv.u, x, y), chroma(yuv.v, x, y));
    return pixel[c];
  });
}

Size turned(Size size, int rot) {
  return rot == pelix_rot_90l || rot == pelix_rot_90r ? Size{size.height, size.width} : size;
}

Picture turn(const Picture& p, int rot) {
  const int right = p.width - 1;
  const int bottom = p.height - 1;
  return draw(turned(p.size(), rot), p.channels, [&](int x, int y, int c) {
    if (rot == pelix_rot_90l) return p.at(right - y, x, c);
    if (rot == pelix_rot_90r) return p.at(y, bottom - x, c);
    return p.at(rot == pelix_rot_180 || rot == pelix_rot_hori ? right - x : x,
                rot == pelix_rot_180 || rot == pelix_rot_vert ? bottom - y : y, c);
  });
}

Picture crop(const Picture& p, Size size) {
  return draw(size, p.channels, [&](int x, int y, int c) { return p.at(x, y, c); });
}

Picture channel(const Picture& p, int c) {
  return draw(p.size(), 1, [&](int x, int y, int /*c*/) { return p.at(x, y, c); });
}

Picture merge(const Picture& first, const Picture& second) {
  return draw(first.size(), 2,
              [&](int x, int y, int c) { return (c == 0 ? first : second).at(x, y); });
}

int tile_offset(Size plane, int x, int y) {
  const int across = (plane.width + 127) / 128 * 2;
  const int tile_rows = (plane.height + 31) / 32;
  const int column = x / 64;
  const int row = y / 32;
  int tile = row / 2 * 2 * across;
  if (tile_rows % 2 == 1 && row == tile_rows - 1) {
    tile += column;
  } else {
    // Rows of tiles go in pairs, and within a pair the order zigzags by twos: across four columns
    // the upper row holds tiles 0, 1, 6, 7 and the lower 2, 3, 4, 5. A last row without a partner
    // runs straight.
    const bool stored_second = column / 2 % 2 != row % 2;
    tile += column / 2 * 4 + (stored_second ? 2 : 0) + column % 2;
  }
  return tile * 2048 + y % 32 * 64 + x % 64;
}

Picture gather(const uint8_t* data, Size size, int unit,
               const std::function<int(int, int)>& offset) {
  return draw(size, unit, [&](int x, int y, int c) { return data[offset(x * unit + c, y)]; });
}

Yuv yuv_planes(const Frame& frame) {
  const int format = frame.format;
  if (format >= pelix_fmt_uyvy)
    return from_packed(frame[0].read(), format == pelix_fmt_uyvy ? 1 : 0);
  if (format >= pelix_fmt_t64x32) return from_tiles(frame);
  if (frame.count() == 1) return {frame[0].read(), {}, {}};
  if (frame.count() == 2) {
    return from_pairs(frame[0].read(), frame[1].read(), format == pelix_fmt_nv21 ? 1 : 0);
  }
  const int u = format == pelix_fmt_yv12 || format == pelix_fmt_yv16 ? 2 : 1;
  return {frame[0].read(), frame[u].read(), frame[3 - u].read()};
}

Size chroma_cell(int format) {
  if (format == pelix_fmt_yuv444) return {1, 1};
  if (format == pelix_fmt_yuv422w) return {1, 2};
  const bool is_422 = format == pelix_fmt_yuv422n || format == pelix_fmt_yv16 || format >= 100;
  return {2, is_422 ? 1 : 2};
}

Picture dither(Picture p) {
  const auto move = [&](int x, int y, int by) {
    p.at(x, y) = uint8_t(clamp_byte(p.at(x, y) + by));
  };
  // Changes are made in place and steer later comparisons, so the scan order is part of the
  // result. The bounds keep x + 2 and y + 1 inside the picture.
  for (int y = 1; y + 1 < p.height; ++y) {
    for (int x = 2; x + 2 < p.width; x += 2) {
      move(x + 2, y, p.at(x, y) < p.at(x - 1, y) ? 2 : -2);
      for (const int dx : {0, 1}) move(x + dx, y + 1, p.at(x, y) < p.at(x, y - 1) ? 1 : -1);
    }
  }
  return p;
}

Cells stepped_cells(int from, int to) {
  Cells cells;
  for (int64_t k = 0; k < to; ++k) {
    const auto first = int(k * from / to);
    // A second sample is taken where the next start lies one further than usual. 5 to 2 gives {0}
    // and {2, 3}; samples 1 and 4 go unused. Equal sizes give one sample each.
    const bool carries = (k + 1) * from / to - first > from / to;
    cells.push_back(carries ? std::vector{first, first + 1} : std::vector{first});
  }
  return cells;
}

Cells paired_cells(int ratio, int to) {
  Cells cells(to);
  // Only the first two samples of each group count, whatever the ratio, which must be at least 2:
  // at 3, the outputs read 0, 1 and then 3, 4.
  for (int k = 0; k < to; ++k) cells[k] = {k * ratio, k * ratio + 1};
  return cells;
}

Picture mean_of_cells(const Picture& p, const Cells& columns, const Cells& rows) {
  return draw({int(columns.size()), int(rows.size())}, p.channels, [&](int x, int y, int c) {
    int sum = 0;
    for (const int row : rows[y]) {
      for (const int column : columns[x]) sum += p.at(column, row, c);
    }
    // One division for the whole cell; averaging rows and then columns would truncate twice.
    return sum / int(columns[x].size() * rows[y].size());
  });
}

Picture resize_width(const Picture& p, int to, uint32_t mode) {
  if (to >= p.width) return enlarge_width(p, to, mode);
  const Cells columns =
      p.width % to == 0 ? paired_cells(p.width / to, to) : stepped_cells(p.width, to);
  return mean_of_cells(p, columns, stepped_cells(p.height, p.height));
}

Picture resize_height(const Picture& p, int to, uint32_t mode) {
  return transpose(resize_width(transpose(p), to, mode));
}

Picture resize(const Picture& p, Size to, uint32_t mode) {
  if (to.width >= p.width || to.height >= p.height) {
    return resize_height(resize_width(p, to.width, mode), to.height, mode);
  }
  // Pairs need both axes to divide evenly. 4 x 3 to 2 x 2 steps on both, so its columns read {0}
  // and {2} and not pairs.
  if (p.width % to.width == 0 && p.height % to.height == 0) {
    return mean_of_cells(p, paired_cells(p.width / to.width, to.width),
                         paired_cells(p.height / to.height, to.height));
  }
  return mean_of_cells(p, stepped_cells(p.width, to.width), stepped_cells(p.height, to.height));
}

Picture block_means(const Picture& picture, int side, Size to) {
  Picture p = picture;
  for (; side > 1; side /= 2) {
    p = mean_of_cells(p, paired_cells(2, p.width / 2), paired_cells(2, p.height / 2));
  }
  // Where p is at least as wide as the target but less than twice, the sum is p.width itself: 4 +
  // 7 % 4 = 7.
  return mean_of_cells(p, stepped_cells(to.width + p.width % to.width, to.width),
                       stepped_cells(to.height + p.height % to.height, to.height));
}

int bilinear_axis(int from, int to) {
  int shift = 0;
  while (shift < 4 && (2 << shift) < from / to) ++shift;
  // The step has 18 fractional bits. Using from - 1 keeps the right neighbour of the last output
  // inside the picture. 1920 to 320 picks shift 2 and spreads 479 steps of 4 samples over 320
  // outputs.
  return (((from - 1) >> shift << 18) / to) << 3 | shift;
}

Picture bilinear(const Picture& p, Size to) {
  const int xp = bilinear_axis(p.width, to.width);
  const int yp = bilinear_axis(p.height, to.height);
  return draw(to, p.channels, [&](int x, int y, int c) {
    const int across = x * (xp >> 3) >> 15;  // in eighths
    const int down = y * (yp >> 3) >> 15;
    int sum = 0;
    for (const int dy : {0, 1}) {
      for (const int dx : {0, 1}) {
        const int weight =
            (dx == 1 ? across % 8 : 8 - across % 8) * (dy == 1 ? down % 8 : 8 - down % 8);
        // A zero weight must skip the read: on an axis of one sample the neighbour does not exist.
        if (weight != 0)
          sum += weight * p.at((across / 8 + dx) << (xp & 7), (down / 8 + dy) << (yp & 7), c);
      }
    }
    return sum / 64;
  });
}

}  // namespace test
