// pelix_rsz and pelix_rsz_rot.
#include "support/checks.h"

namespace test {
namespace {

// What resizing and turning `src` should leave in `dst`.
Frame resized(const Frame& src, int rot, const Frame& dst) {
  // Starting from a copy of `dst` keeps its padding, so a comparison with the result also catches
  // writes outside the picture.
  Frame expected = dst;
  // Formats 200 to 299 hold a pixel in a 16-bit word. Their strides are rounded down to even, and
  // the fields of a word are separated before scaling, since averaging whole words would carry
  // from one field into the next.
  const bool words = src.format / 100 == 2;
  for (int i = 0; i < src.count(); ++i) {
    const Picture in = src[i].rounded_to(words ? 2 : 1).read();
    // Resizing comes before turning, so the target is the plane's size turned back. A 10x20
    // destination with a quarter turn is first resized to 20x10. Sizes are taken from each plane,
    // not derived from the luma.
    const Picture out = resize(words ? fields_of(in) : in, turned(dst.size(i), rot), dst.rsz_mode);
    expected[i].rounded_to(words ? 2 : 1).write(turn(words ? words_of(out) : out, rot));
  }
  return expected;
}

class ResizeSweep : public testing::TestWithParam<int> {};

TEST_P(ResizeSweep, MatchesTheReference) {
  for (const Scaling s : scalings(150)) {
    for (const uint32_t mode : {0x31646F6DU, uint32_t{mode1}}) {
      const Frame src(GetParam(), s.from);
      Frame dst(GetParam(), s.to);
      dst.rsz_mode = mode;
      // The reference is computed as an argument, before yields runs the call, so its copy of
      // `dst` is still the untouched one. It also picks up `mode` from `dst`.
      EXPECT_TRUE(yields(resized(src, 0, dst), dst, [&] { return pelix_rsz(&src, &dst); }))
          << s << " in mode " << mode;
    }
  }
}

// The format number becomes the test's suffix, so a failure names the format directly.
INSTANTIATE_TEST_SUITE_P(Formats, ResizeSweep, testing::Values(1, 7, 8, 201, 400, 502),
                         testing::PrintToStringParamName());

// Every difference between two samples, at every group length up to where the result stops
// changing.
TEST(Resize, EnlargingDividesExactly) {
  // Columns come in pairs for each difference k from 0 to 255: column 2k goes from 0 to k, and
  // column 2k + 1 from k to 0. Rising and falling steps are separate because truncation treats
  // them differently.
  const Picture steps =
      draw({512, 2}, 1, [](int x, int y, int) { return (x % 2 == y) ? 0 : x / 2; });
  // The same differences at the top of the range, where intermediate sums are largest.
  const Picture high = draw({512, 2}, 1, [&](int x, int y, int) { return 255 - steps.at(x, y); });
  for (const Picture& picture : {steps, high}) {
    const Frame src(pelix_fmt_yuv400, {Plane(picture)});
    // Groups run from 2 to 260. Once a group is longer than 255, k / group is always below 1, so
    // the quotient no longer changes.
    for (int height = 4; height <= 520; ++height) {
      const int group = height / 2;  // the first of the two
      const Frame dst(pelix_fmt_yuv400, {512, height});
      ASSERT_EQ(pelix_rsz(&src, &dst), pelix_ok);
      for (int x = 0; x < 512; ++x) {
        // Row 1 is one step away from the first source row, and the division truncates. From 255
        // to 0, a group of 2 gives 255 / 2 = 127 and a group of 3 gives 510 / 3 = 170. A
        // multiplication by a rounded reciprocal would have to match at every one of these.
        ASSERT_EQ(dst[0].row(1)[x], ((group - 1) * picture.at(x, 0) + picture.at(x, 1)) / group)
            << "group of " << group << " at " << x;
      }
    }
  }
}

TEST(Resize, EqualSizesCopyWithoutScratch) {
  for (const int format : {0, 3, 6, 200, 401, 500}) {
    for (const Size size : awkward_sizes()) {
      const Frame src(format, size);
      const Frame dst(format, size);
      const Frame expected = resized(src, 0, dst);
      // Equal sizes must not request scratch at all, not merely release it afterwards.
      EXPECT_TRUE(watch_heap([&] { pelix_rsz(&src, &dst); }).requests.empty());
      EXPECT_EQ(dst.difference(expected), "") << format << " at " << size;
    }
  }
}

TEST(Resize, EqualSizesLeaveOutChromaThatTheDestinationRoundsAway) {
  for (const int format : {pelix_fmt_yuv420, pelix_fmt_nv12, pelix_fmt_yuv422n}) {
    for (const Size size : {Size{1, 6}, {9, 8}, {8, 9}, {37, 19}}) {
      for (int rot = -1; rot < 6; ++rot) {  // -1 stands for pelix_rsz
        const Frame src(format, size, Spacing::dense);
        const Frame dst = rounded_down(format, turned(size, rot), Spacing::dense);
        // A quarter turn of 4:2:2 swaps the axis on which chroma is halved, so its chroma needs a
        // real resize even though the luma does not. The other cases are a plain crop and turn.
        const bool reshapes = format == pelix_fmt_yuv422n && (rot == 1 || rot == 2);
        const Frame expected = reshapes ? resized(src, rot, dst) : dst;
        for (int i = 0; i < src.count() && !reshapes; ++i) {
          // The crop happens in source orientation, so the plane size is turned back first. For
          // 37x19 with a quarter turn, the destination chroma is 9x18 and the source keeps 18x9.
          expected[i].write(turn(crop(src[i].read(), turned(dst.size(i), rot)), rot));
        }
        const auto call = [&] {
          return rot < 0 ? pelix_rsz(&src, &dst) : pelix_rsz_rot(&src, rot, &dst);
        };
        EXPECT_TRUE(yields(expected, dst, call)) << format << " at " << size << " by " << rot;
      }
    }
  }

  // Any other difference is not looked at.
  const Frame src(pelix_fmt_yuv420, {8, 9});
  Frame dst(pelix_fmt_yuv420, {8, 9});
  // Taken before the sizes below are altered, so complete planes are still expected although
  // width[1] then says 3 where the chroma has 4 columns.
  const Frame expected = resized(src, 0, dst);
  dst.width[1] = dst.height[2] = 3;
  EXPECT_TRUE(yields(expected, dst, [&] { return pelix_rsz(&src, &dst); }));
}

TEST(Resize, RefusesOtherFormats) {
  for (const int format : {-1, 11, 12, 13, 14, 100, 202, 300, 402, 504, 600}) {
    const pelix_img src = described(format, {16, 16});
    const pelix_img dst = described(format, {8, 8});
    // A mismatch of formats is reported ahead of an unsupported format, so this gives a parameter
    // error even though `format` itself is refused.
    const pelix_img other = described(format + 1, {16, 16});
    EXPECT_EQ(pelix_rsz(&src, &dst), pelix_err_unsupported) << format;
    // Equal sizes must not slip past the format check by way of the copy.
    EXPECT_EQ(pelix_rsz(&src, &src), pelix_err_unsupported) << format;
    EXPECT_EQ(pelix_rsz_rot(&src, pelix_rot_90l, &dst), pelix_err_unsupported) << format;
    EXPECT_EQ(pelix_rsz(&src, &other), pelix_err_param) << format;
    EXPECT_EQ(pelix_rsz_rot(&src, pelix_rot_90l, &other), pelix_err_param) << format;
  }
}

TEST(Resize, StopsAtAnEmptyPlane) {
  const Frame src(pelix_fmt_yuv420, {16, 16});
  Frame dst(pelix_fmt_yuv420, {24, 10});
  const Frame expected = dst;
  // Planes are handled in order, so the luma is already complete when the empty second plane stops
  // the call. Both chroma planes stay as they were, and the scratch is still released.
  expected[0].write(resize(src[0].read(), dst.size(), rsz_default));
  dst.height[1] = 0;
  int status = 0;
  EXPECT_EQ(watch_heap([&] { status = pelix_rsz(&src, &dst); }).unfreed, 0);
  EXPECT_EQ(status, pelix_err_param);
  EXPECT_EQ(dst.difference(expected), "");
}

TEST(Resize, TakesOneScratchBlockForTheLargestPlane) {
  const Frame src(pelix_fmt_yuv420, {16, 10});
  const Frame dst(pelix_fmt_yuv420, {30, 20});
  const Frame wide_chroma(pelix_fmt_yuv420, {{{30, 20}, 1}, {{15, 10}, 1}, {{200, 10}, 1}});
  // Scratch is the resized width times the source height, for the plane where that is largest. The
  // luma gives 30 * 10 = 300. With a quarter turn the resized width is 20, giving 200. In the last
  // case the third plane, 200 * 5 = 1000, outgrows the luma.
  EXPECT_EQ(watch_heap([&] { pelix_rsz(&src, &dst); }).requests, std::vector<size_t>{300});
  EXPECT_EQ(watch_heap([&] { pelix_rsz_rot(&src, 1, &dst); }).requests, std::vector<size_t>{200});
  EXPECT_EQ(watch_heap([&] { pelix_rsz(&src, &wide_chroma); }).requests, std::vector<size_t>{1000});

  EXPECT_TRUE(refuses(
      pelix_err_param, dst, [&] { return pelix_rsz(&src, &dst); }, 0));
  EXPECT_TRUE(refuses(
      pelix_err_param, dst, [&] { return pelix_rsz_rot(&src, 2, &dst); }, 0));

  // 2^32 bytes, which is 0 in 32 bits.
  const pelix_img tall = described(pelix_fmt_yuv400, {2, 65536});
  const pelix_img wide = described(pelix_fmt_yuv400, {65536, 2});
  EXPECT_EQ(pelix_rsz(&tall, &wide), pelix_err_param);
}

TEST(ResizeAndRotate, MatchesTheReference) {
  for (const Scaling s : scalings(100)) {
    // Equal sizes turn without scaling and follow the cropping rule tested above.
    if (s.from.width == s.to.width && s.from.height == s.to.height) continue;
    for (int rot = 1; rot <= 3; ++rot) {
      const int format = random_in(0, 1) == 0 ? pelix_fmt_nv12 : pelix_fmt_yuv422n;
      const Frame src(format, s.from);
      // `s.to` is the size before the turn, so the destination has its sides swapped for quarter
      // turns.
      Frame dst(format, turned(s.to, rot));
      dst.rsz_mode = random_in(0, 1) == 0 ? mode1 : rsz_default;
      EXPECT_TRUE(
          yields(resized(src, rot, dst), dst, [&] { return pelix_rsz_rot(&src, rot, &dst); }))
          << format << ", " << s << " by " << rot;
    }
  }
}

TEST(ResizeAndRotate, FlipsOnlyAtEqualSize) {
  const Frame src(pelix_fmt_yuv420, {20, 12});
  for (const int rot : {0, 4, 5, 6, -1}) {
    const Frame smaller(pelix_fmt_yuv420, {14, 8});
    // When the sizes differ, these values are not treated as turns, not even the invalid 6 and -1:
    // the result is a plain resize. At equal size, 4 and 5 take effect and the invalid ones are
    // refused.
    EXPECT_TRUE(yields(resized(src, 0, smaller), smaller,
                       [&] { return pelix_rsz_rot(&src, rot, &smaller); }));
    const Frame same(pelix_fmt_yuv420, {20, 12});
    const auto call = [&] { return pelix_rsz_rot(&src, rot, &same); };
    EXPECT_TRUE(rot == 6 || rot == -1 ? refuses(pelix_err_param, same, call)
                                      : yields(resized(src, rot, same), same, call))
        << rot;
  }
}

TEST(ResizeAndRotate, ReshapesTheChromaOf422) {
  for (const int format : {pelix_fmt_yuv422n, pelix_fmt_yv16, pelix_fmt_yuv422w}) {
    const Frame src(format, {64, 32});
    // The luma only turns, but 32x32 chroma has to become 64x16 before the turn to fill the 16x64
    // planes.
    const Frame dst(format, {32, 64});
    EXPECT_TRUE(yields(resized(src, 2, dst), dst, [&] { return pelix_rsz_rot(&src, 2, &dst); }))
        << format;
  }
}

}  // namespace
}  // namespace test
