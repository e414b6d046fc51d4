// Pins the reference rules to values worked out by hand.
#include "support/rules.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using Samples = std::vector<uint8_t>;

Picture row_of(const Samples& samples) { return {int(samples.size()), 1, 1, samples}; }

TEST(Rules, Colour) {
  EXPECT_EQ(rgb_of(145, 54, 34), (Triple{0, 255, 1}));
  EXPECT_EQ(rgb_of(100, 200, 50), (Triple{0, 133, 243}));
  EXPECT_EQ(rgb_of(60, 100, 200), (Triple{166, 4, 0}));
  // 75 * 3 + 32 = 257, and 257 >> 6 = 4, where rgb_of would give 1022 >> 8 = 3.
  EXPECT_EQ(rgb_of_6_bit(19, 128, 128), (Triple{4, 4, 4}));
  EXPECT_EQ(rgb_of_t8x8(235, 128, 128), (Triple{248, 252, 248}));
  // Green is 34713 >> 8 = 135, masked to 132; red and blue are negative and clamp to 0.
  EXPECT_EQ(rgb_of_t8x8(0, 0, 0), (Triple{0, 132, 0}));
  EXPECT_EQ(yuv_of(255, 0, 0), (Triple{81, 90, 240}));
  EXPECT_EQ(yuv_of(248, 252, 248), (Triple{231, 127, 127}));

  const Picture pixel = {1, 1, 3, {0, 133, 243}};
  EXPECT_EQ(encode(pixel, pelix_fmt_abgr8888).samples, (Samples{0xFF, 0xF3, 0x85, 0}));
  // Green 133 >> 2 = 33 and blue 243 >> 3 = 30 make 33 * 32 + 30 = 0x043E, low byte first.
  EXPECT_EQ(encode(pixel, pelix_fmt_rgb565).samples, (Samples{0x3E, 0x04}));
  EXPECT_EQ(encode(pixel, pelix_fmt_bgr565).samples, (Samples{0x20, 0xF4}));
}

TEST(Rules, Geometry) {
  const Picture p = {3, 2, 1, {1, 2, 3, 4, 5, 6}};
  EXPECT_EQ(turn(p, pelix_rot_90l).samples, (Samples{3, 6, 2, 5, 1, 4}));
  EXPECT_EQ(turn(p, pelix_rot_90r).samples, (Samples{4, 1, 5, 2, 6, 3}));
  EXPECT_EQ(turn(p, pelix_rot_hori).samples, (Samples{3, 2, 1, 6, 5, 4}));

  EXPECT_EQ(tile_offset({256, 128}, 128, 0), 6 * 2048);
  EXPECT_EQ(tile_offset({256, 128}, 128, 96), 12 * 2048);
  // Three rows of tiles leave the last unpaired, so it runs straight: 8 tiles before it, plus
  // column 3.
  EXPECT_EQ(tile_offset({256, 96}, 192, 64), 11 * 2048);
  EXPECT_EQ(tile_offset({200, 20}, 130, 5), 2 * 2048 + 5 * 64 + 2);
}

TEST(Rules, Dither) {
  // Equal neighbours count as not less, so (4, 1) drops to 98; that drop then lifts (6, 1) to 102.
  EXPECT_EQ(dither({8, 3, 1, Samples(24, 100)}).samples,
            (Samples{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                     98,  100, 102, 100, 100, 100, 99,  99,  101, 101, 100, 100}));
}

TEST(Rules, Scaling) {
  const Picture ramp = row_of({0, 255});
  EXPECT_EQ(resize_width(ramp, 5, rsz_default), row_of({0, 127, 255, 255, 255}));
  EXPECT_EQ(resize_width(ramp, 8, rsz_default), row_of({0, 63, 63, 63, 255, 255, 255, 255}));
  EXPECT_EQ(resize_width(ramp, 8, mode1), row_of({0, 63, 127, 191, 255, 255, 255, 255}));
  EXPECT_EQ(resize_width(row_of({0, 0, 255}), 11, rsz_default),
            row_of({0, 0, 0, 0, 63, 63, 191, 255, 255, 255, 255}));
  EXPECT_EQ(resize_width(row_of({10, 20, 30, 41, 50}), 2, rsz_default), row_of({10, 35}));
  EXPECT_EQ(resize_width(row_of({10, 20, 30, 41}), 2, rsz_default), row_of({15, 35}));
  // Both axes split as {0}, {1, 2}, so the last mean is 281 / 4 = 70.
  EXPECT_EQ(resize({3, 3, 1, {10, 20, 30, 40, 50, 61, 70, 80, 90}}, {2, 2}, rsz_default).samples,
            (Samples{10, 25, 55, 70}));
  // Output 1 lies 2 eighths along, (6 * 10 + 2 * 20) / 8 = 12, and output 2 lies 5 eighths along.
  EXPECT_EQ(bilinear(row_of({10, 20}), {3, 1}), row_of({10, 12, 16}));
  EXPECT_EQ(bilinear_axis(1920, 320), (479 << 18) / 320 << 3 | 2);
}

}  // namespace
}  // namespace test
