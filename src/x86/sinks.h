// Where a scaler's rows go: straight into a plane, or through a band of rows on the stack to a
// sink that turns, packs or splits them. So none of those needs scaling arithmetic of its own.
#pragma once

#include "base/pairs.h"
#include "base/rgb.h"
#include "base/rotate.h"
#include "x86/row_source.h"

namespace pelix {

// Calls body(strip) for strips of up to `widest` pixels that cover a picture's width.
template <class Body>
void for_each_strip(Size size, int widest, Body body) {
  for_each_block(size, {widest, size.height}, [&](Point corner, Size strip) {
    body(Span{corner.x, strip.width});
  });
}

template <class Scaler>
void drain(const RowSource& source, Scaler& scaler, Plane dst) {
  const Size size = scaler.size();
  for_each_strip(size, scaler.widest_strip(), [&](Span strip) {
    scaler.start_strip(strip);
    const Plane out = dst.from({strip.first, 0}, source.unit());
    for (int y = 0; y < size.height; ++y) scaler.scale_row(source, y, out.row(y));
  });
}

// A block of the scaled picture, on its way to a sink.
struct Band {
  ConstPlane pixels;
  Point corner;
  Size size;
  Size picture;
};

// A Sink takes bands of up to kBandBytes (row length x rows) in put().
template <class Scaler, class Sink>
void drain(const RowSource& source, Scaler& scaler, Sink sink) {
  constexpr Size kBand = Sink::kBandBytes;
  alignas(64) uint8_t bytes[kBand.width * kBand.height];
  const Plane band = {bytes, kBand.width};
  const Size size = scaler.size();
  const int widest = std::min(scaler.widest_strip(), kBand.width / source.unit() & ~15);
  for_each_strip(size, widest, [&](Span strip) {
    scaler.start_strip(strip);
    const auto pass_on = [&](Point at, Size part) {
      for (int y = 0; y < part.height; ++y) scaler.scale_row(source, at.y + y, band.row(y));
      sink.put({band, {strip.first, at.y}, part, size});
    };
    for_each_block({strip.count, size.height}, {strip.count, kBand.height}, pass_on);
  });
}

inline constexpr Size kOneRow = {2048, 1};

template <int Unit, pelix_rot_code Rot>
struct TurningSink {
  // A quarter turn needs at least as many rows as a vector has samples.
  static constexpr Size kBandBytes = Rot == pelix_rot_180 ? kOneRow : Size{768 * Unit, 16 / Unit};

  Plane dst;

  void put(const Band& band) const {
    const Point corner = turned_corner<Rot>(band.picture, band.corner, band.size);
    rotate<Unit, Rot>(band.pixels, band.size, dst.from(corner, Unit));
  }
};

// A half turn of bytes, past the cache. The rows must be whole, aligned vectors.
struct StreamingHalfTurnSink {
  static constexpr Size kBandBytes = kOneRow;

  Plane dst;

  void put(const Band& band) const {
    const Point corner = turned_corner<pelix_rot_180>(band.picture, band.corner, band.size);
    mirror<1, Stores::streaming>(band.pixels, band.size, dst.from(corner));
  }
};

template <class From>
struct Rgb565Sink {
  static constexpr Size kBandBytes = kOneRow;

  Plane dst;

  void put(const Band& band) const {
    repack<From, Rgb565>(band.pixels, band.size, dst.from(band.corner, 2));
  }
};

struct SplittingSink {
  static constexpr Size kBandBytes = kOneRow;

  Split dst;

  void put(const Band& band) const { split_pairs(band.pixels, band.size, dst.from(band.corner)); }
};

}  // namespace pelix
