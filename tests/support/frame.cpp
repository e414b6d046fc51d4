/*
 * Builds test images in memory fenced by inaccessible pages. A format and a size become a list of
 * planes; each plane picks a stride, maps its own pages and fills them with noise, and a frame
 * then points the library's descriptor at them. A copy is mapped afresh with the same bytes, so a
 * test can keep one, run code on the other and compare the two. Strides, placement and noise draw
 * on one shared generator, so the order of construction decides what each plane gets.
 */
#include "support/frame.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace test {
namespace {

// Each step is invertible and the seed is not zero, so the state can't become 0, where it would
// stick.
uint32_t next_random() {
  static uint32_t state = 0x9E3779B9;
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

int round_up(int n, int multiple) { return (n + multiple - 1) / multiple * multiple; }

int stride_for(int row_bytes, Spacing spacing) {
  if (spacing == Spacing::tight || spacing == Spacing::dense) return row_bytes;
  switch (random_in(0, spacing == Spacing::any ? 3 : 2)) {
    case 0:
      return row_bytes;
    case 1:
      return row_bytes + random_in(1, 19);
    case 2:
      return round_up(row_bytes, 16);
    default:
      // View::rounded_to rounds towards minus infinity: -10 & -4 is -12, a longer step than the
      // plane was sized for, while -12 stays -12.
      return -round_up(row_bytes + random_in(0, 8), 4);  // rounding would take it out of the plane
  }
}

std::vector<Plane> planes_for(int format, Size size, Spacing spacing) {
  const int w = size.width;
  const int h = size.height;
  const auto planar = [&](int across, int down) {
    const Size chroma = {(w + across - 1) / across, (h + down - 1) / down};
    return std::vector<Plane>{{size, 1, spacing}, {chroma, 1, spacing}, {chroma, 1, spacing}};
  };
  const auto tiles = [&](int bytes) {
    return Plane({bytes, 1}, 1, spacing == Spacing::tight ? spacing : Spacing::dense);
  };
  const int macroblocks = round_up(w, 16) * round_up(h, 16);
  switch (format) {
    case pelix_fmt_yuv400:
      return {{size, 1, spacing}};
    case pelix_fmt_yuv420:
    case pelix_fmt_yv12:
      return planar(2, 2);
    case pelix_fmt_yuv422n:
    case pelix_fmt_yv16:
      return planar(2, 1);
    case pelix_fmt_yuv422w:
      return planar(1, 2);
    case pelix_fmt_nv12:
    case pelix_fmt_nv21:
      return {{size, 1, spacing}, {{(w + 1) / 2, (h + 1) / 2}, 2, spacing}};
    case pelix_fmt_t64x32:
      // h / 2 rounds down here, unlike in the planar formats: 65 rows of luma leave 32 of chroma,
      // one row of tiles.
      return {tiles(round_up(w, 128) * round_up(h, 32)),
              tiles(round_up(w, 128) * round_up(h / 2, 32))};
    case pelix_fmt_t16x16:
      return {tiles(macroblocks), tiles(macroblocks / 2)};
    case pelix_fmt_t8x8:
      return {tiles(macroblocks * 3 / 2)};
    case pelix_fmt_t256x16:
      // Rows are 2048 bytes whatever the width. Chroma has half the rows, in whole tiles: for h =
      // 16, 1024 * 32 is 2048 * 16.
      return {tiles(2048 * round_up(h, 16)), tiles(1024 * round_up(h, 32))};
    default:
      if (format < 100) return planar(1, 1);
      return {{size, format < 300 ? 2 : format / 100 - 1, spacing}};
  }
}

}  // namespace

// Both ends are included, and high must not be below low, or the modulus could be 0.
int random_in(int low, int high) { return low + int(next_random() % uint32_t(high - low + 1)); }

Picture View::read() const {
  return draw({width, height}, unit, [&](int x, int y, int c) { return row(y)[x * unit + c]; });
}

void View::write(const Picture& picture) const {
  const int bytes = picture.width * picture.channels;
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(picture.samples.begin() + ptrdiff_t{y} * bytes, bytes, row(y));
  }
}

