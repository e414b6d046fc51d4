// How one axis of a picture is scaled: which source samples each output takes, and with what
// weight.
//
// An axis has count() outputs. at(k) gives the Tap of output k; k must not decrease from one call
// to the next, and beyond the last output the last one repeats. Taps of neighbouring outputs start
// at most reach() apart, and the two samples of a tap lie at most spread() apart.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "pelix.h"

namespace pelix {

// Stands for ((total - weight) * p[first] + weight * p[second]) / total, rounded down.
struct Tap {
  int first;
  int second;
  int weight;
  int total;
};

// whole + remainder / divisor
struct Ratio {
  int whole;
  int remainder;
  int divisor;

  static constexpr Ratio of(int larger, int smaller) {
    return {larger / smaller, larger % smaller, smaller};
  }

  constexpr int rounded_up() const { return whole + (remainder != 0 ? 1 : 0); }
};

// Spreads the remainder of a ratio evenly over its steps; the last of them carries.
class Carries {
 public:
  explicit Carries(Ratio ratio) : remainder_(ratio.remainder), divisor_(ratio.divisor) {}

  // 1 if this step carries, else 0.
  int next() {
    error_ += remainder_;
    const bool carries = error_ >= divisor_;
    error_ -= carries ? divisor_ : 0;
    return carries ? 1 : 0;
  }

 private:
  uint32_t remainder_;
  uint32_t divisor_;
  uint32_t error_ = 0;
};

// Each output takes one sample, or the mean of two where the remainder carries.
class ShrinkAxis {
 public:
  // The first `paired` outputs take two samples in any case.
  ShrinkAxis(Ratio ratio, int count, int paired)
      : ratio_(ratio), count_(count), paired_(paired), carries_(ratio), carry_(carries_.next()) {}

  static ShrinkAxis stepped(Ratio ratio) { return {ratio, ratio.divisor, 0}; }
  static ShrinkAxis paired(int whole, int count) { return {{whole, 0, count}, count, count}; }
  static ShrinkAxis unchanged(int count) { return stepped({1, 0, count}); }

  // The rule when this is the only axis that shrinks.
  static ShrinkAxis alone(Ratio ratio) {
    return ratio.whole >= 2 && ratio.remainder == 0 ? paired(ratio.whole, ratio.divisor)
                                                    : stepped(ratio);
  }

  int count() const { return count_; }
  int reach() const { return ratio_.rounded_up(); }
  static int spread() { return 1; }
  bool halves() const { return ratio_.whole == 2 && ratio_.remainder == 0 && paired_ >= count_; }

  Tap at(int k) {
    for (; index_ < std::min(k, count_ - 1); ++index_) {
      position_ += ratio_.whole + carry_;
      carry_ = carries_.next();
    }
    return {position_, position_ + (index_ < paired_ ? 1 : carry_), 1, 2};
  }

 private:
  Ratio ratio_;
  int count_;
  int paired_;
  Carries carries_;
  int carry_;
  int index_ = 0;
  int position_ = 0;
};

// The table that is exported as `scale`. A program's own global may take over an exported name, so
// the library never reads a constant through one.
extern "C" const int32_t ramp_steps[34];

// Each source sample gives a group of outputs that leads towards the next sample. A group is one
// longer where the remainder carries.
class EnlargeAxis {
 public:
  // The divisor of the ratio is the number of source samples. Without any there are no outputs.
  EnlargeAxis(Ratio ratio, int count, uint32_t mode)
      : ratio_{std::max(ratio.whole, 1), ratio.remainder, ratio.divisor},
        count_(ratio.divisor < 1 ? 0 : count),
        ramps_(mode == mode1),
        carries_(ratio),
        length_(ratio_.whole + carries_.next()) {}

  int count() const { return count_; }
  static int reach() { return 1; }
  static int spread() { return 1; }
  int longest_group() const { return ratio_.rounded_up(); }
  bool ramps() const { return ramps_; }

  // A multiple of the total of every tap.
  int64_t common_total() const {
    if (ramps_) return kRampTotal;
    return ratio_.remainder == 0 ? ratio_.whole : int64_t{ratio_.whole} * longest_group();
  }

  Tap at(int k) {
    k = std::min(k, count_ - 1);
    for (; k - start_ >= length_; ++source_) {
      start_ += length_;
      length_ = ratio_.whole + carries_.next();
    }
    const int place = k - start_;
    const int successor = std::min(source_ + 1, ratio_.divisor - 1);
    if (ramps_) {
      const int weight = std::min(place * ramp_steps[std::min(length_, 33)], kRampTotal);
      return {source_, successor, weight, kRampTotal};
    }
    // The second output is held, up to the extra one of a lengthened group.
    return {source_, successor, place == ratio_.whole ? place : std::min(place, 1), length_};
  }

 private:
  static constexpr int kRampTotal = 64;

  Ratio ratio_;
  int count_;
  bool ramps_;
  Carries carries_;
  int length_;
  int start_ = 0;
  int source_ = 0;
};

// By the whole ratio r, capped at 31: the largest s with 2^s below r.
inline constexpr uint8_t pelix_tbl_rsz_shift[32] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3,
                                                    3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

// Outputs lie at even steps over every 2^shift-th sample, and are weighted in eighths.
struct BilinearAxis {
  static constexpr int kFractionBits = 18;
  static constexpr int kPhaseBits = 3;
  static constexpr int kPhases = 1 << kPhaseBits;

  int step;  // 14.18 fixed point
  int shift;
  int outputs;
  int tap_distance = 1 << shift;
  int start = 0;  // the position of the first output

  // From `samples` to `outputs`; nothing if either is below 1 or a position would overflow.
  static std::optional<BilinearAxis> between(int samples, int outputs) {
    if (samples < 1 || outputs < 1) return std::nullopt;
    const int shift = pelix_tbl_rsz_shift[std::min(samples / outputs, 31)];
    const int last = (samples - 1) >> shift;
    if (last > INT32_MAX >> kFractionBits) return std::nullopt;
    return BilinearAxis{(last << kFractionBits) / outputs, shift, outputs};
  }

  // The form that the exported functions take: step << 3 | shift.
  static BilinearAxis unpack(int packed, int outputs) { return {packed >> 3, packed & 7, outputs}; }
  bool can_be_packed() const { return step <= INT32_MAX >> 3; }

  int count() const { return outputs; }
  int reach() const { return (((step - 1) >> kFractionBits) + 1) << shift; }
  int spread() const { return tap_distance; }

  // The `n` outputs from k on, with the samples numbered from the first that they take.
  BilinearAxis from(int k, int n) const {
    return {step, shift, n, tap_distance, position_of(k) & ((1 << kFractionBits) - 1)};
  }

  int position_of(int k) const { return int(start + int64_t{k} * step); }
  Tap at(int k) const { return tap_at(position_of(std::min(k, outputs - 1))); }

  // A second sample of weight 0 may lie outside the source, so it is never named.
  Tap tap_at(int position) const {
    const int first = (position >> kFractionBits) << shift;
    const int phase = (position >> (kFractionBits - kPhaseBits)) & (kPhases - 1);
    return {first, phase == 0 ? first : first + tap_distance, phase, kPhases};
  }
};

}  // namespace pelix
