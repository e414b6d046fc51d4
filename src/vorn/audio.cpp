// Packing channels of 32-bit fixed-point samples into PCM.
#include <algorithm>

#include "base/row.h"
#include "vorn.h"

// Pins the context to seven pointers, the number of slots that Channels walks through.
static_assert(sizeof(vorn_arecon_ctx) == 7 * sizeof(void*));

// The order is fixed by the index in vorn_arecon_get_fn: 1 to 1, 1 to 2, 2 to 1 and 2 to 2
// channels.
vorn_arecon_fn vorn_arecon_pck_16[4] = {vorn_arecon_pck_16_11, vorn_arecon_pck_16_12,
                                        vorn_arecon_pck_16_21, vorn_arecon_pck_16_22};
vorn_arecon_fn vorn_arecon_unpck_16[4] = {vorn_arecon_unpck_16_11, vorn_arecon_unpck_16_12,
                                          vorn_arecon_unpck_16_21, vorn_arecon_unpck_16_22};

namespace pelix {
namespace {

constexpr int kSlots = 7;

// The present slots, in order.
struct Channels {
  int count = 0;
  int slot[kSlots] = {};
  const int32_t* samples[kSlots] = {};

  // With only slots 0 and 2 filled, count is 2 and slot starts with 0, 2. Packing uses the
  // closed-up order, while unpacking writes to the outputs numbered by the original slots.
  explicit Channels(const vorn_arecon_ctx& in) {
    for (int k = 0; k < kSlots; ++k) {
      if (in.slot[k] == nullptr) continue;
      slot[count] = k;
      samples[count++] = in.slot[k];
    }
  }
};

// A sample x becomes x / 2^shift, rounded half up and saturated.
class Rounding {
 public:
  Rounding(vorn_arecon_fmt fmt, int bits) : bits_(bits) {
    // The two upper bytes of fmt count against each other: with 1 in fmt_a, 0 in fmt_b and 16
    // bits, the shift is 0 - 1 + 32 - 16 = 15.
    const auto fmt_a = int(fmt >> 24);
    const auto fmt_b = int(fmt >> 16 & 0xFF);
    // Further right everything rounds to 0, and further left everything but 0 saturates.
    shift_ = std::clamp(fmt_b - fmt_a + 32 - bits, -bits, 32);
  }

  int bytes() const { return (bits_ + 7) / 8; }

  void write(uint8_t* out, int32_t x) const {
    const int64_t limit = int64_t{1} << (bits_ - 1);
    // The left shift needs 64 bits: at the furthest, a sample of -2^31 moved by 32 is -2^63, which
    // still fits.
    const int64_t scaled = shift_ > 0 ? round_half_up(x) : int64_t{x} << -shift_;
    const auto sample = uint32_t(std::clamp(scaled, -limit, limit - 1));
    // The lowest byte goes first. A 20-bit sample takes 3 bytes, with the sign filling the top of
    // the last.
    for (int i = 0; i < bytes(); ++i) out[i] = uint8_t(sample >> 8 * i);
  }

  // Eight samples, for a width of 16 bits.
  [[gnu::always_inline]] U8x16 to_16_bits(Run<2> x) const {
    const auto low = I32x4(x[0]);
    const auto high = I32x4(x[1]);
    if (shift_ > 0) return U8x16(narrow_signed(round_half_up(low), round_half_up(high)));
    // Saturated first, a sample has room to grow within the upper half of a lane.
    const Run<2> wide = interleave<2>(I16x8{}, narrow_signed(low, high));
    // The sample sits 16 bits up, so shifting right by 16 + shift_ moves it left by -shift_
    // overall. At a shift_ of -2, 10000 comes down by 14 bits as 40000, and the final narrowing
    // saturates it to 32767. This needs shift_ to be -16 or more, as the constructor ensures for
    // 16 bits.
    return U8x16(narrow_signed(I32x4(wide[0]) >> (16 + shift_), I32x4(wide[1]) >> (16 + shift_)));
  }

