// Transcoding, and the scalers that only it uses.
#include "support/checks.h"

namespace test {
namespace {

constexpr int kGeneral = 0;  // for a side of blocks: none, but the rule of pelix_rsz

// A stream from init to deinit.
class Stream {
 public:
  // The frames that init fills are kept here for the steps, and the destructor passes the same
  // `rot` to deinit. They are public so that a test can set a mode or spoil a format between
  // steps.
  Stream(const pelix_img& in, const pelix_img& out, int rot) : rot_(rot) {
    EXPECT_EQ(pelix_txc_csc_rsz_rot_init(&in, &out, rot, &converted, &resized), pelix_ok);
  }
  ~Stream() { EXPECT_EQ(pelix_txc_csc_rsz_rot_deinit(rot_, &converted, &resized), pelix_ok); }

  int step(const pelix_img& in, const pelix_img& out) const {
    // Without a turn the resize writes straight into the output, so a step has to manage with no
    // second working frame.
    return pelix_txc_csc_rsz_rot(&in, &out, rot_, &converted, rot_ == 0 ? nullptr : &resized);
  }

  pelix_img converted{};
  pelix_img resized{};

 private:
  int rot_;
};

// Cut to `size`, or brought to it by repeating the last column and row.
Picture fitted(const Picture& p, Size size) {
  return draw(size, p.channels, [&](int x, int y, int c) {
    return p.at(std::min(x, p.width - 1), std::min(y, p.height - 1), c);
  });
}

// `s.to` is the size before the turn.
void check_step(int format, Scaling s, int rot, int side, bool rounds_down = false) {
  // Runs one step and compares it with a reference that follows the same path: conversion to nv12,
  // resize, then turn. `side` is the edge of the averaged blocks, or kGeneral for the ordinary
  // resize rule.
  SCOPED_TRACE(testing::Message() << format << ", " << s << " by " << rot);
  const Frame in(format, s.from);
  const Size size = turned(s.to, rot);
  Frame out = rounds_down ? rounded_down(pelix_fmt_nv12, size) : Frame(pelix_fmt_nv12, size);
  // The resize reads its mode from the frame it writes, which is `out` without a turn and
  // `stream.resized` with one. The mode is set after init, because init fills the working frame.
  Stream stream(in, out, rot);
  (rot == 0 ? out.rsz_mode : stream.resized.rsz_mode) = mode1;
  const auto step = [&] { return stream.step(in, out); };
  // Turning moves chroma pairs as 16-bit units, so an odd chroma stride must be refused. The test
  // then lowers it by one and goes on. A row of pairs has an even length, so the shorter stride
  // still holds it. The descriptor and its plane are changed together to describe the same rows.
  if (rot != 0 && out.stride[1] % 2 != 0) {
    EXPECT_TRUE(refuses(pelix_err_param, out, step));
    --out.stride[1];
    --out.planes[1].stride;
  }

  // The working frames round their chroma down.
  const Yuv yuv = yuv_planes(in);
  Picture pairs = merge(yuv.u, yuv.v);
  const bool same_size = s.from.width == s.to.width && s.from.height == s.to.height;
  // An nv12 input skips the conversion and keeps its odd chroma column and row, unless it is only
  // turned. Other inputs pass through the converted frame, so a 33x17 picture is left with 16x8
  // pairs.
  if (format != pelix_fmt_nv12 || (same_size && rot != 0)) {
    pairs = crop(pairs, {s.from.width / 2, s.from.height / 2});
  }
  // Without a turn the chroma is scaled to the output's own size; with one it is scaled to the
  // working frame's, which rounds down.
  const Size chroma = rot == 0 ? out.size(1) : Size{s.to.width / 2, s.to.height / 2};
  const auto scaled = [&](const Picture& p, Size to) {
    if (same_size) return turn(p, rot);
    return turn(side == kGeneral ? resize(p, to, mode1) : block_means(p, side, to), rot);
  };
  // Copied only after the stride has been corrected, so both frames have the same layout.
  const Frame expected = out;
  expected[0].write(scaled(yuv.y, s.to));
  // The output may have one more chroma column or row than the working frame supplies. The last
  // one is then repeated to fill it.
  expected[1].write(fitted(scaled(pairs, chroma), out.size(1)));
  EXPECT_TRUE(yields(expected, out, step));
}

TEST(Transcode, EveryInputAndTurn) {
  const struct {
    Scaling scaling;
    // Blocks of 2 serve ratios such as 192 / 64 = 3, and blocks of 4 serve 128 / 32 = 4 up to 254
    // / 32, just under 8. At exactly 8, or with 4 across and 3 down, the general rule returns.
    // 130x74 and 254x142 do not divide evenly, so they leave source samples over.
    int side;
  } cases[] = {{{{64, 48}, {40, 30}}, kGeneral},   {{{16, 16}, {70, 54}}, kGeneral},
               {{{33, 17}, {33, 17}}, kGeneral},   {{{51, 35}, {37, 21}}, kGeneral},
               {{{64, 48}, {32, 24}}, kGeneral},   {{{130, 74}, {64, 36}}, 2},
               {{{192, 108}, {64, 36}}, 2},        {{{128, 72}, {32, 18}}, 4},
               {{{254, 142}, {32, 18}}, 4},        {{{256, 144}, {32, 18}}, kGeneral},
               {{{192, 108}, {48, 36}}, kGeneral}, {{{33, 16}, {33, 16}}, kGeneral},
               {{{64, 48}, {40, 31}}, kGeneral}};
  for (const int format : {pelix_fmt_nv12, pelix_fmt_yuv420, pelix_fmt_t64x32, pelix_fmt_t16x16}) {
    for (const auto& c : cases) {
      for (int rot = 0; rot < 4; ++rot) {
        for (const bool down : {false, true}) check_step(format, c.scaling, rot, c.side, down);
      }
    }
  }
}

// At these sizes the fixed-ratio rules equal the general one, and differ from block means.
TEST(Transcode, FixedSizes) {
  // The size given is before the turn, so this case writes a 720x1280 output.
  check_step(pelix_fmt_t64x32, {{1920, 1080}, {1280, 720}}, pelix_rot_90l, kGeneral);
  check_step(pelix_fmt_nv12, {{1080, 1920}, {720, 1280}}, pelix_rot_none, kGeneral);
  check_step(pelix_fmt_nv12, {{1920, 1080}, {960, 540}}, pelix_rot_none, kGeneral);
  check_step(pelix_fmt_nv12, {{720, 1280}, {540, 960}}, pelix_rot_180, kGeneral);
  // Slightly more than 2 on both axes, beside the exact half tested above.
  check_step(pelix_fmt_nv12, {{1100, 1922}, {540, 960}}, pelix_rot_none, kGeneral);
}

TEST(Transcode, FixedRatioStaysInsideTheWorkingFrame) {
  const Frame in(pelix_fmt_yuv420, {1280, 720});
  // The input's chroma has 360 rows, and 3/4 of that is 270. Following the 540 rows claimed here
  // would read beyond the working frame. The check expects 480x270 samples and the remaining rows
  // unchanged.
  const Frame out(pelix_fmt_nv12, {{{960, 540}, 1}, {{480, 540}, 2}});  // twice the chroma rows
  const Yuv yuv = yuv_planes(in);
  const Stream stream(in, out, pelix_rot_none);
  EXPECT_TRUE(writes(out[1], resize(merge(yuv.u, yuv.v), {480, 270}, rsz_default),
                     [&] { EXPECT_EQ(stream.step(in, out), pelix_ok); }));
}

TEST(Transcode, BlockMeansMustSuitTheChromaToo) {
  // The luma shrinks by a little under 4, but the chroma goes from 96x52 to 24x13, which is
  // exactly 4, so the planes would call for different blocks.
  check_step(pelix_fmt_nv12, {{192, 104}, {49, 27}}, pelix_rot_180, kGeneral);  // two blocks each
  // The luma shrinks by exactly 4, but 50 chroma columns cannot supply 13 blocks of 4, which need
  // 52.
  check_step(pelix_fmt_nv12, {{100, 52}, {25, 13}}, pelix_rot_none, kGeneral);  // too few
}

TEST(Transcode, InitFillsTheWorkingFrames) {
  const pelix_img in = described(pelix_fmt_yuv420, {33, 17});
  const pelix_img out = described(pelix_fmt_nv12, {10, 21});
  // The converted frame has the input's size. The resized one has the output's size before the
  // turn, so 10x21 becomes 21x10.
  const Stream stream(in, out, pelix_rot_90r);
  const auto fields = [](const pelix_img& f) {
    return std::vector<ptrdiff_t>{f.format,
                                  f.width[0],
                                  f.height[0],
                                  f.stride[0],
                                  f.rows[0],
                                  f.width[1],
                                  f.height[1],
                                  f.stride[1],
                                  f.rows[1],
                                  f.plane[1] - f.plane[0],
                                  ptrdiff_t(reinterpret_cast<uintptr_t>(f.plane[0]) % 32)};
  };
  // The chroma starts right after the luma, at 33 * 17 = 561, and shares its stride. Its 16 pairs
  // take 32 of the 33 bytes. The final 0 says that the first plane is aligned to 32 bytes.
  EXPECT_EQ(fields(stream.converted),
            (std::vector<ptrdiff_t>{6, 33, 17, 33, 17, 16, 8, 33, 8, 561, 0}));
  // The same layout for 21x10: chroma of 10x5 at offset 21 * 10 = 210.
  EXPECT_EQ(fields(stream.resized),
            (std::vector<ptrdiff_t>{6, 21, 10, 21, 10, 10, 5, 21, 5, 210, 0}));
}

TEST(Transcode, StepRefusesWhatItCannotDo) {
  const Frame in(pelix_fmt_yuv420, {32, 32});
  const Frame out(pelix_fmt_nv12, {20, 12}, Spacing::dense);
  Stream stream(in, out, pelix_rot_90l);
  const auto refused = [&](const Stream& s, const Frame& from, const Frame& to) {
    return refuses(pelix_err_param, to, [&] { return s.step(from, to); });
  };
  EXPECT_TRUE(refused(stream, Frame(pelix_fmt_nv21, {32, 32}), out));
  EXPECT_TRUE(refused(stream, in, Frame(pelix_fmt_nv21, {20, 12}, Spacing::dense)));
  // A step must have the sizes given to init, on the input here and on the output below, where the
  // sides are swapped.
  EXPECT_TRUE(refused(stream, Frame(pelix_fmt_yuv420, {34, 32}), out));
  EXPECT_TRUE(refused(stream, in, Frame(pelix_fmt_nv12, {12, 20}, Spacing::dense)));
  EXPECT_TRUE(refused(stream, Frame(pelix_fmt_nv12, {0, 32}), out));  // the resize refuses

  for (pelix_img* working : {&stream.converted, &stream.resized}) {
    for (const int format : {pelix_fmt_nv21, pelix_fmt_t64x32, pelix_fmt_rgb565}) {
      working->format = format;
      EXPECT_TRUE(refused(stream, in, out)) << format;
    }
    // Restored so that the next round tests the other working frame alone.
    working->format = pelix_fmt_nv12;
  }
  // The table is shared by the whole process, so the entry is put back right after the check. Left
  // null, it would make later 90l turns fail in unrelated tests.
  pelix_tbl_fn_rot_16b[pelix_rot_90l] = nullptr;
  EXPECT_TRUE(refused(stream, in, out));
  pelix_tbl_fn_rot_16b[pelix_rot_90l] = pelix_rot_16b_90l;
  stream.converted.format = pelix_fmt_rgb565;  // an nv12 input does not use it
  EXPECT_EQ(stream.step(Frame(pelix_fmt_nv12, {32, 32}), out), pelix_ok);

  const Frame tiny(pelix_fmt_yuv420, {6, 6});  // the conversion refuses
  const Stream unturned(tiny, out, pelix_rot_none);
  EXPECT_TRUE(refused(unturned, tiny, out));
  EXPECT_TRUE(refused(unturned, Frame(pelix_fmt_nv12, {32, 32}), Frame(pelix_fmt_nv12, {0, 12})));

  pelix_img unused{};
  // Flips are turned down by init, step and deinit alike; a stream knows only the plain copy and
  // the three rotations.
  EXPECT_EQ(pelix_txc_csc_rsz_rot_init(&in, &out, pelix_rot_hori, &unused, &unused), -1);
  EXPECT_EQ(pelix_txc_csc_rsz_rot(&in, &out, pelix_rot_vert, &stream.converted, &stream.resized),
            -1);
  EXPECT_EQ(pelix_txc_csc_rsz_rot_deinit(-1, &stream.converted, &stream.resized), -1);
}

TEST(Transcode, FailedInitHoldsNothing) {
  const Frame in(pelix_fmt_nv12, {32, 32});
  const Frame out(pelix_fmt_nv12, {20, 20}, Spacing::dense);
  const pelix_img empty = described(pelix_fmt_nv12, {20, 0});
  const struct {
    const pelix_img *from, *to;
    // How many allocations succeed. A stream with a turn needs two, so granting one checks that
    // the converted frame is given back when the resized one fails. The rows with 2 have memory
    // enough and fail on the empty size instead.
    int rot, granted;
  } cases[] = {{&in, &out, 0, 0},
               {&in, &out, 1, 0},
               {&in, &out, 1, 1},
               {&empty, &out, 0, 2},
               {&in, &empty, 3, 2}};
  for (const auto& c : cases) {
    const int rot = c.rot;
    // Both begin with the input's live pointers, so a null afterwards shows that init cleared
    // them.
    pelix_img converted = in;
    pelix_img resized = in;
    const auto init = [&] {
      return pelix_txc_csc_rsz_rot_init(c.from, c.to, rot, &converted, &resized);
    };
    EXPECT_TRUE(refuses(-1, out, init, c.granted));
    // These checks stop the test on failure, because deinit below would otherwise be handed planes
    // that belong to `in`.
    ASSERT_EQ(converted.plane[0], nullptr) << &c - cases;
    // Without a turn, init leaves the second frame alone, so it still holds the input's pointer.
    ASSERT_EQ(resized.plane[0], rot == 0 ? in.plane[0] : nullptr) << &c - cases;
    EXPECT_TRUE(refuses(
        -1, out, [&] { return pelix_txc_csc_rsz_rot(&in, &out, rot, &converted, &resized); }));
    // Deinit has to accept the cleared frames that a failed init leaves behind.
    EXPECT_EQ(pelix_txc_csc_rsz_rot_deinit(rot, &converted, &resized), pelix_ok);
  }
}

TEST(SpecialDownscaler, RefusesWhatDoesNotFitItsBlocks) {
  const Frame src(pelix_fmt_nv12, {64, 64});
  // The last three would be cropped: in both planes, and in the chroma alone.
  for (const Size to :
       {Size{33, 16}, {8, 8}, {0, 16}, {16, 0}, {32, 33}, {16, 17}, {32, 16}, {17, 20}, {16, 9}}) {
    // 64 / 33 is below 2 and 64 / 8 reaches 8, so both fall outside the block sizes. 32x33 fits
    // across but not down. The chroma is rounded down so that 16x9 has 4 chroma rows for 32, a
    // ratio that no longer agrees with the luma.
    const Frame dst = rounded_down(pelix_fmt_nv12, to);
    EXPECT_TRUE(refuses(pelix_err_param, dst, [&] {
      return pelix_rsz_8b_down_special(&src, &dst);
    })) << to;
  }
  // 64 to 16 is a clean ratio of 4 in both planes, so only the denied allocation can cause this
  // refusal.
  const Frame dst(pelix_fmt_nv12, {16, 16});
  EXPECT_TRUE(refuses(
      pelix_err_param, dst, [&] { return pelix_rsz_8b_down_special(&src, &dst); }, 0));
}

TEST(SpecialDownscaler, ScratchHoldsTheLargerPlane) {
  // The chroma is deliberately larger than the luma. Counting output row bytes times source rows,
  // it needs 200 * 8 = 1600 bytes against 16 * 16 = 256, so a block sized from the luma would be
  // too small.
  const Frame src(pelix_fmt_nv12, {{{64, 16}, 1, Spacing::dense}, {{400, 8}, 2, Spacing::dense}});
  const Frame dst(pelix_fmt_nv12, {{{16, 4}, 1}, {{100, 2}, 2}});
  EXPECT_EQ(watch_heap([&] { pelix_rsz_8b_down_special(&src, &dst); }).requests,
            std::vector<size_t>{1600});
}

}  // namespace
}  // namespace test
