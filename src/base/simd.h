// Vectors of 16 bytes, and the SSSE3 operations on them that have no C++ operator.
#pragma once

#include <tmmintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace pelix {

// Operators work lane by lane. A cast from one of these types to another keeps the bits.
using U8x16 [[gnu::vector_size(16)]] = uint8_t;
using U16x8 [[gnu::vector_size(16)]] = uint16_t;
using I16x8 [[gnu::vector_size(16)]] = int16_t;
using I32x4 [[gnu::vector_size(16)]] = int32_t;

// Vectors that lie side by side in memory.
template <size_t N>
using Run = std::array<U8x16, N>;

// Calls `body` with 0 to N - 1, each as a compile-time constant.
template <int N, class Body>
[[gnu::always_inline, gnu::flatten]] inline void unroll(Body body) {
  [&]<int... I>(std::integer_sequence<int, I...>) __attribute__((always_inline, flatten)) {
    (body(std::integral_constant<int, I>{}), ...);
  }
  (std::make_integer_sequence<int, N>{});
}

// ---- Constants

// The vector whose byte i is `byte(i)`.
template <class Byte>
constexpr U8x16 bytes_from(Byte byte) {
  return [&]<int... I>(std::integer_sequence<int, I...>) { return U8x16{uint8_t(byte(I))...}; }
  (std::make_integer_sequence<int, 16>{});
}

// `value` modulo 2^16 in every lane.
inline U16x8 splat(int value) { return U16x8(_mm_set1_epi16(int16_t(value))); }

// The two bytes, in this order, in every lane.
inline U8x16 splat_pair(int first, int second) {
  return U8x16(splat((first & 0xFF) | (second & 0xFF) << 8));
}

// ---- Moving lanes

// In a shuffle's order, asks for a zero byte. So does any other index with its top bit set.
inline constexpr int kZeroLane = 0x80;

// Byte i of the result is byte order[i] of v.
inline U8x16 shuffle(U8x16 v, U8x16 order) {
  return U8x16(_mm_shuffle_epi8(__m128i(v), __m128i(order)));
}

// Takes Unit bytes from a and from b in turn.
template <int Unit, class V>
inline Run<2> interleave(V a, V b) {
  const auto x = __m128i(a);
  const auto y = __m128i(b);
  if constexpr (Unit == 1) {
    return {U8x16(_mm_unpacklo_epi8(x, y)), U8x16(_mm_unpackhi_epi8(x, y))};
  } else if constexpr (Unit == 2) {
    return {U8x16(_mm_unpacklo_epi16(x, y)), U8x16(_mm_unpackhi_epi16(x, y))};
  } else if constexpr (Unit == 4) {
    return {U8x16(_mm_unpacklo_epi32(x, y)), U8x16(_mm_unpackhi_epi32(x, y))};
  } else {
    static_assert(Unit == 8);
    return {U8x16(_mm_unpacklo_epi64(x, y)), U8x16(_mm_unpackhi_epi64(x, y))};
  }
}

// The even units of v in its lower half, and the odd ones in its upper half.
template <int Unit>
inline U8x16 sort_by_parity(U8x16 v) {
  constexpr U8x16 kOrder =
      bytes_from([](int i) { return (i % 8 / Unit * 2 + i / 8) * Unit + i % Unit; });
  return shuffle(v, kOrder);
}

// Undoes interleave.
template <int Unit>
inline Run<2> deinterleave(Run<2> v) {
  return interleave<8>(sort_by_parity<Unit>(v[0]), sort_by_parity<Unit>(v[1]));
}

// Bytes 8 to 15, moved to the front.
inline U8x16 upper_half(U8x16 v) { return interleave<8>(v, v)[1]; }

// Exchanges the two bytes of each pair.
inline U8x16 swap_bytes(U8x16 v) {
  constexpr U8x16 kOrder = bytes_from([](int i) { return i ^ 1; });
  return shuffle(v, kOrder);
}

