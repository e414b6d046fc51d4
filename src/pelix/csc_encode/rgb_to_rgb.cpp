// The converters from one RGB layout to another.
#include "base/rgb.h"
#include "base/exports.h"

namespace pelix {
namespace {

// A frame of whole, aligned vectors is streamed past the cache.
template <class From, class To>
void repack_or_stream(ConstPlane src, Size size, Plane dst) {
  if (!src.aligned() || !dst.aligned() || size.width % 16 != 0) {
    return repack<From, To>(src.rounded_to(From::kBytes), size, dst.rounded_to(To::kBytes));
  }
  repack<From, To, Stores::streaming>(src, size, dst);
  finish_streaming();
}

// No stride is read: each row follows the last.
void rgb565_to_rgba8888(FrameArrays src, FrameArrays dst) {
  const Size size = src.size();
  repack_or_stream<Rgb565, Rgba8888>({src.planes[0], size.in_bytes(2).width}, size,
                                     {dst.planes[0], size.in_bytes(4).width});
}

void rgba8888_to_rgb565(FrameArrays src, FrameArrays dst) {
  repack_or_stream<Rgba8888, Rgb565>(src.plane(0), src.size(), dst.plane(0));
}

void rgb888_to_rgb565(FrameArrays src, FrameArrays dst) {
  repack<Rgb888, Rgb565>(src.plane(0), src.size(), dst.plane(0).rounded_to(2));
}

}  // namespace

PELIX_CONVERTER(pelix_csc_rgb565_to_rgba8888, rgb565_to_rgba8888)
PELIX_CONVERTER(pelix_csc_rgba8888_to_rgb565, rgba8888_to_rgb565)
PELIX_CONVERTER(pelix_csc_rgb888_to_rgb565, rgb888_to_rgb565)

}  // namespace pelix