Plane::Plane(Size size, int unit, Spacing spacing)
    : View{nullptr, stride_for(size.width * unit, spacing), size.width, size.height, unit} {
  const size_t pitch =
      std::abs(stride);  // NOLINT(clang-analyzer-core.CallAndMessage): View sets it
  // The last row stops at its last pixel, so that an overrun can meet the guard page at once: 10
  // bytes wide and 3 high at stride 16 is 2 * 16 + 10 = 42 bytes.
  const size_t last_row = spacing == Spacing::downward ? pitch : size_t(width) * unit;
  bytes_ = height > 0 ? pitch * (height - 1) + last_row : 0;
  map(spacing == Spacing::tight || random_in(0, 2) == 0);
  for (size_t i = 0; i < bytes_; i += 4) {
    const uint32_t noise = next_random();
    memcpy(first_ + i, &noise, std::min<size_t>(4, bytes_ - i));
  }
}

Plane::Plane(const Picture& picture, Spacing spacing)
    : Plane(picture.size(), picture.channels, spacing) {
  write(picture);
}

Plane::Plane(const Plane& other) : View(other), bytes_(other.bytes_) {
  // Keeps the original's offset within a page, so both have the same alignment. The copied data
  // pointer still aims at the other plane until map() replaces it.
  map(reinterpret_cast<uintptr_t>(other.first_) % getpagesize() == 0);
  memcpy(first_, other.first_, bytes_);
}

void Plane::map(bool at_start) {
  const size_t page = getpagesize();
  const size_t usable = (bytes_ + page - 1) / page * page;
  void* pages = mmap(nullptr, usable + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) abort();
  mapping_.reset(pages, [=](void* p) { munmap(p, usable + 2 * page); });
  first_ = static_cast<uint8_t*>(pages) + page;
  if (usable > 0 && mprotect(first_, usable, PROT_READ | PROT_WRITE) != 0) abort();
  if (!at_start) first_ += usable - bytes_;
  // With a negative stride, row 0 is the highest in memory: at -16 and height 3, data is first_ +
  // 32 and row(2) is first_.
  data = stride < 0 && height > 0 ? first_ - ptrdiff_t{stride} * (height - 1) : first_;
}

std::string Plane::difference(const Plane& expected) const {
  const auto [got, want] = std::mismatch(first_, first_ + bytes_, expected.first_);
  if (got == first_ + bytes_) return "";
  const auto text = [](ptrdiff_t n) { return std::to_string(n); };
  return "byte " + text(got - first_) + " is " + text(*got) + ", not " + text(*want) + ", in " +
         text(width) + "x" + text(height) + " of " + text(unit) + " at stride " + text(stride);
}

Frame::Frame(int format, Size size, Spacing spacing)
    : Frame(format, planes_for(format, size, spacing)) {
  // Tiled planes are one long row, so the descriptor takes the picture's own size here instead;
  // the second height rounds down.
  if (format < pelix_fmt_t64x32 || format > pelix_fmt_t256x16) return;
  for (int i = 0; i < 2; ++i) {
    width[i] = size.width;
    height[i] = size.height >> i;
    stride[i] = round_up(size.width, 128);
  }
}

Frame::Frame(int format, const std::vector<Plane>& planes) : pelix_img{}, planes(planes) {
  this->format = format;
  for (int i = 0; i < count(); ++i) {
    width[i] = planes[i].width;
    height[i] = planes[i].height;
    stride[i] = planes[i].stride;
    // Must point at the member's copies, which have their own pages; the parameter's may be gone
    // once the constructor returns.
    plane[i] = this->planes[i].data;
  }
}

Frame::Frame(const Frame& other) : pelix_img(other), planes(other.planes) {
  for (int i = 0; i < count(); ++i) plane[i] = planes[i].data;
}

std::string Frame::difference(const Frame& expected) const {
  for (int i = 0; i < count(); ++i) {
    const std::string found = planes[i].difference(expected[i]);
    if (!found.empty()) return "plane " + std::to_string(i) + ": " + found;
  }
  return "";
}

const std::vector<NamedFormat>& all_formats() {
  static const std::vector<NamedFormat> formats = {
      {0, "yuv400"},     {1, "yuv420"},     {2, "yuv422n"},   {3, "yuv444"},   {4, "yv12"},
      {5, "yv16"},       {6, "nv12"},       {7, "nv21"},      {8, "yuv422w"},  {11, "t64x32"},
      {12, "t16x16"},    {13, "t8x8"},      {14, "t256x16"},  {100, "uyvy"},   {101, "yuyv"},
      {200, "rgb565"},   {201, "bgr565"},   {400, "rgb888"},  {401, "bgr888"}, {500, "rgba8888"},
      {501, "bgra8888"}, {502, "argb8888"}, {503, "abgr8888"}};
  return formats;
}

}  // namespace test