// Bytes N to N + 15 of `low` followed by `high`.
template <int N, class V>
inline V bytes_across(V low, V high) {
  return V(_mm_alignr_epi8(__m128i(high), __m128i(low), N));
}

// Bit i of the result is the top bit of byte i.
template <class V>
inline unsigned top_bits(V v) {
  return unsigned(_mm_movemask_epi8(__m128i(v)));
}

// The bits of a where `mask` is set, and those of b elsewhere.
template <class V>
inline V select(V mask, V a, V b) {
  return (mask & a) | (~mask & b);
}

// ---- Changing the lane size

inline U16x8 even_bytes(U8x16 v) { return U16x8(v) & 0xFF; }
inline U16x8 odd_bytes(U8x16 v) { return U16x8(v) >> 8; }
inline U16x8 widen_low(U8x16 v) { return U16x8(interleave<1>(v, U8x16{})[0]); }

// Undoes even_bytes and odd_bytes; every lane must be below 256.
inline U8x16 join_bytes(U16x8 even, U16x8 odd) { return U8x16(even | odd << 8); }

// The lanes of a, then those of b, clamped to 0..255.
inline U8x16 pelix_clamp_u8(I16x8 a, I16x8 b) {
  return U8x16(_mm_packus_epi16(__m128i(a), __m128i(b)));
}

// The same for lanes that are known to be below 256.
inline U8x16 narrow(U16x8 a, U16x8 b) { return pelix_clamp_u8(I16x8(a), I16x8(b)); }

// The lanes of a, then those of b, clamped to the signed range of half the size.
inline I16x8 narrow_signed(I32x4 a, I32x4 b) {
  return I16x8(_mm_packs_epi32(__m128i(a), __m128i(b)));
}
inline U8x16 narrow_signed(I16x8 a, I16x8 b) {
  return U8x16(_mm_packs_epi16(__m128i(a), __m128i(b)));
}

// ---- Arithmetic

inline I16x8 add_saturated(I16x8 a, I16x8 b) {
  return I16x8(_mm_adds_epi16(__m128i(a), __m128i(b)));
}

inline U8x16 add_saturated(U8x16 a, U8x16 b) {
  return U8x16(_mm_adds_epu8(__m128i(a), __m128i(b)));
}
inline U8x16 subtract_saturated(U8x16 a, U8x16 b) {
  return U8x16(_mm_subs_epu8(__m128i(a), __m128i(b)));
}

// (a * b) >> 16
inline U16x8 mul_high(U16x8 a, U16x8 b) { return U16x8(_mm_mulhi_epu16(__m128i(a), __m128i(b))); }
inline I16x8 mul_high(I16x8 a, I16x8 b) { return I16x8(_mm_mulhi_epi16(__m128i(a), __m128i(b))); }

// For each pair of bytes, the sum of its samples times its weights. The weights are SIGNED bytes,
// and the sum must fit 16 signed bits.
inline U16x8 dot_pairs(U8x16 samples, U8x16 weights) {
  return U16x8(_mm_maddubs_epi16(__m128i(samples), __m128i(weights)));
}

inline U16x8 sum_pairs(U8x16 samples) { return dot_pairs(samples, splat_pair(1, 1)); }

// (a + b) >> 1. The instruction rounds up, which is down for the complements.
inline U8x16 mean_down(U8x16 a, U8x16 b) { return ~U8x16(_mm_avg_epu8(__m128i(~a), __m128i(~b))); }

template <class V>
inline V lane_min(V a, V b) {
  return a < b ? a : b;
}

template <class V>
inline V lane_max(V a, V b) {
  return a > b ? a : b;
}

inline I16x8 magnitude(I16x8 v) { return I16x8(_mm_abs_epi16(__m128i(v))); }

// v, -v or 0, where `sign` is positive, negative or 0.
inline I16x8 with_sign(I16x8 v, I16x8 sign) {
  return I16x8(_mm_sign_epi16(__m128i(v), __m128i(sign)));
}

}  // namespace pelix
