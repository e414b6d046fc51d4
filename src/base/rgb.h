// The RGB layouts. Each reads and writes up to 16 pixels at a time; n is how many.
#pragma once

#include "base/plane.h"
#include "base/row.h"

namespace pelix {

// Eight pixels as a conversion from YUV yields them: in 128ths, and not yet clamped below.
struct RgbSums {
  static constexpr int kFractionBits = 7;

  I16x8 r, g, b;
};

struct RgbSums16 {
  RgbSums even, odd;
};

// Eight pixels as the byte pairs R,G and G,B, ready for dot_pairs.
struct RgbPairs {
  U8x16 rg, gb;
};

using RgbPairs16 = std::array<RgbPairs, 2>;

// (R & 0xF8) << 8 | (G & 0xFC) << 3 | B >> 3
inline U8x16 pack_565(RgbPairs p) {
  const U16x8 upper = dot_pairs(p.rg & splat_pair(0xF8, 0xFC), splat_pair(32, 1));
  return U8x16(upper << 3 | U16x8(p.gb) >> 11);
}

// The fields go to the top of their bytes, with zeros below.
inline RgbPairs expand_565(U8x16 words) {
  const auto p = U16x8(words);
  const U16x8 green = (p >> 3) & 0xFC;
  return {join_bytes((p >> 8) & 0xF8, green), U8x16(green | p << 11)};
}

// The same pixels with R and B exchanged.
inline RgbPairs exchange_red_blue(RgbPairs p) { return {swap_bytes(p.gb), swap_bytes(p.rg)}; }

template <bool BlueHigh>
struct Rgb16 {
  static constexpr int kBytes = 2;

  [[gnu::always_inline]] static RgbPairs16 read(const uint8_t* p, int n) {
    const Run<2> words = load_run<2>(p, 2 * n);
    const RgbPairs16 pixels = {expand_565(words[0]), expand_565(words[1])};
    if (BlueHigh) return {exchange_red_blue(pixels[0]), exchange_red_blue(pixels[1])};
    return pixels;
  }

  [[gnu::always_inline]] static Run<2> pack(RgbSums16 p) {
    return interleave<2>(words(p.even), words(p.odd));
  }

  [[gnu::always_inline]] static Run<2> pack(RgbPairs16 p) requires(!BlueHigh) {
    return {pack_565(p[0]), pack_565(p[1])};
  }

 private:
  // A sum that is not negative has 15 bits, and a field is the top 5 or 6 of them.
  static U16x8 words(RgbSums p) {
    const auto positive = [](I16x8 sum) { return U16x8(lane_max(sum, I16x8{})); };
    return (positive(BlueHigh ? p.b : p.r) << 1 & 0xF800) | (positive(p.g) >> 4 & 0x07E0) |
           positive(BlueHigh ? p.r : p.b) >> 10;
  }
};

// Where item i of sixteen lies when the even ones come first.
constexpr int place_by_parity(int i) { return i / 2 + i % 2 * 8; }

// Pixels of 3 or 4 bytes, with R, G and B at the given places. A fourth byte is alpha.
template <int Unit, int R, int G, int B>
struct RgbBytes {
  static constexpr int kBytes = Unit;

  [[gnu::always_inline]] static RgbPairs16 read(const uint8_t* p, int n) {
    Run<4> fours;
    if constexpr (Unit == 4) {
      fours = load_run<4>(p, 4 * n);
    } else {
      const Run<3> run = load_run<3>(p, 3 * n);
      fours = {run[0], bytes_across<12>(run[0], run[1]), bytes_across<8>(run[1], run[2]),
               bytes_across<4>(run[2], run[2])};
    }
    return {to_pairs(fours[0], fours[1]), to_pairs(fours[2], fours[3])};
  }

