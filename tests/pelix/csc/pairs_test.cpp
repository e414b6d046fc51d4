// pelix_csc and the converters: every pair against the reference, and every other pair refused.
#include <map>
#include <set>

#include "support/checks.h"

namespace test {
namespace {

bool is_rgb(int format) { return format >= 200; }
bool is_tiled(int format) { return format >= 11 && format <= 14; }

// Maps a source to the destinations it converts to. A source absent from the map makes at() throw,
// so a format added to all_formats() needs an entry here, even an empty one. Source 3 accepts any
// code from 200 up through its -1, but not code 1.
bool is_supported(int from, int to) {
  // Apart from the eight RGB layouts, which -1 stands for.
  static const std::map<int, std::set<int>> destinations = {
      {0, {200, 400}},     {1, {-1, 2, 4, 6, 7, 11}},
      {2, {-1, 1, 4}},     {3, {-1}},
      {4, {-1}},           {5, {1, 4}},
      {6, {-1, 1, 4}},     {7, {-1, 1, 4, 6}},
      {8, {200, 201}},     {11, {-1, 1, 4, 6, 7}},
      {12, {1, 6, 500}},   {13, {500}},
      {14, {500}},         {100, {-1}},
      {101, {-1}},         {200, {1, 4, 6, 7, 500}},
      {201, {1, 4, 6, 7}}, {400, {1, 4, 6, 7, 200}},
      {401, {1, 4, 6, 7}}, {500, {1, 3, 4, 6, 7, 200}},
      {501, {1, 4, 6, 7}}, {502, {1, 3, 4, 6, 7}},
      {503, {1, 4, 6, 7}}};
  const std::set<int>& listed = destinations.at(from);
  return listed.contains(to) || (is_rgb(to) && listed.contains(-1));
}

// Pairs whose converters take rows as packed, whatever stride is passed. For them as_used()
// substitutes width times unit, and check_pair() picks another spacing.
bool ignores_strides(int from, int to) {
  return to == pelix_fmt_yuv444 || from == pelix_fmt_t8x8 || (from == 200 && to == 500);
}

// A plane at the stride that the converter of this pair takes it at.
View as_used(const Frame& frame, int i, int from, int to) {
  const View view = frame[i];
  if (ignores_strides(from, to)) return view.with_stride(view.width * view.unit);
  if (from == pelix_fmt_nv21 && to == pelix_fmt_nv12 && i == 1) return view.rounded_to(2);
  // Strides count to the byte for YUV planes, 3-byte pixels, t16x16 sources and 4-byte pixels that
  // become YUV. What is left, 2-byte pixels and 4-byte pixels in a pair that ends in RGB, is
  // stepped in whole pixels.
  const bool exact = !is_rgb(frame.format) || view.unit == 3 || from == pelix_fmt_t16x16 ||
                     (view.unit == 4 && !is_rgb(to));
  return exact ? view : view.rounded_to(view.unit);
}

Picture expected_rgb(const Frame& src, int to) {
  if (is_rgb(src.format)) return decode(as_used(src, 0, src.format, to).read(), src.format);
  ColourRule rule = rgb_of;
  if (src.format == pelix_fmt_yuv400) rule = [](int y, int, int) { return Triple{y, y, y}; };
  if (src.format == pelix_fmt_t8x8) rule = rgb_of_t8x8;
  if (src.format == pelix_fmt_nv21 && to == pelix_fmt_rgb565) rule = rgb_of_6_bit;
  return to_rgb(yuv_planes(src), chroma_cell(src.format), rule);
}

Yuv expected_yuv(const Frame& src, int to) {
  const Size size = src.size();
  const Size cell = chroma_cell(to);
  if (is_rgb(src.format)) {
    const Picture rgb = expected_rgb(src, to);
    const auto component = [&](int c, Size step) {
      // Chroma comes from the top left pixel of a cell, without averaging. The count rounds up: a
      // width of 5 with cells 2 wide gives (5 - 1) / 2 + 1 = 3 samples, at columns 0, 2 and 4.
      const Size samples = {(size.width - 1) / step.width + 1, (size.height - 1) / step.height + 1};
      return draw(samples, 1, [&](int i, int j, int /*c*/) {
        const auto at = [&](int k) { return rgb.at(i * step.width, j * step.height, k); };
        return yuv_of(at(0), at(1), at(2))[c];
      });
    };
    return {component(0, {1, 1}), component(1, cell), component(2, cell)};
  }

  Yuv yuv = yuv_planes(src);
  // NV21 pairs are read again because conversion to NV12 takes that plane at a stride rounded to
  // 2. V comes first, so U is channel 1.
  if (src.format == pelix_fmt_nv21) {
    const Picture pairs = as_used(src, 1, src.format, to).read();
    yuv = {yuv.y, channel(pairs, 1), channel(pairs, 0)};
  }
  const int from_rows = chroma_cell(src.format).height;
  // With tiles on either side the halved height rounds down, otherwise the division rounds up: 9
  // rows give 4 chroma rows with tiles, against 5 for cells 2 high without.
  const int rows = is_tiled(src.format) || is_tiled(to)
                       ? size.height / 2
                       : (size.height + cell.height - 1) / cell.height;
  const auto resampled = [&](const Picture& p) {
    // Rows are picked, not blended. Going from cells 1 high to 2 high reads rows 0, 2, 4; from 2
    // high to 1 high it reads rows 0, 0, 1, 1.
    return draw({p.width, rows}, 1,
                [&](int x, int y, int) { return p.at(x, y * cell.height / from_rows); });
  };
  return {yuv.y, resampled(yuv.u), resampled(yuv.v)};
}

// The plane's width in bytes comes separately because merged chroma can be wider: a width of 7 has
// 4 UV pairs, or 8 bytes. With two channels, byte 5 is channel 1 of pair 2.
void write_tiles(uint8_t* tiles, int width, const Picture& p) {
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width * p.channels; ++x) {
      tiles[tile_offset({width, p.height}, x, y)] =
          uint8_t(p.at(x / p.channels, y, x % p.channels));
    }
  }
}

