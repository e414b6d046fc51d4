// pelix_rsz_csc, and the functions behind its routes.
#include "support/checks.h"

namespace test {
namespace {

// Both sides must get strictly smaller. 64x9 to 16x9 keeps its height, so it does not count as
// shrinking and takes the general resize rule below.
bool shrinks(Scaling s) { return s.to.width < s.from.width && s.to.height < s.from.height; }
// Both axes have to divide evenly, judged on luma sizes alone. 60x36 to 15x9 passes with 4 and 4,
// while 20000x4 to 3x2 fails on its width although its height divides.
bool by_whole_ratios(Scaling s) {
  return s.from.width % s.to.width == 0 && s.from.height % s.to.height == 0;
}

// Builds the reference by scaling the three planes separately and converting last. The rule is
// picked once from the luma sizes and then applied to the chroma too, so the planes never mix
// rules. `mode` matters only when the picture does not shrink on both sides.
Picture expected_rgb565(const Frame& src, Size to, uint32_t mode) {
  const Scaling s = {src.size(), to};
  const auto scaled = [&](const Picture& p, bool chroma) {
    // Chroma targets round down here, so 541 luma rows ask for 270 chroma rows. The whole-ratio
    // branch below makes its own row count, which rounds up.
    const Size size = chroma ? Size{to.width / 2, to.height / 2} : to;
    if (!shrinks(s)) return resize_height(resize_width(p, size.width, mode), size.height, mode);
    if (!by_whole_ratios(s)) {
      return mean_of_cells(p, stepped_cells(p.width, size.width),
                           stepped_cells(p.height, size.height));
    }
    // The chroma is cut with the luma's ratio, and its row count rounds up: 36 rows to 9 gives
    // ratio 4, with 9 luma cells and 5 chroma cells.
    Cells rows = paired_cells(s.from.height / to.height, chroma ? (to.height + 1) / 2 : to.height);
    // With an odd output height, the last chroma cell averages one source row fewer than the
    // others. The last luma cell does so only for the tiled format; planar luma keeps it whole.
    // Taking an entry from `rows.back()` needs at least one cell, which output heights of 2 and
    // more ensure.
    if (to.height % 2 == 1 && (chroma || src.format == pelix_fmt_t64x32)) rows.back().pop_back();
    return mean_of_cells(p, paired_cells(s.from.width / to.width, size.width), rows);
  };
  const Yuv yuv = yuv_planes(src);
  return encode(to_rgb({scaled(yuv.y, false), scaled(yuv.u, true), scaled(yuv.v, true)}, {2, 2}),
                pelix_fmt_rgb565);
}

// Even sources, and destinations of 2 and more, odd ones included.
std::vector<Scaling> rgb565_scalings() {
  // These sit at the borders between the rules. 480 to 451 has quotient 1 and remainder 29, 1080
  // to 541 falls just short of a ratio of 2, and 1080x8 to 541x8 shrinks on one side only. 2050x6
  // to 1025x3 is a whole ratio with an odd result, and 20000 to 3 or 5 averages very wide cells.
  std::vector<Scaling> cases = {
      {{64, 480}, {60, 451}}, {{64, 1080}, {32, 541}}, {{1080, 8}, {541, 8}},
      {{8, 1080}, {8, 541}},  {{60, 36}, {15, 9}},     {{2050, 6}, {1025, 3}},
      {{20000, 4}, {3, 2}},   {{20000, 4}, {5, 2}},    {{9000, 4}, {7, 3}}};
  for (const Scaling s : scalings(120)) {
    // Adding 1 and clearing the low bit rounds odd sources up, so 37 becomes 38 and 38 stays.
    // Destinations of 1 are raised to 2 because these routes refuse a side of 1, as a test below
    // checks.
    cases.push_back({{(s.from.width + 1) & ~1, (s.from.height + 1) & ~1},
                     {std::max(s.to.width, 2), std::max(s.to.height, 2)}});
  }
  return cases;
}

TEST(ResizeAndConvert, ToRgb565) {
  for (const int format : {pelix_fmt_yuv420, pelix_fmt_t64x32}) {
    for (const Scaling s : rgb565_scalings()) {
      const Frame src(format, s.from);
      Frame dst(pelix_fmt_rgb565, s.to, Spacing::downward);
      dst.rsz_mode = random_in(0, 1) == 0 ? mode1 : rsz_default;
      const auto call = [&] { EXPECT_EQ(pelix_rsz_csc(&src, &dst), pelix_ok); };
      // The final 2 makes the check place rows at the stride rounded down to an even byte count,
      // as pixels are two bytes wide. An odd stride of 45 is thus expected to act as 44, with the
      // bytes between rows unchanged.
      EXPECT_TRUE(writes(dst[0], expected_rgb565(src, s.to, dst.rsz_mode), call, 2))
          << format << ", " << s;
    }
  }
}

// Calls the kernel for the format and ratio directly, without pelix_rsz_csc choosing it. The
// arguments are assembled as tuples because the four signatures share a beginning and differ in
// their tails. `dst` has to be at least 2 on each side, since the chroma remainders divide by half
// of it.
void run_fused_kernel(const Frame& src, const View& dst) {
  const auto [sw, sh] = src.size();
  const int dw = dst.width;
  const int dh = dst.height;
  const bool tiled = src.format == pelix_fmt_t64x32;
  const auto common =
      std::tuple(src.plane, dst.data, dw, dh, sw / dw, sh / dh, src.stride, dst.stride);
  // Remainders accompany the truncated quotients in `common`. For 64x480 to 60x451 the quotients
  // are 1 and 1, the luma remainders 4 and 29, and the chroma remainders 32 % 30 = 2 and 240 % 225
  // = 15.
  const auto remainders = std::tuple(sw % dw, sh % dh, sw / 2 % (dw / 2), sh / 2 % (dh / 2));
  const auto rows = std::tuple(sh);
  // This must stay the same test as in expected_rgb565, or a kernel would be compared with the
  // rule of the other one. The tiled kernels additionally take the source height.
  if (by_whole_ratios({src.size(), {dw, dh}})) {
    tiled ? std::apply(pelix_8b_rsz_csc_down_mult_t64x32torgb565, std::tuple_cat(common, rows))
          : std::apply(pelix_8b_rsz_csc_down_mult_yuvtorgb565, common);
  } else {
    tiled
        ? std::apply(pelix_8b_rsz_csc_down_non_multt64x32torgb565,
                     std::tuple_cat(common, remainders, rows))
        : std::apply(pelix_8b_rsz_csc_down_non_multyuvtorgb565, std::tuple_cat(common, remainders));
  }
}

TEST(ResizeAndConvert, FusedKernels) {
  for (const int format : {pelix_fmt_yuv420, pelix_fmt_t64x32}) {
    for (const Scaling s : rgb565_scalings()) {
      if (!shrinks(s)) continue;
      const Frame src(format, s.from);
      // The mode can be 0 because cases that do not shrink were skipped, and the reference ignores
      // it for the rest.
      EXPECT_TRUE(produces(
          expected_rgb565(src, s.to, 0), [&](const View& dst) { run_fused_kernel(src, dst); }, 2))
          << format << ", " << s;
    }
  }
}

TEST(ResizeAndConvert, ConversionPass) {
  for (auto* pass :
       {pelix_rsz_csc_up_h_yuv420_to_rgb565_gen, pelix_rsz_csc_up_h2x_yuv420_to_rgb565_gen}) {
    // Both sizes have 17x3 chroma. 34x6 is covered exactly, while 35x7 has one luma column and one
    // row beyond it.
    for (const Size size : {Size{34, 6}, {35, 7}}) {
      // The pass receives no source strides, so the three planes have to be dense.
      const Plane y(size, 1, Spacing::dense);
      const Plane u({size.width / 2, size.height / 2}, 1, Spacing::dense);
      const Plane v({u.width, u.height}, 1, Spacing::dense);
      const Picture expected =
          encode(to_rgb({y.read(), u.read(), v.read()}, {2, 2}), pelix_fmt_rgb565);
      const auto convert = [&](const View& dst) {
        pass(y.data, u.data, v.data, dst.data, &dst.stride, &dst.height, &dst.width);
      };
      EXPECT_TRUE(produces(expected, convert, 1, Spacing::dense)) << size;
    }
  }
}

TEST(ResizeAndConvert, Rgb565RoutesRefuseFramesThatDoNotFit) {
  // Each entry breaks one thing in an otherwise good 16x16 to 20x20 call. The stride fault leaves
  // 39 bytes for a row of 20 two-byte pixels. The last one alters the chroma stride for the tiled
  // format and the third plane's height for the planar one.
  const std::function<void(pelix_img&, pelix_img&)> faults[] = {
      [](auto&, auto& d) { d.width[0] = 1; },
      [](auto&, auto& d) { d.height[0] = 1; },
      [](auto&, auto& d) { d.stride[0] = 2 * d.width[0] - 1; },
      [](auto& s, auto&) { s.width[0] = s.width[1] = s.width[2] = 0; },
      [](auto& s, auto&) { s.height[0] += 1; },
      [](auto& s, auto&) { s.width[1] += 1; },
      [](auto& s, auto&) { s.height[1] += 1; },
      [](auto& s, auto&) { (s.format == pelix_fmt_t64x32 ? s.stride[1] : s.height[2]) += 128; }};
  for (const int format : {pelix_fmt_yuv420, pelix_fmt_t64x32}) {
    for (const auto& fault : faults) {
      // Frames are made anew for each fault, so that faults do not add up and hide one another.
      Frame src(format, {16, 16});
      Frame dst(pelix_fmt_rgb565, {20, 20}, Spacing::downward);
      fault(src, dst);
      EXPECT_TRUE(refuses(pelix_err_param, dst, [&] { return pelix_rsz_csc(&src, &dst); }))
          << format << ", fault " << &fault - faults;
    }
  }
}

TEST(ResizeAndConvert, BilinearRoutes) {
  for (const Scaling s : scalings(100)) {
    SCOPED_TRACE(testing::Message() << s);
    const Frame colour(pelix_fmt_yuv420, s.from);
    const Yuv yuv = yuv_planes(colour);
    // One scaled luma serves as the reference for the grey, neutral and RGB results below, so all
    // these routes have to agree on it.
    const Picture luma = bilinear(yuv.y, s.to);

    const Frame grey(pelix_fmt_yuv400, s.to);
    EXPECT_TRUE(writes(grey[0], luma, [&] { EXPECT_EQ(pelix_rsz_csc(&colour, &grey), 0); }));
    EXPECT_TRUE(produces(luma, [&](const View& dst) {
      pelix_rsz_8b_org(colour.plane[0], colour.stride[0], dst.width, dst.height, dst.stride,
                       dst.data, bilinear_axis(s.from.width, dst.width),
                       bilinear_axis(s.from.height, dst.height));
    }));

    const Frame from_grey(pelix_fmt_yuv400, {colour[0]});
    const Frame neutral(pelix_fmt_yuv420, s.to);
    // Copied before the call, so the comparison also covers bytes outside the picture. The grey
    // source has no chroma to scale, so both chroma planes must be filled with 128.
    const Frame expected = neutral;
    expected[0].write(luma);
    for (const int i : {1, 2})
      expected[i].write(draw(neutral.size(i), 1, [](int, int, int) { return 128; }));
    EXPECT_TRUE(yields(expected, neutral, [&] { return pelix_rsz_csc(&from_grey, &neutral); }));

    if (s.to.width < 2) continue;
    // Chroma width rounds down but its height rounds up, so a 9x9 result uses 4x5 chroma. A width
    // of 1 would leave no chroma column, hence the skip above.
    const Size chroma = {s.to.width / 2, (s.to.height + 1) / 2};
    const Picture rgb = to_rgb({luma, bilinear(yuv.u, chroma), bilinear(yuv.v, chroma)}, {2, 2});
    const Frame dst(pelix_fmt_rgb888, s.to);
    EXPECT_TRUE(writes(dst[0], rgb, [&] { EXPECT_EQ(pelix_rsz_csc(&colour, &dst), 0); }));
    EXPECT_TRUE(produces(rgb, [&](const View& out) {
      pelix_rsz_csc_yuv420_to_rgb888(colour.plane, colour.width, colour.height, colour.stride,
                                     &out.width, &out.height, &out.stride, &out.data);
    }));
  }
}

TEST(ResizeAndConvert, BilinearRoutesRefuseSizesBeyondTheirRange) {
  // The descriptors have no planes, so a refusal has to come before any pixel is read. Besides
  // empty and negative sides, a source one past 8192 is refused even for a mild reduction to 8000.
  const Scaling cases[] = {{{0, 8}, {8, 8}},
                           {{8, 8}, {8, 0}},
                           {{8, -1}, {8, 8}},
                           {{8193, 8}, {8000, 8}},
                           {{8, 40000}, {8, 2}}};
  for (const auto& [from, to] : {std::pair{1, 0}, {0, 1}, {1, 400}}) {
    for (const Scaling s : cases) {
      const pelix_img src = described(from, s.from);
      const pelix_img dst = described(to, s.to);
      EXPECT_EQ(pelix_rsz_csc(&src, &dst), pelix_err_param) << from << " to " << to << ", " << s;
    }
  }
  const pelix_img src = described(pelix_fmt_yuv420, {8, 8});
  const pelix_img one_column = described(pelix_fmt_rgb888, {1, 8});
  EXPECT_EQ(pelix_rsz_csc(&src, &one_column), pelix_err_param);
}

TEST(ResizeAndConvert, RoutesThroughATemporaryFrame) {
  for (const auto& [from, to] : {std::pair{0, 400}, {400, 1}}) {
    for (const Scaling s : scalings(40)) {
      const Frame src(from, s.from);
      Frame dst(to, s.to);
      dst.rsz_mode = mode1;
      const auto call = [&] { return pelix_rsz_csc(&src, &dst); };
      // The limit applies to each side of the destination separately and reports an unsupported
      // size, whereas the empty source below reports a bad parameter.
      if (s.to.width < 8 || s.to.height < 8) {
        EXPECT_TRUE(refuses(pelix_err_unsupported, dst, call)) << from << ", " << s;
        continue;
      }
      // Repeats the route in two steps: resize in the source format, then convert. The mode has to
      // be the one set on `dst`, because that is where the route takes it from.
      const Frame between(from, {Plane(resize(src[0].read(), s.to, mode1))});
      const Frame expected = dst;
      ASSERT_EQ(pelix_csc(&between, &expected), pelix_ok);
      EXPECT_TRUE(yields(expected, dst, call)) << from << ", " << s;
    }
    const pelix_img empty = described(from, {0, 8});
    const Frame dst(to, {8, 8});
    EXPECT_TRUE(refuses(pelix_err_param, dst, [&] { return pelix_rsz_csc(&empty, &dst); }));
  }
}

TEST(ResizeAndConvert, Rgb888StaysInsideChromaThatIsRoundedDown) {
  const Frame src(pelix_fmt_rgb888, {20, 14});
  for (const Size to : {Size{9, 8}, {8, 9}, {35, 11}}) {
    const Frame whole(pelix_fmt_yuv420, to);
    ASSERT_EQ(pelix_rsz_csc(&src, &whole), pelix_ok);
    const Frame dst = rounded_down(pelix_fmt_yuv420, to);
    const Frame expected = dst;
    // `whole` is the same conversion with room for all its chroma, and the rounded-down result
    // must equal its crop. For 35x11 that keeps 17x5 chroma samples, and nothing may be written
    // past them.
    for (int i = 0; i < 3; ++i) expected[i].write(crop(whole[i].read(), dst.size(i)));
    EXPECT_TRUE(yields(expected, dst, [&] { return pelix_rsz_csc(&src, &dst); })) << to;
  }
}

TEST(ResizeAndConvert, AllocatesItsScratchOrFailsCleanly) {
  const struct {
    int from, to;
    // The exact sizes requested, in order. For 0 to 400, 480 is the 20x24 result and 320 is 20
    // columns by 16 source rows. 400 to 1 has three bytes a pixel, which gives 1440 and 960. An
    // empty list means that no heap is used.
    std::vector<size_t> blocks;
  } cases[] = {{1, 200, {720 + 480}}, {11, 200, {720 + 480}}, {0, 400, {480, 320}},
               {400, 1, {1440, 960}}, {1, 400, {}},           {0, 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    const Frame src(c.from, {16, 16});
    const Frame dst(c.to, {20, 24}, Spacing::dense);
    const auto call = [&] { return pelix_rsz_csc(&src, &dst); };
    // Lets `granted` requests succeed and refuses the next, so every allocation fails once. With
    // one of two granted, the first block has to be released again.
    for (int granted = 0; granted < int(c.blocks.size()); ++granted) {
      EXPECT_TRUE(refuses(pelix_err_param, dst, call, granted));
    }
    const HeapUse heap = watch_heap(call);
    EXPECT_EQ(heap.requests, c.blocks);
    EXPECT_EQ(heap.unfreed, 0);
  }
}

TEST(ResizeAndConvert, RefusesOtherPairs) {
  for (const auto& [from, to] : {std::pair{1, 1}, {11, 400}, {1, 201}, {400, 0}, {6, 200}}) {
    const pelix_img src = described(from, {16, 16});
    const pelix_img dst = described(to, {8, 8});
    // A pair of equal formats is a bad parameter, while a pair of different formats without a
    // route is unsupported.
    EXPECT_EQ(pelix_rsz_csc(&src, &dst), from == to ? -1 : -3) << from << " to " << to;
  }
}

}  // namespace
}  // namespace test