  [[gnu::always_inline]] static Run<Unit> pack(RgbSums16 sums) {
    const Channels p = {clamped(sums.even.r, sums.odd.r), clamped(sums.even.g, sums.odd.g),
                        clamped(sums.even.b, sums.odd.b)};
    if constexpr (Unit == 4) {
      Run<4> channel = {~U8x16{}, ~U8x16{}, ~U8x16{}, ~U8x16{}};
      channel[R] = shuffle(p.r, kInTurn);
      channel[G] = shuffle(p.g, kInTurn);
      channel[B] = shuffle(p.b, kInTurn);
      return join(interleave<1>(channel[0], channel[1]), interleave<1>(channel[2], channel[3]));
    } else {
      return {third<0>(p), third<1>(p), third<2>(p)};
    }
  }

  [[gnu::always_inline]] static Run<4> pack(RgbPairs16 p) requires(Unit == 4 && R == 0) {
    const auto blue_alpha = [](RgbPairs q) { return join_bytes(odd_bytes(q.gb), splat(255)); };
    return join({p[0].rg, p[1].rg}, {blue_alpha(p[0]), blue_alpha(p[1])});
  }

 private:
  // Sixteen pixels by channel: the even ones, then the odd.
  struct Channels {
    U8x16 r, g, b;
  };

  static U8x16 clamped(I16x8 even, I16x8 odd) {
    return pelix_clamp_u8(even >> RgbSums::kFractionBits, odd >> RgbSums::kFractionBits);
  }

  // From two vectors that each start with four pixels.
  static RgbPairs to_pairs(U8x16 first, U8x16 second) {
    constexpr U8x16 kOrder = bytes_from([](int i) {
      const int channels[] = {R, G, G, B};
      return i % 8 / 2 * Unit + channels[i / 8 * 2 + i % 2];
    });
    const Run<2> halves = interleave<8>(shuffle(first, kOrder), shuffle(second, kOrder));
    return {halves[0], halves[1]};
  }

  // Whole pixels from their first and their last two bytes.
  static Run<4> join(Run<2> front, Run<2> back) {
    const Run<2> low = interleave<2>(front[0], back[0]);
    const Run<2> high = interleave<2>(front[1], back[1]);
    return {low[0], low[1], high[0], high[1]};
  }

  // Vector `Index` of the three that sixteen 3-byte pixels fill.
  template <int Index>
  static U8x16 third(Channels p) {
    return shuffle(p.r, kScatter<Index, R>) | shuffle(p.g, kScatter<Index, G>) |
           shuffle(p.b, kScatter<Index, B>);
  }

  static constexpr U8x16 kInTurn = bytes_from([](int i) { return place_by_parity(i); });

  template <int Index, int Place>
  static constexpr U8x16 kScatter = bytes_from([](int i) {
    return (16 * Index + i) % 3 == Place ? place_by_parity((16 * Index + i) / 3) : kZeroLane;
  });
};

using Rgb565 = Rgb16<false>;
using Bgr565 = Rgb16<true>;
using Rgb888 = RgbBytes<3, 0, 1, 2>;
using Bgr888 = RgbBytes<3, 2, 1, 0>;
using Rgba8888 = RgbBytes<4, 0, 1, 2>;
using Bgra8888 = RgbBytes<4, 2, 1, 0>;
using Argb8888 = RgbBytes<4, 1, 2, 3>;
using Abgr8888 = RgbBytes<4, 3, 2, 1>;

// Writes n pixels from column x of a row on.
template <class Layout, Stores How = Stores::cached, class Pixels>
[[gnu::always_inline]] inline void write_pixels(uint8_t* row, ptrdiff_t x, Pixels pixels, int n) {
  store<How>(row + x * Layout::kBytes, Layout::pack(pixels), n * Layout::kBytes);
}

template <class From, class To, Stores How = Stores::cached>
[[gnu::noinline]] void repack(ConstPlane src, Size size, Plane dst) {
  for (int y = 0; y < size.height; ++y) {
    for_each_step<16>(size.width, [=](ptrdiff_t x, int n) {
      write_pixels<To, How>(dst.row(y), x, From::read(src.row(y) + x * From::kBytes, n), n);
    });
  }
}

}  // namespace pelix
