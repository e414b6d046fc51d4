// Copying, rotating and mirroring, with and without a conversion.
#include "support/checks.h"

namespace test {
namespace {

// The stride granularity expected of copies and turns: planes of 2-byte samples are stepped in
// whole samples, the rest, 4-byte pixels included, at their exact byte stride.
int stride_unit(const View& plane) { return plane.unit == 2 ? 2 : 1; }

// A destination for the turned planes of `src`, and what it should hold afterwards.
std::pair<Frame, Frame> turned_frames(const Frame& src, int rot, Spacing spacing = Spacing::any) {
  std::vector<Plane> planes;
  planes.reserve(src.count());
  for (int i = 0; i < src.count(); ++i)
    planes.emplace_back(turned(src.size(i), rot), src[i].unit, spacing);
  const Frame dst(src.format, planes);
  const Frame expected(src.format, planes);
  for (int i = 0; i < src.count(); ++i) {
    const int unit = stride_unit(src[i]);
    // Source and destination are both viewed at the rounded stride, so an odd stride on a 2-byte
    // plane is read and written the way the kernel is expected to step through it.
    expected[i].rounded_to(unit).write(turn(src[i].rounded_to(unit).read(), rot));
  }
  return {dst, expected};
}

TEST(Copy, FramesAreCopiedWhetherStreamedOrNot) {
  for (const int format : {0, 1, 2, 6, 7, 9, 15, 200, 299}) {
    for (const Size size : awkward_sizes()) {
      for (const Spacing spacing : {Spacing::tight, Spacing::dense, Spacing::any}) {
        const Frame src(format, size, spacing);
        const auto frames = turned_frames(src, pelix_rot_none, spacing);
        EXPECT_TRUE(
            yields(frames.second, frames.first, [&] { return pelix_cpy(&src, &frames.first); }))
            << format << " at " << size;
      }
    }
  }
}

TEST(Copy, KernelFor32BitPixelsTakesItsStridesExactly) {
  // 21 pixels take 84 bytes, so rows of 87 and 85 bytes leave 3 and 1 over. Neither stride is a
  // multiple of 4, and rounding one to whole pixels would shift the rows after the first.
  const Plane src({87, 5}, 1, Spacing::dense);
  const Plane dst({85, 5}, 1, Spacing::dense);
  EXPECT_TRUE(writes(dst, crop(src.read(), {4 * 21, 5}),
                     [&] { pelix_cpy_32b(src.data, 21, 5, src.stride, dst.stride, dst.data); }));
}

TEST(Rotate, EveryCodeAndSampleSize) {
  for (const int format : {0, 2, 7, 10, 201, 400, 499}) {
    for (const Size size : awkward_sizes()) {
      for (int rot = 0; rot < 6; ++rot) {
        const Frame src(format, size);
        const auto frames = turned_frames(src, rot);
        EXPECT_TRUE(yields(frames.second, frames.first,
                           [&] { return pelix_rot(&src, rot, &frames.first); }))
            << format << " at " << size << " by " << rot;
      }
    }
  }
}

TEST(Rotate, Statuses) {
  for (const int format : {-5, 11, 12, 13, 14, 100, 199, 300, 500, 600}) {
    const pelix_img img = described(format, {8, 8});
    EXPECT_EQ(pelix_cpy(&img, &img), pelix_err_unsupported) << format;
    EXPECT_EQ(pelix_rot(&img, pelix_rot_180, &img), pelix_err_unsupported) << format;
    // The rotation code is checked ahead of the format: these images are unsupported, yet a code
    // just outside 0 to 5 yields the parameter error.
    for (const int rot : {-1, 6}) EXPECT_EQ(pelix_rot(&img, rot, &img), pelix_err_param);
  }
  const pelix_img rgb = described(pelix_fmt_rgb888, {8, 8});
  const pelix_img empty = described(pelix_fmt_nv12, {-4, 8});
  EXPECT_EQ(pelix_cpy(&rgb, &rgb), pelix_err_unsupported);
  // Copying rgb888 to itself is unsupported, but a pair that differs in format and size reports
  // the parameter error, so the mismatch is found first.
  EXPECT_EQ(pelix_cpy(&rgb, &empty), pelix_err_param);
  EXPECT_EQ(pelix_cpy(&empty, &empty), pelix_ok);
  for (int rot = 0; rot < 6; ++rot) EXPECT_EQ(pelix_rot(&empty, rot, &empty), pelix_ok);
}

TEST(Rotate, GoesThroughTheCallersTables) {
  const Frame src(pelix_fmt_nv12, {20, 10});
  const auto mirrored = turned_frames(src, pelix_rot_hori);
  const auto rotate = [&] { return pelix_rot(&src, pelix_rot_180, &mirrored.first); };
  // NV12 needs the 8-bit table for Y and the 16-bit one for the UV pairs. With one entry null, the
  // call has to fail before it writes Y, although the Y kernel is present.
  pelix_tbl_fn_rot_8b[pelix_rot_180] = pelix_rot_8b_hori;
  pelix_tbl_fn_rot_16b[pelix_rot_180] = nullptr;
  EXPECT_TRUE(refuses(pelix_err_unsupported, mirrored.first, rotate));
  pelix_tbl_fn_rot_16b[pelix_rot_180] = pelix_rot_16b_hori;
  EXPECT_TRUE(yields(mirrored.second, mirrored.first, rotate));
  // The tables are shared by the whole process, so the real half turns go back for later tests.
  // The checks above are EXPECT, not ASSERT, which lets these lines run after a failed check too.
  pelix_tbl_fn_rot_8b[pelix_rot_180] = pelix_rot_8b_180;
  pelix_tbl_fn_rot_16b[pelix_rot_180] = pelix_rot_16b_180;
}

TEST(ConvertAndRotate, Planar422To420) {
  for (const auto& [from, to] : {std::pair{2, 1}, {2, 4}, {5, 1}, {5, 4}}) {
    for (const Size size : awkward_sizes()) {
      for (int rot = 0; rot < 3; ++rot) {
        const Frame src(from, size);
        const Frame dst(to, turned(size, rot));
        const Frame expected = dst;
        const Yuv yuv = yuv_planes(src);
        // Chroma loses its odd rows instead of being averaged, and the count rounds up: 5 rows
        // become 3, taken from rows 0, 2 and 4. This comes before the turn, so the rows are those
        // of the source.
        const auto even_rows = [](const Picture& p) {
          return draw({p.width, (p.height + 1) / 2}, 1,
                      [&](int x, int y, int) { return p.at(x, 2 * y); });
        };
        expected[0].write(turn(yuv.y, rot));
        expected[to == 1 ? 1 : 2].write(turn(even_rows(yuv.u), rot));
        expected[to == 1 ? 2 : 1].write(turn(even_rows(yuv.v), rot));
        EXPECT_TRUE(yields(expected, dst, [&] { return pelix_csc_rot(&src, rot, &dst); }))
            << from << " to " << to << " at " << size << " by " << rot;
      }
    }
  }
}

TEST(ConvertAndRotate, YuyvToBgra) {
  std::vector<Size> sizes = awkward_sizes();
  sizes.insert(sizes.end(), {{129, 33}, {2049, 3}});  // a last block of one odd pixel
  for (const Size size : sizes) {
    for (int rot = 0; rot < 4; ++rot) {
      const Frame src(pelix_fmt_yuyv, size);
      const Frame dst(pelix_fmt_bgra8888, turned(size, rot));
      // Conversion is done in the source's orientation, where two neighbours in a row share U and
      // V; turning first would pair the wrong pixels.
      const Picture expected = turn(encode(to_rgb(yuv_planes(src), {2, 1}), dst.format), rot);
      EXPECT_TRUE(writes(
          dst[0], expected, [&] { EXPECT_EQ(pelix_csc_rot(&src, rot, &dst), 0); }, 4))
          << size << " by " << rot;
    }
  }
}

TEST(ConvertAndRotate, Statuses) {
  // Columns are source, destination, rotation and status. Equal formats or a code outside 0 to 5
  // give -1; a valid code that the pair does not offer, such as 3 for 2 to 1, gives -3.
  const int cases[][4] = {{2, 1, 3, -3}, {5, 4, 5, -3}, {101, 501, 4, -3}, {101, 500, 0, -3},
                          {2, 6, 0, -3}, {1, 1, 0, -1}, {2, 1, 6, -1},     {9, 500, -1, -1}};
  for (const auto& [from, to, rot, status] : cases) {
    const pelix_img src = described(from, {8, 8});
    const pelix_img dst = described(to, {8, 8});
    EXPECT_EQ(pelix_csc_rot(&src, rot, &dst), status) << from << " to " << to << " by " << rot;
  }
}

}  // namespace
}  // namespace test
