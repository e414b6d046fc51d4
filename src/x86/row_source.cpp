// Fetching a span of a row from each kind of storage.
#include "x86/row_source.h"

#include "base/rgb.h"
#include "x86/halve.h"

namespace pelix {

// Turns a row number and a span into a pointer to plain pixel bytes. Plain rows are handed out in
// place unless they are shorter than a 16-byte vector; the other kinds are built in the caller's
// buffer. So a result may be valid only as long as that buffer.
const uint8_t* RowSource::fetch(int y, Span span, RowBuffer& buffer) const {
  const uint8_t* pixels = row(y) + ptrdiff_t{span.first} * unit_;
  if (span.count * unit_ >= 16) return pixels;
  store(buffer.bytes, load(pixels, span.count * unit_));
  return buffer.bytes;
}

const uint8_t* TiledRows::fetch(int y, Span span, RowBuffer& buffer) const {
  constexpr int kWidth = Tiles64x32::kTile.width;
  const TiledPlane<Tiles64x32> tiles = tiles_;
  const int first = span.first * unit();
  const int end = first + span.count * unit();
  uint8_t* out = buffer.bytes;
  // Starts at the tile that holds the first byte: for first = 100 that is x = 64, and the result
  // begins 36 bytes into the buffer.
  for (int x = first & -kWidth; x < end; x += kWidth, out += kWidth) {
    store(out, load_run<kWidth / 16>(tiles.from({x, y}).data));
  }
  return buffer.bytes + first % kWidth;
}

const uint8_t* Rgb565Rows::fetch(int y, Span span, RowBuffer& buffer) const {
  repack<Rgb565, Rgba8888>({row(y) + ptrdiff_t{2} * span.first, 0}, {span.count, 1},
                           {buffer.bytes, 0});
  return buffer.bytes;
}

const uint8_t* BlockMeanRows::fetch(int y, Span span, RowBuffer& buffer) const {
  const ptrdiff_t first = ptrdiff_t{2} * span.first * unit();
  halve_rows(unit(), row(2 * y) + first, row(2 * y + 1) + first, span.count, buffer.bytes);
  return buffer.bytes;
}

}  // namespace pelix
