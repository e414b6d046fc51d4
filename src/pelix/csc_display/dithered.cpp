// The dithered converters to 16-bit RGB.
#include "base/copy.h"
#include "base/dither.h"
#include "base/yuv.h"

namespace pelix {
namespace {

// The last rows of a colour frame, which are converted straight from the source.
constexpr int dither_tail_rows = 4;

// Room for the luma in the lower half of the destination, two luma rows to a row. Converting from
// the top, each is read before the picture grows over it. This holds for either sign of the stride.
struct DitherScratch {
  Plane dst;
  int height;

  uint8_t* operator()(int y) const {
    const ptrdiff_t half_row = ptrdiff_t{height} + y;
    return dst.row(half_row / 2) + half_row % 2 * (std::abs(dst.stride) / 2);
  }
};

// Calls convert_row(luma, y, dst) for each row, with the first `dithered_rows` of luma dithered.
template <class ConvertRow>
void convert_dithered(FrameArrays src, int dithered_rows, FrameArrays dst, ConvertRow convert_row) {
  const Size size = src.size();
  const ConstPlane luma = src.plane(0);
  const Plane out = dst.plane(0).rounded_to(2);
  const DitherScratch dither_scratch = {out, size.height};

  for (int y = 0; y < dithered_rows; ++y) copy_bytes(dither_scratch(y), luma.row(y), size.width);
  dither_rows({size.width, dithered_rows}, dither_scratch);
  for (int y = 0; y < size.height; ++y) {
    const ConstPlane row = {y < dithered_rows ? dither_scratch(y) : luma.row(y), 0};
    convert_row(row, y, out.from({0, y}));
  }
}

template <class Source, class Layout>
void colour(FrameArrays src, FrameArrays dst) {
  const Size size = src.size();
  if (size.empty()) return;
  const Source frame = Source::of(src);
  convert_dithered(src, size.height - dither_tail_rows, dst,
                   [=](ConstPlane luma, int y, Plane out) {
                     const Point chroma = {0, y / Source::kRowsPerChroma};
                     using OneRow = PlanarYuv<Source::kColumnsPerChroma, 1>;
                     yuv_to_rgb<Layout>(OneRow{luma, frame.u.from(chroma), frame.v.from(chroma)},
                                        {size.width, 1}, out);
                   });
}

void grey(FrameArrays src, FrameArrays dst) {
  const Size size = src.size();
  if (size.empty()) return;
  convert_dithered(src, size.height, dst, [=](ConstPlane luma, int /*y*/, Plane out) {
    grey_to_rgb<Rgb565>(luma, {size.width, 1}, out);
  });
}

}  // namespace

PELIX_CONVERTER(pelix_csc_yuv400_to_rgb565_dither, grey)
PELIX_CONVERTER(pelix_csc_yuv420_to_rgb565_dither, colour<Yuv420, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv420_to_bgr565_dither, colour<Yuv420, Bgr565>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_rgb565_dither, colour<Yuv422n, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv422n_to_bgr565_dither, colour<Yuv422n, Bgr565>)
PELIX_CONVERTER(pelix_csc_yuv422w_to_rgb565_dither, colour<Yuv422w, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv422w_to_bgr565_dither, colour<Yuv422w, Bgr565>)
PELIX_CONVERTER(pelix_csc_yuv444_to_rgb565_dither, colour<Yuv444, Rgb565>)
PELIX_CONVERTER(pelix_csc_yuv444_to_bgr565_dither, colour<Yuv444, Bgr565>)

}  // namespace pelix
