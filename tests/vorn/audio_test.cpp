// Audio packing, against exact arithmetic.
#include <cmath>

#include "support/checks.h"
#include "vorn.h"

namespace test {
namespace {

using Samples = std::vector<int32_t>;

// The extremes, then noise of every magnitude.
Samples random_samples(int n) {
  // resize() below cuts the list to n, so a short run gets only the first of these.
  Samples samples = {INT32_MAX, INT32_MIN, 32768, -32768, 32767, -32769, -1, 0};
  while (int(samples.size()) < n) {
    // The shift is arithmetic, so signs survive while magnitudes range from 31 bits down to 0.
    samples.push_back(int32_t(uint32_t(random_in(0, 65535)) << 16 | random_in(0, 65535)) >>
                      random_in(0, 31));
  }
  samples.resize(n);
  return samples;
}

Picture bytes_of(const Samples& samples) {
  return draw({int(samples.size()), 1}, 4, [&](int x, int, int c) { return samples[x] >> 8 * c; });
}

struct Format {
  int a, b, bits;

  uint32_t word(int nch) const { return uint32_t(a) << 24 | b << 16 | nch; }
  int bytes() const { return (bits + 7) / 8; }

  // Doubles hold every value here exactly, or else saturate it.
  Picture pcm(const std::vector<Samples>& channels) const {
    const auto count = int(channels.size());
    return draw({int(channels[0].size()) * count, 1}, bytes(), [&](int x, int, int c) {
      const double limit = std::ldexp(1, bits - 1);
      const double y =
          std::floor(std::ldexp(channels[x % count][x / count], a - b - 32 + bits) + 0.5);
      return int64_t(std::clamp(y, -limit, limit - 1)) >> 8 * c;
    });
  }
};

// Guarded channels in slots 1, 3 and 5.
struct Input {
  Input(int count, int n) {
    // The slots hold pointers into the planes. Growing the vector would copy each Plane to pages
    // of its own and free the old ones, leaving the slots dangling, so the room is reserved first.
    planes.reserve(count);
    for (int c = 0; c < count; ++c) {
      channels.push_back(random_samples(n));
      planes.emplace_back(bytes_of(channels[c]), Spacing::dense);
      ctx.slot[2 * c + 1] = reinterpret_cast<const int32_t*>(planes[c].data);
    }
  }

  std::vector<Samples> channels;
  std::vector<Plane> planes;
  vorn_arecon_ctx ctx{};
};

// The channels that a kernel puts out.
std::vector<Samples> mapped(std::vector<Samples> channels, int outputs) {
  if (outputs < int(channels.size())) {
    for (size_t i = 0; i < channels[0].size(); ++i) {
      // The sum needs 64 bits, and >> 1 rounds down: -1 and 0 give -1.
      channels[0][i] = int32_t((int64_t{channels[0][i]} + channels[1][i]) >> 1);
    }
  }
  channels.resize(outputs, Samples(channels[0]));
  return channels;
}

void check_kernels(Format format, int inputs, int outputs, int n) {
  SCOPED_TRACE(testing::Message() << format.a << ", " << format.b << ", " << format.bits
                                  << " bits, " << inputs << " to " << outputs << " channels of "
                                  << n);
  const Input in(inputs, n);
  const auto run = [&](int dir, void* const* out) {
    const vorn_arecon_fn kernel = vorn_arecon_get_fn(dir, 0, inputs, format.bits, outputs);
    // The width goes in the upper half; the expected output does not depend on the low bits,
    // 0xABC.
    EXPECT_EQ(kernel(&in.ctx, out, n, format.word(inputs), format.bits << 16 | 0xABC), 0);
  };
  const auto pack = [&](const View& dst) { run(1, std::array<void*, 7>{dst.data}.data()); };
  EXPECT_TRUE(produces(format.pcm(mapped(in.channels, outputs)), pack, 1, Spacing::dense));

  const Frame separate(0,
                       std::vector<Plane>(inputs, Plane({n, 1}, format.bytes(), Spacing::dense)));
  const Frame expected = separate;
  void* out[7] = {};
  for (int c = 0; c < inputs; ++c) {
    out[2 * c + 1] = separate.plane[c];
    // Where the counts differ nothing is written here, so the unpacking kernel must return 0 and
    // leave its output as it was.
    if (inputs == outputs) expected[c].write(format.pcm({in.channels[c]}));
  }
  run(2, out);
  EXPECT_EQ(separate.difference(expected), "");
}

TEST(Audio, EveryShiftIsExact) {
  for (int shift = -50; shift <= 50; ++shift) {
    // b - a equals shift except at the two ends, where 255 makes the distance 252, far past the 32
    // bits of a sample.
    const int a = shift == -50 ? 255 : std::max(-shift, 0) + 3;
    const int b = shift == 50 ? 255 : std::max(shift, 0) + 3;
    for (int kernel = 0; kernel < 4; ++kernel) {
      check_kernels({a, b, 16}, kernel / 2 + 1, kernel % 2 + 1, random_in(1, 70));
    }
    for (const int bits : {1, 8, 16, 17, 24, 31, 32}) check_kernels({a, b, bits}, 3, 3, 40);
  }
}

TEST(Audio, DownmixMayWriteOverEitherInput) {
  for (int c = 0; c < 2; ++c) {
    const Input in(2, 45);
    void* out[7] = {in.planes[c].data};
    // The expected bytes come from in.channels, not from the plane that is being overwritten.
    EXPECT_TRUE(writes(in.planes[c], Format{0, 0, 16}.pcm(mapped(in.channels, 1)),
                       [&] { vorn_arecon_pck_16_21(&in.ctx, out, 45, 0, 0); }));
  }
}

TEST(Audio, RefusesWrongSlotCountsAndWidths) {
  const std::pair<vorn_arecon_fn, int> kernels[] = {
      {vorn_arecon_pck_16_11, 1}, {vorn_arecon_pck_16_12, 1},   {vorn_arecon_pck_16_21, 2},
      {vorn_arecon_pck_16_22, 2}, {vorn_arecon_unpck_16_11, 1}, {vorn_arecon_unpck_16_22, 2},
      {vorn_arecon_pck, 2},       {vorn_arecon_unpck, 2}};
  void* const nowhere[7] = {};
  for (const auto& [kernel, wanted] : kernels) {
    for (int present = 0; present <= 3; ++present) {
      const Input in(present, 4);
      // With the right count, n = -1 must succeed and touch nothing, as the outputs are null; with
      // a wrong count the call must fail.
      const int n = present == wanted ? -1 : 4;
      EXPECT_EQ(kernel(&in.ctx, nowhere, n, wanted, 24 << 16), present == wanted ? 0 : -1);
    }
  }
  const Input in(2, 4);
  for (const uint32_t bits : {0, 33}) {
    EXPECT_EQ(vorn_arecon_pck(&in.ctx, nowhere, 4, 2, bits << 16), -1);
    EXPECT_EQ(vorn_arecon_unpck(&in.ctx, nowhere, 4, 2, bits << 16), -1);
  }
}

TEST(Audio, SelectorReadsTheCallersTables) {
  const vorn_arecon_fn original = std::exchange(vorn_arecon_pck_16[2], nullptr);
  EXPECT_EQ(vorn_arecon_get_fn(1, 0, 2, 16, 1), nullptr);
  // The table is shared by the whole process, so the entry goes back. EXPECT_EQ does not return
  // early, so a failure above still reaches this line.
  vorn_arecon_pck_16[2] = original;
}

}  // namespace
}  // namespace test
