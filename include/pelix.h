/* pelix: converts, scales, rotates and filters raw video frames.
 *
 * Most callers need only the first half of this header: the image descriptor and the entry points
 * that take it. The second half lists the converters and plane kernels behind those entries.
 *
 * Throughout:
 * - The caller owns all memory. Nothing needs initialising, and calls on distinct destinations may
 *   run on different threads at once.
 * - Source and destination must not overlap, except where a function works in place.
 * - No address, width or stride needs any alignment.
 * - Unless it says otherwise, strides count bytes and are signed (a negative one walks the rows
 *   upward), and the bytes between rows are left alone. Where a stride is rounded down to whole
 *   pixels, a negative one moves away from zero: unless it is whole already, it LEAVES THE PLANE.
 * - Entry points check what is listed for them, in the order listed, and write nothing when they
 *   refuse unless it says so. Converters and kernels check nothing; a size below 1 does nothing.
 * - All arithmetic is on integers. Shifts, means and divisions round down. */
#ifndef PELIX_H
#define PELIX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ================================================================================================
 * The image model
 * ============================================================================================= */

typedef enum pelix_status {
  pelix_ok = 0,
  pelix_err_param = -1,      /* an argument does not fit the operation, or there is no memory */
  pelix_err_unsupported = -3 /* the operation does not handle this format or pair of formats */
} pelix_status;

/* Pixel layouts, with the planes of a W x H frame. Halves of odd sizes are rounded up, except in
 * the chroma rows of t64x32, which number H >> 1. YUV is 8-bit BT.601, video range. */
typedef enum pelix_fmt {
  pelix_fmt_yuv400 = 0,  /* Y */
  pelix_fmt_yuv420 = 1,  /* Y, then U and V of W/2 x H/2 */
  pelix_fmt_yuv422n = 2, /* Y, then U and V of W/2 x H */
  pelix_fmt_yuv444 = 3,  /* Y, then U and V of W x H */
  pelix_fmt_yv12 = 4,    /* Y, then V and U of W/2 x H/2 */
  pelix_fmt_yv16 = 5,    /* Y, then V and U of W/2 x H */
  pelix_fmt_nv12 = 6,    /* Y, then W/2 x H/2 pairs U,V; width[1] counts pairs */
  pelix_fmt_nv21 = 7,    /* Y, then W/2 x H/2 pairs V,U; width[1] counts pairs */
  pelix_fmt_yuv422w = 8, /* Y, then U and V of W x H/2 */

  /* NV12 cut into tiles. Buffers hold whole tiles, and a tile holds its rows without gaps. Those of
   * t64x32 hold more: whole groups across, which is the width rounded up to 128 columns. */
  pelix_fmt_t64x32 = 11,  /* two planes, see pelix_get_tile_offset; width[1] counts bytes */
  pelix_fmt_t16x16 = 12,  /* 16x16 luma tiles and 16x8 chroma tiles, in raster order */
  pelix_fmt_t8x8 = 13,    /* one plane: the luma of all 16x16 macroblocks, then their chroma; each
                             macroblock stores its left 8 columns, then its right 8 */
  pelix_fmt_t256x16 = 14, /* two planes of 256x16 tiles, always eight to a tile row */

  pelix_fmt_uyvy = 100, /* one plane, U Y0 V Y1 for every two pixels */
  pelix_fmt_yuyv = 101, /* one plane, Y0 U Y1 V for every two pixels */

  pelix_fmt_rgb565 = 200, /* a little-endian word, fields named from bit 15 down */
  pelix_fmt_bgr565 = 201,

  pelix_fmt_rgb888 = 400, /* from here on, bytes named in memory order */
  pelix_fmt_bgr888 = 401,
  pelix_fmt_rgba8888 = 500, /* converters write A as 255 and ignore it in a source */
  pelix_fmt_bgra8888 = 501,
  pelix_fmt_argb8888 = 502,
  pelix_fmt_abgr8888 = 503
} pelix_fmt;

typedef enum pelix_rot_code {
  pelix_rot_none = 0,
  pelix_rot_90l = 1, /* a quarter turn counter-clockwise: W x H becomes H x W */
  pelix_rot_90r = 2, /* a quarter turn clockwise */
  pelix_rot_180 = 3,
  pelix_rot_hori = 4, /* left-right mirror */
  pelix_rot_vert = 5  /* top-bottom flip */
} pelix_rot_code;

/* The rule for enlarging; see pelix_rsz. Any value but mode1 means rsz_default. */
typedef enum pelix_rsz_mode { rsz_default = 0, mode1 = 0x6D6F6431 } pelix_rsz_mode;

/* A frame. The arrays are indexed by plane: fill every element that the format has a plane for.
 * Element 3 and the reserved words are never touched. */
typedef struct pelix_img {
  int32_t width[4];  /* samples, pairs or pixels in a row */
  int32_t height[4]; /* rows */
  int32_t stride[4]; /* bytes from the start of one row to the start of the next */
  int32_t rows[4];   /* rows allocated; only pelix_txc_csc_rsz_rot_init uses it */
  uint8_t* plane[4]; /* first byte of row 0 */
  uint32_t reserved[4];
  int32_t format; /* a pelix_fmt */
  uint32_t reserved2[3];
  uint32_t rsz_mode; /* a pelix_rsz_mode; read from the destination of a resize only */
} pelix_img;

/* ================================================================================================
 * Entry points. Each returns a pelix_status.
 * ============================================================================================= */

/* Converts src to the format of dst. The SOURCE's size is converted, whatever the destination's
 * says: the destination must have room for it, and for chroma that is rounded up.
 *
 *   from                                to ("RGB" is all eight RGB layouts)
 *   yuv400                              rgb565 rgb888
 *   yuv420                              RGB yuv422n yv12 nv12 nv21 t64x32
 *   yuv422n                             RGB yuv420 yv12
 *   yuv444 yv12 uyvy yuyv               RGB
 *   yv16                                yuv420 yv12
 *   nv12                                RGB yuv420 yv12
 *   nv21                                RGB yuv420 yv12 nv12
 *   yuv422w                             rgb565 bgr565
 *   t64x32                              RGB yuv420 yv12 nv12 nv21
 *   t16x16                              rgba8888 yuv420 nv12
 *   t8x8, t256x16 wider than 1280       rgba8888
 *   RGB                                 yuv420 yv12 nv12 nv21
 *   rgba8888 argb8888                   yuv444
 *   rgba8888 rgb888                     rgb565
 *   rgb565                              rgba8888
 *
 * "Converters" below gives the colour rules, and the pairs that round or ignore strides.
 *
 * -1: equal formats. -3: a width[0] or height[0] below 8 on either side; any other pair. */
