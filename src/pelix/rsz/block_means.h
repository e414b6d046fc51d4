// Which frames the special downscaler takes.
#pragma once

#include "base/image.h"

namespace pelix {

// The side of the blocks whose means cover both planes of an NV12 frame, or 0 if none do. Means
// cover a plane only if it has from one to under two blocks for each output, on both axes.
inline int block_side(const pelix_img& src, const pelix_img& dst) {
  for (const int side : {2, 4}) {
    const auto covers = [=](int from, int to) { return to >= 1 && from / side / to == 1; };
    if (covers(src.width[0], dst.width[0]) && covers(src.height[0], dst.height[0]) &&
        covers(src.width[1], dst.width[1]) && covers(src.height[1], dst.height[1])) {
      return side;
    }
  }
  return 0;
}

}  // namespace pelix
