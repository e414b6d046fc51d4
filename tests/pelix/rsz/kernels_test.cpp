// The exported passes, each called directly with its own argument list.
#include "support/checks.h"

namespace test {
namespace {

// Names one set of exported kernels and how to view its pixels. A stride_unit of 2 marks kernels
// that count strides in 2-byte words; the reference then works on separate colour fields, since
// interpolating the raw bytes would mix bits of neighbouring colours.
struct Family {
  std::string prefix;
  int unit;
  int rot = pelix_rot_none;
  int stride_unit = 1;

  template <class Kernel>
  Kernel* kernel(const std::string& kind) const {
    return exported<Kernel>("pelix_" + prefix + "_" + kind);
  }

  Picture read(const View& plane) const {
    const Picture bytes = plane.rounded_to(stride_unit).read();
    return stride_unit == 2 ? fields_of(bytes) : bytes;
  }

  Picture stored(const Picture& picture) const {
    return stride_unit == 2 ? words_of(picture) : picture;
  }
  // Rounding comes before the division so that it is exact: -86 bytes become -43 words.
  int stride_of(const View& plane) const {
    return plane.rounded_to(stride_unit).stride / stride_unit;
  }
};

const std::vector<Family>& families() {
  static const std::vector<Family> all = {{"8b_rsz", 1},
                                          {"8b8b_rsz", 2},
                                          {"8b8b8b_rsz", 3},
                                          {"8b8b8b8b_rsz", 4},
                                          {"5b6b5b_rsz", 2, pelix_rot_none, 2},
                                          {"8b_rsz_rot_90l", 1, pelix_rot_90l},
                                          {"8b_rsz_rot_90r", 1, pelix_rot_90r},
                                          {"8b_rsz_rot_180", 1, pelix_rot_180},
                                          {"8b8b_rsz_rot_90l", 2, pelix_rot_90l},
                                          {"8b8b_rsz_rot_90r", 2, pelix_rot_90r},
                                          {"8b8b_rsz_rot_180", 2, pelix_rot_180}};
  return all;
}

// The horizontal pass from `src` to rows of dw pixels.
void run_horizontal(const Family& f, const View& src, int stride, int dw, uint32_t mode,
                    uint8_t* tmp) {
  // Equal widths go to the enlarging kernel. Ratios pass as quotient and remainder: 10 to 25 gives
  // 2 and 5, and 10 to 4 gives 2 and 2. The mode matters for enlarging alone, and the two kernels
  // take the stride at different places in their argument lists.
  const int sw = src.width;
  if (dw < sw) {
    return f.kernel<pelix_down_w_kernel>("down_w")(src.data, tmp, stride, dw, src.height, sw / dw,
                                                   sw % dw);
  }
  f.kernel<pelix_up_kernel>(mode == mode1 ? "up_mode1" : "up")(src.data, tmp, dw, sw, src.height,
                                                               dw / sw, dw % sw, stride);
}

TEST(ResizeKernels, BothAxesShrink) {
  for (const Family& f : families()) {
    for (const Scaling s : scalings(40)) {
      if (s.to.width >= s.from.width || s.to.height >= s.from.height) continue;
      const Plane src(s.from, f.unit);
      const int stride = f.stride_of(src);
      const std::div_t x = std::div(s.from.width, s.to.width);
      const std::div_t y = std::div(s.from.height, s.to.height);
      const auto shrink = [&](const View& dst) {
        // down_mult needs both ratios whole; a remainder on one axis is enough for down_non_mult.
        // For quarter turns dst has the turned size, while the quotients still follow the source's
        // axes.
        if (x.rem == 0 && y.rem == 0) {
          return f.kernel<pelix_down_mult_kernel>("down_mult")(src.data, dst.data, dst.width,
                                                               dst.height, x.quot, stride,
                                                               y.quot * stride, f.stride_of(dst));
        }
        f.kernel<pelix_down_non_mult_kernel>("down_non_mult")(
            src.data, dst.data, dst.width, dst.height, x.quot, stride, y.quot * stride, x.rem,
            y.rem, f.stride_of(dst));
      };
      const Picture expected = turn(f.stored(resize(f.read(src), s.to, rsz_default)), f.rot);
      EXPECT_TRUE(produces(expected, shrink, f.stride_unit)) << f.prefix << ", " << s;
    }
  }
}

TEST(ResizeKernels, HorizontalPassesNeverTurn) {
  for (const Family& f : families()) {
    for (const Scaling s : scalings(20)) {
      for (const uint32_t mode : {rsz_default, mode1}) {
        const Plane src(s.from, f.unit);
        // The kernel gets no stride for tmp, hence the dense rows. The expected picture is not
        // turned even for the rotating families, whose vertical pass does that.
        const auto pass = [&](const View& tmp) {
          run_horizontal(f, src, f.stride_of(src), tmp.width, mode, tmp.data);
        };
        const Picture expected = f.stored(resize_width(f.read(src), s.to.width, mode));
        EXPECT_TRUE(produces(expected, pass, 1, Spacing::dense)) << f.prefix << ", " << s;
      }
    }
  }
}

TEST(ResizeKernels, VerticalPasses) {
  for (const Family& f : families()) {
    if (f.unit > 2) continue;
    for (const Scaling s : scalings(20)) {
      for (const uint32_t mode : {rsz_default, mode1}) {
        // Tight planes whose width is a multiple of 16 take the streaming half turn.
        const Spacing spacing = mode == mode1 ? Spacing::tight : Spacing::any;
        // The input has the shape that a horizontal pass leaves: the final width at the source's
        // height, with no stride passed for it.
        const Plane tmp({s.to.width, s.from.height}, f.unit,
                        mode == mode1 ? spacing : Spacing::dense);
        const int sh = s.from.height;
        // Ratios use this count, not dst.height, because after a quarter turn the output rows run
        // along dst.width.
        const int rows = s.to.height;
        const auto pass = [&](const View& dst) {
          if (rows < sh) {
            return f.kernel<pelix_down_h_kernel>("down_h")(
                tmp.data, dst.data, dst.width, f.stride_of(dst), dst.height, sh / rows, sh % rows);
          }
          f.kernel<pelix_up_h_kernel>(mode == mode1 ? "up_h_mode1" : "up_h")(
              tmp.data, dst.data, dst.width, sh, dst.height, rows / sh, rows % sh,
              f.stride_of(dst));
        };
        const Picture expected = turn(f.stored(resize_height(f.read(tmp), rows, mode)), f.rot);
        EXPECT_TRUE(produces(expected, pass, f.stride_unit, spacing)) << f.prefix << ", " << s;
      }
    }
  }
}

TEST(ResizeKernels, HorizontalPassesFromTiles) {
  for (const Scaling s : scalings(30)) {
    const uint32_t mode = random_in(0, 1) == 0 ? mode1 : rsz_default;
    // Doubling the size gives chroma of exactly s.from pairs, so both planes scale by the same
    // ratio, luma from 2 * sw to 2 * dw.
    const Frame src(pelix_fmt_t64x32, {2 * s.from.width, 2 * s.from.height});
    const Yuv yuv = yuv_planes(src);
    const int dw = s.to.width;

    // The stride of 0 is not used: run_horizontal() takes the data and size from the view and gets
    // the tiled stride as a separate argument.
    const View luma = {src.plane[0], 0, src.width[0], src.height[0], 1};
    const auto pass = [&](const View& tmp) {
      run_horizontal({"nv12t_rsz", 1}, luma, src.stride[0], 2 * dw, mode, tmp.data);
    };
    EXPECT_TRUE(produces(resize_width(yuv.y, 2 * dw, mode), pass, 1, Spacing::dense)) << s;

    const auto [sw, sh] = s.from;
    const Frame out(pelix_fmt_yuv444, {dw, sh}, Spacing::dense);
    // U and V come out split into planes 1 and 2. Plane 0 of expected is left alone, so the
    // comparison also catches a kernel that strays into it.
    const Frame expected = out;
    expected[1].write(resize_width(yuv.u, dw, mode));
    expected[2].write(resize_width(yuv.v, dw, mode));
    // The enlarging kernels take the source width in bytes, 2 * sw, but the quotient and remainder
    // in pairs. The shrinking one gets no source width.
    if (dw < sw) {
      pelix_nv12t_rsz_down_w_c(src.plane[1], out.plane[1], out.plane[2], src.stride[1], dw, sh,
                               sw / dw, sw % dw);
    } else {
      (mode == mode1 ? pelix_nv12t_rsz_up_c_mode1 : pelix_nv12t_rsz_up_c)(
          src.plane[1], out.plane[1], out.plane[2], dw, 2 * sw, sh, dw / sw, dw % sw,
          src.stride[1]);
    }
    EXPECT_EQ(out.difference(expected), "") << s;
  }
}

TEST(ResizeKernels, DriverLeavesItsFirstPassInTheScratch) {
  const Plane src({10, 6}, 3);
  const Plane dst({25, 4}, 3);
  // Width grows from 10 to 25 while height shrinks from 6 to 4, which takes two passes; afterwards
  // the scratch must still hold the first, 25 pixels by 6 rows.
  const auto drive = [&](const View& tmp) {
    EXPECT_EQ(
        pelix_rsz_8b8b8b(src.data, 10, 6, 25, 4, dst.data, tmp.data, src.stride, dst.stride, mode1),
        0);
  };
  EXPECT_TRUE(produces(resize_width(src.read(), 25, mode1), drive, 1, Spacing::dense));
  // Both axes shrink here, and the call must succeed without scratch.
  EXPECT_EQ(pelix_rsz_8b8b8b(src.data, 10, 6, 5, 4, dst.data, nullptr, src.stride, dst.stride, 0),
            0);
  // A destination width of 0 has to be refused before the null pointers are used.
  EXPECT_EQ(pelix_rsz_8b_rot_90l(nullptr, 10, 6, 0, 4, nullptr, nullptr, 0, 0, 0), pelix_err_param);
}

TEST(ResizeKernels, AnEmptySourceIsNotRead) {
  // The 0 is the source width for up and the source height for up_h; a read through the null
  // source would fault.
  pelix_8b_rsz_up(nullptr, nullptr, 16, 0, 4, 2, 0, 16);
  pelix_8b_rsz_up_h(nullptr, nullptr, 16, 0, 4, 2, 0, 16);
  pelix_8b_rsz_down_4xplus(nullptr, nullptr, 4, 4, 0, 0, 64, 4, nullptr);
  // A row would take 4 * 2^30 = 2^32 bytes, more than a 32-bit int holds, but with no rows the
  // call has to succeed.
  const pelix_img no_rows = described(pelix_fmt_rgba8888, {1 << 30, 0});
  EXPECT_EQ(pelix_rsz(&no_rows, &no_rows), pelix_ok);
}

TEST(ResizeKernels, BlockMeans) {
  for (const int unit : {1, 2}) {
    const std::string prefix = unit == 1 ? "pelix_8b_rsz_down_" : "pelix_8b8b_rsz_down_";
    for (const Size to : awkward_sizes()) {
      const Size from = {random_in(4 * to.width, 8 * to.width - 1),
                         random_in(4 * to.height, 8 * to.height - 1)};
      const Plane src(from, unit);
      // Scratch for the source at half size on both axes. The stride can be negative, so its
      // magnitude sets the size.
      const Plane tmp(std::abs(src.stride) / 2 * (from.height / 2));
      EXPECT_TRUE(produces(block_means(src.read(), 4, to),
                           [&](const View& dst) {
                             exported<pelix_down_4xplus_kernel>(prefix + "4xplus")(
                                 src.data, dst.data, to.width, to.height, from.width, from.height,
                                 src.stride, dst.stride, tmp.data);
                           }))
          << from << " to " << to;

      // The source is 4 to just under 8 times the target, so this plane is 2 to just under 4
      // times. The remainders below count blocks of 2 pixels: a half width of 16 to 5 gives 8 % 5
      // = 3. The quotient in blocks is 1 throughout, and is not passed.
      const Plane half({from.width / 2, from.height / 2}, unit);
      EXPECT_TRUE(produces(block_means(half.read(), 2, to),
                           [&](const View& dst) {
                             exported<pelix_down_2xplus_kernel>(prefix + "2xplus")(
                                 half.data, dst.data, to.width, to.height,
                                 half.width / 2 % to.width, half.height / 2 % to.height,
                                 half.stride, dst.stride);
                           }))
          << from << " to " << to;
    }
  }
}

TEST(ResizeKernels, Tables) {
  for (int i = 0; i < 256; ++i) {
    // An index holds a in its top three bits, b in the next three, and the choice of neighbour in
    // the last two. For a = 3 and b = 1, entries 100 to 103 are 35, 21, 5 and 3, which sum to 64.
    const int a = i / 32;
    const int b = i / 4 % 8;
    ASSERT_EQ(pelix_tbl_rsz_weight[i], (i % 2 == 1 ? a : 8 - a) * (i % 4 >= 2 ? b : 8 - b)) << i;
  }
  // One group of each length reads each entry of the mode1 table.
  const Plane src(Picture{1, 2, 1, {0, 255}}, Spacing::dense);
  // Two rows enlarged to 2 * group give a quotient of group and a remainder of 0. Source values of
  // 0 and 255, the widest step, make an error in a weight show most.
  for (int group = 2; group <= 34; ++group) {
    EXPECT_TRUE(produces(resize_height(src.read(), 2 * group, mode1), [&](const View& dst) {
      pelix_8b_rsz_up_h_mode1(src.data, dst.data, 1, 2, 2 * group, group, 0, dst.stride);
    })) << group;
  }
}

}  // namespace
}  // namespace test
