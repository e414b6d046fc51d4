// The entries that resize a frame, with or without a rotation.
#include "base/copy.h"
#include "base/image.h"
#include "base/scratch.h"

namespace pelix {
namespace {

using Driver = pelix_rsz_driver*;

// By the size of a sample, then by rotation code.
constexpr Driver kDrivers[4][4] = {
    {pelix_rsz_8b, pelix_rsz_8b_rot_90l, pelix_rsz_8b_rot_90r, pelix_rsz_8b_rot_180},
    {pelix_rsz_8b8b, pelix_rsz_8b8b_rot_90l, pelix_rsz_8b8b_rot_90r, pelix_rsz_8b8b_rot_180},
    {pelix_rsz_8b8b8b},
    {pelix_rsz_8b8b8b8b}};

bool is_yuv_in_rows(int format) {
  return class_of(format) == FormatClass::yuv && planes_of(format).count > 0;
}

// The last test is a range: it takes in each value numbered from pelix_fmt_rgba8888 to
// pelix_fmt_abgr8888, so those formats must stay together in the numbering.
bool is_rgb_layout(int format) {
  return format == pelix_fmt_rgb565 || format == pelix_fmt_bgr565 || format == pelix_fmt_rgb888 ||
         format == pelix_fmt_bgr888 ||
         (format >= pelix_fmt_rgba8888 && format <= pelix_fmt_abgr8888);
}

// At matching luma sizes planes are moved by the source's sizes, so these must fit the destination.
pelix_img fitted(const pelix_img& src, int rot, const pelix_img& dst) {
  // The destination's chroma is turned into the source's orientation first, so that the sizes
  // given to rounded_like lie the same way round.
  return with_chroma(src, [&](int i) {
    return rounded_like(turned(size_of(dst, i), rot), size_of(src, i), size_of(src, 0));
  });
}

// Goes by the source's sizes alone, so the destination must have room for them; pelix_rsz passes a
// source that went through fitted.
void copy_frame(const pelix_img& src, const pelix_img& dst) {
  const FormatPlanes planes = planes_of(src.format);
  const int stride_unit = class_of(src.format) == FormatClass::rgb16 ? 2 : 1;
  for (int i = 0; i < planes.count; ++i) {
    copy_plane(plane_of(src, i).rounded_to(stride_unit), size_of(src, i).in_bytes(planes.unit[i]),
               plane_of(dst, i).rounded_to(stride_unit));
  }
}

// Room for the horizontal pass of whichever plane needs the most.
int64_t scratch_bytes(const pelix_img& src, int rot, const pelix_img& dst) {
  const FormatPlanes planes = planes_of(src.format);
  int64_t bytes = is_rgb_layout(src.format) ? block_bytes(dst.stride[0], src.height[0]) : 0;
  for (int i = 0; i < planes.count; ++i) {
    // The horizontal pass works at the source's height. One block serves the planes in turn, so
    // the largest need is enough: for one-byte luma turned from 1920x1080 to 720x1280 that is 1280
    // x 1080 bytes, as the scaled width ends up as the destination's height.
    const int64_t scaled_width = turned(size_of(dst, i), rot).width;
    bytes = std::max(bytes, block_bytes(scaled_width * planes.unit[i], src.height[i]));
  }
  return bytes;
}

// rot is 0 to 3.
int32_t resize_frame(const pelix_img& src, int rot, const pelix_img& dst) {
  const Scratch scratch(scratch_bytes(src, rot, dst));
  if (!scratch) return pelix_err_param;
  const FormatPlanes planes = planes_of(src.format);
  for (int i = 0; i < planes.count; ++i) {
    // Rows of the table go by bytes per sample, and its last two hold null for the turned drivers.
    // 16-bit RGB has one driver, without a rotation, which is enough because pelix_rsz_rot lets
    // only yuv formats get this far.
    const Driver driver = class_of(src.format) == FormatClass::rgb16
                              ? pelix_rsz_5b6b5b
                              : kDrivers[planes.unit[i] - 1][rot];
    const int32_t status =
        driver(src.plane[i], src.width[i], src.height[i], dst.width[i], dst.height[i], dst.plane[i],
               scratch.data(), src.stride[i], dst.stride[i], dst.rsz_mode);
    // A failure at a later plane leaves the earlier ones already written.
    if (status != pelix_ok) return status;
  }
  return pelix_ok;
}

// A quarter turn makes one 4:2:2 shape into the other, which a destination of the source's own
// format has no room for.
bool chroma_needs_reshaping(const pelix_img& src, int rot, const pelix_img& dst) {
  const bool is_422 = src.format == pelix_fmt_yuv422n || src.format == pelix_fmt_yv16 ||
                      src.format == pelix_fmt_yuv422w;
  // At 640x480 the chroma is 320x480 and turns into 480x320, while a 480x640 destination has
  // 240x640. A plane the destination leaves empty does not count as different.
  const auto differs = [&](int i) {
    return !size_of(dst, i).empty() && size_of(dst, i) != size_of(src, i).transposed();
  };
  return is_422 && is_quarter_turn(rot) && (differs(1) || differs(2));
}

}  // namespace

extern "C" int32_t pelix_rsz(const pelix_img* src, const pelix_img* dst) {
  if (src->format != dst->format) return pelix_err_param;
  if (!is_yuv_in_rows(src->format) && !is_rgb_layout(src->format)) return pelix_err_unsupported;
  if (size_of(*src, 0) != size_of(*dst, 0)) return resize_frame(*src, pelix_rot_none, *dst);
  copy_frame(fitted(*src, pelix_rot_none, *dst), *dst);
  return pelix_ok;
}

extern "C" int32_t pelix_rsz_rot(const pelix_img* src, int32_t rot, const pelix_img* dst) {
  if (src->format != dst->format) return pelix_err_param;
  if (turned(size_of(*src, 0), rot) == size_of(*dst, 0) &&
      !chroma_needs_reshaping(*src, rot, *dst)) {
    const pelix_img source = fitted(*src, rot, *dst);
    return pelix_rot(&source, rot, dst);
  }
  if (!is_yuv_in_rows(src->format)) return pelix_err_unsupported;
  // A code that is no known turn is resized without one, which also keeps the index into kDrivers
  // within its four columns.
  const bool turns = is_quarter_turn(rot) || rot == pelix_rot_180;
  return resize_frame(*src, turns ? rot : pelix_rot_none, *dst);
}

}  // namespace pelix
