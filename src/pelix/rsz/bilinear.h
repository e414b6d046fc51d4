// The bilinear routes of pelix_rsz_csc. Each gives a status, and writes nothing when it refuses.
#pragma once

#include "base/exports.h"

namespace pelix {

// Resamples plane 0. Here the destination's arrays include its sizes.
int32_t resample_luma(FrameArrays src, FrameArrays dst);

int32_t resample_yuv420_to_rgb888(FrameArrays src, FrameArrays dst);

}  // namespace pelix