int32_t pelix_csc(const pelix_img* src, const pelix_img* dst);

/* Converts with the luma dithered by pelix_dit_8b: yuv420, yv12, yuv422n, yuv422w and yuv444 to
 * rgb565 or bgr565, yuv400 to rgb565, and yuv420 to yuv420. The 16-bit destinations double as
 * scratch, which may overwrite their row padding; see "Dithered converters".
 *
 * -3: any other pair. */
int32_t pelix_csc_dither(const pelix_img* src, const pelix_img* dst);

/* Converts and rotates in one pass: yuv422n or yv16 to yuv420 or yv12 with codes 0 to 2, and yuyv
 * to bgra8888 with codes 0 to 3.
 *
 * -1: rot outside 0..5; equal formats. -3: any other pair or code. */
int32_t pelix_csc_rot(const pelix_img* src, int32_t rot, const pelix_img* dst);

/* Copies the source's planes, at the source's sizes. It takes the untiled codes of 0..99 (those
 * that name no layout count as three byte planes) and 200..299. The strides of 16-bit pixels and
 * of chroma pairs are rounded down to even. pelix_rsz copies 24- and 32-bit frames too.
 *
 * -1: the formats differ. -3: any other format. */
int32_t pelix_cpy(const pelix_img* src, const pelix_img* dst);

/* Rotates or mirrors each plane through the pelix_tbl_fn_rot tables. It takes the formats of
 * pelix_cpy, with the same rounding of strides, and 400..499. Of dst it reads only plane and
 * stride. A quarter turn makes yuv422n planes into yuv422w planes, and the reverse.
 *
 * -1: rot outside 0..5. -3: any other format; an empty table slot. */
int32_t pelix_rot(const pelix_img* src, int32_t rot, const pelix_img* dst);

/* Resizes each plane of src to the size of the same plane of dst, or copies the frame when plane
 * 0 keeps its size. It takes the untiled codes of 0..99 and the eight RGB layouts; 16-bit strides
 * are rounded down to even. A resize allocates one scratch block for the length of the call.
 *
 * A copy goes by the source's sizes. But on an axis where the luma's size is odd and the source's
 * chroma is exactly one larger than the destination's, that last column or row is left out. Where
 * the destination's is the larger, its last one stays unwritten.
 *
 * Shrinking takes one source sample for each output, and the mean of it and the next wherever the
 * ratio's remainder carries. A whole ratio takes the mean of the first two samples of each cell,
 * unless the other axis shrinks by a ratio that is not whole.
 *
 * Enlarging turns each sample s, followed by n, into a group of m outputs that starts with s:
 * - rsz_default: the second output is ((m - 1)s + n) / m, and later ones HOLD that value. Only a
 *   group that the remainder has lengthened ends with (s + (m - 1)n) / m.
 * - mode1: output k is ((64 - w)s + wn) >> 6, with w = min(k * scale[min(m, 33)], 64).
 *
 * -1: the formats differ. -3: any other format. -1: no memory, or scratch beyond 2^31 - 1 bytes;
 * a size below 1 in a resize, in which case the planes before that one have been written. */
int32_t pelix_rsz(const pelix_img* src, const pelix_img* dst);

/* Resizes and rotates; dst describes the rotated picture. When plane 0 needs no resizing this is
 * pelix_rot of what pelix_rsz would copy, unless a quarter turn of a 4:2:2 frame needs its chroma
 * reshaped to fit dst. Otherwise it takes the untiled codes of 0..99, with the rules and statuses
 * of pelix_rsz, and any code but 1, 2 and 3 resizes WITHOUT rotating: 4 and 5 do not flip then. */
int32_t pelix_rsz_rot(const pelix_img* src, int32_t rot, const pelix_img* dst);

/* Resizes and converts.
 *
 *   yuv420, t64x32 to rgb565   the rules of pelix_rsz; limits as pelix_rsz_csc_yuv420_to_rgb565
 *   yuv420 to rgb888, yuv400   bilinear, as pelix_rsz_8b_org; rgb888 needs a width of 2 or more
 *   yuv400 to yuv420           bilinear, with the chroma set to 128
 *   yuv400 to rgb888           pelix_rsz into a temporary frame, then pelix_csc
 *   rgb888 to yuv420           the same, but the destination's chroma may be rounded down
 *
 * The bilinear routes allocate nothing, and resample even at equal size.
 *
 * -1: equal formats. -3: any other pair. -1: sizes outside a route's limits; no memory. The last
 * two routes pass on the status of pelix_rsz or pelix_csc. */
int32_t pelix_rsz_csc(const pelix_img* src, const pelix_img* dst);

/* Transcoding: each step turns a t64x32, t16x16, nv12 or yuv420 frame into an nv12 frame of out's
 * size, turned by rot (0 to 3). Call init once for a stream, the step for each frame, and deinit
 * once, all with the same sizes and code.
 *
 * init fills two working frames and allocates their planes: txc_csc_img at the input's size and,
 * unless rot is 0, txc_rsz_img at the output's size before the turn. It leaves rsz_mode alone: the
 * caller sets txc_rsz_img->rsz_mode, or out->rsz_mode when rot is 0.
 *
 * The step resizes with a fixed-ratio scaler or pelix_rsz_8b_down_special where one fits, else
 * with pelix_rsz, and turns through the rotation tables. The working frames round their chroma
 * DOWN, and the caller's frames may round theirs either way. A last pair or row that only the
 * output has repeats the one before it; at a size of 1 there is none, and it stays unwritten.
 *
 * All three give -1 for rot outside 0..3. init gives -1 for a size below 1 and when there is no
 * memory; it then holds none, and leaves plane[0] null in the working frames for that code. The
 * step gives -1 for any other format; after a failed init; for a working frame that it uses and
 * that is not nv12 of the size needed; for a turn with an odd out->stride[1] or an empty table
 * slot; and when its conversion or its resize refuses. It may have written luma before it refuses
 * an empty chroma plane. */
