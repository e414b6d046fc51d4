// Transcoding: to NV12, to the target's size, and turned, through two working frames.
#include "base/image.h"
#include "base/scratch.h"
#include "vorn.h"

namespace pelix {
namespace {

bool is_turn(int rot) { return rot >= pelix_rot_none && rot <= pelix_rot_180; }

// ---- The working frames

void describe_nv12(pelix_img& img, Size size) {
  img.format = pelix_fmt_nv12;
  for (int i = 0; i < 2; ++i) {
    describe_plane(img, i, {nullptr, size.width}, i == 0 ? size : size.halved());
    img.rows[i] = img.height[i];
  }
}

bool allocate(pelix_img& img) {
  const int64_t bytes = block_bytes(img.stride[0], int64_t{img.rows[0]} + img.rows[1]);
  if (bytes > kLargestBlock) return false;
  img.plane[0] = static_cast<uint8_t*>(vorn_malloc_align32(uint32_t(bytes)));
  if (img.plane[0] == nullptr) return false;
  img.plane[1] = plane_of(img, 0).row(img.rows[0]);
  return true;
}

// The same frame with no more chroma than this. It keeps a pass inside a working frame, whose
// chroma is rounded down where the caller's may not be.
pelix_img with_chroma_within(Size chroma, const pelix_img& img) {
  pelix_img clipped{};
  clipped.format = img.format;
  for (int i = 0; i < planes_of(img.format).count; ++i) {
    const Size size = i == 0 ? size_of(img, 0) : size_of(img, i).clip({0, 0}, chroma);
    describe_plane(clipped, i, plane_of(img, i), size);
  }
  return clipped;
}

// ---- The choice of resizer

using Resizer = int32_t (*)(const pelix_img* src, const pelix_img* dst);

struct FixedRatio {
  Size from;
  Size to;
  Resizer resizer;
};

constexpr FixedRatio kFixedRatios[] = {{{1920, 1080}, {1280, 720}, pelix_txc_rsz_1080p_720p},
                                       {{1080, 1920}, {720, 1280}, pelix_txc_rsz_1080p_720p},
                                       {{1920, 1080}, {960, 540}, pelix_txc_rsz_1080p_qhd},
                                       {{1280, 720}, {960, 540}, pelix_txc_rsz_720p_qhd},
                                       {{720, 1280}, {540, 960}, pelix_txc_rsz_720p_qhd}};

// Block means cover a plane only if it has from one to under two blocks for each output.
bool suits_block_means(const pelix_img& src, const pelix_img& dst) {
  const int ratio = src.width[0] / dst.width[0];
  const float exact = float(src.width[0]) / float(dst.width[0]);
  if (ratio != src.height[0] / dst.height[0] || exact <= 2 || exact >= 8) return false;
  const auto covers = [side = ratio < 4 ? 2 : 4](int from, int to) {
    return to >= 1 && from / side / to == 1;
  };
  return covers(src.width[0], dst.width[0]) && covers(src.height[0], dst.height[0]) &&
         covers(src.width[1], dst.width[1]) && covers(src.height[1], dst.height[1]);
}

bool resize(const pelix_img& src, const pelix_img& dst) {
  bool fixed_target = false;
  for (const FixedRatio& fixed : kFixedRatios) {
    if (fixed.to != size_of(dst, 0)) continue;
    fixed_target = true;
    if (fixed.from != size_of(src, 0)) continue;
    // These scalers read as much of the source as the destination asks for.
    const pelix_img target = with_chroma_within(fixed.to.halved(), dst);
    return fixed.resizer(&src, &target) == pelix_ok;
  }
  const bool special = !fixed_target && suits_block_means(src, dst);
  return (special ? pelix_rsz_8b_down_special : pelix_rsz)(&src, &dst) == pelix_ok;
}

// ---- The step

bool convert(const pelix_img& in, const pelix_img& working) {
  // Tiles give their chroma by the luma's size, and so never too much.
  if (in.format != pelix_fmt_yuv420) return pelix_csc(&in, &working) == pelix_ok;
  const pelix_img clipped = with_chroma_within(size_of(working, 1), in);
  return pelix_csc(&clipped, &working) == pelix_ok;
}

bool resize_and_turn(const pelix_img& src, int rot, const pelix_img& working,
                     const pelix_img& out) {
  const Size chroma = size_of(working, 1);
  pelix_img target = with_chroma_within(chroma, working);
  target.rsz_mode = working.rsz_mode;
  target.stride[1] &= ~1;  // pairs are turned at an even stride, so they are stored at one

  // At equal size the resize is a copy, which goes by the source's sizes.
  const bool copied = size_of(src, 0) == size_of(target, 0);
  if (!(copied ? resize(with_chroma_within(chroma, src), target) : resize(src, target)))
    return false;
  pelix_rot(&target, rot, &out);  // refuses only if the caller has emptied a slot
  return true;
}

bool is_input_format(int format) {
  return format == pelix_fmt_t64x32 || format == pelix_fmt_t16x16 || format == pelix_fmt_nv12 ||
         format == pelix_fmt_yuv420;
}

}  // namespace

extern "C" int32_t pelix_txc_csc_rsz_rot_init(const pelix_img* in, const pelix_img* out,
                                              int32_t rot, pelix_img* txc_csc_img,
                                              pelix_img* txc_rsz_img) {
  if (!is_turn(rot) || size_of(*in, 0).empty() || size_of(*out, 0).empty()) return pelix_err_param;
  const bool turns = rot != pelix_rot_none;
  describe_nv12(*txc_csc_img, size_of(*in, 0));
  if (turns) describe_nv12(*txc_rsz_img, turned(size_of(*out, 0), rot));
  if (allocate(*txc_csc_img) && (!turns || allocate(*txc_rsz_img))) return pelix_ok;

  vorn_mfree_align32(txc_csc_img->plane[0]);
  txc_csc_img->plane[0] = txc_csc_img->plane[1] = nullptr;
  return pelix_err_param;
}

extern "C" int32_t pelix_txc_csc_rsz_rot(const pelix_img* in, const pelix_img* out, int32_t rot,
                                         const pelix_img* txc_csc_img,
                                         const pelix_img* txc_rsz_img) {
  if (!is_input_format(in->format) || out->format != pelix_fmt_nv12 || !is_turn(rot) ||
      size_of(*out, 0).empty() || txc_csc_img->plane[0] == nullptr) {
    return pelix_err_param;
  }
  const bool converts = in->format != pelix_fmt_nv12;
  const bool turns = rot != pelix_rot_none;
  if (converts && size_of(*txc_csc_img, 0) != size_of(*in, 0)) return pelix_err_param;
  if (turns && (txc_rsz_img->plane[0] == nullptr ||
                size_of(*txc_rsz_img, 0) != turned(size_of(*out, 0), rot))) {
    return pelix_err_param;
  }

  if (converts && !convert(*in, *txc_csc_img)) return pelix_err_param;
  const pelix_img& nv12 = converts ? *txc_csc_img : *in;
  const bool done = turns ? resize_and_turn(nv12, rot, *txc_rsz_img, *out) : resize(nv12, *out);
  return done ? pelix_ok : pelix_err_param;
}

extern "C" int32_t pelix_txc_csc_rsz_rot_deinit(int32_t rot, const pelix_img* txc_csc_img,
                                                const pelix_img* txc_rsz_img) {
  if (!is_turn(rot)) return pelix_err_param;
  vorn_mfree_align32(txc_csc_img->plane[0]);
  if (rot != pelix_rot_none) vorn_mfree_align32(txc_rsz_img->plane[0]);
  return pelix_ok;
}

extern "C" int32_t pelix_txc_rot(void) { return pelix_ok; }
extern "C" int32_t pelix_txc_csc(void) { return pelix_ok; }

}  // namespace pelix
