// The luma dither and the dithered conversions.
#include "support/checks.h"

namespace test {
namespace {

// Noise within a few levels of `base`. Only there does one step of the dither sway the next.
void flatten(const View& plane, int base) {
  // The noise adds up to 3, so a base above 252 would leave the range of a byte.
  plane.write(
      draw({plane.width, plane.height}, 1, [=](int, int, int) { return base + random_in(0, 3); }));
}

// The bases put the noise at the bottom, in the middle and at the very top of the range, where
// dithered values can run into 0 or 255. The expected picture is computed before the in-place run
// overwrites its source.
TEST(Dither, PlaneMatchesTheReference) {
  for (const Size size : awkward_sizes()) {
    for (const int base : {0, 100, 252}) {
      const Plane src(size, 1);
      flatten(src, base);
      const Picture expected = dither(src.read());
      const auto dither_into = [&](const View& dst) {
        pelix_dit_8b(src.data, size.width, size.height, src.stride, dst.stride, dst.data);
      };
      EXPECT_TRUE(produces(expected, dither_into)) << size;
      EXPECT_TRUE(writes(src, expected, [&] { dither_into(src); })) << size << " in place";
    }
  }
}

// The sizes include fewer than four rows and odd heights, and each plane has a stride of its own.
TEST(Dither, ConvertsAllButTheLastFourRowsFromDitheredLuma) {
  const std::pair<int, int> pairs[] = {{0, 200}, {1, 200}, {1, 201}, {2, 200}, {2, 201}, {3, 200},
                                       {3, 201}, {4, 200}, {4, 201}, {8, 200}, {8, 201}};
  for (const auto& [from, to] : pairs) {
    for (const Size size : awkward_sizes()) {
      const Frame src(from, size);
      flatten(src[0], random_in(0, 252));
      Yuv yuv = yuv_planes(src);
      const bool grey = from == pelix_fmt_yuv400;
      // Grey is dithered throughout. Otherwise a height of 9 gives five dithered rows and four
      // plain ones, and a height of 4 or less gives none.
      const Picture top =
          dither(crop(yuv.y, {size.width, grey ? size.height : std::max(size.height - 4, 0)}));
      // The cropped picture keeps the full width, so its samples replace exactly the top rows.
      std::copy(top.samples.begin(), top.samples.end(), yuv.y.samples.begin());
      const ColourRule rule = grey ? [](int y, int, int) { return Triple{y, y, y}; } : rgb_of;

      for (const bool upward : {false, true}) {
        Frame dst(to, size, Spacing::downward);
        View view = dst[0].rounded_to(2);
        // Starts at the last row and steps back, so the picture's first row has the highest
        // address. The same view then reads the result.
        if (upward) view = {view.row(size.height - 1), -view.stride, size.width, size.height, 2};
        if (upward) std::tie(dst.plane[0], dst.stride[0]) = std::pair(view.data, view.stride);
        ASSERT_EQ(pelix_csc_dither(&src, &dst), pelix_ok);
        EXPECT_TRUE(view.read() == encode(to_rgb(yuv, chroma_cell(from), rule), to))
            << from << " to " << to << " at " << size << ", stride " << dst.stride[0];
      }
    }
  }
}

// Here the whole luma plane is dithered, with no plain rows at the end, and the other two planes
// are copied.
TEST(Dither, Yuv420KeepsItsChroma) {
  const Frame src(pelix_fmt_yuv420, {35, 9});
  const Frame dst(pelix_fmt_yuv420, {35, 9});
  const Frame expected = dst;
  for (int i = 0; i < 3; ++i) expected[i].write(i == 0 ? dither(src[0].read()) : src[i].read());
  EXPECT_TRUE(yields(expected, dst, [&] { return pelix_csc_dither(&src, &dst); }));
}

// Equal formats are not enough: yuv420 to itself works above, but {2, 2} is refused. Code 0 goes
// to 200 but not to 201.
TEST(Dither, RefusesOtherPairs) {
  for (const auto& [from, to] :
       {std::pair{0, 201}, {5, 200}, {6, 200}, {4, 1}, {1, 400}, {2, 2}, {-1, 200}}) {
    const pelix_img src = described(from, {8, 8});
    const pelix_img dst = described(to, {8, 8});
    EXPECT_EQ(pelix_csc_dither(&src, &dst), pelix_err_unsupported) << from << " to " << to;
  }
}

}  // namespace
}  // namespace test
