// Smoothing the edges between 8x8 blocks with the filter of H.263 Annex J.
#include "base/image.h"
#include "base/row.h"

namespace pelix {
namespace {

// Eight positions on an edge: the two samples before it, and the two after it.
struct Edge {
  I16x8 p1, p0, q0, q1;
};

// The results are not yet clamped to bytes.
[[gnu::always_inline]] inline Edge pelix_dbf_edge(Edge e, I16x8 twice_strength) {
  const I16x8 d = (4 * (e.q0 - e.p0) + (e.p1 - e.q1)) >> 3;
  // |d| up to the strength, then falling to nothing at twice the strength.
  const I16x8 v = lane_max(I16x8{}, lane_min(magnitude(d), twice_strength - magnitude(d)));
  const I16x8 d1 = with_sign(v, d);
  const I16x8 d2 = lane_max(-(v >> 1), lane_min((e.p1 - e.q1) >> 2, v >> 1));
  return {e.p1 - d2, e.p0 + d1, e.q0 - d1, e.q1 + d2};
}

// |d| stays below 256, so any strength beyond that acts alike.
I16x8 doubled(int strength) { return I16x8(splat(2 * std::clamp(strength, 0, 256))); }

void filter_horizontal_edges(Plane plane, Size size, int strength) {
  const I16x8 twice_strength = doubled(strength);
  for (int block = 1; block < size.height >> 3; ++block) {
    const Plane rows = plane.from({0, 8 * block - 2});
    for_each_step<8>(size.width, [=](ptrdiff_t x, int n) {
      Run<4> in;
      unroll<4>([&](int i) { in[i] = U8x16(widen_low(load(rows.row(i) + x, n))); });
      const Edge e =
          pelix_dbf_edge({I16x8(in[0]), I16x8(in[1]), I16x8(in[2]), I16x8(in[3])}, twice_strength);
      const U8x16 before = pelix_clamp_u8(e.p1, e.p0);
      const U8x16 after = pelix_clamp_u8(e.q0, e.q1);
      const Run<4> out = {before, upper_half(before), after, upper_half(after)};
      unroll<4>([&](int i) { store(rows.row(i) + x, out[i], n); });
    });
  }
}

// From column 6 on, a row is the four samples of an edge, then four others, and so on.
void filter_vertical_edges(Plane plane, Size size, int strength) {
  const I16x8 twice_strength = doubled(strength);
  for (int y = 0; y < size.height; ++y) {
    for_each_step<8>((size.width >> 3) - 1, [=](ptrdiff_t edge, int n) {
      uint8_t* samples = plane.row(y) + 6 + 8 * edge;
      const Run<4> in = load_run<4>(samples, 8 * n);
      const Run<2> low = deinterleave<4>({in[0], in[1]});
      const Run<2> high = deinterleave<4>({in[2], in[3]});
      const Run<2> sides = deinterleave<2>({low[0], high[0]});

      const Edge e = pelix_dbf_edge({I16x8(even_bytes(sides[0])), I16x8(odd_bytes(sides[0])),
                                     I16x8(even_bytes(sides[1])), I16x8(odd_bytes(sides[1]))},
                                    twice_strength);

      const Run<2> pairs = interleave<1>(pelix_clamp_u8(e.p1, e.q0), pelix_clamp_u8(e.p0, e.q1));
      const Run<2> edges = interleave<2>(pairs[0], pairs[1]);
      const Run<2> front = interleave<4>(edges[0], low[1]);
      const Run<2> back = interleave<4>(edges[1], high[1]);
      store(samples, Run<4>{front[0], front[1], back[0], back[1]}, 8 * n);
    });
  }
}

void filter_edges(Plane plane, Size size, int strength) {
  filter_horizontal_edges(plane, size, strength);
  filter_vertical_edges(plane, size, strength);
}

}  // namespace

extern "C" void pelix_dbf8x8_h263_hor(uint8_t* plane, int16_t strength, int32_t stride,
                                      int32_t width, int32_t height) {
  filter_horizontal_edges({plane, stride}, {width, height}, strength);
}

extern "C" void pelix_dbf8x8_h263_ver(uint8_t* plane, int16_t strength, int32_t stride,
                                      int32_t width, int32_t height) {
  filter_vertical_edges({plane, stride}, {width, height}, strength);
}

extern "C" void pelix_dbf8x8(uint8_t* plane, int32_t strength, int32_t stride, int32_t width,
                             int32_t height) {
  filter_edges({plane, stride}, {width, height}, std::min(strength, 12));
}

extern "C" int32_t pelix_dbf8x8_yuv(const pelix_img* img, uint32_t strength) {
  if (strength > 15) return pelix_err_param;
  for (int i = 0; i < 3; ++i) {
    if (img->plane[i] != nullptr) filter_edges(plane_of(*img, i), size_of(*img, i), int(strength));
  }
  return pelix_ok;
}

}  // namespace pelix
