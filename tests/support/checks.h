// What the tests of many entry points have in common.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "support/heap.h"
#include "support/rules.h"

namespace test {

// An export by name, for sweeping a family whose names follow a pattern.
template <class Function>
Function* exported(const std::string& name) {
  void* address = dlsym(RTLD_DEFAULT, name.c_str());
  if (address == nullptr) throw std::runtime_error(name + " is not exported");
  return reinterpret_cast<Function*>(address);
}

inline std::ostream& operator<<(std::ostream& out, Size size) {
  return out << size.width << 'x' << size.height;
}

// A descriptor without planes, all of them of one size, for calls that must not touch any.
inline pelix_img described(int format, Size size) {
  pelix_img img{};
  img.format = format;
  std::fill_n(img.width, 3, size.width);
  std::fill_n(img.height, 3, size.height);
  return img;
}

// A frame of YUV in rows whose chroma is rounded down.
inline Frame rounded_down(int format, Size size, Spacing spacing = Spacing::any) {
  const Size cell = chroma_cell(format);
  const Size chroma = {size.width / cell.width, size.height / cell.height};
  if (format == pelix_fmt_nv12) return {format, {{size, 1, spacing}, {chroma, 2, spacing}}};
  return {format, {{size, 1, spacing}, {chroma, 1, spacing}, {chroma, 1, spacing}}};
}

inline testing::AssertionResult no_difference(const std::string& difference) {
  return difference.empty() ? testing::AssertionSuccess()
                            : testing::AssertionFailure() << difference;
}

// Whether `write` leaves exactly `picture` in the view of `plane` whose stride is rounded down to a
// multiple of `stride_unit`, and changes nothing else.
template <class Write>
testing::AssertionResult writes(const Plane& plane, const Picture& picture, Write write,
                                int stride_unit = 1) {
  const Plane expected = plane;
  expected.rounded_to(stride_unit).write(picture);
  write();
  return no_difference(plane.difference(expected));
}

// The same for a new plane, which `write` is given.
template <class Write>
testing::AssertionResult produces(const Picture& picture, Write write, int stride_unit = 1,
                                  Spacing spacing = Spacing::any) {
  const Plane plane(picture.size(), picture.channels, spacing);
  return writes(
      plane, picture, [&] { write(plane); }, stride_unit);
}

// Whether `call` gives `status` without writing to `dst` or keeping memory.
template <class Call>
testing::AssertionResult refuses(int status, const Frame& dst, Call call, int refuse_from = 1000) {
  const Frame before = dst;
  int result = 0;
  const HeapUse heap = watch_heap([&] { result = call(); }, refuse_from);
  if (result != status) return testing::AssertionFailure() << "gave " << result;
  if (heap.unfreed != 0) return testing::AssertionFailure() << "leaked";
  return no_difference(dst.difference(before));
}

// Whether `call`, which may change `dst`, succeeds and leaves it equal to `expected`.
template <class Call>
testing::AssertionResult yields(const Frame& expected, const Frame& dst, Call call) {
  const int status = call();
  if (status != pelix_ok) return testing::AssertionFailure() << "gave " << status;
  return no_difference(dst.difference(expected));
}

// Sizes around the ends of vectors, bands and tiles.
inline std::vector<Size> awkward_sizes() {
  return {{1, 1},  {2, 2},   {3, 5},   {5, 7},   {7, 3},   {8, 8},   {9, 9},    {15, 16}, {16, 9},
          {17, 8}, {24, 33}, {31, 10}, {32, 17}, {33, 18}, {64, 65}, {130, 97}, {263, 34}};
}

// Pairs of sizes to scale between: from 1 up, at whole and extreme ratios, and wider than a strip.
struct Scaling {
  Size from, to;
};

inline std::ostream& operator<<(std::ostream& out, Scaling s) {
  return out << s.from << " to " << s.to;
}

inline std::vector<Scaling> scalings(int random_ones) {
  std::vector<Scaling> cases = {
      {{1, 1}, {37, 5}},     {{37, 5}, {1, 1}},       {{64, 48}, {32, 24}},
      {{96, 60}, {32, 12}},  {{96, 61}, {32, 12}},    {{64, 9}, {16, 9}},
      {{32, 48}, {32, 12}},  {{48, 36}, {32, 24}},    {{3, 2}, {1000, 3}},
      {{2, 3}, {5, 900}},    {{5, 3}, {83, 50}},      {{7, 4}, {110, 63}},
      {{3, 3}, {200, 70}},   {{9001, 4}, {3, 2}},     {{9000, 4}, {100, 2}},
      {{4, 2100}, {2, 3}},   {{5000, 3}, {4099, 2}},  {{1500, 2}, {4501, 3}},
      {{7000, 3}, {900, 4}}, {{1200, 40}, {801, 19}}, {{8100, 4}, {4050, 2}},
      {{140, 6}, {70, 9}}};
  for (int i = 0; i < random_ones; ++i) {
    const auto size = [most = i % 2 == 0 ? 20 : 90] {
      return Size{random_in(1, most), random_in(1, most / 2)};
    };
    cases.push_back({size(), size()});
  }
  return cases;
}

}  // namespace test
