// The small resizer: frames, bands and lines against one bilinear reference.
#include "support/checks.h"
#include "vorn.h"

namespace test {
namespace {

struct Format {
  int code;
  std::string kernel;
  int src_bytes;
  int dst_bytes;

  Picture expected(const Picture& src, Size to) const {
    const Picture scaled = bilinear(src_bytes == 2 ? decode(src, pelix_fmt_rgb565) : src, to);
    return dst_bytes == 2 ? encode(scaled, pelix_fmt_rgb565) : scaled;
  }
};

const std::vector<Format>& formats() {
  static const std::vector<Format> all = {{20, "vorn_irsz8b", 1, 1},
                                          {21, "vorn_irsz8b8b8b", 3, 3},
                                          {23, "vorn_irsz8b8b8b_5b6b5b", 3, 2},
                                          {25, "vorn_irsz5b6b5b", 2, 2},
                                          {29, "vorn_irsz8b8b8b8b", 4, 4}};
  return all;
}

// Strides count pixels here, so padding comes from making planes a little wider.
Picture padded(const Picture& p, int by) {
  return draw({p.width + by, p.height}, p.channels,
              [&](int x, int y, int c) { return x < p.width ? p.at(x, y, c) : 77; });
}

// In frame mode if band_h is 0. Each band is handed over in a guarded plane of its own.
void check_context(const Format& f, const Picture& src, const Picture& expected, int band_h) {
  const Picture source = padded(src, random_in(0, 1) * 3);
  const Plane dst({expected.width + random_in(0, 2), expected.height}, f.dst_bytes, Spacing::dense);
  const vorn_irsz_param param = {
      f.code, band_h == 0 ? 10 : 11, src.width,       src.height, source.width,
      band_h, expected.width,        expected.height, dst.width,  dst.data};
  vorn_irsz_ctx* ctx = vorn_irsz_create(&param, nullptr);
  ASSERT_NE(ctx, nullptr);
  const int rows = band_h == 0 ? src.height : band_h;
  EXPECT_TRUE(writes(dst, expected,
                     [&] {
                       for (int top = 0; top < src.height; top += rows) {
                         const Size size = {source.width, std::min(rows, src.height - top)};
                         const Plane band(
                             draw(size, f.src_bytes,
                                  [&](int x, int y, int c) { return source.at(x, top + y, c); }),
                             Spacing::dense);
                         EXPECT_EQ(vorn_irsz(ctx, band.data, top, rows), 0);
                       }
                     }))
      << "bands of " << band_h;
  vorn_irsz_delete(ctx);
}

void check_functions(const Format& f, const Picture& picture, const Picture& expected) {
  const Plane src(picture);
  const int unit = f.src_bytes == 2 ? 2 : 1;
  const View in = src.rounded_to(unit);
  in.write(picture);
  const int xp = bilinear_axis(picture.width, expected.width);
  const int yp = bilinear_axis(picture.height, expected.height);
  const auto full = [&](const View& dst) {
    exported<vorn_irsz_full_kernel>(f.kernel + "_full")(
        in.data, in.stride / unit, dst.width, dst.height, dst.rounded_to(unit).stride / unit,
        dst.data, xp, yp);
  };
  EXPECT_TRUE(produces(expected, full, unit));
  EXPECT_TRUE(produces(expected, [&](const View& dst) {
    for (int y = 0; y < dst.height; ++y) {
      const int eighths = y * (yp >> 3) >> 15;
      const int top = eighths / 8 << (yp & 7);
      const uint8_t* rows[] = {in.row(top),
                               eighths % 8 == 0 ? nullptr : in.row(top + (1 << (yp & 7)))};
      exported<vorn_irsz_line_kernel>(f.kernel + "_line")(
          rows, tbl_rsz_weight + ptrdiff_t{4} * (eighths % 8), dst.width, xp & 7, 1 << (xp & 7),
          xp >> 3, dst.row(y));
    }
  }));
}

TEST(Resizer, FramesBandsAndLinesMatchTheReference) {
  std::vector<Scaling> cases = scalings(40);
  cases.insert(cases.end(),
               {{{4, 546}, {4, 546}}, {{9, 1}, {20, 40}}, {{1, 40}, {9, 13}}, {{5, 16}, {5, 64}}});
  for (const Format& f : formats()) {
    for (const Scaling s : cases) {
      SCOPED_TRACE(testing::Message() << f.kernel << ", " << s);
      const Picture src = Plane(s.from, f.src_bytes).read();
      const Picture expected = f.expected(src, s.to);
      const int tap_distance = 1 << (bilinear_axis(s.from.height, s.to.height) & 7);
      for (const int band_h : {0, tap_distance, 16}) check_context(f, src, expected, band_h);
      check_functions(f, src, expected);
    }
  }
}

TEST(Resizer, AnyReductionWorks) {
  const Picture src = Plane({40000, 2}, 1).read();
  // The step is 1249.5 times 16 samples.
  const auto mean = uint8_t((src.at(19984, 0) + src.at(20000, 0)) / 2);
  check_context(formats()[0], src, {2, 1, 1, {uint8_t(src.at(0, 0)), mean}}, 0);
}

TEST(Resizer, SetUp) {
  const vorn_irsz_param param = {25, 11, 1920, 100, 2000, 8, 320, 200, 400, nullptr};
  vorn_irsz_ctx* c = nullptr;
  EXPECT_EQ(watch_heap([&] { c = vorn_irsz_create(&param, nullptr); }).requests,
            (std::vector<size_t>{sizeof(vorn_irsz_ctx), 4000}));
  EXPECT_EQ((std::vector{c->xstep, c->sx, c->xtap, c->ystep, c->sy, c->ytap, c->src_row, c->dst_row,
                         c->band_bytes, c->upsample}),
            (std::vector{(479 << 18) / 320, 2, 4, (99 << 18) / 200, 0, 2000, 2000, 400, 16000, 1}));
  EXPECT_EQ(watch_heap([&] { vorn_irsz_delete(c); }).unfreed, -2);
  vorn_irsz_delete(nullptr);
}

TEST(Resizer, StateAfterTheFirstBand) {
  const Plane src({4, 16}, 1, Spacing::dense);
  const Plane dst({4, 64}, 1, Spacing::dense);
  // By the height that 17 rows become: next_row, pending and linebuf_top.
  for (const auto& [dst_h, state] : {std::pair{16, Triple{16, 1, 0}}, {64, {61, 1, 1}}}) {
    const vorn_irsz_param param = {20, 11, 4, 17, 4, 16, 4, dst_h, 4, dst.data};
    vorn_irsz_ctx* ctx = vorn_irsz_create(&param, nullptr);
    vorn_irsz(ctx, src.data, 0, 16);
    EXPECT_EQ((Triple{ctx->next_row, ctx->pending, ctx->linebuf_top}), state) << dst_h;
    vorn_irsz_delete(ctx);
  }
}

TEST(Resizer, CreateChecksModeFormatSizesThenBands) {
  const struct {
    vorn_irsz_param param;
    int granted, status;
  } cases[] = {{{22, 12, 8, 8, 8, 8, 8, 8, 8, nullptr}, 2, -2},
               {{22, 10, 0, 8, 8, 8, 8, 8, 8, nullptr}, 2, -4},
               {{20, 10, 8, 8, 8, 8, 8, 0, 8, nullptr}, 2, -2},
               {{20, 10, 8193, 8, 8, 8, 5000, 8, 8, nullptr}, 2, -2},
               {{20, 11, 8, 8, 8, 6, 8, 8, 8, nullptr}, 2, -2},
               {{20, 11, 8, 80, 8, 4, 8, 8, 8, nullptr}, 2, -2},
               {{20, 10, 8, 8, 8, 8, 8, 8, 8, nullptr}, 0, -3},
               {{20, 11, 8, 8, 8, 8, 8, 8, 8, nullptr}, 1, -3}};
  for (const auto& c : cases) {
    int32_t status = 0;
    const HeapUse heap =
        watch_heap([&] { EXPECT_EQ(vorn_irsz_create(&c.param, &status), nullptr); }, c.granted);
    EXPECT_EQ(status, c.status) << &c - cases;
    EXPECT_EQ(heap.unfreed, 0);
  }
}

}  // namespace
}  // namespace test
