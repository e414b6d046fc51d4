// A column plan: the horizontal taps of a strip of outputs, turned into loads and shuffles.
//
// Every row of a picture takes the same columns, so the axis is stepped once and each row is run
// from the result. Output bytes go in groups of eight. A group's sixteen samples are picked out of
// one or more windows, which are loads of 16 source bytes: one at everyday ratios, and as many as
// one for each sample at extreme ones. No window leaves the span between the first and the last
// sample of the strip.
#pragma once

#include "base/row.h"
#include "x86/axis.h"
#include "x86/row_source.h"

namespace pelix {

class ColumnPlan {
 public:
  // The most output bytes in a strip. It bounds the stack at any width.
  static constexpr int kStripBytes = 2048;
  static constexpr int kGroups = kStripBytes / 8;
  static constexpr int kWidestPixel = 4;

  template <class Axis>
  ColumnPlan(const RowSource& source, const Axis& axis)
      : ColumnPlan(source, std::max(axis.reach(), 1), axis.spread()) {}

  // In pixels: a multiple of 16 where there is room for that, or else even, or else 1.
  int widest_strip() const { return widest_strip_; }

  // What to fetch of each row.
  Span source_span() const { return source_span_; }

  // Plans the outputs of `strip`, and calls on_pixel(its first output byte, tap) for each in turn.
  template <class Axis, class OnPixel>
  void build(Axis& columns, Span strip, OnPixel on_pixel) {
    Axis axis = columns;  // a local copy can stay in registers
    const int unit = unit_;
    const int origin = axis.at(strip.first).first;
    int last = origin;
    // Sixteen pixels fill whole vectors. The last tap repeats to make up the last sixteen.
    for (int batch = 0; batch < strip.count; batch += 16) {
      int32_t offsets[2 * 16 * kWidestPixel];
      for (int i = 0; i < 16; ++i) {
        const Tap tap = axis.at(strip.first + std::min(batch + i, strip.count - 1));
        last = std::max(last, tap.second);
        on_pixel((batch + i) * unit, tap);
        // Written as for the widest pixel; the next one overwrites what is too much.
        const int a = (tap.first - origin) * unit;
        const int b = (tap.second - origin) * unit;
        const I32x4 channels[] = {I32x4{a, b, a, b} + I32x4{0, 0, 1, 1},
                                  I32x4{a, b, a, b} + I32x4{2, 2, 3, 3}};
        memcpy(offsets + 2 * i * unit, channels, sizeof channels);
      }
      for (int g = 0; g < 2 * unit; ++g) cover(batch * unit / 8 + g, offsets + 16 * g);
    }
    columns = axis;
    source_span_ = {origin, last - origin + 1};
    strip_bytes_ = strip.count * unit;
  }

  // Writes one row of the strip. step(gather, group) gives a group's eight outputs, and gather(row)
  // gives it the sample pairs of those outputs in a fetched row.
  template <class Step>
  [[gnu::always_inline]] void run(uint8_t* out, Step step) const {
    if (windows_ == 1) return run_with<1>(out, step);
    if (windows_ == 2) return run_with<2>(out, step);
    run_with<0>(out, step);
  }

 private:
  ColumnPlan(const RowSource& source, int reach, int spread);

  // Chooses the windows of a group, from the offsets of its sixteen samples.
  void cover(int group, const int32_t* offsets);

  // Windows is the number in each group, or 0 for any number.
  template <int Windows, class Step>
  [[gnu::always_inline]] void run_with(uint8_t* out, Step step) const {
    const ptrdiff_t windows = Windows != 0 ? Windows : windows_;
    const auto outputs = [ =, this ](ptrdiff_t group) __attribute__((always_inline)) {
      const auto gather = [ =, this ](const uint8_t* row) __attribute__((always_inline)) {
        U8x16 pairs{};
        for (ptrdiff_t i = 0; i < windows; ++i) {
          pairs |= shuffle(load(row + starts_[group * windows + i]), orders_[group * windows + i]);
        }
        return pairs;
      };
      return step(gather, group);
    };
    for_each_step<16>(strip_bytes_, [=](ptrdiff_t x, int n) {
      store(out + x, narrow(outputs(x >> 3), outputs((x >> 3) + 1)), n);
    });
  }

  int unit_;
  int windows_;
  int widest_strip_;
  int strip_bytes_ = 0;
  Span source_span_ = {};
  int32_t starts_[kGroups];
  U8x16 orders_[kGroups];
};

// A constant for each output byte of a strip.
class LaneTable {
 public:
  // Sets all bytes of the pixel that starts at `index`, and may spill into the pixels after it.
  void set(int index, uint16_t value) {
    std::fill_n(lanes_ + index, ColumnPlan::kWidestPixel, value);
  }

  U16x8 operator[](ptrdiff_t group) const {
    return U16x8(_mm_load_si128(reinterpret_cast<const __m128i*>(lanes_) + group));
  }

 private:
  alignas(16) uint16_t lanes_[ColumnPlan::kStripBytes + ColumnPlan::kWidestPixel];
};

}  // namespace pelix