void write_rgb(const Frame& src, const Frame& dst) {
  const Picture pixels = encode(expected_rgb(src, dst.format), dst.format);
  if (src.format != pelix_fmt_t256x16) return as_used(dst, 0, src.format, dst.format).write(pixels);
  // Output from t256x16 goes in bands of 16 rows. A band starts at the exact stride, and a row
  // inside it is offset by r times the stride, rounded down to a multiple of 4: at a stride of 87,
  // row 3 starts at 260, not 261. Rounding the stride itself would give 252.
  for (int y = 0; y < pixels.height; y += 16) {
    for (int r = 0; r < 16 && y + r < pixels.height; ++r) {
      const auto bytes = ptrdiff_t{4} * pixels.width;
      std::copy_n(&pixels.samples[(y + r) * bytes], bytes,
                  dst[0].row(y) + (r * dst.stride[0] & ~3));
    }
  }
}

// Writes what converting `src` should leave in `dst`.
void write_expected(const Frame& src, const Frame& dst) {
  const int to = dst.format;
  if (is_rgb(to)) return write_rgb(src, dst);
  const Yuv yuv = expected_yuv(src, to);
  const auto plane = [&](int i) { return as_used(dst, i, src.format, to); };
  if (to == pelix_fmt_t64x32) {
    write_tiles(dst.plane[0], src.width[0], yuv.y);
    return write_tiles(dst.plane[1], src.width[0], merge(yuv.u, yuv.v));
  }
  plane(0).write(yuv.y);
  if (dst.count() == 3) {
    plane(to == pelix_fmt_yv12 ? 2 : 1).write(yuv.u);
    return plane(to == pelix_fmt_yv12 ? 1 : 2).write(yuv.v);
  }
  const Picture pairs = to == pelix_fmt_nv21 ? merge(yuv.v, yuv.u) : merge(yuv.u, yuv.v);
  // At a width of 7 the 4 pairs hold 8 bytes, of which the crop below keeps 7. NV21 output is
  // exempt and gets its pairs whole, even from tiles.
  if (!is_tiled(src.format) || to == pelix_fmt_nv21) return plane(1).write(pairs);
  // Tiled rows are copied by the byte, so an odd width leaves out the last V.
  plane(1).write(
      crop({2 * pairs.width, pairs.height, 1, pairs.samples}, {src.width[0], pairs.height}));
}

void check_pair(NamedFormat from, NamedFormat to, Size size) {
  SCOPED_TRACE(testing::Message() << from.name << " to " << to.name << " at " << size);
  const Spacing spacing = ignores_strides(from.code, to.code) ? Spacing::downward : Spacing::any;
  const Frame src(from.code, size, spacing);
  const Frame dst(to.code, size, spacing);
  const Frame expected = dst;
  write_expected(src, expected);

  // The dispatcher takes what it can; the rest goes to the converter itself.
  auto* converter =
      exported<pelix_converter>(std::string("pelix_csc_") + from.name + "_to_" + to.name);
  // pelix_csc() turns down images under 8 pixels on a side and t256x16 sources under 1281 wide, so
  // those sizes call the exported converter directly. It returns no status, and the variable stays
  // pelix_ok.
  const bool direct = size.width < (from.code == pelix_fmt_t256x16 ? 1281 : 8) || size.height < 8;
  int status = pelix_ok;
  // The expected bytes are computed before this point, which keeps the reference's own allocations
  // out of the count; the conversion has to make no heap requests.
  const HeapUse heap = watch_heap([&] {
    if (direct)
      return converter(src.plane, src.width, src.height, src.stride, dst.stride, dst.plane);
    status = pelix_csc(&src, &dst);
  });
  EXPECT_TRUE(yields(expected, dst, [=] { return status; }));
  EXPECT_TRUE(heap.requests.empty());
}

