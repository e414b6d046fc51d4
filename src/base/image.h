// The descriptor: its planes, and which of them a format has.
#pragma once

#include "base/plane.h"
#include "pelix.h"

namespace pelix {

// The 32-bit layout is shared with callers that build the descriptor word by word.
static_assert(sizeof(void*) != 4 ||
              (offsetof(pelix_img, plane) == 64 && offsetof(pelix_img, format) == 96 &&
               offsetof(pelix_img, rsz_mode) == 112 && sizeof(pelix_img) == 116));

inline Plane plane_of(const pelix_img& img, int i) { return {img.plane[i], img.stride[i]}; }
inline Size size_of(const pelix_img& img, int i) { return {img.width[i], img.height[i]}; }

inline void describe_plane(pelix_img& img, int i, Plane plane, Size size) {
  img.width[i] = size.width;
  img.height[i] = size.height;
  img.stride[i] = int32_t(plane.stride);
  img.plane[i] = plane.data;
}

constexpr bool is_rot_code(int rot) { return rot >= pelix_rot_none && rot <= pelix_rot_vert; }
constexpr bool is_quarter_turn(int rot) { return rot == pelix_rot_90l || rot == pelix_rot_90r; }

// A size before and after a rotation; it works in either direction.
constexpr Size turned(Size size, int rot) {
  return is_quarter_turn(rot) ? size.transposed() : size;
}

// Formats come in classes of a hundred codes.
enum class FormatClass { none = -1, yuv = 0, packed_yuv = 1, rgb16 = 2, rgb24 = 4, rgb32 = 5 };

constexpr FormatClass class_of(int format) {
  return format < 0 ? FormatClass::none : FormatClass(format / 100);
}

struct FormatPlanes {
  int count = 0;
  int unit[3] = {};  // bytes in a sample of each plane
};

// The planes of a format that can be moved sample by sample. Tiled and packed YUV have none.
constexpr FormatPlanes planes_of(int format) {
  switch (class_of(format)) {
    case FormatClass::yuv:
      if (format == pelix_fmt_yuv400) return {1, {1}};
      if (format == pelix_fmt_nv12 || format == pelix_fmt_nv21) return {2, {1, 2}};
      if (format >= pelix_fmt_t64x32 && format <= pelix_fmt_t256x16) return {};
      return {3, {1, 1, 1}};
    case FormatClass::rgb16:
      return {1, {2}};
    case FormatClass::rgb24:
      return {1, {3}};
    case FormatClass::rgb32:
      return {1, {4}};
    default:
      return {};
  }
}

// The same format and planes, with chroma_size(i) for the size of each plane but the first.
template <class ChromaSize>
pelix_img with_chroma(const pelix_img& img, ChromaSize chroma_size) {
  pelix_img result{};
  result.format = img.format;
  for (int i = 0; i < planes_of(img.format).count; ++i) {
    describe_plane(result, i, plane_of(img, i), i == 0 ? size_of(img, 0) : chroma_size(i));
  }
  return result;
}

// Callers round the chroma of an odd luma size either way. This is `chroma` without its last column
// or row on each axis where `room` has rounded that one away.
constexpr Size rounded_like(Size room, Size chroma, Size luma) {
  const auto axis = [](int fits, int n, int luma_n) {
    return luma_n % 2 == 1 && n > 0 && n - 1 == fits ? fits : n;
  };
  return {axis(room.width, chroma.width, luma.width),
          axis(room.height, chroma.height, luma.height)};
}

// Runs a plane kernel from plane `from` of src to plane `to` of dst.
inline void run_kernel(pelix_plane_fn kernel, const pelix_img& src, int from, const pelix_img& dst,
                       int to) {
  kernel(src.plane[from], src.width[from], src.height[from], src.stride[from], dst.stride[to],
         dst.plane[to]);
}

inline void run_converter(pelix_csc_fn converter, const pelix_img& src, const pelix_img& dst) {
  converter(src.plane, src.width, src.height, src.stride, dst.stride, dst.plane);
}

}  // namespace pelix
