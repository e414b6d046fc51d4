// The vector colour rules against the scalar ones, over all 2^24 inputs.
#include "support/checks.h"

namespace test {
namespace {

// Converts frames that hold, in turn, every U with every V and every Y. `offset` places byte (x, y)
// of a plane, and `pixel` gives the bytes of an RGB triple as one little-endian number.
template <class Offset, class Pixel>
void check_all_yuv(int from, int to, ColourRule rule, Offset offset, Pixel pixel) {
  constexpr Size kSize = {128, 512};  // two rows hold every Y, and share one V
  const Frame src(from, kSize, Spacing::tight);
  const Frame dst(to, kSize, Spacing::tight);
  const int u_at = from == pelix_fmt_nv21 ? 1 : 0;
  for (int u = 0; u < 256; ++u) {
    for (int y = 0; y < kSize.height; ++y) {
      for (int x = 0; x < kSize.width; ++x) {
        *offset(src, 0, x, y) = uint8_t(x + y % 2 * 128);
        *offset(src, 1, x, y / 2) = uint8_t(x % 2 == u_at ? u : y / 2);
      }
    }
    ASSERT_EQ(pelix_csc(&src, &dst), pelix_ok);
    const int unit = dst[0].unit;
    for (int i = 0; i < kSize.width * kSize.height; ++i) {
      uint32_t got = 0;
      for (int b = 0; b < unit; ++b) got |= uint32_t(dst.plane[0][i * unit + b]) << 8 * b;
      if (got != pixel(rule(i % 256, u, i / 256)))
        FAIL() << i % 256 << ", " << u << ", " << i / 256;
    }
  }
}

uint8_t* in_rows(const Frame& frame, int i, int x, int y) { return frame.planes[i].row(y) + x; }

uint32_t rgba(Triple c) { return 0xFF000000 | c[2] << 16 | c[1] << 8 | c[0]; }

TEST(Colour, YuvToRgb) { check_all_yuv(pelix_fmt_nv12, pelix_fmt_rgba8888, rgb_of, in_rows, rgba); }

TEST(Colour, SixBitRule) {
  check_all_yuv(pelix_fmt_nv21, pelix_fmt_rgb565, rgb_of_6_bit, in_rows,
                [](Triple c) { return uint32_t(c[0] >> 3 << 11 | c[1] >> 2 << 5 | c[2] >> 3); });
}

TEST(Colour, MacroblockRule) {
  const auto in_macroblocks = [](const Frame& frame, int i, int x, int y) {
    const int rows = 16 >> i;
    const int width = frame.width[0];
    const int offset = y / rows * rows * width + x / 8 * 8 * rows + y % rows * 8 + x % 8;
    return frame.plane[0] + (i * width * frame.height[0] + offset);
  };
  check_all_yuv(pelix_fmt_t8x8, pelix_fmt_rgba8888, rgb_of_t8x8, in_macroblocks, rgba);
}

TEST(Colour, RgbToYuv) {
  const Frame src(pelix_fmt_rgba8888, {256, 256}, Spacing::tight);
  const Frame dst(pelix_fmt_yuv444, {256, 256}, Spacing::tight);
  for (int r = 0; r < 256; ++r) {
    for (int i = 0; i < 65536; ++i) {
      const uint32_t pixel = rgba({r, i / 256, i % 256});
      memcpy(src.plane[0] + ptrdiff_t{4} * i, &pixel, 4);
    }
    ASSERT_EQ(pelix_csc(&src, &dst), pelix_ok);
    for (int i = 0; i < 65536; ++i) {
      const Triple got = {dst.plane[0][i], dst.plane[1][i], dst.plane[2][i]};
      if (got != yuv_of(r, i / 256, i % 256)) FAIL() << r << ", " << i / 256 << ", " << i % 256;
    }
  }
}

}  // namespace
}  // namespace test