TEST(Csc, EveryPairMatchesTheReferenceOrIsRefused) {
  int supported = 0;
  for (const NamedFormat from : all_formats()) {
    for (const NamedFormat to : all_formats()) {
      if (is_supported(from.code, to.code)) {
        ++supported;
        for (const Size size : awkward_sizes()) check_pair(from, to, size);
        continue;
      }
      // 1296 by 8 meets the size limits, the 1281 of t256x16 included, which leaves the pair
      // itself as the ground for refusal: -1 for equal formats, -3 otherwise.
      const Frame src(from.code, {1296, 8});
      const Frame dst(to.code, {1296, 8});
      EXPECT_TRUE(
          refuses(from.code == to.code ? -1 : -3, dst, [&] { return pelix_csc(&src, &dst); }))
          << from.name << " to " << to.name;
    }
  }
  // Nine sources list -1 and so reach eight RGB layouts, 72 pairs; the destinations named outright
  // add 64. A change to the table has to change this total.
  EXPECT_EQ(supported, 136);
}

TEST(Csc, WideTilesConvertUpTo2048Pixels) {
  for (const Size size : {Size{1281, 17}, {1536, 35}, {2047, 9}, {2050, 49}}) {
    check_pair({pelix_fmt_t256x16, "t256x16"}, {pelix_fmt_rgba8888, "rgba8888"}, size);
  }
}

TEST(Csc, ChecksFormatsThenSizesThenThePair) {
  const struct {
    int from, to;
    Size src, dst;
    int status;
  } cases[] = {{9, 9, {0, 0}, {0, 0}, -1},         {9, 200, {8, 8}, {8, 8}, -3},
               {6, 500, {7, 8}, {8, 8}, -3},       {6, 500, {8, 7}, {8, 8}, -3},
               {6, 500, {8, 8}, {-8, 8}, -3},      {6, 500, {8, 8}, {8, 0}, -3},
               {14, 500, {1280, 8}, {1280, 8}, -3}};
  for (const auto& c : cases) {
    const pelix_img src = described(c.from, c.src);
    const pelix_img dst = described(c.to, c.dst);
    EXPECT_EQ(pelix_csc(&src, &dst), c.status) << c.from << " at " << c.src << " to " << c.dst;
  }
}

TEST(Csc, ConvertsTheSourcesSize) {
  const Frame src(pelix_fmt_nv12, {20, 12});
  Frame dst(pelix_fmt_rgb888, {20, 12});
  // The memory was laid out for 20 by 12, so shrinking just the recorded size keeps the writes in
  // bounds and shows that the source's size decides how much is converted.
  dst.width[0] = dst.height[0] = 8;
  const Frame expected = dst;
  write_expected(src, expected);
  EXPECT_TRUE(yields(expected, dst, [&] { return pelix_csc(&src, &dst); }));
}

TEST(Csc, AlignedRepackingStreamsTheSameBytes) {
  for (const auto& [from, to] : {std::pair{200, 500}, {500, 200}}) {
    const Frame src(from, {48, 9}, Spacing::tight);
    const Frame dst(to, {48, 9}, Spacing::tight);
    const Frame expected = dst;
    write_expected(src, expected);
    EXPECT_TRUE(yields(expected, dst, [&] { return pelix_csc(&src, &dst); }));
  }
}

TEST(Csc, ConvertersIgnoreEmptySizesAndTiledStrides) {
  for (const NamedFormat from : all_formats()) {
    for (const NamedFormat to : all_formats()) {
      if (!is_supported(from.code, to.code)) continue;
      auto* converter =
          exported<pelix_converter>(std::string("pelix_csc_") + from.name + "_to_" + to.name);
      const Frame src(from.code, {8, 8});
      const Frame dst(to.code, {8, 8});
      for (const Size size : {Size{0, 8}, {8, 0}, {-3, 8}, {8, -3}, {-3, -3}}) {
        const pelix_img empty = described(from.code, size);
        EXPECT_TRUE(refuses(0, dst,
                            [&] {
                              // The converters return no status, so the callback returns 0 itself
                              // and the check is that dst stays as it was. Null strides for tiled
                              // formats show that those are not needed.
                              converter(src.plane, empty.width, empty.height,
                                        is_tiled(from.code) ? nullptr : src.stride,
                                        is_tiled(to.code) ? nullptr : dst.stride, dst.plane);
                              return 0;
                            }))
            << from.name << " to " << to.name << " at " << size;
      }
    }
  }
}

}  // namespace
}  // namespace test