int32_t pelix_txc_csc_rsz_rot_init(const pelix_img* in, const pelix_img* out, int32_t rot,
                                   pelix_img* txc_csc_img, pelix_img* txc_rsz_img);
int32_t pelix_txc_csc_rsz_rot(const pelix_img* in, const pelix_img* out, int32_t rot,
                              const pelix_img* txc_csc_img, const pelix_img* txc_rsz_img);
int32_t pelix_txc_csc_rsz_rot_deinit(int32_t rot, const pelix_img* txc_csc_img,
                                     const pelix_img* txc_rsz_img);

/* Shrinks an nv12 frame by means of 2x2 blocks (width ratios 2 and 3) or, through one scratch
 * block, 4x4 blocks (ratios 4 to 7). It does not read the formats. Each output takes one block, or
 * two where the remainder carries.
 *
 * -1: a size below 1; any other ratio; a plane that has fewer than one block for each output, or
 * two and more, on either axis; no memory. */
int32_t pelix_rsz_8b_down_special(const pelix_img* src, const pelix_img* dst);

/* Shrink an nv12 frame by a fixed ratio, and return 0. Of src they read only plane and stride. */
int32_t pelix_txc_rsz_1080p_720p(const pelix_img* src, const pelix_img* dst); /* 3:2, dst's size */
int32_t pelix_txc_rsz_720p_qhd(const pelix_img* src, const pelix_img* dst);   /* 4:3, dst's size */
int32_t pelix_txc_rsz_1080p_qhd(const pelix_img* src, const pelix_img* dst);  /* 2:1, 960x540 */

/* Deblocks, in place, each of planes 0 to 2 whose address is not null; see pelix_dbf8x8. The format
 * is not read: EVERY plane is taken for width[i] x height[i] planar bytes, nv12 chroma too. The
 * strength is NOT capped at 12 here.
 *
 * -1: strength outside 0..15. */
int32_t pelix_dbf8x8_yuv(const pelix_img* img, uint32_t strength);

typedef enum pelix_fpa_mode {
  pelix_fpa_mode_left = 1, /* red from the left view, green and blue from the right */
  pelix_fpa_mode_right = 2 /* red from the right view, green and blue from the left */
} pelix_fpa_mode;

/* Merges a side-by-side stereo frame into a red-cyan anaglyph.
 *
 * -1 unless both frames are rgb888 without row padding, of one height, src twice as wide as dst,
 * and mode is a pelix_fpa_mode. */
int32_t pelix_fpa(const pelix_img* src, const pelix_img* dst, int32_t mode);

/* These three do nothing and always return -1. */
int32_t pelix_vqe_dejagging(const pelix_img* src, const pelix_img* dst);
int32_t pelix_vqe_de(const pelix_img* src, const pelix_img* dst);
int32_t pelix_vqe_cs(const pelix_img* src, const pelix_img* dst);

/* These three do nothing; the first two return 0. */
int32_t pelix_txc_rot(void);
int32_t pelix_txc_csc(void);
void pelix_rsz_8b_rot_90r_quarter(void);

/* ================================================================================================
 * Converters
 * ============================================================================================= */

/* A converter takes arrays indexed by plane, those of two descriptors or the caller's own, and
 * reads only the elements that its layouts need. It converts width[0] x height[0] pixels. */
typedef void pelix_converter(uint8_t* const* src_plane, const int32_t* width, const int32_t* height,
                             const int32_t* src_stride, const int32_t* dst_stride,
                             uint8_t* const* dst_plane);
typedef pelix_converter* pelix_csc_fn;

/* YUV to RGB. With c = Y - 16, d = U - 128 and e = V - 128, and clamped to 0..255:
 *
 *   R = (298c + 409e + 128) >> 8
 *   G = (298c - 100d - 208e + 128) >> 8
 *   B = (298c + 516d + 128) >> 8
 *
 * Each pixel takes the chroma sample that covers it, and 16-bit layouts drop the low bits. The
 * destination stride is ROUNDED DOWN to a multiple of 4 for 32-bit layouts and of 2 for 16-bit
 * ones. The last pixel of an odd width W takes chroma sample (W - 1) >> 1, and nothing is written
 * beyond it. */
pelix_converter pelix_csc_nv12_to_rgb565, pelix_csc_nv12_to_bgr565, pelix_csc_nv12_to_rgb888,
    pelix_csc_nv12_to_bgr888, pelix_csc_nv12_to_rgba8888, pelix_csc_nv12_to_bgra8888,
    pelix_csc_nv12_to_argb8888, pelix_csc_nv12_to_abgr8888;
pelix_converter pelix_csc_nv21_to_bgr565, pelix_csc_nv21_to_rgb888, pelix_csc_nv21_to_bgr888,
    pelix_csc_nv21_to_rgba8888, pelix_csc_nv21_to_bgra8888, pelix_csc_nv21_to_argb8888,
    pelix_csc_nv21_to_abgr8888;
pelix_converter pelix_csc_yuv420_to_rgb565, pelix_csc_yuv420_to_bgr565, pelix_csc_yuv420_to_rgb888,
    pelix_csc_yuv420_to_bgr888, pelix_csc_yuv420_to_rgba8888, pelix_csc_yuv420_to_bgra8888,
    pelix_csc_yuv420_to_argb8888, pelix_csc_yuv420_to_abgr8888;
pelix_converter pelix_csc_yv12_to_rgb565, pelix_csc_yv12_to_bgr565, pelix_csc_yv12_to_rgb888,
    pelix_csc_yv12_to_bgr888, pelix_csc_yv12_to_rgba8888, pelix_csc_yv12_to_bgra8888,
    pelix_csc_yv12_to_argb8888, pelix_csc_yv12_to_abgr8888;
pelix_converter pelix_csc_yuv422n_to_rgb565, pelix_csc_yuv422n_to_bgr565,
    pelix_csc_yuv422n_to_rgb888, pelix_csc_yuv422n_to_bgr888, pelix_csc_yuv422n_to_rgba8888,
    pelix_csc_yuv422n_to_bgra8888, pelix_csc_yuv422n_to_argb8888, pelix_csc_yuv422n_to_abgr8888;
