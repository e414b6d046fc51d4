// Where a scaler's rows come from. Whatever the storage, it sees pixels of 1 to 4 plain bytes.
#pragma once

#include <climits>

#include "base/plane.h"
#include "base/tiles.h"

namespace pelix {

// Pixels of a row.
struct Span {
  int first;
  int count;
};

// The most outputs of an axis whose samples are sure to lie within a span of so many pixels.
constexpr int outputs_within(int pixels, int reach, int spread) {
  return (pixels - spread - 1) / reach + 1;
}

// Room for a span that cannot be read where it lies.
struct RowBuffer {
  static constexpr int kSpanBytes = 3072;
  alignas(16) uint8_t bytes[kSpanBytes + 2 * Tiles64x32::kTile.width];  // tiles are read whole
};

// A plane of rows.
class RowSource {
 public:
  RowSource(ConstPlane plane, int unit) : RowSource(plane, unit, INT_MAX) {}

  // Bytes in a pixel, as fetched.
  int unit() const { return unit_; }

  // The most pixels that one fetch can give.
  int widest_span() const { return widest_span_; }

  // The span of row y. At least 16 bytes may be read from the result.
  virtual const uint8_t* fetch(int y, Span span, RowBuffer& buffer) const;

  // Names a row, kept elsewhere, that stands in for every negative y.
  void set_row_above(const uint8_t* row) { above_ = row; }

 protected:
  RowSource(ConstPlane plane, int unit, int span_bytes)
      : plane_(plane), unit_(unit), widest_span_(span_bytes / unit) {}

  const uint8_t* row(int y) const { return y < 0 ? above_ : plane_.row(y); }

 private:
  ConstPlane plane_;
  const uint8_t* above_ = nullptr;
  int unit_;
  int widest_span_;
};

// A t64x32 plane, whose stride is its width in bytes.
class TiledRows final : public RowSource {
 public:
  TiledRows(ConstPlane plane, int height, int unit)
      : RowSource(plane, unit, RowBuffer::kSpanBytes),
        tiles_{plane.data, {int(plane.stride), height}} {}

  const uint8_t* fetch(int y, Span span, RowBuffer& buffer) const override;

 private:
  TiledPlane<Tiles64x32> tiles_;
};

// 16-bit pixels, widened to Rgba8888. Every rule here is a weighted mean that rounds down, so
// scaling the widened fields and cutting them again equals scaling the fields themselves.
class Rgb565Rows final : public RowSource {
 public:
  explicit Rgb565Rows(ConstPlane plane) : RowSource(plane, 4, RowBuffer::kSpanBytes) {}

  const uint8_t* fetch(int y, Span span, RowBuffer& buffer) const override;
};

// The means of the 2x2 blocks of a plane of bytes or of pairs.
class BlockMeanRows final : public RowSource {
 public:
  BlockMeanRows(ConstPlane plane, int unit) : RowSource(plane, unit, RowBuffer::kSpanBytes) {}

  const uint8_t* fetch(int y, Span span, RowBuffer& buffer) const override;
};

}  // namespace pelix
