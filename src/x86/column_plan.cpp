// Sizing a column plan, and choosing its windows.
#include "x86/column_plan.h"

namespace pelix {

ColumnPlan::ColumnPlan(const RowSource& source, int reach, int spread) : unit_(source.unit()) {
  // Enough windows to cover either all that lies between a group's samples, or each on its own.
  const int pixels = unit_ == 3 ? 4 : 8 / unit_;
  const int64_t tap_bytes = (int64_t{spread} + 1) * unit_;
  const int64_t group_bytes = int64_t{pixels - 1} * reach * unit_ + tap_bytes;
  windows_ = int(std::min<int64_t>((group_bytes + 15) / 16, pixels * (tap_bytes <= 16 ? 1 : 2)));

  const int plannable = kGroups / windows_ / 2 * 16 / unit_;
  const int widest = std::min(plannable, outputs_within(source.widest_span(), reach, spread));
  widest_strip_ = widest >= 16 ? widest & ~15 : std::max(widest & ~1, 1);
}

// Each window ends at the highest sample that is still uncovered, so none passes the end of a row.
void ColumnPlan::cover(int group, const int32_t* offsets) {
  I32x4 open[4];
  memcpy(open, offsets, sizeof open);
  for (int i = group * windows_; i < (group + 1) * windows_; ++i) {
    const I32x4 top = lane_max(lane_max(open[0], open[1]), lane_max(open[2], open[3]));
    const int start = std::max(std::max({top[0], top[1], top[2], top[3]}) - 15, 0);
    starts_[i] = start;
    // A sample below the window gets a negative index, which the shuffle turns into 0.
    orders_[i] = narrow_signed(narrow_signed(open[0] - start, open[1] - start),
                               narrow_signed(open[2] - start, open[3] - start));
    for (I32x4& lanes : open) lanes |= lanes >= start;  // covered ones become -1
  }
}

}  // namespace pelix