 private:
  // Without the addition that could overflow.
  template <class Int>
  Int round_half_up(Int x) const {
    // Shifting one short keeps the half as the lowest bit. At a shift of 15, 81920 stands for 2.5
    // and becomes 5, then 5 - 2 = 3; -81920 becomes -5, then -5 + 3 = -2. The shift must be at
    // least 1.
    const Int halves = x >> (shift_ - 1);
    return halves - (halves >> 1);
  }

  int bits_;
  int shift_;
};

// Up to eight samples of a channel, from sample i on.
struct Samples {
  const int32_t* samples;

  [[gnu::always_inline]] Run<2> operator()(ptrdiff_t i, int n) const {
    return load_run<2>(reinterpret_cast<const uint8_t*>(samples + i), 4 * n);
  }
};

// (a + b) >> 1 of two channels, without the sum that could overflow.
struct MeanSamples {
  Samples a, b;

  [[gnu::always_inline]] Run<2> operator()(ptrdiff_t i, int n) const {
    // Adds the bits both have to half of those only one has: 7 and 4 give 4 + 1 = 5. An odd sum
    // rounds down below zero too, so -7 and -4 give -6.
    const auto mean = [](U8x16 x, U8x16 y) { return U8x16(I32x4(x & y) + (I32x4(x ^ y) >> 1)); };
    const Run<2> x = a(i, n);
    const Run<2> y = b(i, n);
    return {mean(x[0], y[0]), mean(x[1], y[1])};
  }
};

// A step reads before it writes, and writes no more than it read, so `out` may be an input.
template <class Source>
void write_mono(Source source, int count, Rounding rounding, void* out) {
  // Eleven samples make a step of 8 and one of 3. The output falls behind the input: the second
  // step writes from byte 16 but reads from byte 32, so samples still to be read stay intact.
  for_each_step<8>(count, [=](ptrdiff_t i, int n) {
    store(static_cast<uint8_t*>(out) + 2 * i, rounding.to_16_bits(source(i, n)), 2 * n);
  });
}

void write_stereo(Samples left, Samples right, int count, Rounding rounding, void* out) {
  for_each_step<8>(count, [=](ptrdiff_t i, int n) {
    // Both sides are read before the store. A stereo frame takes 4 bytes, as much as one input
    // sample, so writing over either input touches only samples already read.
    const Run<2> frames =
        interleave<2>(rounding.to_16_bits(left(i, n)), rounding.to_16_bits(right(i, n)));
    store(static_cast<uint8_t*>(out) + 4 * i, frames, 4 * n);
  });
}

template <int Inputs, int Outputs>
int32_t pack_16(const Channels& in, void* const* out, int n, Rounding rounding) {
  if (in.count != Inputs) return -1;
  // With one input, first and last are the same channel, so mono to stereo puts it on both sides.
  const Samples first = {in.samples[0]};
  const Samples last = {in.samples[Inputs - 1]};
  // Comes after the channel check, so a wrong channel count is reported even when there is nothing
  // to write.
  if (n < 1) return 0;
  if constexpr (Outputs == 2) {
    write_stereo(first, last, n, rounding, out[0]);
  } else if constexpr (Inputs == 2) {
    write_mono(MeanSamples{first, last}, n, rounding, out[0]);
  } else {
    write_mono(first, n, rounding, out[0]);
  }
  return 0;
}

template <int Inputs>
int32_t unpack_16(const Channels& in, void* const* out, int n, Rounding rounding) {
  if (in.count != Inputs) return -1;
  for (int c = 0; c < Inputs && n > 0; ++c) {
    write_mono(Samples{in.samples[c]}, n, rounding, out[in.slot[c]]);
  }
  return 0;
}

int output_bits(vorn_arecon_outfmt outfmt) { return int(outfmt >> 16); }

bool fits(const Channels& in, vorn_arecon_fmt fmt, vorn_arecon_outfmt outfmt) {
  // The low half of fmt has to match the number of filled slots. The limit on the width keeps a
  // sample within the 32 bits that Rounding::write takes apart.
  const auto nch = int(fmt & 0xFFFF);
  return in.count == nch && output_bits(outfmt) >= 1 && output_bits(outfmt) <= 32;
}

}  // namespace

// The template comes last, as variable arguments, because the comma in pack_16<1, 1> would
// otherwise split it in two. The output is 16 bits wide whatever outfmt says.
#define VORN_ARECON_16(name, ...)                                                 \
  extern "C" int32_t name(const vorn_arecon_ctx* in, void* const* out, int32_t n, \
                          vorn_arecon_fmt fmt, vorn_arecon_outfmt /*outfmt*/) {   \
    return __VA_ARGS__(Channels(*in), out, n, Rounding(fmt, 16));                 \
  }

VORN_ARECON_16(vorn_arecon_pck_16_11, pack_16<1, 1>)
VORN_ARECON_16(vorn_arecon_pck_16_12, pack_16<1, 2>)
VORN_ARECON_16(vorn_arecon_pck_16_21, pack_16<2, 1>)
VORN_ARECON_16(vorn_arecon_pck_16_22, pack_16<2, 2>)
VORN_ARECON_16(vorn_arecon_unpck_16_11, unpack_16<1>)
VORN_ARECON_16(vorn_arecon_unpck_16_22, unpack_16<2>)

extern "C" int32_t vorn_arecon_unpck_16_12(const vorn_arecon_ctx* /*in*/, void* const* /*out*/,
                                           int32_t /*n*/, vorn_arecon_fmt /*fmt*/,
                                           vorn_arecon_outfmt /*outfmt*/) {
  return 0;
}

extern "C" int32_t vorn_arecon_unpck_16_21(const vorn_arecon_ctx* /*in*/, void* const* /*out*/,
                                           int32_t /*n*/, vorn_arecon_fmt /*fmt*/,
                                           vorn_arecon_outfmt /*outfmt*/) {
  return 0;
}

extern "C" int32_t vorn_arecon_pck(const vorn_arecon_ctx* in, void* const* out, int32_t n,
                                   vorn_arecon_fmt fmt, vorn_arecon_outfmt outfmt) {
  const Channels channels(*in);
  if (!fits(channels, fmt, outfmt)) return -1;
  const Rounding rounding(fmt, output_bits(outfmt));
  for (ptrdiff_t i = 0; i < n; ++i) {
    for (int c = 0; c < channels.count; ++c) {
      // Channels are interleaved: with 3 channels of 24 bits, sample 2 of channel 1 starts at byte
      // (2 * 3 + 1) * 3 = 21.
      rounding.write(static_cast<uint8_t*>(out[0]) + (i * channels.count + c) * rounding.bytes(),
                     channels.samples[c][i]);
    }
  }
  return 0;
}

extern "C" int32_t vorn_arecon_unpck(const vorn_arecon_ctx* in, void* const* out, int32_t n,
                                     vorn_arecon_fmt fmt, vorn_arecon_outfmt outfmt) {
  const Channels channels(*in);
  if (!fits(channels, fmt, outfmt)) return -1;
  const Rounding rounding(fmt, output_bits(outfmt));
  for (int c = 0; c < channels.count; ++c) {
    for (ptrdiff_t i = 0; i < n; ++i) {
      rounding.write(static_cast<uint8_t*>(out[channels.slot[c]]) + i * rounding.bytes(),
                     channels.samples[c][i]);
    }
  }
  return 0;
}

extern "C" vorn_arecon_fn vorn_arecon_get_fn(int32_t dir, int32_t /*spare*/, int32_t in_channels,
                                             int32_t bits, int32_t out_channels) {
  const auto mono_or_stereo = [](int channels) { return channels == 1 || channels == 2; };
  if (bits == 16 && mono_or_stereo(in_channels) && mono_or_stereo(out_channels)) {
    // Two channels in and one out give 2 * 2 + 1 - 3 = 2, the third entry. The test above keeps
    // the index within 0 to 3.
    return (dir == 1 ? vorn_arecon_pck_16
                     : vorn_arecon_unpck_16)[2 * in_channels + out_channels - 3];
  }
  // The general functions take the channel count and width from their own arguments, so
  // out_channels has no effect here.
  return dir == 1 ? vorn_arecon_pck : vorn_arecon_unpck;
}

}  // namespace pelix