pelix_converter pelix_csc_yuv422w_to_rgb565, pelix_csc_yuv422w_to_bgr565;
pelix_converter pelix_csc_yuv444_to_rgb565, pelix_csc_yuv444_to_bgr565, pelix_csc_yuv444_to_rgb888,
    pelix_csc_yuv444_to_bgr888, pelix_csc_yuv444_to_rgba8888, pelix_csc_yuv444_to_bgra8888,
    pelix_csc_yuv444_to_argb8888, pelix_csc_yuv444_to_abgr8888;

/* This one alone uses a coarser, 6-bit rule, up to 3 away from the one above:
 * R = (75c + 102e + 32) >> 6, G = (75c - 25d - 52e + 32) >> 6, B = (75c + 129d + 32) >> 6. */
pelix_converter pelix_csc_nv21_to_rgb565;

/* Grey is not scaled: R = G = B = Y. */
pelix_converter pelix_csc_yuv400_to_rgb565, pelix_csc_yuv400_to_rgb888;

/* A packed row is never read beyond its 2W bytes: the last pixel of an odd width takes the V of
 * the pair before it, or 128 when there is none. */
pelix_converter pelix_csc_uyvy_to_rgb565, pelix_csc_uyvy_to_bgr565, pelix_csc_uyvy_to_rgb888,
    pelix_csc_uyvy_to_bgr888, pelix_csc_uyvy_to_rgba8888, pelix_csc_uyvy_to_bgra8888,
    pelix_csc_uyvy_to_argb8888, pelix_csc_uyvy_to_abgr8888;
pelix_converter pelix_csc_yuyv_to_rgb565, pelix_csc_yuyv_to_bgr565, pelix_csc_yuyv_to_rgb888,
    pelix_csc_yuyv_to_bgr888, pelix_csc_yuyv_to_rgba8888, pelix_csc_yuyv_to_bgra8888,
    pelix_csc_yuyv_to_argb8888, pelix_csc_yuyv_to_abgr8888;

/* The same, turned. pelix_csc_rot goes through the table, by pelix_rot_code; 4 and 5 are null. */
pelix_converter pelix_csc_yuyv_to_bgra8888_90l, pelix_csc_yuyv_to_bgra8888_90r,
    pelix_csc_yuyv_to_bgra8888_180;
extern pelix_csc_fn pelix_csc_rot_yuyv2bgra8888[6];

/* No converter reads the strides of a tiled frame. The last row of an odd height of t64x32 takes
 * the last of the H >> 1 chroma rows, or U = V = 128 when H is 1. */
pelix_converter pelix_csc_t64x32_to_rgb565, pelix_csc_t64x32_to_bgr565, pelix_csc_t64x32_to_rgb888,
    pelix_csc_t64x32_to_bgr888, pelix_csc_t64x32_to_rgba8888, pelix_csc_t64x32_to_bgra8888,
    pelix_csc_t64x32_to_argb8888, pelix_csc_t64x32_to_abgr8888;

/* Takes the destination stride exactly. */
pelix_converter pelix_csc_t16x16_to_rgba8888;

/* Converts at most 2048 pixels of a row. With destination stride D, row r of the band of 16 rows
 * that starts at row y0 lies at y0 * D + (r * D rounded down to a multiple of 4). */
pelix_converter pelix_csc_t256x16_to_rgba8888;

/* IGNORES the destination stride: rows are 4W bytes apart. It has its own colour rule,
 * R = (298c + 408e - 67) >> 8, G = (298c - 100d - 208e + 57) >> 8, B = (298c + 516d - 71) >> 8,
 * and after the clamp keeps only the top 5, 6 and 5 bits of R, G and B. */
pelix_converter pelix_csc_t8x8_to_rgba8888;

/* Dithered converters. They copy the luma into the lower half of the destination, dither it there
 * and convert it. So the destination must hold stride x height bytes, and its row padding MAY BE
 * OVERWRITTEN. The last four rows of a colour frame, or all if there are fewer, get no dither. */
pelix_converter pelix_csc_yuv400_to_rgb565_dither, pelix_csc_yuv420_to_rgb565_dither,
    pelix_csc_yuv420_to_bgr565_dither, pelix_csc_yuv422n_to_rgb565_dither,
    pelix_csc_yuv422n_to_bgr565_dither, pelix_csc_yuv422w_to_rgb565_dither,
    pelix_csc_yuv422w_to_bgr565_dither, pelix_csc_yuv444_to_rgb565_dither,
    pelix_csc_yuv444_to_bgr565_dither;

/* YUV to YUV. Nothing is filtered: chroma rows are moved, doubled, or halved by keeping the even
 * ones. Chroma sizes come from the source's width and height arrays. Where doubling would give
 * height[0] + 1 rows, the last is written once. nv21 to nv12 rounds both chroma strides down to
 * even. */
pelix_converter pelix_csc_nv12_to_yuv420, pelix_csc_nv12_to_yv12, pelix_csc_nv21_to_yuv420,
    pelix_csc_nv21_to_yv12, pelix_csc_nv21_to_nv12, pelix_csc_yuv420_to_nv12,
    pelix_csc_yuv420_to_nv21, pelix_csc_yuv420_to_yv12, pelix_csc_yuv420_to_yuv422n,
    pelix_csc_yuv422n_to_yuv420, pelix_csc_yuv422n_to_yv12, pelix_csc_yv16_to_yuv420,
    pelix_csc_yv16_to_yv12;

/* Between tiles and YUV there are H >> 1 chroma rows. Each is W bytes where it is copied (to nv12),
 * and (W + 1) / 2 pairs where it is split, merged or exchanged. */
pelix_converter pelix_csc_t64x32_to_nv12, pelix_csc_t64x32_to_nv21, pelix_csc_t64x32_to_yuv420,
    pelix_csc_t64x32_to_yv12, pelix_csc_yuv420_to_t64x32, pelix_csc_t16x16_to_nv12,
    pelix_csc_t16x16_to_yuv420;

