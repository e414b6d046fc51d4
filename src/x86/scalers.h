// The scalers. Each produces a picture of size() in vertical strips, from left to right, and each
// strip from top to bottom: start_strip(), then scale_row() for every row.
#pragma once

#include "x86/blend.h"
#include "x86/column_plan.h"

namespace pelix {

// What the scalers that change the width have in common.
template <class ColumnAxis, class RowAxis>
class PlannedScaler {
 public:
  PlannedScaler(const RowSource& source, ColumnAxis columns, RowAxis rows)
      : plan_(source, columns), columns_(columns), rows_from_top_(rows), rows_(rows) {}

  Size size() const { return {columns_.count(), rows_.count()}; }
  int widest_strip() const { return plan_.widest_strip(); }

 protected:
  template <class OnPixel>
  void plan_strip(Span strip, OnPixel on_pixel) {
    plan_.build(columns_, strip, on_pixel);
    rows_ = rows_from_top_;
  }

  ColumnPlan plan_;
  ColumnAxis columns_;
  RowAxis rows_from_top_;
  RowAxis rows_;
};

// Every shrink is the mean of 2 x 2 samples, in which a tap of one sample counts it twice.
class Shrinker : public PlannedScaler<ShrinkAxis, ShrinkAxis> {
 public:
  Shrinker(const RowSource& source, ShrinkAxis columns, ShrinkAxis rows)
      : PlannedScaler(source, columns, rows), can_halve_(columns.halves() && source.unit() <= 2) {}

  void start_strip(Span strip);
  void scale_row(const RowSource& source, int y, uint8_t* out);

 private:
  bool can_halve_;
  std::optional<Span> halved_;  // the strip, if it is halved directly and has no plan
};

// Enlarges the width only.
class Widener : public PlannedScaler<EnlargeAxis, ShrinkAxis> {
 public:
  Widener(const RowSource& source, EnlargeAxis columns, int height)
      : PlannedScaler(source, columns, ShrinkAxis::unchanged(height)) {}

  void start_strip(Span strip);
  void scale_row(const RowSource& source, int y, uint8_t* out);

 private:
  std::optional<ShortBlend> short_blend_ = ShortBlend::of(columns_);
  LaneTable weights_;
  LaneTable factors_;  // of a LongBlend
};

// Weighs four samples, and rounds down once, after both axes.
class BilinearSampler : public PlannedScaler<BilinearAxis, BilinearAxis> {
 public:
  using PlannedScaler::PlannedScaler;

  void start_strip(Span strip);
  void scale_row(const RowSource& source, int y, uint8_t* out);

 private:
  LaneTable weights_;
};

// The same rule for a single row, which would not repay a plan. It lies `phase` eighths of the way
// from the source's row to that of `lower`.
class LineSampler {
 public:
  LineSampler(const RowSource& lower, int phase, BilinearAxis columns)
      : lower_(lower), phase_(phase), columns_(columns) {}

  Size size() const { return {columns_.count(), 1}; }
  int widest_strip() const;

  void start_strip(Span strip) { strip_ = strip; }
  void scale_row(const RowSource& source, int y, uint8_t* out) const;

 private:
  const RowSource& lower_;
  int phase_;
  BilinearAxis columns_;
  Span strip_ = {};
};

// Changes the height only, so it needs no plan.
template <class RowAxis>
class RowBlender {
 public:
  RowBlender(const RowSource& source, int width, RowAxis rows)
      : width_(width), widest_strip_(source.widest_span()), rows_from_top_(rows), rows_(rows) {}

  Size size() const { return {width_, rows_.count()}; }
  int widest_strip() const { return widest_strip_; }

  void start_strip(Span strip) {
    strip_ = strip;
    rows_ = rows_from_top_;
  }

  void scale_row(const RowSource& source, int y, uint8_t* out);

 private:
  int width_;
  int widest_strip_;
  Span strip_ = {};
  RowAxis rows_from_top_;
  RowAxis rows_;
};

extern template class RowBlender<ShrinkAxis>;
extern template class RowBlender<EnlargeAxis>;

}  // namespace pelix
