// The small resizer's context: its set-up, its dispatch and its release.
#include <bit>
#include <cstdlib>
#include <iterator>

#include "base/scratch.h"
#include "vorn.h"
#include "x86/axis.h"

// A context is filled once from its parameters, then each vorn_irsz call runs the kernel that the
// format selected. vorn_irsz_setup checks the parameters before it stores any and allocates the
// line buffer last, so vorn_irsz_create has only the context itself to free on failure. In band
// mode the context also carries the position and a saved row from call to call, so bands have to
// arrive from top to bottom; frame mode ignores first_row and rows.
static_assert(sizeof(void*) != 4 ||
              (sizeof(vorn_irsz_param) == 40 && offsetof(vorn_irsz_param, dst) == 36 &&
               sizeof(vorn_irsz_ctx) == 88 && offsetof(vorn_irsz_ctx, ytap) == 48 &&
               offsetof(vorn_irsz_ctx, kernel) == 76));

namespace pelix {
namespace {

constexpr int32_t kBadParameter = -2;
constexpr int32_t kNoMemory = -3;
constexpr int32_t kBadFormat = -4;

struct Format {
  vorn_irsz_fmt code;
  int src_bytes;
  // Lengths are in pixels for vorn_irsz_fmt_5b6b5b and in bytes for the other formats: a stride of
  // 640 gives a src_row of 640 there, and 1920 for vorn_irsz_fmt_8b8b8b.
  int src_units;  // what a pixel counts for in the context's lengths
  int dst_units;
  vorn_irsz_kernel_fn kernel;
};

constexpr Format kFormats[] = {{vorn_irsz_fmt_8b, 1, 1, 1, vorn_irsz8b},
                               {vorn_irsz_fmt_8b8b8b, 3, 3, 3, vorn_irsz8b8b8b},
                               {vorn_irsz_fmt_8b8b8b_5b6b5b, 3, 3, 2, vorn_irsz8b8b8b_5b6b5b},
                               {vorn_irsz_fmt_5b6b5b, 2, 1, 1, vorn_irsz5b6b5b},
                               {vorn_irsz_fmt_8b8b8b8b, 4, 4, 4, vorn_irsz8b8b8b8b}};

// Wraps, since frame mode takes any band_h.
int32_t product(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }

// Fills a cleared context, and gives the status.
int32_t vorn_irsz_setup(vorn_irsz_ctx& ctx, const vorn_irsz_param& param) {
  const bool in_bands = param.mode == vorn_irsz_mode_band;
  if (!in_bands && param.mode != vorn_irsz_mode_frame) return kBadParameter;
  const Format* format = std::find_if(std::begin(kFormats), std::end(kFormats),
                                      [&](const Format& f) { return f.code == param.format; });
  if (format == std::end(kFormats)) return kBadFormat;
  const auto x = BilinearAxis::between(param.src_w, param.dst_w);
  const auto y = BilinearAxis::between(param.src_h, param.dst_h);
  if (!x || !y) return kBadParameter;
  // Scaling 640 rows to 100 gives a ratio of 6, a shift of 2 and taps 4 rows apart, so band_h may
  // be 4, 8, 16 and so on. In smaller bands the two taps of an output could lie more than one band
  // apart, and only one row is saved.
  if (in_bands &&
      (param.band_h < y->tap_distance || !std::has_single_bit(uint32_t(param.band_h)))) {
    return kBadParameter;
  }

  ctx.format = param.format;
  ctx.mode = param.mode;
  ctx.kernel = format->kernel;
  ctx.dst = param.dst;
  ctx.dst_w = param.dst_w;
  ctx.dst_h = param.dst_h;
  ctx.src_row = product(param.src_stride, format->src_units);
  ctx.dst_row = product(param.dst_stride, format->dst_units);
  ctx.band_bytes = product(param.band_h, ctx.src_row);
  ctx.upsample = param.src_w < param.dst_w || param.src_h < param.dst_h ? 1 : 0;
  ctx.xstep = x->step;
  ctx.sx = x->shift;
  ctx.xtap = x->tap_distance;
  ctx.ystep = y->step;
  ctx.sy = y->shift;
  ctx.ytap = product(ctx.src_row, y->tap_distance);
  if (!in_bands) return 0;

  // The stride may be smaller than the width, yet the buffer has to hold every source pixel that
  // the columns reach.
  const int64_t pixels = std::max<int64_t>(pitch_of(param.src_stride), param.src_w);
  const int64_t bytes = block_bytes(pixels, format->src_bytes);
  if (bytes <= kLargestBlock) ctx.linebuf = static_cast<uint8_t*>(malloc(size_t(bytes)));
  // The context came in cleared, so linebuf is null also when the size was over the limit.
  return ctx.linebuf != nullptr ? 0 : kNoMemory;
}

}  // namespace

extern "C" vorn_irsz_ctx* vorn_irsz_create(const vorn_irsz_param* param, int32_t* err) {
  auto* ctx = static_cast<vorn_irsz_ctx*>(malloc(sizeof(vorn_irsz_ctx)));
  int32_t status = kNoMemory;
  if (ctx != nullptr) {
    *ctx = {};
    status = vorn_irsz_setup(*ctx, *param);
  }
  if (err != nullptr) *err = status;
  if (status == 0) return ctx;
  free(ctx);
  return nullptr;
}

extern "C" void vorn_irsz_delete(vorn_irsz_ctx* ctx) {
  if (ctx == nullptr) return;
  free(ctx->linebuf);
  free(ctx);
}

extern "C" int32_t vorn_irsz(vorn_irsz_ctx* ctx, const uint8_t* src, int32_t first_row,
                             int32_t rows) {
  return ctx->kernel(ctx, src, first_row, rows);
}

}  // namespace pelix