/* RGB to YUV 4:2:0:
 *
 *   Y = ((66R + 129G + 25B) >> 8) + 16
 *   U = ((-38R - 74G + 112B + 128) >> 8) + 128
 *   V = ((112R - 94G - 18B + 128) >> 8) + 128
 *
 * Chroma has (W + 1) / 2 samples by (H + 1) / 2 rows, each from the top-left pixel of its block
 * alone. 16-bit pixels are widened with zero bits, and their stride is rounded down to even. */
pelix_converter pelix_csc_rgb565_to_nv12, pelix_csc_rgb565_to_nv21, pelix_csc_rgb565_to_yuv420,
    pelix_csc_rgb565_to_yv12, pelix_csc_bgr565_to_nv12, pelix_csc_bgr565_to_nv21,
    pelix_csc_bgr565_to_yuv420, pelix_csc_bgr565_to_yv12;
pelix_converter pelix_csc_rgb888_to_nv12, pelix_csc_rgb888_to_nv21, pelix_csc_rgb888_to_yuv420,
    pelix_csc_rgb888_to_yv12, pelix_csc_bgr888_to_nv12, pelix_csc_bgr888_to_nv21,
    pelix_csc_bgr888_to_yuv420, pelix_csc_bgr888_to_yv12;
pelix_converter pelix_csc_rgba8888_to_nv12, pelix_csc_rgba8888_to_nv21,
    pelix_csc_rgba8888_to_yuv420, pelix_csc_rgba8888_to_yv12, pelix_csc_bgra8888_to_nv12,
    pelix_csc_bgra8888_to_nv21, pelix_csc_bgra8888_to_yuv420, pelix_csc_bgra8888_to_yv12;
pelix_converter pelix_csc_argb8888_to_nv12, pelix_csc_argb8888_to_nv21,
    pelix_csc_argb8888_to_yuv420, pelix_csc_argb8888_to_yv12, pelix_csc_abgr8888_to_nv12,
    pelix_csc_abgr8888_to_nv21, pelix_csc_abgr8888_to_yuv420, pelix_csc_abgr8888_to_yv12;

/* These three IGNORE ALL STRIDES: on both sides, each row follows the last without a gap. */
pelix_converter pelix_csc_rgba8888_to_yuv444, pelix_csc_argb8888_to_yuv444,
    pelix_csc_rgb565_to_rgba8888;

/* These round the strides of 16- and 32-bit pixels down to whole pixels. */
pelix_converter pelix_csc_rgba8888_to_rgb565, pelix_csc_rgb888_to_rgb565;

/* ================================================================================================
 * Plane kernels
 * ============================================================================================= */

/* width and height are the source's, in samples of the kernel's size. */
typedef void pelix_plane_kernel(const uint8_t* src, int32_t width, int32_t height,
                                int32_t src_stride, int32_t dst_stride, uint8_t* dst);
typedef pelix_plane_kernel* pelix_plane_fn;

/* Copy and rotation. The 16b kernels round both strides down to even. A plane without padding is
 * copied with streaming stores, past the cache, when both addresses are multiples of 16. */
pelix_plane_kernel pelix_cpy_8b, pelix_cpy_16b, pelix_cpy_24b, pelix_cpy_32b;
pelix_plane_kernel pelix_rot_8b_90l, pelix_rot_8b_90r, pelix_rot_8b_180, pelix_rot_8b_hori,
    pelix_rot_8b_vert;
pelix_plane_kernel pelix_rot_16b_90l, pelix_rot_16b_90r, pelix_rot_16b_180, pelix_rot_16b_hori,
    pelix_rot_16b_vert;
pelix_plane_kernel pelix_rot_24b_90l, pelix_rot_24b_90r, pelix_rot_24b_180, pelix_rot_24b_hori,
    pelix_rot_24b_vert;

/* Chroma rows. 1x2_to_1x1 keeps the even rows, and 1x1_to_1x2 writes each row twice. */
pelix_plane_kernel pelix_csc_1x2_to_1x1, pelix_csc_1x2_to_1x1_rot_90l, pelix_csc_1x2_to_1x1_rot_90r,
    pelix_csc_1x1_to_1x2;

/* Those kernels by pelix_rot_code; slots 3 to 5 of the last table are null. The entry points go
 * through the tables, so a caller may replace a kernel, or empty a slot to have it refused. In a
 * program built without PIE, the library's function pointers do not compare equal to &function. */
extern pelix_plane_fn pelix_tbl_fn_rot_8b[6], pelix_tbl_fn_rot_16b[6], pelix_tbl_fn_rot_24b[6];
extern pelix_plane_fn pelix_tbl_fn_csc_1x2_to_1x1_rot[6];

/* Copies a plane and dithers the copy; src may equal dst. Along each row but the first and the
 * last, at every even x from 2 to width - 3, the sample there is compared with its left neighbour
 * and moves the one at x + 2 by 2, then with its upper neighbour and moves those below x and x + 1
 * by 1: up if it is the smaller, else down, saturating. */
pelix_plane_kernel pelix_dit_8b;

/* Byte pairs; a is the first byte of a pair and b the second. Where width counts the bytes of a
 * row of pairs it must be even, or one byte more is touched. */
void pelix_csc_swap_8byte8(uint8_t* buf, int32_t width, int32_t height); /* in place, no padding */
void pelix_csc_8b8b_unpck(const uint8_t* src, int32_t width, int32_t height, int32_t src_stride,
                          int32_t stride_a, int32_t stride_b, uint8_t* dst_a, uint8_t* dst_b);
void pelix_csc_8b8b_pck(const uint8_t* src_a, const uint8_t* src_b, int32_t pairs, int32_t height,
                        int32_t stride_a, int32_t stride_b, int32_t dst_stride, uint8_t* dst);

/* The offset of byte (x, y) in a t64x32 plane of width x height bytes. Tiles of 64 x 32 bytes form
 * groups of 2 x 2, (width + 127) / 128 to a row. Even groups store their upper two tiles first,
 * odd groups their lower two. A last tile row without a partner runs plainly left to right.
 * Offsets wrap at 4 GiB, here and wherever such a plane is read or written. */
uint32_t pelix_get_tile_offset(int32_t width, int32_t height, int32_t x, int32_t y);

/* Between tiles and rows; width counts the bytes of a tiled row. */
typedef void pelix_untile_kernel(const uint8_t* tiles, int32_t width, int32_t height,
                                 int32_t dst_stride, uint8_t* dst);
