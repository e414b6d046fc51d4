// Deblocking, stereo packing, sharpening and saturation.
#include "support/checks.h"

namespace test {
namespace {

// Filters the vertical edges.
Picture deblock_across(Picture p, int strength) {
  // An edge is filtered only if a full block of 8 follows it: a width of 20 has one at 8 but none
  // at 16.
  for (int y = 0; y < p.height; ++y) {
    for (int x = 8; x + 8 <= p.width; x += 8) {
      const int outer = p.at(x - 2, y) - p.at(x + 1, y);
      // The shift rounds towards minus infinity. For 110, 110 | 100, 100 it is (-40 + 10) >> 3 =
      // -4.
      const int d = (4 * (p.at(x, y) - p.at(x - 1, y)) + outer) >> 3;
      // The correction grows with the step up to the strength, then falls back to zero at twice
      // the strength, so that real edges survive. At strength 5, a d of 4 stays 4, 8 becomes 2 and
      // 10 becomes 0. A strength of zero or less changes nothing.
      const int v = std::max(0, std::abs(d) - std::max(0, 2 * std::abs(d) - 2 * strength));
      const int d1 = d >= 0 ? v : -v;
      const int d2 = std::clamp(outer >> 2, -(v >> 1), v >> 1);
      // All corrections were computed before the first write, so no sample sees a filtered
      // neighbour of its own edge.
      for (const auto& [dx, by] : {std::pair{-2, -d2}, {-1, d1}, {0, -d1}, {1, d2}}) {
        p.at(x + dx, y) = uint8_t(std::clamp(p.at(x + dx, y) + by, 0, 255));
      }
    }
  }
  return p;
}

Picture deblock_down(const Picture& p, int strength) {
  // A quarter turn makes horizontal edges vertical, so one reference serves both directions; the
  // opposite turn restores the picture.
  return turn(deblock_across(turn(p, pelix_rot_90l), strength), pelix_rot_90r);
}

Picture deblock(const Picture& p, int strength) {
  // The order matters where edges cross, since the second pass reads what the first one wrote.
  return deblock_across(deblock_down(p, strength), strength);
}

// With d = -4 and an outer difference of 10, the inner samples move by 4 and the outer ones by 2,
// which makes an even ramp.
TEST(Deblock, SmoothsAFallingStep) {
  const Plane plane(draw({16, 1}, 1, [](int x, int, int) { return x < 8 ? 110 : 100; }));
  pelix_dbf8x8(plane.data, 5, plane.stride, 16, 1);
  EXPECT_EQ(std::vector(plane.data + 5, plane.data + 11),
            (std::vector<uint8_t>{110, 108, 106, 104, 102, 100}));
}

TEST(Deblock, PlanesMatchTheReference) {
  for (const Size size : awkward_sizes()) {
    for (const int16_t strength : std::initializer_list<int16_t>{-32768, 0, 3, 14, 100, 32767}) {
      SCOPED_TRACE(testing::Message() << size << " at strength " << strength);
      const Plane p(size, 1);
      const auto run = [&](auto kernel) {
        return [&, kernel] { kernel(p.data, strength, p.stride, size.width, size.height); };
      };
      EXPECT_TRUE(writes(p, deblock_across(p.read(), strength), run(pelix_dbf8x8_h263_ver)));
      EXPECT_TRUE(writes(p, deblock_down(p.read(), strength), run(pelix_dbf8x8_h263_hor)));
      // The combined filter caps its strength at 12; the single-direction ones above take it as
      // given, so 14 and 100 tell them apart.
      EXPECT_TRUE(writes(p, deblock(p.read(), std::min<int>(strength, 12)), run(pelix_dbf8x8)));
    }
  }
}

TEST(Deblock, FrameSkipsNullPlanesAndTakesStrengthsUpTo15) {
  Frame frame(pelix_fmt_yuv420, {70, 50});
  for (const uint32_t strength : {16U, ~0U}) {
    EXPECT_TRUE(
        refuses(pelix_err_param, frame, [&] { return pelix_dbf8x8_yuv(&frame, strength); }));
  }
  const Frame expected = frame;
  // Strength 15 applies in full here, without the cap of pelix_dbf8x8(). Plane 1 keeps its samples
  // in the expected frame, as it is passed as null.
  for (const int i : {0, 2}) expected[i].write(deblock(frame[i].read(), 15));
  frame.plane[1] = nullptr;
  EXPECT_TRUE(yields(expected, frame, [&] { return pelix_dbf8x8_yuv(&frame, 15); }));
}

TEST(Stereo, TakesRedFromOneViewAndCyanFromTheOther) {
  for (const Size size : awkward_sizes()) {
    const Frame src(pelix_fmt_rgb888, {2 * size.width, size.height}, Spacing::dense);
    const Frame dst(pelix_fmt_rgb888, size, Spacing::dense);
    const auto merged = [&, views = src[0].read()](int mode) {
      return draw(size, 3, [&](int x, int y, int c) {
        // In left mode red comes from the left half and the other two channels from the right
        // half; in right mode the halves swap.
        return views.at((c == 0) == (mode == pelix_fpa_mode_left) ? x : x + size.width, y, c);
      });
    };
    for (const int mode : {pelix_fpa_mode_left, pelix_fpa_mode_right}) {
      EXPECT_TRUE(writes(dst[0], merged(mode), [&] { EXPECT_EQ(pelix_fpa(&src, &dst, mode), 0); }));
    }
    EXPECT_TRUE(writes(dst[0], merged(pelix_fpa_mode_left), [&] {
      // The second view starts one output row into the source row. That holds only because the
      // planes are dense, with a stride of exactly three bytes per pixel.
      pelix_fpa_frm_pack(src.plane[0], src.plane[0] + dst.stride[0], 0, size.height, src.stride[0],
                         dst.stride[0], dst.plane[0]);
    }));
  }
}

TEST(Stereo, RefusesAnyOtherGeometryOrMode) {
  const Frame src(pelix_fmt_rgb888, {8, 2}, Spacing::dense);
  const Frame dst(pelix_fmt_rgb888, {4, 2}, Spacing::dense);
  const std::function<void(pelix_img&, pelix_img&, int&)> faults[] = {
      [](auto& s, auto& d, int&) { s.format = d.format = pelix_fmt_bgr888; },
      [](auto&, auto& d, int&) { d.width[0] = 3; },
      [](auto&, auto& d, int&) { d.height[0] = 1; },
      [](auto&, auto& d, int&) { d.stride[0] = 15; },
      [](auto& s, auto& d, int&) { s.stride[0] = 2 * (d.stride[0] = 15); },
      [](auto&, auto&, int& mode) { mode = 0; },
      [](auto&, auto&, int& mode) { mode = 3; }};
  for (const auto& fault : faults) {
    // Each fault is applied to a fresh copy of a valid call, so it is the only reason to refuse.
    std::tuple<pelix_img, pelix_img, int> call = {src, dst, pelix_fpa_mode_left};
    std::apply(fault, call);
    EXPECT_TRUE(refuses(pelix_err_param, dst, [&] {
      return pelix_fpa(&std::get<0>(call), &std::get<1>(call), std::get<2>(call));
    })) << &fault - faults;
  }
}

TEST(Enhance, SharpeningMatchesTheReference) {
  for (const Size size : awkward_sizes()) {
    // A shift of 31 leaves 0 or -1 of the sum, so a negative one still darkens its sample by 1.
    for (const int shift : {0, 4, 16, 31}) {
      const Plane src(size, 1, Spacing::dense);
      const Picture p = src.read();
      const Picture expected = draw(size, 1, [&](int x, int y, int) {
        // The 5x5 window does not fit within two samples of the border, so those are copied; a
        // picture under five samples wide or high is copied whole.
        if (x < 2 || y < 2 || x >= size.width - 2 || y >= size.height - 2) return p.at(x, y);
        int high_pass = 0;
        for (int i = 0; i < 25; ++i) {
          // Indexed by horizontal plus vertical distance. The weights cancel, 16 - 4 * 2 - 8 * 1 =
          // 0, so flat areas stay as they are.
          constexpr int kByDistance[] = {16, -2, -1, 0, 0};
          high_pass += kByDistance[std::abs(i % 5 - 2) + std::abs(i / 5 - 2)] *
                       p.at(x + i % 5 - 2, y + i / 5 - 2);
        }
        return std::clamp(p.at(x, y) + (high_pass >> shift), 0, 255);
      });
      const auto sharpen = [&](const View& dst) {
        detail_enh(src.data, size.width, size.height, dst.data, shift);
      };
      EXPECT_TRUE(produces(expected, sharpen, 1, Spacing::dense)) << size << " by " << shift;
    }
  }
}

TEST(Enhance, Saturation) {
  const auto entries = [](const uint8_t* table) {
    return std::vector<int>{table[0], table[64], table[128], table[192], table[255]};
  };
  EXPECT_EQ(pelix_vqe_cs_init(512), 0);
  // A gain of 1024 is neutral, so 512 halves the distance from 128: 64 becomes 96, and 255 becomes
  // 128 + 63 = 191.
  EXPECT_EQ(entries(lut), (std::vector{64, 96, 128, 160, 191}));
  // Neither gain is used as a factor; both select the same table, somewhat steeper than neutral.
  for (const int gain : {0, -7}) {
    EXPECT_EQ(pelix_vqe_cs_init(gain), 0);
    EXPECT_EQ(entries(lut), (std::vector{0, 54, 128, 201, 255})) << gain;
  }

  uint8_t mirror[256];
  // Here a negative gain does count: -1024 maps v to 256 - v, with 0 clamped to 255.
  color_sat_lut(mirror, -1024);
  std::array<uint8_t, 6> samples = {0, 100, 7, 255, 128, 7};
  // Works in place on two samples of each plane. The 7 after each pair must survive, which shows
  // that the count is kept.
  color_sat(mirror, 2, samples.data(), &samples[3], samples.data(), &samples[3]);
  EXPECT_EQ(samples, (std::array<uint8_t, 6>{255, 156, 7, 1, 128, 7}));
}

TEST(Enhance, FrameEntriesAlwaysFail) {
  const Frame frame(pelix_fmt_yuv420, {16, 16});
  for (auto* entry : {pelix_vqe_dejagging, pelix_vqe_de, pelix_vqe_cs}) {
    EXPECT_TRUE(refuses(pelix_err_param, frame, [&] { return entry(&frame, &frame); }));
  }
}

}  // namespace
}  // namespace test
