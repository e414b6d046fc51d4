// Fetching a span of a row from each kind of storage.
#include "x86/row_source.h"

#include "base/rgb.h"

namespace pelix {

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
  // Brings the two samples of each channel side by side.
  constexpr U8x16 kBytes = bytes_from([](int i) { return i; });
  constexpr U8x16 kPairs = bytes_from([](int i) { return i / 4 * 4 + i % 2 * 2 + i / 2 % 2; });
  const U8x16 order = unit() == 2 ? kPairs : kBytes;

  const ptrdiff_t first = ptrdiff_t{2} * span.first * unit();
  const uint8_t* upper = row(2 * y) + first;
  const uint8_t* lower = row(2 * y + 1) + first;
  for_each_step<16>(span.count * unit(), [=, out = buffer.bytes](ptrdiff_t x, int n) {
    const Run<2> a = load_run<2>(upper + 2 * x, 2 * n);
    const Run<2> b = load_run<2>(lower + 2 * x, 2 * n);
    const auto mean = [=](size_t i) {
      return (sum_pairs(shuffle(a[i], order)) + sum_pairs(shuffle(b[i], order))) >> 2;
    };
    store(out + x, narrow(mean(0), mean(1)));
  });
  return buffer.bytes;
}

}  // namespace pelix