typedef void pelix_untile_pairs_kernel(const uint8_t* tiles, int32_t width, int32_t height,
                                       int32_t stride_a, uint8_t* dst_a, int32_t stride_b,
                                       uint8_t* dst_b);

/* t64x32. The _opp kernel exchanges the bytes of each pair. */
pelix_untile_kernel pelix_csc_copy_tiles_to_linear, pelix_csc_copy_tiles_to_linear_opp;
pelix_untile_pairs_kernel pelix_csc_unpack_tiles_to_linear;
void copy_linear_to_tiles(const uint8_t* src, int32_t src_stride, int32_t width, int32_t height,
                          uint8_t* tiles);
void pack_linear_to_tiles(const uint8_t* src_a, int32_t stride_a, const uint8_t* src_b,
                          int32_t stride_b, int32_t width, int32_t height, uint8_t* tiles);

/* Small tiles in raster order. An 8x4 tile lies at the start of a slot of 64 bytes. */
pelix_untile_kernel pelix_csc_copy_8x4tiles_to_linear, pelix_csc_copy_8x8tiles_to_linear,
    pelix_csc_copy_16x8tiles_to_linear, pelix_csc_copy_16x16tiles_to_linear;
pelix_untile_pairs_kernel pelix_csc_unpack_16x8tiles_to_linear;

/* The edge filter of H.263 Annex J, in place, on the edges between whole 8x8 blocks. A strength
 * below 1 changes nothing. pelix_dbf8x8 caps it at 12 and filters the horizontal edges, then the
 * vertical ones. */
void pelix_dbf8x8(uint8_t* plane, int32_t strength, int32_t stride, int32_t width, int32_t height);
void pelix_dbf8x8_h263_hor(uint8_t* plane, int16_t strength, int32_t stride, int32_t width,
                           int32_t height);
void pelix_dbf8x8_h263_ver(uint8_t* plane, int16_t strength, int32_t stride, int32_t width,
                           int32_t height);

/* Fills rows of (dst_stride + 2) / 3 pixels with byte 0 of view_a and bytes 1 and 2 of view_b. So
 * dst_stride is a positive multiple of 3. */
void pelix_fpa_frm_pack(const uint8_t* view_a, const uint8_t* view_b, int32_t unused,
                        int32_t height, int32_t src_stride, int32_t dst_stride, uint8_t* dst);

/* Sharpens a plane without row padding: adds a 5x5 diamond high-pass (16 at the centre, -2 beside
 * it, -1 on the rim), shifted right by shift (0..31). A border of two samples is copied. */
void detail_enh(const uint8_t* src, int32_t width, int32_t height, uint8_t* dst, int32_t shift);

/* Saturation. color_sat_lut fills a table with 128 + (((i - 128) * gain) >> 10), clamped, and
 * color_sat maps n samples of two chroma planes through such a table. */
void color_sat_lut(uint8_t table[256], int16_t gain);
void color_sat(const uint8_t table[256], int32_t n, const uint8_t* in_a, const uint8_t* in_b,
               uint8_t* out_a, uint8_t* out_b);

/* A table for color_sat, zero until pelix_vqe_cs_init fills it, which it does without a lock. The
 * gain is below 32768, and one below 1 means 1180. It returns 0. A program's own global named lut
 * REPLACES this one, even without this header, and pelix_vqe_cs_init writes 256 bytes over it. */
extern uint8_t lut[256];
int32_t pelix_vqe_cs_init(int32_t gain);

/* ================================================================================================
 * Scaling kernels
 *
 * A name gives the pixel: 8b, 8b8b, 8b8b8b and 8b8b8b8b are one to four bytes, each scaled on its
 * own, and 5b6b5b is a 16-bit word of three fields. sw, sh, dw and dh are the source's and the
 * destination's sizes in pixels. q and r are the quotient and the remainder of an axis, the larger
 * size over the smaller, and must be exact. None of these functions allocates.
 *
 * The _rot_ functions write their result turned. Their dw and dh are those of the turned plane,
 * while q and r belong to the picture before the turn.
 * ============================================================================================= */

/* Resizes one plane by the rules of pelix_rsz. Unless both axes shrink, tmp receives the
 * horizontal pass: sh rows of the scaled width, without padding. Gives -1 for a size below 1. */
typedef int32_t pelix_rsz_driver(const uint8_t* src, int32_t sw, int32_t sh, int32_t dw, int32_t dh,
                                 uint8_t* dst, uint8_t* tmp, int32_t sstride, int32_t dstride,
                                 uint32_t mode);
pelix_rsz_driver pelix_rsz_8b, pelix_rsz_8b8b, pelix_rsz_8b8b8b, pelix_rsz_8b8b8b8b,
    pelix_rsz_5b6b5b;
pelix_rsz_driver pelix_rsz_8b_rot_90l, pelix_rsz_8b_rot_90r, pelix_rsz_8b_rot_180,
    pelix_rsz_8b8b_rot_90l, pelix_rsz_8b8b_rot_90r, pelix_rsz_8b8b_rot_180;

/* The passes of the drivers. In the 5b6b5b passes, strides count 16-bit WORDS. */

/* Both axes shrink, by whole ratios of 2 or more: a is the horizontal one, and rowstep is the
 * vertical one times sstride. */
typedef void pelix_down_mult_kernel(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh,
                                    int32_t a, int32_t sstride, int32_t rowstep, int32_t dstride);
pelix_down_mult_kernel pelix_8b_rsz_down_mult, pelix_8b8b_rsz_down_mult, pelix_8b8b8b_rsz_down_mult,
    pelix_8b8b8b8b_rsz_down_mult, pelix_5b6b5b_rsz_down_mult, pelix_8b_rsz_rot_90l_down_mult,
    pelix_8b_rsz_rot_90r_down_mult, pelix_8b_rsz_rot_180_down_mult,
    pelix_8b8b_rsz_rot_90l_down_mult, pelix_8b8b_rsz_rot_90r_down_mult,
    pelix_8b8b_rsz_rot_180_down_mult;

/* Both axes shrink, with the horizontal remainder ra and the vertical remainder rb. */
typedef void pelix_down_non_mult_kernel(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh,
                                        int32_t a, int32_t sstride, int32_t rowstep, int32_t ra,
                                        int32_t rb, int32_t dstride);
