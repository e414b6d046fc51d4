// The fixed-ratio scalers of NV12 frames.
#include "pelix.h"

namespace pelix {
namespace {

// The kernel gets the output size but not the source's, so the source must be large enough for the
// kernel's ratio.
template <class Kernel>
void shrink_plane(Kernel kernel, const pelix_img& src, const pelix_img& dst, int i) {
  kernel(src.plane[i], dst.plane[i], dst.width[i], dst.height[i], src.stride[i], dst.stride[i]);
}

}  // namespace

// The sizes aren't compared with the ratio and the status is always pelix_ok, so the caller must
// choose the scaler that fits its frames.
extern "C" int32_t pelix_txc_rsz_1080p_720p(const pelix_img* src, const pelix_img* dst) {
  shrink_plane(pelix_txc_rsz_1080p_720p_luma, *src, *dst, 0);
  shrink_plane(pelix_txc_rsz_1080p_720p_chroma, *src, *dst, 1);
  return pelix_ok;
}

extern "C" int32_t pelix_txc_rsz_720p_qhd(const pelix_img* src, const pelix_img* dst) {
  shrink_plane(pelix_txc_rsz_720p_qhd_luma, *src, *dst, 0);
  shrink_plane(pelix_txc_rsz_720p_qhd_chroma, *src, *dst, 1);
  return pelix_ok;
}

// These kernels take only planes and strides. The sizes in both images are ignored, and the frames
// must have the dimensions the kernels assume.
extern "C" int32_t pelix_txc_rsz_1080p_qhd(const pelix_img* src, const pelix_img* dst) {
  pelix_txc_rsz_1080p_qhd_luma(src->plane[0], dst->plane[0], src->stride[0], dst->stride[0]);
  pelix_txc_rsz_1080p_qhd_chroma(src->plane[1], dst->plane[1], src->stride[1], dst->stride[1]);
  return pelix_ok;
}

}  // namespace pelix
