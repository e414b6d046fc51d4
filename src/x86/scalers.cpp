// The arithmetic of the scalers, one row of a strip at a time.
#include "x86/scalers.h"

#include <type_traits>

#include "x86/halve.h"

namespace pelix {
namespace {

// The two rows of a vertical tap.
class RowPair {
 public:
  // The second fetch is skipped when it would add nothing, which is what makes single() true. The
  // pointers may lead into this object's own buffers, so they must not outlive it.
  RowPair(const RowSource& source, Tap tap, Span span)
      : upper_(source.fetch(tap.first, span, buffers_[0])),
        lower_(tap.second == tap.first || tap.weight == 0
                   ? upper_
                   : source.fetch(tap.second, span, buffers_[1])) {}

  bool single() const { return upper_ == lower_; }
  const uint8_t* upper() const { return upper_; }
  const uint8_t* lower() const { return lower_; }

 private:
  RowBuffer buffers_[2];
  // Must stay declared before lower_, whose initializer reads it.
  const uint8_t* upper_;
  const uint8_t* lower_;
};

// Stores combine(upper, lower) for each vector of two rows.
template <class Combine>
void combine_rows(const RowPair& rows, int bytes, uint8_t* out, Combine combine) {
  for_each_step<16>(bytes, [=, a = rows.upper(), b = rows.lower()](ptrdiff_t x, int n) {
    store(out + x, combine(load(a + x, n), load(b + x, n)), n);
  });
}

// Stores blend(pairs) for each half vector of two rows.
template <class Blend>
void blend_rows(const RowPair& rows, int bytes, uint8_t* out, Blend blend) {
  combine_rows(rows, bytes, out, [=](U8x16 a, U8x16 b) {
    // Puts each upper byte next to the lower byte of the same column, so that a blend sees a
    // vertical tap as a pair.
    const Run<2> pairs = interleave<1>(a, b);
    return narrow(blend(pairs[0]), blend(pairs[1]));
  });
}

// The horizontal half of the bilinear rule, on a row that is already weighted in eighths.
template <int Unit>
void sample_across(const uint16_t* eighths, BilinearAxis columns, uint8_t* out) {
  for (int x = 0; x < columns.count(); ++x, out += Unit) {
    const Tap tap = columns.tap_at(columns.position_of(x));
    const uint16_t* left = eighths + tap.first * Unit;
    const uint16_t* right = eighths + tap.second * Unit;
    unroll<Unit>([=](int c) {
      // Both axes weigh in eighths, hence the shift by 6. Samples 100 and 200 arrive as 800 and
      // 1600; a weight of 2 gives (8 * 800 + 2 * 800) >> 6 = 125. The difference may be negative,
      // which int arithmetic allows.
      out[c] = uint8_t((tap.total * left[c] + tap.weight * (right[c] - left[c])) >> 6);
    });
  }
}

}  // namespace

void Shrinker::start_strip(Span strip) {
  // A strip may end in a repeat of the last output, which only a plan can give.
  if (can_halve_ && strip.first + strip.count <= columns_.count()) {
    halved_ = strip;
    // The direct path bypasses plan_strip(), so it has to take the rows back to the top itself.
    rows_ = rows_from_top_;
  } else {
    // Without this, scale_row() would go on halving the previous strip. The plan needs no weights,
    // as all samples count alike.
    halved_.reset();
    plan_strip(strip, [](int /*index*/, Tap /*tap*/) {});
  }
}

void Shrinker::scale_row(const RowSource& source, int y, uint8_t* out) {
  const Tap tap = rows_.at(y);
  if (halved_) {
    // An output covers two source columns: outputs 10 to 15 need source pixels 20 to 31.
    const RowPair rows(source, tap, {2 * halved_->first, 2 * halved_->count});
    return halve_rows(source.unit(), rows.upper(), rows.lower(), halved_->count, out);
  }
  const RowPair rows(source, tap, plan_.source_span());
  const uint8_t* a = rows.upper();
  const uint8_t* b = rows.lower();
  if (rows.single()) {
    // Equals counting the row twice: samples 10 and 13 give 23 >> 1 = 11, as does 46 >> 2.
    plan_.run(out, [=](auto gather, ptrdiff_t /*group*/) { return sum_pairs(gather(a)) >> 1; });
  } else {
    plan_.run(out, [=](auto gather, ptrdiff_t /*group*/) {
      // All four samples are added before the one shift. Rounding each row first would turn 1, 2
      // and 2, 3 into 1 instead of 2.
      return (sum_pairs(gather(a)) + sum_pairs(gather(b))) >> 2;
    });
  }
}

void Widener::start_strip(Span strip) {
  // The same test picks the blend in scale_row(), so the tables filled here are the ones read
  // there. factors_ is left alone for a short blend.
  if (short_blend_) {
    plan_strip(strip, [this, blend = *short_blend_](int index, Tap tap) {
      weights_.set(index, blend.weights(tap));
    });
  } else {
    plan_strip(strip, [this](int index, Tap tap) {
      weights_.set(index, LongBlend::weights(tap));
      factors_.set(index, LongBlend::factor(tap));
    });
  }
}

void Widener::scale_row(const RowSource& source, int y, uint8_t* out) {
  RowBuffer buffer;
  // The height does not change, so output row y needs source row y alone.
  const uint8_t* row = source.fetch(y, plan_.source_span(), buffer);
  if (short_blend_) {
    plan_.run(out, [=, this, blend = *short_blend_](auto gather, ptrdiff_t group) {
      return blend(gather(row), weights_[group]);
    });
  } else {
    plan_.run(out, [=, this](auto gather, ptrdiff_t group) {
      return LongBlend::apply(gather(row), weights_[group], factors_[group]);
    });
  }
}

void BilinearSampler::start_strip(Span strip) {
  plan_strip(strip, [this](int index, Tap tap) {
    // The left sample's weight comes first, in the order of the gathered pairs: a weight of 3 in 8
    // gives 5 and 3.
    weights_.set(index, weight_pair(tap.total - tap.weight, tap.weight));
  });
}

void BilinearSampler::scale_row(const RowSource& source, int y, uint8_t* out) {
  const Tap tap = rows_.at(y);
  const RowPair rows(source, tap, plan_.source_span());
  const U16x8 above = splat(tap.total - tap.weight);
  const U16x8 below = splat(tap.weight);
  plan_.run(out, [=, this, a = rows.upper(), b = rows.lower()](auto gather, ptrdiff_t group) {
    const auto across = U8x16(weights_[group]);
    // At most 255 * 64, so it fits 16 bits.
    return (dot_pairs(gather(a), across) * above + dot_pairs(gather(b), across) * below) >> 6;
  });
}

int LineSampler::widest_strip() const {
  // A reach of 0 would divide by zero, so it counts as 1. With 4-byte pixels, a reach of 1 and a
  // spread of 1, the 768 pixels of a span allow 767 outputs.
  return outputs_within(RowBuffer::kSpanBytes / lower_.unit(), std::max(columns_.reach(), 1),
                        columns_.spread());
}

// Down first, in vectors, which leaves each output two samples to weigh.
void LineSampler::scale_row(const RowSource& source, int y, uint8_t* out) const {
  // Positions in this axis count from the strip's first sample, which is where the fetched rows
  // and eighths begin.
  const BilinearAxis columns = columns_.from(strip_.first, strip_.count);
  const int origin = columns_.at(strip_.first).first;
  const Span span = {origin, columns.at(strip_.count - 1).second + 1};

  RowBuffer buffers[2];
  const uint8_t* a = source.fetch(y, span, buffers[0]);
  const uint8_t* b = lower_.fetch(y, span, buffers[1]);
  uint16_t eighths[RowBuffer::kSpanBytes];
  const U8x16 down = splat_pair(BilinearAxis::kPhases - phase_, phase_);
  for_each_step<16>(span.count * source.unit(), [&eighths, a, b, down](ptrdiff_t x, int n) {
    const Run<2> pairs = interleave<1>(load(a + x, n), load(b + x, n));
    const U16x8 sums[] = {dot_pairs(pairs[0], down), dot_pairs(pairs[1], down)};
    // Stores 16 sums even if n is smaller. The array has room, because kSpanBytes is a multiple of
    // 16.
    memcpy(eighths + x, sums, sizeof sums);
  });

  if (source.unit() == 1) return sample_across<1>(eighths, columns, out);
  if (source.unit() == 3) return sample_across<3>(eighths, columns, out);
  // Any unit other than 1 and 3 is sampled as 4, so a source of pairs must not come here.
  sample_across<4>(eighths, columns, out);
}

// Tries the cheapest case first: a copy, then a plain mean, then a weighted blend. A ShrinkAxis
// has only the first two, so its taps must be one row or two of equal weight; with any other,
// nothing would be written.
template <class RowAxis>
void RowBlender<RowAxis>::scale_row(const RowSource& source, int y, uint8_t* out) {
  const Tap tap = rows_.at(y);
  const RowPair rows(source, tap, strip_);
  const int bytes = strip_.count * source.unit();
  if (rows.single()) return copy_bytes(out, rows.upper(), bytes);
  if (tap.weight == tap.total - tap.weight) {
    return combine_rows(rows, bytes, out, [](U8x16 a, U8x16 b) { return mean_down(a, b); });
  }
  if constexpr (std::is_same_v<RowAxis, EnlargeAxis>) {
    // The choice depends on the axis, not on the tap, so every row of a picture is blended by the
    // same rule.
    if (const auto blend = ShortBlend::of(rows_)) {
      const U16x8 weights = splat(blend->weights(tap));
      return blend_rows(rows, bytes, out, [=](U8x16 pairs) { return (*blend)(pairs, weights); });
    }
    const U16x8 weights = splat(LongBlend::weights(tap));
    const U16x8 factor = splat(LongBlend::factor(tap));
    blend_rows(rows, bytes, out,
               [=](U8x16 pairs) { return LongBlend::apply(pairs, weights, factor); });
  }
}

// The header declares these two extern, and the body of scale_row() is visible only here.
template class RowBlender<ShrinkAxis>;
template class RowBlender<EnlargeAxis>;

}  // namespace pelix
