// The planes of the fixed-ratio scalers. Each ratio is a case of the general shrink.
#include "x86/passes.h"

namespace pelix {
namespace {

// Entry points with C linkage that scale one plane per call and keep no state. They wrap raw
// pointers and strides in a RowSource and a Plane, with a unit of 1 byte for luma and 2 for a
// chroma pair. Fractional ratios go through shrink_by() with the caller's output size, while the
// two-to-one entries call halve() with a fixed one.
constexpr Ratio kThreeToTwo = Ratio::of(3, 2);
constexpr Ratio kFourToThree = Ratio::of(4, 3);
constexpr Size kQhd = {960, 540};

// The size is that of the output, in pixels of the source's unit: at 3:2, 1280 outputs draw on
// 1920 source columns.
void shrink_by(Ratio ratio, const RowSource& source, Size size, Plane dst) {
  shrink(source, {ratio, size.width, 0}, {ratio, size.height, 0}, dst);
}

}  // namespace

extern "C" void pelix_txc_rsz_1080p_720p_luma(const uint8_t* src, uint8_t* dst, int32_t dw,
                                              int32_t dh, int32_t sstride, int32_t dstride) {
  shrink_by(kThreeToTwo, {{src, sstride}, 1}, {dw, dh}, {dst, dstride});
}

extern "C" void pelix_txc_rsz_1080p_720p_chroma(const uint8_t* src, uint8_t* dst, int32_t dw,
                                                int32_t dh, int32_t sstride, int32_t dstride) {
  shrink_by(kThreeToTwo, {{src, sstride}, 2}, {dw, dh}, {dst, dstride});
}

extern "C" void pelix_txc_rsz_720p_qhd_luma(const uint8_t* src, uint8_t* dst, int32_t dw,
                                            int32_t dh, int32_t sstride, int32_t dstride) {
  shrink_by(kFourToThree, {{src, sstride}, 1}, {dw, dh}, {dst, dstride});
}

extern "C" int32_t pelix_txc_rsz_720p_qhd_chroma(const uint8_t* src, uint8_t* dst, int32_t dw,
                                                 int32_t dh, int32_t sstride, int32_t dstride) {
  shrink_by(kFourToThree, {{src, sstride}, 2}, {dw, dh}, {dst, dstride});
  return pelix_ok;
}

extern "C" int32_t pelix_txc_rsz_1080p_qhd_luma(const uint8_t* src, uint8_t* dst, int32_t sstride,
                                                int32_t dstride) {
  halve({{src, sstride}, 1}, kQhd, {dst, dstride});
  return pelix_ok;
}

extern "C" void pelix_txc_rsz_1080p_qhd_chroma(const uint8_t* src, uint8_t* dst, int32_t sstride,
                                               int32_t dstride) {
  // Chroma has half the pairs on either axis, so 960 x 540 becomes 480 x 270.
  halve({{src, sstride}, 2}, kQhd.halved(), {dst, dstride});
}

}  // namespace pelix
