// Transcoding: to NV12, to the target's size, and turned, through two working frames.
#include "base/copy.h"
#include "base/image.h"
#include "base/scratch.h"
#include "pelix/rsz/block_means.h"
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

// The caller holds the descriptors, and may have changed them since init.
bool is_working_frame(const pelix_img& img, Size size) {
  return img.plane[0] != nullptr && img.format == pelix_fmt_nv12 && size_of(img, 0) == size;
}

// The same frame with no more chroma than this. It keeps a pass inside a working frame, whose
// chroma is rounded down where the caller's may not be.
pelix_img with_chroma_within(Size chroma, const pelix_img& img) {
  return with_chroma(img, [&](int i) { return size_of(img, i).clip({0, 0}, chroma); });
}

// Where `out` rounds up the chroma that was `given` rounded down, its last pair or row repeats the
// one before.
void complete_chroma(Size given, const pelix_img& out) {
  const Size wanted = size_of(out, 1);
  const Size size = wanted.clip({0, 0}, given);
  if (size.empty()) return;
  const auto one_short = [](int n, int chroma, int luma) {
    return luma % 2 == 1 && luma / 2 == n && chroma == n + 1;
  };
  const bool widens = one_short(size.width, wanted.width, out.width[0]);
  const Plane pairs = plane_of(out, 1);
  if (widens) {
    copy_rows(pairs.from({size.width - 1, 0}, 2), {2, size.height}, pairs.from({size.width, 0}, 2));
  }
  if (one_short(size.height, wanted.height, out.height[0])) {
    copy_bytes(pairs.row(size.height), pairs.row(size.height - 1),
               2 * (widens ? wanted : size).width);
  }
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

bool suits_block_means(const pelix_img& src, const pelix_img& dst) {
  const float exact = float(src.width[0]) / float(dst.width[0]);
  return src.width[0] / dst.width[0] == src.height[0] / dst.height[0] && exact > 2 && exact < 8 &&
         block_side(src, dst) != 0;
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

// At equal size a resize is a copy, which goes by the source's sizes.
bool is_copy(const pelix_img& src, const pelix_img& dst) {
  return size_of(src, 0) == size_of(dst, 0);
}

bool resize_unturned(const pelix_img& src, const pelix_img& out) {
  if (!resize(src, out)) return false;
  if (is_copy(src, out)) complete_chroma(size_of(src, 1), out);
  return true;
}

bool resize_and_turn(const pelix_img& src, int rot, const pelix_img& working,
                     const pelix_img& out) {
  const Size chroma = size_of(working, 1);
  pelix_img target = with_chroma_within(chroma, working);
  target.rsz_mode = working.rsz_mode;
  target.stride[1] &= ~1;  // pairs are turned at an even stride, so they are stored at one

  const bool resized =
      is_copy(src, target) ? resize(with_chroma_within(chroma, src), target) : resize(src, target);
  if (!resized || pelix_rot(&target, rot, &out) != pelix_ok) return false;
  complete_chroma(turned(chroma, rot), out);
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
  if (!is_turn(rot)) return pelix_err_param;
  const bool turns = rot != pelix_rot_none;
  if (size_of(*in, 0).empty() || size_of(*out, 0).empty()) {
    txc_csc_img->plane[0] = nullptr;
    if (turns) txc_rsz_img->plane[0] = nullptr;
    return pelix_err_param;
  }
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
  if (converts && !is_working_frame(*txc_csc_img, size_of(*in, 0))) return pelix_err_param;
  if (turns && !is_working_frame(*txc_rsz_img, turned(size_of(*out, 0), rot))) {
    return pelix_err_param;
  }
  if (turns && out->stride[1] % 2 != 0) return pelix_err_param;  // the turn would round it

  if (converts && !convert(*in, *txc_csc_img)) return pelix_err_param;
  const pelix_img& nv12 = converts ? *txc_csc_img : *in;
  const bool done =
      turns ? resize_and_turn(nv12, rot, *txc_rsz_img, *out) : resize_unturned(nv12, *out);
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