pelix_down_non_mult_kernel pelix_8b_rsz_down_non_mult, pelix_8b8b_rsz_down_non_mult,
    pelix_8b8b8b_rsz_down_non_mult, pelix_8b8b8b8b_rsz_down_non_mult,
    pelix_5b6b5b_rsz_down_non_mult, pelix_8b_rsz_rot_90l_down_non_mult,
    pelix_8b_rsz_rot_90r_down_non_mult, pelix_8b_rsz_rot_180_down_non_mult,
    pelix_8b8b_rsz_rot_90l_down_non_mult, pelix_8b8b_rsz_rot_90r_down_non_mult,
    pelix_8b8b_rsz_rot_180_down_non_mult;

/* Horizontal passes, into sh rows of dw pixels without padding. They never turn: here the _rot_
 * names are the plain kernels. The nv12t kernels read a t64x32 plane of sstride x sh bytes. */
typedef void pelix_down_w_kernel(const uint8_t* src, uint8_t* tmp, int32_t sstride, int32_t dw,
                                 int32_t sh, int32_t q, int32_t r);
pelix_down_w_kernel pelix_8b_rsz_down_w, pelix_8b8b_rsz_down_w, pelix_8b8b8b_rsz_down_w,
    pelix_8b8b8b8b_rsz_down_w, pelix_5b6b5b_rsz_down_w, pelix_8b_rsz_rot_90l_down_w,
    pelix_8b_rsz_rot_90r_down_w, pelix_8b_rsz_rot_180_down_w, pelix_8b8b_rsz_rot_90l_down_w,
    pelix_8b8b_rsz_rot_90r_down_w, pelix_8b8b_rsz_rot_180_down_w, pelix_nv12t_rsz_down_w;

typedef void pelix_up_kernel(const uint8_t* src, uint8_t* tmp, int32_t dw, int32_t sw, int32_t sh,
                             int32_t q, int32_t r, int32_t sstride);
pelix_up_kernel pelix_8b_rsz_up, pelix_8b8b_rsz_up, pelix_8b8b8b_rsz_up, pelix_8b8b8b8b_rsz_up,
    pelix_5b6b5b_rsz_up, pelix_8b_rsz_rot_90l_up, pelix_8b_rsz_rot_90r_up, pelix_8b_rsz_rot_180_up,
    pelix_8b8b_rsz_rot_90l_up, pelix_8b8b_rsz_rot_90r_up, pelix_8b8b_rsz_rot_180_up,
    pelix_nv12t_rsz_up;
pelix_up_kernel pelix_8b_rsz_up_mode1, pelix_8b8b_rsz_up_mode1, pelix_8b8b8b_rsz_up_mode1,
    pelix_8b8b8b8b_rsz_up_mode1, pelix_5b6b5b_rsz_up_mode1, pelix_8b_rsz_rot_90l_up_mode1,
    pelix_8b_rsz_rot_90r_up_mode1, pelix_8b_rsz_rot_180_up_mode1, pelix_8b8b_rsz_rot_90l_up_mode1,
    pelix_8b8b_rsz_rot_90r_up_mode1, pelix_8b8b_rsz_rot_180_up_mode1, pelix_nv12t_rsz_up_mode1;

/* The same for a t64x32 plane of U,V pairs, split into two planes of dw samples a row. */
void pelix_nv12t_rsz_down_w_c(const uint8_t* src, uint8_t* tmp_u, uint8_t* tmp_v, int32_t sstride,
                              int32_t dw, int32_t sh, int32_t q, int32_t r);
typedef void pelix_up_c_kernel(const uint8_t* src, uint8_t* tmp_u, uint8_t* tmp_v, int32_t dw,
                               int32_t src_row_bytes, int32_t sh, int32_t q, int32_t r,
                               int32_t sstride);
pelix_up_c_kernel pelix_nv12t_rsz_up_c, pelix_nv12t_rsz_up_c_mode1;

/* Vertical passes, from the rows of a horizontal pass. */
typedef void pelix_down_h_kernel(const uint8_t* tmp, uint8_t* dst, int32_t dw, int32_t dstride,
                                 int32_t dh, int32_t q, int32_t r);
pelix_down_h_kernel pelix_8b_rsz_down_h, pelix_8b8b_rsz_down_h, pelix_5b6b5b_rsz_down_h,
    pelix_8b_rsz_rot_90l_down_h, pelix_8b_rsz_rot_90r_down_h, pelix_8b_rsz_rot_180_down_h,
    pelix_8b8b_rsz_rot_90l_down_h, pelix_8b8b_rsz_rot_90r_down_h, pelix_8b8b_rsz_rot_180_down_h;

typedef void pelix_up_h_kernel(const uint8_t* tmp, uint8_t* dst, int32_t dw, int32_t sh, int32_t dh,
                               int32_t q, int32_t r, int32_t dstride);
pelix_up_h_kernel pelix_8b_rsz_up_h, pelix_8b8b_rsz_up_h, pelix_5b6b5b_rsz_up_h,
    pelix_8b_rsz_rot_90l_up_h, pelix_8b_rsz_rot_90r_up_h, pelix_8b_rsz_rot_180_up_h,
    pelix_8b8b_rsz_rot_90l_up_h, pelix_8b8b_rsz_rot_90r_up_h, pelix_8b8b_rsz_rot_180_up_h;
pelix_up_h_kernel pelix_8b_rsz_up_h_mode1, pelix_8b8b_rsz_up_h_mode1, pelix_5b6b5b_rsz_up_h_mode1,
    pelix_8b_rsz_rot_90l_up_h_mode1, pelix_8b_rsz_rot_90r_up_h_mode1,
    pelix_8b_rsz_rot_180_up_h_mode1, pelix_8b8b_rsz_rot_90l_up_h_mode1,
    pelix_8b8b_rsz_rot_90r_up_h_mode1, pelix_8b8b_rsz_rot_180_up_h_mode1;

/* The weight step of mode1, in 64ths, by the length of the group. */
extern const int32_t scale[34];

/* The planes of the fixed-ratio scalers; chroma widths count pairs. Those with a result give 0. */
void pelix_txc_rsz_1080p_720p_luma(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh,
                                   int32_t sstride, int32_t dstride);
