// The built-in mark: four coloured bars that rise from left to right, in a white frame.
#include <array>
#include <cstdlib>

#include "base/copy.h"
#include "base/image.h"
#include "vorn.h"

namespace pelix {
namespace {

constexpr Size kMark = {64, 20};

using Yuv = std::array<uint8_t, 3>;

constexpr Yuv mark_at(int x, int y) {
  constexpr Yuv kWhite = {235, 128, 128};
  constexpr Yuv kBlack = {16, 128, 128};
  constexpr Yuv kBars[] = {{81, 90, 240}, {210, 16, 146}, {145, 54, 34}, {41, 240, 110}};
  if (x < 2 || y < 2 || x >= kMark.width - 2 || y >= kMark.height - 2) return kWhite;
  const int bar = x / 16;
  const bool inside = x % 16 >= 4 && x % 16 < 12 && y >= 10 - 2 * bar && y < 16;
  return inside ? kBars[bar] : kBlack;
}

constexpr Size plane_size(int i) { return i == 0 ? kMark : kMark.halved(); }

// The three planes, one after the other.
constexpr auto kSamples = [] {
  std::array<uint8_t, kMark.width * kMark.height * 3 / 2> samples{};
  size_t next = 0;
  for (int i = 0; i < 3; ++i) {
    const int step = i == 0 ? 1 : 2;
    for (int y = 0; y < kMark.height; y += step) {
      for (int x = 0; x < kMark.width; x += step) samples[next++] = mark_at(x, y)[size_t(i)];
    }
  }
  return samples;
}();

// A size of 0 or less is taken as not filled in.
bool known_to_be_below(int size, int least) { return size >= 1 && size < least; }

}  // namespace

extern "C" void vorn_e433890243243829403432432(const pelix_img* img) {
  Plane planes[] = {plane_of(*img, 0), plane_of(*img, 1), plane_of(*img, 2)};
  if (planes[2].stride == 0) planes[2].stride = planes[1].stride;

  if (known_to_be_below(img->width[0], kMark.width)) return;
  if (known_to_be_below(img->height[0], kMark.height)) return;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(planes[i].stride) < plane_size(i).width) return;
  }

  const uint8_t* samples = kSamples.data();
  for (int i = 0; i < 3; ++i) {
    const ConstPlane mark = {samples, plane_size(i).width};
    copy_rows(mark, plane_size(i), planes[i]);
    samples = mark.row(plane_size(i).height);
  }
}

}  // namespace pelix
