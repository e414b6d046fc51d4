// Picture enhancement: sharpening and colour saturation.
#include "base/copy.h"
#include "pelix.h"

// Sharpens an 8-bit plane against its neighbours, and scales chroma about its midpoint through a
// lookup table. detail_enh copies the picture and then rewrites all but a border; color_sat
// applies a table such as color_sat_lut builds, which must be filled beforehand. pelix_vqe_cs_init
// fills this shared table, and each further call overwrites it.
uint8_t lut[256];

namespace pelix {
namespace {

// The filter reads up to two pixels away on each side, so the outermost two rows and columns keep
// their copied values.
constexpr int kBorder = 2;
constexpr int kDefaultGain = 1180;

// `src` and `dst` start inside the border.
void sharpen(ConstPlane src, Size size, Plane dst, int shift) {
  for (int y = 0; y < size.height; ++y) {
    for_each_step<8>(size.width, [=](ptrdiff_t x, int n) {
      const auto at = [=](int dx, int dy) __attribute__((always_inline)) {
        return I16x8(widen_low(load(src.row(y + dy) + x + dx, n)));
      };
      const I16x8 beside = at(-1, 0) + at(1, 0) + at(0, -1) + at(0, 1);
      const I16x8 rim = at(-2, 0) + at(2, 0) + at(0, -2) + at(0, 2) +  //
                        at(-1, -1) + at(1, -1) + at(-1, 1) + at(1, 1);
      // The weights sum to zero, 16 - 4 * 2 - 8, so flat areas stay unchanged. A pixel of 110
      // among 100s gives 160, and a shift of 5 then adds 5.
      const I16x8 high_pass = 16 * at(0, 0) - 2 * beside - rim;  // at most 16 * 255 either way
      const I16x8 sharpened = at(0, 0) + (high_pass >> shift);
      store(dst.row(y) + x, pelix_clamp_u8(sharpened, sharpened), n);
    });
  }
}

}  // namespace

extern "C" void detail_enh(const uint8_t* src, int32_t width, int32_t height, uint8_t* dst,
                           int32_t shift) {
  const ConstPlane in = {src, width};
  const Plane out = {dst, width};
  copy_rows(in, {width, height}, out);
  if (width <= 2 * kBorder || height <= 2 * kBorder) return;
  // From 15 places on, a shift leaves only the sign.
  sharpen(in.from({kBorder, kBorder}), {width - 2 * kBorder, height - 2 * kBorder},
          out.from({kBorder, kBorder}), std::min(shift & 31, 15));
}

extern "C" void color_sat(const uint8_t table[256], int32_t n, const uint8_t* in_a,
                          const uint8_t* in_b, uint8_t* out_a, uint8_t* out_b) {
  for (int i = 0; i < n; ++i) {
    out_a[i] = table[in_a[i]];
    out_b[i] = table[in_b[i]];
  }
}

extern "C" void color_sat_lut(uint8_t table[256], int16_t gain) {
  for (int i = 0; i < 256; ++i) {
    // The gain counts in 1/1024, and 128 maps to itself. With 1180, 200 becomes 128 + 82 = 210,
    // while 0 would become -20 and is clamped to 0.
    table[i] = uint8_t(std::clamp(128 + (((i - 128) * gain) >> 10), 0, 255));
  }
}

extern "C" int32_t pelix_vqe_cs_init(int32_t gain) {
  color_sat_lut(lut, int16_t(gain > 0 ? gain : kDefaultGain));
  return pelix_ok;
}

extern "C" int32_t pelix_vqe_dejagging(const pelix_img* /*src*/, const pelix_img* /*dst*/) {
  return pelix_err_param;
}

extern "C" int32_t pelix_vqe_de(const pelix_img* /*src*/, const pelix_img* /*dst*/) {
  return pelix_err_param;
}

extern "C" int32_t pelix_vqe_cs(const pelix_img* /*src*/, const pelix_img* /*dst*/) {
  return pelix_err_param;
}

}  // namespace pelix
