// The small resizer's kernels: a frame, a band or a line, each run through the bilinear sampler.
#include "vorn.h"
#include "x86/passes.h"

namespace pelix {
namespace {

struct Rgb888To565 : Bytes<3> {
  static Rgb565Sink<Rgb888> sink(Plane plane) { return {plane}; }
};

// Rows of a source, and the one that stands in for all the rows above them.
struct SourceRows {
  ConstPlane plane;
  const uint8_t* above = nullptr;

  const uint8_t* row(int y) const { return y < 0 ? above : plane.row(y); }
};

template <class Layout>
void sample(SourceRows src, BilinearAxis columns, BilinearAxis rows, Plane dst) {
  auto source = Layout::source(src.plane);
  source.set_row_above(src.above);
  sample_bilinear(source, columns, rows, Layout::sink(dst));
}

// `phase` is how many eighths the output lies below rows[0]. At 0, rows[1] need not exist.
template <class Layout>
[[gnu::noinline]] void sample_line(const uint8_t* const* rows, int phase, BilinearAxis columns,
                                   uint8_t* out) {
  const auto lower = Layout::source({rows[phase != 0 ? 1 : 0], 0});
  LineSampler scaler(lower, phase, columns);
  drain(Layout::source({rows[0], 0}), scaler, Layout::sink({out, 0}));
}

// At horizontal phase 0, the weight of the lower left tap is 8 times the vertical phase.
int phase_of(const uint8_t* weights) { return weights[2] / BilinearAxis::kPhases; }

// Fewer rows than this are sampled faster one by one than from a plan.
constexpr int kRowsWorthAPlan = 3;

template <class Layout>
void sample_band(SourceRows src, BilinearAxis columns, BilinearAxis rows, Plane dst) {
  if (rows.count() >= kRowsWorthAPlan) return sample<Layout>(src, columns, rows, dst);
  for (int y = 0; y < rows.count(); ++y) {
    const Tap tap = rows.at(y);
    const uint8_t* taps[] = {src.row(tap.first), src.row(tap.second)};
    sample_line<Layout>(taps, tap.weight, columns, dst.row(y));
  }
}

// Writes every output row whose lower tap has arrived. If the next one has its upper tap in this
// band, that row is kept in the line buffer, and the output is left pending.
template <class Layout>
void resize_band(vorn_irsz_ctx& ctx, ConstPlane band, Span band_rows, BilinearAxis columns,
                 Plane dst) {
  const BilinearAxis frame = {ctx.ystep, ctx.sy, ctx.dst_h};
  const int end = band_rows.first + band_rows.count;
  const auto upper = [&](int row) { return frame.at(row).first; };
  const auto lower = [&](int row) {
    return upper(row) + (frame.step != 0 ? frame.tap_distance : 0);
  };

  const int first = ctx.next_row - ctx.pending;
  int next = first;
  while (next < ctx.dst_h && lower(next) < end) ++next;

  BilinearAxis rows = {frame.step, frame.shift, next - first};
  rows.start =
      first * frame.step - ((band_rows.first >> frame.shift) << BilinearAxis::kFractionBits);
  sample_band<Layout>({band, ctx.linebuf}, columns, rows, dst.from({0, first}));

  const bool pending = next < ctx.dst_h && upper(next) < end;
  if (pending && upper(next) >= band_rows.first) {
    const int pixels = columns.at(columns.count() - 1).second + 1;
    copy_bytes(ctx.linebuf, band.row(upper(next) - band_rows.first), pixels * Layout::kBytes);
    ctx.pend_off = (lower(next) - end) * ctx.src_row;
  }
  ctx.pending = pending ? 1 : 0;
  ctx.next_row = next + ctx.pending;
  ctx.yacc = ctx.next_row * ctx.ystep;
  const auto whole = [](int position) { return position >> BilinearAxis::kFractionBits; };
  ctx.linebuf_top = whole(ctx.yacc) == whole(ctx.yacc - ctx.ystep) ? 1 : 0;
}

template <class Layout>
void resize(vorn_irsz_ctx& ctx, const uint8_t* src, Span band_rows) {
  const ConstPlane in = strided<Layout>(src, ctx.src_row);
  const Plane out = strided<Layout>(ctx.dst, ctx.dst_row);
  const BilinearAxis columns = {ctx.xstep, ctx.sx, ctx.dst_w, ctx.xtap};
  if (ctx.mode == vorn_irsz_mode_band) return resize_band<Layout>(ctx, in, band_rows, columns, out);
  sample<Layout>({in}, columns, {ctx.ystep, ctx.sy, ctx.dst_h}, out);
}

}  // namespace

#define VORN_IRSZ(kernel, line, full, Layout)                                               \
  extern "C" int32_t kernel(vorn_irsz_ctx* ctx, const uint8_t* src, int32_t first_row,      \
                            int32_t rows) {                                                 \
    resize<Layout>(*ctx, src, {first_row, rows});                                           \
    return 0;                                                                               \
  }                                                                                         \
  extern "C" void line(const uint8_t* const rows[2], const uint8_t* weights, int32_t dst_w, \
                       int32_t sx, int32_t xtap, int32_t xstep, uint8_t* out) {             \
    sample_line<Layout>(rows, phase_of(weights), {xstep, sx, dst_w, xtap}, out);            \
  }                                                                                         \
  extern "C" void full(const uint8_t* src, int32_t src_row, int32_t dst_w, int32_t dst_h,   \
                       int32_t dst_row, uint8_t* dst, int32_t xp, int32_t yp) {             \
    sample<Layout>({strided<Layout>(src, src_row)}, BilinearAxis::unpack(xp, dst_w),        \
                   BilinearAxis::unpack(yp, dst_h), strided<Layout>(dst, dst_row));         \
  }

VORN_IRSZ(vorn_irsz8b, vorn_irsz8b_line, vorn_irsz8b_full, Bytes<1>)
VORN_IRSZ(vorn_irsz8b8b8b, vorn_irsz8b8b8b_line, vorn_irsz8b8b8b_full, Bytes<3>)
VORN_IRSZ(vorn_irsz8b8b8b8b, vorn_irsz8b8b8b8b_line, vorn_irsz8b8b8b8b_full, Bytes<4>)
VORN_IRSZ(vorn_irsz5b6b5b, vorn_irsz5b6b5b_line, vorn_irsz5b6b5b_full, Words565)
VORN_IRSZ(vorn_irsz8b8b8b_5b6b5b, vorn_irsz8b8b8b_5b6b5b_line, vorn_irsz8b8b8b_5b6b5b_full,
          Rgb888To565)

}  // namespace pelix
