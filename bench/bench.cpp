// The benchmark. A case's cost is given in copies: its time over that of a memcpy of the larger of
// its two frames. Both are medians, measured in turn. Frames are noise, tight and aligned.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pelix.h"
#include "support/frame.h"
#include "vorn.h"

namespace {

using test::Frame;
using test::Size;
using test::Spacing;

// Registers benchmarks for conversions, moves, resizes, transcoding and utilities, then runs them
// and prints a line for each. The add_ functions describe the cases, and add hands a body to the
// library, which runs it later from main. A body builds its own noise, tries the work once if it
// reports a status, and passes it to measure, which times it against memcpy and leaves the
// counters copies and limit. Table reads those two counters back and takes a case without them as
// refused, so a body must set both or neither.
constexpr Size k4k = {3840, 2160};
constexpr Size k1080p = {1920, 1080};
constexpr Size k1080pTurned = {1080, 1920};
constexpr Size k720p = {1280, 720};
constexpr Size k720pTurned = {720, 1280};
constexpr Size kQhd = {960, 540};
constexpr Size k360p = {640, 360};
constexpr double kNoLimit = 0;

// ---- Measuring

using Work = std::function<void()>;

// Adds a few timings, after one run that warms the cache.
void time_batch(const Work& work, std::vector<double>& seconds) {
  work();
  for (int i = 0; i < 8; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// Sorts the caller's vector in place, which is harmless here because the order of the timings has
// no meaning. The vector must not be empty. For an even count this takes the upper of the two
// middle values: 16 rounds of 8 timings give 128 values, and index 64 is returned.
double median(std::vector<double>& values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Alternates batches of the work with batches of the copy, so that a change in the machine's speed
// during a case falls on both medians. bytes is the length of the copy that counts as 1.
void measure(benchmark::State& state, int bytes, double limit, const Work& work) {
  const test::Plane from({bytes, 1}, 1, Spacing::tight);
  const test::Plane to({bytes, 1}, 1, Spacing::tight);
  std::vector<double> work_times;
  std::vector<double> copy_times;
  for (int round = 0; round < 16; ++round) {
    time_batch(work, work_times);
    time_batch([&] { memcpy(to.data, from.data, bytes); }, copy_times);
  }
  while (state.KeepRunning()) state.SetIterationTime(median(work_times));
  // A ratio of two medians has no unit: work of 2 ms against a copy of 0.5 ms gives 4 copies.
  state.counters["copies"] = median(work_times) / median(copy_times);
  state.counters["limit"] = limit;
}

// One line for each case.
class Table : public benchmark::ConsoleReporter {
 public:
  Table() : ConsoleReporter(OO_None) {}

 private:
  // The column widths here must match those in PrintRunData, or the numbers no longer line up
  // under their titles.
  void PrintHeader(const Run& /*run*/) override {
    printf("%-48s %8s %8s %6s\n", "case", "us", "copies", "limit");
  }

  void PrintRunData(const Run& run) override {
    printf("%-48s", run.run_name.function_name.c_str());
    // A body that calls SkipWithError never reaches measure, so it has no counters, and the
    // lookups by at() below would throw.
    if (run.counters.empty()) {
      printf(" refused\n");
      return;
    }
    const double copies = run.counters.at("copies");
    const double limit = run.counters.at("limit");
    // The library holds one iteration whose time was set by hand, so this is the median of the
    // work, in the microseconds chosen in add.
    printf(" %8.0f %8.2f", run.GetAdjustedRealTime(), copies);
    // A case over its limit is marked in the output, but the exit status does not change.
    if (limit != kNoLimit) printf(" %6.1f%s", limit, copies > limit ? "  OVER" : "");
    printf("\n");
  }
};

// The time comes from SetIterationTime rather than the library's clock. The count is fixed at 1
// because measure does its own repeats; otherwise the library would pick the count itself and
// could run the whole body several times.
void add(const std::string& name, const std::function<void(benchmark::State&)>& body) {
  benchmark::RegisterBenchmark(name.c_str(), body)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMicrosecond);
}

// ---- Cases on two frames

struct Shape {
  int format;
  Size size = k1080p;
};

// Builds the part of a case name that stands for one frame. The format must be listed in
// test::all_formats(), since the entry found is used directly. The size is added unless it is
// 1920x1080, as in "@1280x720", which keeps apart cases that differ in size alone.
std::string describe(Shape shape) {
  const auto& formats = test::all_formats();
  const auto format = std::find_if(formats.begin(), formats.end(),
                                   [&](const auto& f) { return f.code == shape.format; });
  const bool usual = shape.size.width == k1080p.width && shape.size.height == k1080p.height;
  std::ostringstream text;
  text << format->name;
  if (!usual) text << '@' << shape.size.width << 'x' << shape.size.height;
  return text.str();
}

// Of the picture alone: tiles hold more.
int bytes_of(const Frame& frame) {
  // The codes 11 to 14 are the four tiled layouts, so a range test covers them all.
  if (frame.format >= pelix_fmt_t64x32 && frame.format <= pelix_fmt_t256x16) {
    // Full luma and half as much chroma: 1920x1080 gives 3110400 bytes, without the filling of the
    // last tiles.
    return frame.width[0] * frame.height[0] * 3 / 2;
  }
  int bytes = 0;
  for (const auto& plane : frame.planes) bytes += plane.stride * plane.height;
  return bytes;
}

using Entry = std::function<int(const pelix_img*, pelix_img*)>;

void add_frames(const std::string& name, Shape from, Shape to, double limit, const Entry& entry) {
  // The body runs after the registering function has returned, so everything is captured by value.
  // The frames are made inside it, so their memory is held for the length of one case and not for
  // the whole run.
  add(name + "/" + describe(from) + "/" + describe(to), [=](benchmark::State& state) {
    const Frame src(from.format, from.size, Spacing::tight);
    Frame dst(to.format, to.size, Spacing::tight);
    // This untimed call finds out whether the entry takes these frames. The timed calls repeat it
    // with the same arguments and ignore the status.
    if (entry(&src, &dst) != pelix_ok) return state.SkipWithError("refused");
    measure(state, std::max(bytes_of(src), bytes_of(dst)), limit, [&] { entry(&src, &dst); });
  });
}

// Binds a rotation code, so that entries with the argument order source, code, destination fit the
// two-argument Entry.
Entry with_code(int32_t (*entry)(const pelix_img*, int32_t, const pelix_img*), int rot) {
  return [=](const pelix_img* src, pelix_img* dst) { return entry(src, rot, dst); };
}

void add_conversions() {
  const struct {
    int from, to;
    double limit;
  } limited[] = {
      {pelix_fmt_nv12, pelix_fmt_rgba8888, 3.5},   {pelix_fmt_yuv420, pelix_fmt_rgba8888, 3.5},
      {pelix_fmt_yuv420, pelix_fmt_rgb888, 5.5},   {pelix_fmt_yuv420, pelix_fmt_rgb565, 8},
      {pelix_fmt_yuv444, pelix_fmt_rgba8888, 5},   {pelix_fmt_yuyv, pelix_fmt_rgba8888, 4.5},
      {pelix_fmt_t64x32, pelix_fmt_rgba8888, 4},   {pelix_fmt_rgba8888, pelix_fmt_nv12, 2.5},
      {pelix_fmt_rgb888, pelix_fmt_yuv420, 4.5},   {pelix_fmt_rgb565, pelix_fmt_yuv420, 6},
      {pelix_fmt_rgba8888, pelix_fmt_rgb565, 2.5}, {pelix_fmt_nv12, pelix_fmt_yuv420, 4},
      {pelix_fmt_t64x32, pelix_fmt_nv12, 2}};
  // A Shape given a format alone has the default size, so these conversions run at 1920x1080 on
  // both sides.
  for (const auto& pair : limited) add_frames("csc", {pair.from}, {pair.to}, pair.limit, pelix_csc);

  add_frames("csc_dither", {pelix_fmt_yuv420}, {pelix_fmt_rgb565}, 35, pelix_csc_dither);
  for (const auto& [from, to] :
       {std::pair{pelix_fmt_yuv422n, pelix_fmt_yuv420}, {pelix_fmt_yuyv, pelix_fmt_bgra8888}}) {
    // A quarter turn makes W x H into H x W, so the destination is 1080x1920.
    add_frames("csc_rot_90r", {from}, {to, k1080pTurned}, kNoLimit,
               with_code(pelix_csc_rot, pelix_rot_90r));
  }
  // The yuv422n pair is absent here because pelix_csc_rot takes it with codes 0 to 2 only, and 180
  // is code 3.
  add_frames("csc_rot_180", {pelix_fmt_yuyv}, {pelix_fmt_bgra8888}, kNoLimit,
             with_code(pelix_csc_rot, pelix_rot_180));
}

// Finds the supported pairs by trying them, so a pair added to pelix_csc gets a case without a
// change here, provided test::all_formats() lists both formats.
void add_every_pair() {
  for (const auto& from : test::all_formats()) {
    for (const auto& to : test::all_formats()) {
      // Eight rows are the fewest that pelix_csc accepts, which keeps the trial cheap. The width
      // stays at 1920 because t8x8 and t256x16 are refused unless wider than 1280.
      const Frame src(from.code, {k1080p.width, 8}, Spacing::tight);
      const Frame dst(to.code, {k1080p.width, 8}, Spacing::tight);
      if (pelix_csc(&src, &dst) != pelix_ok) continue;
      add_frames("pairs", {from.code}, {to.code}, kNoLimit, pelix_csc);
    }
  }
}

void add_moves_and_filters() {
  constexpr Shape kYuv420 = {pelix_fmt_yuv420};
  add_frames("cpy", kYuv420, kYuv420, 4.5, pelix_cpy);
  for (const int format : {pelix_fmt_yuv420, pelix_fmt_nv12, pelix_fmt_rgb888}) {
    const double limit = format == pelix_fmt_rgb888 ? kNoLimit : 4.5;
    const Shape turned = {format, k1080pTurned};
    add_frames("rot_90l", {format}, turned, limit, with_code(pelix_rot, pelix_rot_90l));
    add_frames("rot_90r", {format}, turned, limit, with_code(pelix_rot, pelix_rot_90r));
  }
  add_frames("rot_180", kYuv420, kYuv420, 2, with_code(pelix_rot, pelix_rot_180));

  // It works in place, but has no branch on the samples that smoothing them could favour.
  add_frames("dbf8x8_yuv", kYuv420, kYuv420, 10,
             [](const pelix_img* /*src*/, pelix_img* dst) { return pelix_dbf8x8_yuv(dst, 8); });
  add_frames("detail_enh", {pelix_fmt_yuv400}, {pelix_fmt_yuv400}, kNoLimit,
             [](const pelix_img* src, pelix_img* dst) {
               // detail_enh takes no strides and expects rows without padding, which the tight
               // frames of add_frames provide. It returns nothing, so the lambda supplies the
               // status.
               detail_enh(src->plane[0], src->width[0], src->height[0], dst->plane[0], 4);
               return pelix_ok;
             });
}

// The sizes cover different kinds of ratio: 1920 to 960 is a whole 2, 1920 to 1280 is 3:2, 640 to
// 1920 enlarges by a whole 3, and 1278x718 leaves an awkward remainder.
void add_resizes() {
  const struct {
    int format;
    Size from, to;
    double limit;
  } cases[] = {{pelix_fmt_yuv420, k1080p, k720p, 3.5},
               {pelix_fmt_nv12, k1080p, k720p, 3.5},
               {pelix_fmt_rgba8888, k1080p, k720p, 3.5},
               {pelix_fmt_yuv420, k1080p, {854, 480}, 3.5},
               {pelix_fmt_yuv420, k1080p, kQhd, 1},
               {pelix_fmt_yuv420, k720p, k1080p, 6},
               {pelix_fmt_yuv420, k360p, k1080p, 6},
               {pelix_fmt_rgba8888, k720p, k1080p, 6},
               {pelix_fmt_yuv420, k1080p, {1278, 718}, kNoLimit},
               {pelix_fmt_yuv420, {1278, 718}, k1080p, kNoLimit},
               {pelix_fmt_rgb888, k1080p, k720p, kNoLimit},
               {pelix_fmt_rgb888, k720p, k1080p, kNoLimit},
               {pelix_fmt_rgb565, k1080p, k720p, kNoLimit},
               {pelix_fmt_rgb565, k720p, k1080p, kNoLimit},
               {pelix_fmt_yuv420, k4k, k1080p, kNoLimit}};
  for (const auto& c : cases) {
    add_frames("rsz", {c.format, c.from}, {c.format, c.to}, c.limit, pelix_rsz);
  }
  for (const Size from : {k720p, k360p}) {
    add_frames("rsz_mode1", {pelix_fmt_yuv420, from}, {pelix_fmt_yuv420}, 6,
               [](const pelix_img* src, pelix_img* dst) {
                 // pelix_rsz reads the mode from the destination, so it has to be set there before
                 // the call.
                 dst->rsz_mode = mode1;
                 return pelix_rsz(src, dst);
               });
  }
  // The destination describes the picture after the turn: 1920x1080 shrinks to 1280x720 and is
  // stored as 720x1280.
  add_frames("rsz_rot_90r", {pelix_fmt_yuv420}, {pelix_fmt_yuv420, k720pTurned}, 6,
             with_code(pelix_rsz_rot, pelix_rot_90r));
  add_frames("rsz_csc", {pelix_fmt_yuv420}, {pelix_fmt_rgb565, k720p}, 9, pelix_rsz_csc);
  add_frames("rsz_csc", {pelix_fmt_t64x32}, {pelix_fmt_rgb565, k720p}, 11, pelix_rsz_csc);
  add_frames("rsz_csc", {pelix_fmt_yuv420}, {pelix_fmt_rgb888, k720p}, 13, pelix_rsz_csc);
  // The two sizes reach both methods of the scaler: 1920 / 640 = 3 uses means of 2x2 blocks, and
  // 1920 / 480 = 4 uses 4x4 blocks through a scratch block.
  for (const Size to : {k360p, Size{480, 270}}) {
    add_frames("down_special", {pelix_fmt_nv12}, {pelix_fmt_nv12, to}, kNoLimit,
               pelix_rsz_8b_down_special);
  }
}

// Sets up the working frames once, times the step alone, and releases them whether or not the step
// was refused. All three calls must get the same code. The code is not part of the name, so two
// cases that differ only in rot would look alike in the table.
void add_transcoding(Shape from, Size to, int rot, double limit) {
  add("txc/" + describe(from) + "/" + describe({pelix_fmt_nv12, to}), [=](benchmark::State& state) {
    const Frame in(from.format, from.size, Spacing::tight);
    const Frame out(pelix_fmt_nv12, to, Spacing::tight);
    // Zeroed because init leaves rsz_mode as it finds it, and zero means rsz_default.
    pelix_img converted{};
    pelix_img resized{};
    const auto step = [&] { return pelix_txc_csc_rsz_rot(&in, &out, rot, &converted, &resized); };
    pelix_txc_csc_rsz_rot_init(&in, &out, rot, &converted, &resized);
    // The status of init needs no check of its own, since the step refuses after a failed init.
    // The input serves as the measure of a copy because it is the larger frame in the cases that
    // main adds.
    step() == pelix_ok ? measure(state, bytes_of(in), limit, step) : state.SkipWithError("refused");
    pelix_txc_csc_rsz_rot_deinit(rot, &converted, &resized);
  });
}

// ---- The media utilities

void add_resizer(vorn_irsz_fmt format, int from, int to, double limit, int band_h = 0) {
  add_frames(band_h != 0 ? "irsz_bands_of_" + std::to_string(band_h) : "irsz", {from}, {to, k720p},
             limit, [=](const pelix_img* src, pelix_img* dst) {
               const int mode = band_h != 0 ? vorn_irsz_mode_band : vorn_irsz_mode_frame;
               const vorn_irsz_param param = {
                   format, mode,          src->width[0],  src->height[0], src->width[0],
                   band_h, dst->width[0], dst->height[0], dst->width[0],  dst->plane[0]};
               int32_t status = 0;
               // The context is created and deleted within the timed work, so its cost counts. The
               // status from here is what add_frames sees, so refused parameters show up as a
               // refused case.
               vorn_irsz_ctx* ctx = vorn_irsz_create(&param, &status);
               // Without bands the step is the full height and the loop runs once. Bands of 2 over
               // 1080 rows make 540 calls.
               const int rows = band_h != 0 ? band_h : src->height[0];
               for (int y = 0; ctx != nullptr && y < src->height[0]; y += rows) {
                 vorn_irsz(ctx, src->plane[0] + ptrdiff_t{y} * src->stride[0], y, rows);
               }
               vorn_irsz_delete(ctx);
               return status;
             });
}

// For ratios below 3, which take every sample.
int resize_by_lines(const pelix_img* src, pelix_img* dst) {
  // Steps have 18 fraction bits. Taking one off the size keeps the last position short of the last
  // sample, so a next sample exists for blending. From 1920 to 1280 the step is (1919 << 18) /
  // 1280 = 393011. The shift fits an int for sizes up to 8192.
  const int xstep = ((src->width[0] - 1) << 18) / dst->width[0];
  const int ystep = ((src->height[0] - 1) << 18) / dst->height[0];
  for (int y = 0; y < dst->height[0]; ++y) {
    // Dropping 15 of the 18 fraction bits leaves eighths of a row. With ystep = 392851 for 1080 to
    // 720, output row 1 gives 11: source row 1, three eighths of the way to row 2.
    const int eighths = y * ystep >> 15;
    const uint8_t* upper = src->plane[0] + eighths / 8 * src->stride[0];
    // The lower row is inside the plane even at the end: output row 719 gives 8619 eighths, so
    // rows 1077 and 1078 of 1080 are read.
    const uint8_t* rows[] = {upper, upper + src->stride[0]};
    vorn_irsz8b_line(rows, tbl_rsz_weight + eighths % 8 * 4, dst->width[0], 0, 1, xstep,
                     dst->plane[0] + y * dst->stride[0]);
  }
  return pelix_ok;
}

// A case on 2 MiB of noise.
void add_stream(const std::string& name, double limit,
                const std::function<void(uint8_t* in, int bytes, uint8_t* out)>& work) {
  add(name, [=](benchmark::State& state) {
    constexpr int kBytes = 2 << 20;
    const test::Plane in({kBytes, 1}, 1, Spacing::tight);
    const test::Plane out({kBytes, 1}, 1, Spacing::tight);
    // No start code, so that a scan runs to the end.
    for (int i = 2; i < kBytes; ++i) {
      // The pass goes forward and sees its own changes, so a run of five zeros becomes 0 0 3 0 0.
      if (in.data[i - 2] == 0 && in.data[i - 1] == 0) in.data[i] = 3;
    }
    // The yardstick is a copy of all the input, even for work that writes no output.
    measure(state, kBytes, limit, [&] { work(in.data, kBytes, out.data); });
  });
}

void add_utilities() {
  add_resizer(vorn_irsz_fmt_8b, pelix_fmt_yuv400, pelix_fmt_yuv400, 6);
  add_resizer(vorn_irsz_fmt_8b8b8b8b, pelix_fmt_rgba8888, pelix_fmt_rgba8888, 6);
  add_resizer(vorn_irsz_fmt_8b8b8b, pelix_fmt_rgb888, pelix_fmt_rgb888, kNoLimit);
  add_resizer(vorn_irsz_fmt_8b8b8b_5b6b5b, pelix_fmt_rgb888, pelix_fmt_rgb565, kNoLimit);
  add_resizer(vorn_irsz_fmt_5b6b5b, pelix_fmt_rgb565, pelix_fmt_rgb565, kNoLimit);
  add_resizer(vorn_irsz_fmt_8b, pelix_fmt_yuv400, pelix_fmt_yuv400, kNoLimit, 16);
  add_resizer(vorn_irsz_fmt_8b, pelix_fmt_yuv400, pelix_fmt_yuv400, 35, 2);
  add_frames("irsz_lines", {pelix_fmt_yuv400}, {pelix_fmt_yuv400, k720p}, 35, resize_by_lines);

  for (const auto& [name, kernel] : {std::pair{"arecon_pck_16_21", &vorn_arecon_pck_16_21},
                                     {"arecon_pck_16_22", vorn_arecon_pck_16_22}}) {
    // The init-capture copies the pointer: a structured binding cannot be captured directly before
    // C++20, and a reference would outlive the loop.
    add_stream(name, 4, [kernel = kernel](uint8_t* in, int bytes, uint8_t* out) {
      // Two channels of 4-byte samples share the input, so n is 2097152 / 8 = 262144, and the
      // second channel starts where the first ends.
      const int n = bytes / 8;
      const auto* samples = reinterpret_cast<const int32_t*>(in);
      const vorn_arecon_ctx channels = {{samples, samples + n}};
      void* outputs[7] = {out};
      kernel(&channels, outputs, n, 0, 0);
    });
  }
  for (const auto& [name, type] : {std::pair{"is_vkeyfrm/mpeg4", vorn_mt_mpeg4},
                                   {"is_vkeyfrm/h263", vorn_mt_h263},
                                   {"is_vkeyfrm/h264", vorn_mt_h264}}) {
    add_stream(name, kNoLimit, [type = type](uint8_t* in, int bytes, uint8_t* /*out*/) {
      vorn_is_vkeyfrm(type, in, bytes);
    });
  }
  add_stream("bsr_read/13_bits", kNoLimit, [](uint8_t* in, int bytes, uint8_t* /*out*/) {
    vorn_bsr_ctx reader;
    vorn_bsr_init(&reader, in, bytes, nullptr);
    // Ends at the first negative result. The 16777216 bits of input hold 1290555 whole reads of 13
    // bits.
    while (vorn_bsr_read(&reader, 13) >= 0) {
    }
  });
}

}  // namespace

// The cases are registered before the library starts its run, because it runs what it knows by
// then. add_every_pair converts small frames while registering, so that work is done even when the
// options select other cases.
int main(int argc, char** argv) {
  add_conversions();
  add_moves_and_filters();
  add_resizes();
  add_transcoding({pelix_fmt_nv12}, k720p, pelix_rot_none, 3);
  add_transcoding({pelix_fmt_nv12}, kQhd, pelix_rot_none, 1);
  add_transcoding({pelix_fmt_t64x32}, k720pTurned, pelix_rot_90r, 7);
  add_utilities();
  add_every_pair();

  benchmark::Initialize(&argc, argv);
  // Initialize has already taken out the options it knows, so whatever remains is a mistake on the
  // command line and stops the program before any timing.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Table table;
  benchmark::RunSpecifiedBenchmarks(&table);
  return 0;
}