void pelix_txc_rsz_1080p_720p_chroma(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh,
                                     int32_t sstride, int32_t dstride);
void pelix_txc_rsz_720p_qhd_luma(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh,
                                 int32_t sstride, int32_t dstride);
int32_t pelix_txc_rsz_720p_qhd_chroma(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh,
                                      int32_t sstride, int32_t dstride);
int32_t pelix_txc_rsz_1080p_qhd_luma(const uint8_t* src, uint8_t* dst, int32_t sstride,
                                     int32_t dstride);
void pelix_txc_rsz_1080p_qhd_chroma(const uint8_t* src, uint8_t* dst, int32_t sstride,
                                    int32_t dstride);

/* The planes of pelix_rsz_8b_down_special. 2xplus shrinks (dw + rx) x (dh + ry) means of 2x2
 * blocks to dw x dh. 4xplus first halves the plane into tmp, which holds sh / 2 rows of
 * |sstride| / 2 bytes, or of sw / 2 pixels if that is more. */
typedef void pelix_down_2xplus_kernel(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh,
                                      int32_t rx, int32_t ry, int32_t sstride, int32_t dstride);
typedef void pelix_down_4xplus_kernel(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh,
                                      int32_t sw, int32_t sh, int32_t sstride, int32_t dstride,
                                      uint8_t* tmp);
pelix_down_2xplus_kernel pelix_8b_rsz_down_2xplus, pelix_8b8b_rsz_down_2xplus;
pelix_down_4xplus_kernel pelix_8b_rsz_down_4xplus, pelix_8b8b_rsz_down_4xplus;

/* Bilinear sampling at eighths of a sample. xp and yp each describe an axis from n samples to d as
 * step << 3 | s. Only every 2^s-th sample is used, 2^s being the largest power of two below n / d
 * (1 to 16), and output i lies at i * step / 2^18 of those, with step = ((n - 1) >> s << 18) / d.
 * (n - 1) >> s must be below 8192 and below 1024d. A tap of weight 0 may lie outside the plane. */
void pelix_rsz_8b_org(const uint8_t* src, int32_t sstride, int32_t dw, int32_t dh, int32_t dstride,
                      uint8_t* dst, int32_t xp, int32_t yp);

/* Its weights, at 32a + 4b for a eighths across and b down: (8-a)(8-b), a(8-b), (8-a)b and ab. */
extern const uint8_t pelix_tbl_rsz_weight[256];

/* The routes of pelix_rsz_csc take the arrays of the two descriptors. In all of them the last
 * column of an odd width has its own luma and the chroma of the pair before it. */
void pelix_rsz_csc_yuv420_to_rgb888(uint8_t* const* src_plane, const int32_t* src_width,
                                    const int32_t* src_height, const int32_t* src_stride,
                                    const int32_t* dst_width, const int32_t* dst_height,
                                    const int32_t* dst_stride, uint8_t* const* dst_plane);

/* For a destination of W x H with stride S and a source of h rows, scratch holds
 * (S/2)H + 2(S/4)(H/2) + Wh + 2(W/2)(h/2) bytes; it is untouched when both axes shrink. An odd S
 * acts as the next lower even one. The tiled driver takes the source STRIDE for the width of the
 * tiled planes.
 *
 * -1: a size below 2; S below 2W, so any negative S; an odd source size; chroma sizes, or a tiled
 * chroma stride, that do not match the luma's. */
typedef int32_t pelix_rsz_csc_driver(uint8_t* const* src_plane, const int32_t* src_width,
                                     const int32_t* src_height, const int32_t* src_stride,
                                     const int32_t* dst_width, const int32_t* dst_height,
                                     const int32_t* dst_stride, uint8_t* const* dst_plane,
                                     uint8_t* scratch, uint32_t mode);
pelix_rsz_csc_driver pelix_rsz_csc_yuv420_to_rgb565, pelix_rsz_csc_t64x32_to_rgb565;

/* Their single pass when both axes shrink. qx, qy, rx and ry are the luma's quotients and
 * remainders, and rcx and rcy the chroma's remainders. The last row of an odd height takes the
 * chroma of the row above it; at whole ratios it reads a single chroma row of its own instead, and
 * from tiles a single luma row. */
void pelix_8b_rsz_csc_down_mult_yuvtorgb565(uint8_t* const* src_plane, uint8_t* dst, int32_t dw,
                                            int32_t dh, int32_t qx, int32_t qy,
                                            const int32_t* src_stride, int32_t dstride);
void pelix_8b_rsz_csc_down_mult_t64x32torgb565(uint8_t* const* src_plane, uint8_t* dst, int32_t dw,
                                               int32_t dh, int32_t qx, int32_t qy,
                                               const int32_t* src_stride, int32_t dstride,
                                               int32_t sh);
void pelix_8b_rsz_csc_down_non_multyuvtorgb565(uint8_t* const* src_plane, uint8_t* dst, int32_t dw,
                                               int32_t dh, int32_t qx, int32_t qy,
                                               const int32_t* src_stride, int32_t dstride,
                                               int32_t rx, int32_t ry, int32_t rcx, int32_t rcy);
void pelix_8b_rsz_csc_down_non_multt64x32torgb565(uint8_t* const* src_plane, uint8_t* dst,
                                                  int32_t dw, int32_t dh, int32_t qx, int32_t qy,
                                                  const int32_t* src_stride, int32_t dstride,
                                                  int32_t rx, int32_t ry, int32_t rcx, int32_t rcy,
                                                  int32_t sh);

/* Their last pass otherwise; the two names do the same. Luma rows are *dstride / 2 bytes apart and
 * chroma rows *dstride / 4. Chroma is rounded down: the last row of an odd height takes that of the
 * row above it. */
typedef void pelix_rgb565_gen_kernel(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                                     uint8_t* dst, const int32_t* dstride, const int32_t* dh,
                                     const int32_t* dw);
pelix_rgb565_gen_kernel pelix_rsz_csc_up_h_yuv420_to_rgb565_gen,
    pelix_rsz_csc_up_h2x_yuv420_to_rgb565_gen;

#ifdef __cplusplus
}
#endif

#endif /* PELIX_H */
