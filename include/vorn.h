/* vorn: the media utilities of the pelix library.
 *
 * Nothing here needs initialising. A context serves one thread at a time; everything else may be
 * called from any number of threads. */
#ifndef VORN_H
#define VORN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ================================================================================================
 * Memory, bit arithmetic and the processor
 * ============================================================================================= */

/* n bytes at a multiple of 32, from malloc; the pointer just below them holds malloc's address.
 * Null when there is no memory, or when n and the overhead (32 bytes and a pointer) pass
 * 2^32 - 1. The fast names do the same, and either function releases either block, or null. */
void* vorn_malloc_align32(uint32_t n);
void* vorn_malloc_fast_align32(uint32_t n);
void vorn_mfree_align32(void* p);
void vorn_mfree_fast_align32(void* p);

/* Copies rows of bytes between buffers that do not overlap. Strides may be negative. */
void vorn_blk_mcpy(void* dst, const void* src, int32_t dst_stride, int32_t src_stride,
                   int32_t row_bytes, int32_t rows);

int32_t vorn_bsr_clz_in_code(uint32_t x); /* leading zero bits; 32 for 0 */
int32_t vorn_floor_log2(uint32_t x);      /* -1 for 0 */
int32_t vorn_ceil_log2(uint32_t x);       /* 0 for 0 */

/* EAX, EBX, ECX and EDX of CPUID for this leaf and sub-leaf 0. */
void vorn_get_cpuid_x86(uint32_t out[4], uint32_t leaf);

/* ================================================================================================
 * Bitstreams. Bit counts are 1 to 32.
 * ============================================================================================= */

typedef struct vorn_bsr_ctx vorn_bsr_ctx;

/* Replaces the cache with up to nbytes (1..4) further bytes and zeros, sets bits, advances cur and
 * returns 0. At the end of the data it empties the cache and returns non-zero. */
typedef int32_t (*vorn_bsr_refill_fn)(vorn_bsr_ctx* ctx, int32_t nbytes);

struct vorn_bsr_ctx {
  uint32_t cache;       /* unread bits: at the top if big-endian, at the bottom if little-endian */
  int32_t bits;         /* how many, 0..32 */
  const uint8_t* cur;   /* the next byte to load */
  const uint8_t* last;  /* the last byte of the buffer */
  const uint8_t* start; /* start and size are kept for the caller */
  int32_t size;
  vorn_bsr_refill_fn refill;
};

/* A null refill means vorn_bsr_flush. To read little-endian, pass vorn_bsr_le_flush. */
void vorn_bsr_init(vorn_bsr_ctx* ctx, const uint8_t* buf, int32_t size, vorn_bsr_refill_fn refill);

/* The library's refills; they give -1 at the end of the data. */
int32_t vorn_bsr_flush(vorn_bsr_ctx* ctx, int32_t nbytes);
int32_t vorn_bsr_le_flush(vorn_bsr_ctx* ctx, int32_t nbytes);

/* Big-endian reading. A read that needs a refill and gets none gives -1, and the bits still held
 * are lost; a 32-bit read of all ones looks THE SAME. A read whose refill comes up short is padded
 * with zeros, and the next one reports the end. */
int32_t vorn_bsr_read(vorn_bsr_ctx* ctx, int32_t n);
int32_t vorn_bsr_read1(vorn_bsr_ctx* ctx);

/* Gives the number of bits held afterwards, or the result of a refill that failed. */
int32_t vorn_bsr_skip(vorn_bsr_ctx* ctx, int32_t n);
void vorn_bsr_skip_to_align8(vorn_bsr_ctx* ctx);

/* The next bits, unconsumed, with zeros past the end. skip_peek gives 0 when its skip fails. */
int32_t vorn_bsr_peek(vorn_bsr_ctx* ctx, int32_t n);
int32_t vorn_bsr_skip_peek(vorn_bsr_ctx* ctx, int32_t skip_n, int32_t peek_n);

/* Little-endian reading. le_skip never refills: it drops at most the bits held. */
int32_t vorn_bsr_le_read(vorn_bsr_ctx* ctx, int32_t n);
int32_t vorn_bsr_le_skip(vorn_bsr_ctx* ctx, int32_t n);
void vorn_bsr_le_skip_to_align8(vorn_bsr_ctx* ctx);

typedef struct vorn_bsw_ctx vorn_bsw_ctx;

/* Called with cur at a completed byte and free at 0. It may drain the buffer and move cur, which
 * then advances by one. */
typedef void (*vorn_bsw_byte_fn)(vorn_bsw_ctx* ctx);

struct vorn_bsw_ctx {
  uint8_t* cur;   /* the byte being filled; its bits are shifted in from below */
  int32_t free;   /* bits that it still lacks, 8..1; write as many to finish a stream */
  uint8_t* last;  /* the last byte of the buffer */
  uint8_t* start; /* start and size are kept for the caller */
  int32_t size;
  vorn_bsw_byte_fn on_byte; /* or null */
};

void vorn_bsw_init(vorn_bsw_ctx* ctx, uint8_t* buf, int32_t size, vorn_bsw_byte_fn on_byte);

/* Write the low bits of a value, the highest first, and give 0, or -1 when they do not fit. Such a
 * write changes nothing if there is no callback, and otherwise stops at the end of the buffer. */
int32_t vorn_bsw_write(vorn_bsw_ctx* ctx, uint32_t value, int32_t n);
int32_t vorn_bsw_write1(vorn_bsw_ctx* ctx, uint32_t bit);

/* ================================================================================================
 * Media types and key frames
 * ============================================================================================= */

typedef enum vorn_mt {
  vorn_mt_mpeg4 = 102,
  vorn_mt_h263 = 103,
  vorn_mt_h264 = 104,
  vorn_mt_wmv1 = 105,
  vorn_mt_wmv2 = 106,
  vorn_mt_wmv3 = 107,
  vorn_mt_div3 = 110,
  vorn_mt_vid_111 = 111, /* of the H.263 family; no code maps to it */
  vorn_mt_rv10 = 113,
  vorn_mt_rv20 = 114,
  vorn_mt_rv30 = 115,
  vorn_mt_rv40 = 116,
  vorn_mt_mp43 = 117,
  vorn_mt_vc1 = 118,
  vorn_mt_vp8 = 119,
  vorn_mt_hevc = 120,
  vorn_mt_vid_unknown = 299,

  vorn_mt_pcm = 300,
  vorn_mt_alaw = 301,
  vorn_mt_mulaw = 302,
  vorn_mt_mpega = 304,
  vorn_mt_mp3 = 305,
  vorn_mt_aac = 306,
  vorn_mt_ac3 = 307,
  vorn_mt_dts = 308,
  vorn_mt_amrnb = 309,
  vorn_mt_amrwb = 310,
  vorn_mt_qcelp = 311,
  vorn_mt_wma = 312,
  vorn_mt_wmapro = 313,
  vorn_mt_wmalossless = 314,
  vorn_mt_evrc = 321,
  vorn_mt_flac = 322,
  vorn_mt_aud_323 = 323,
  vorn_mt_sipr = 331,
  vorn_mt_cook = 332,
  vorn_mt_aud_unknown = 499,

  vorn_mt_drm_divx = 1100,
  vorn_mt_drm_none = 1299,

  vorn_mt_sub_srt = 3000,
  vorn_mt_sub_tx3g = 3006,
  vorn_mt_sub_3007 = 3007,
  vorn_mt_sub_3008 = 3008,
  vorn_mt_sub_unknown = 3199
} vorn_mt;

/* The vorn_mt of a four-character code, whose first character is the lowest byte ("avc1" is
 * 0x31637661), or of an audio format tag. Case matters. No match gives the last value of the kind.
 * vorn_fcc2mt tries audio, video and subtitles in turn. */
int32_t vorn_fcc2mt(uint32_t code);
int32_t vorn_fcc2mt_vid(uint32_t code);
int32_t vorn_fcc2mt_aud(uint32_t code);
int32_t vorn_fcc2mt_sub(uint32_t code);
int32_t vorn_fcc2mt_drm(uint32_t code);

/* 1 for a key frame of mpeg4, h263, vid_111, h264, wmv1, wmv2 or div3. Anything else gives 0, as
 * does a header that is cut short; no byte outside the data is read. The H.264 test needs start
 * codes (length-prefixed samples give WRONG answers) and recognises IDR pictures only. */
int32_t vorn_is_vkeyfrm(int32_t media_type, const uint8_t* data, int32_t size);

/* ================================================================================================
 * Audio packing: from channels of 32-bit fixed-point samples to little-endian PCM
 * ============================================================================================= */

/* One buffer for each channel, null for an absent one. Those present are taken in order. */
typedef struct vorn_arecon_ctx {
  const int32_t* slot[7];
} vorn_arecon_ctx;

typedef uint32_t vorn_arecon_fmt;    /* fmt_a << 24 | fmt_b << 16 | nch */
typedef uint32_t vorn_arecon_outfmt; /* bits << 16 */

/* Converts n samples of each channel. A sample x becomes x / 2^(fmt_b - fmt_a + 32 - bits), rounded
 * half up and saturated to bits bits, in (bits + 7) / 8 bytes. The pck kernels interleave into
 * out[0], and the unpck kernels write slot k to out[k]. Gives 0, or -1 with nothing written when
 * the number of present slots is wrong or bits is outside 1..32. */
typedef int32_t vorn_arecon_kernel(const vorn_arecon_ctx* in, void* const* out, int32_t n,
                                   vorn_arecon_fmt fmt, vorn_arecon_outfmt outfmt);
typedef vorn_arecon_kernel* vorn_arecon_fn;

/* nch channels of any width. */
vorn_arecon_kernel vorn_arecon_pck, vorn_arecon_unpck;

/* 16-bit output; nch and outfmt are not read. The digits count the input and the output channels:
 * 12 writes each sample twice, and 21 converts (a + b) >> 1 and may write over either input. */
vorn_arecon_kernel vorn_arecon_pck_16_11, vorn_arecon_pck_16_12, vorn_arecon_pck_16_21,
    vorn_arecon_pck_16_22, vorn_arecon_unpck_16_11, vorn_arecon_unpck_16_22;

/* These two WRITE NOTHING and return 0. */
vorn_arecon_kernel vorn_arecon_unpck_16_12, vorn_arecon_unpck_16_21;

/* The 16-bit kernels in the order 11, 12, 21, 22. A caller may replace a slot. In a program built
 * without PIE, the library's function pointers do not compare equal to &function. */
extern vorn_arecon_fn vorn_arecon_pck_16[4], vorn_arecon_unpck_16[4];

/* A pck kernel if dir is 1, else an unpck kernel: from the tables for 16 bits and one or two
 * channels on each side, else the general one. */
vorn_arecon_fn vorn_arecon_get_fn(int32_t dir, int32_t spare, int32_t in_channels, int32_t bits,
                                  int32_t out_channels);

/* ================================================================================================
 * The small resizer: one plane, by the bilinear rule of pelix_rsz_8b_org in pelix.h
 * ============================================================================================= */

typedef enum vorn_irsz_fmt {
  vorn_irsz_fmt_8b = 20,
  vorn_irsz_fmt_8b8b8b = 21,
  vorn_irsz_fmt_8b8b8b_5b6b5b = 23, /* bytes R, G, B in, RGB565 out */
  vorn_irsz_fmt_5b6b5b = 25,
  vorn_irsz_fmt_8b8b8b8b = 29
} vorn_irsz_fmt;

typedef enum vorn_irsz_mode {
  vorn_irsz_mode_frame = 10, /* each call brings a whole frame */
  vorn_irsz_mode_band = 11   /* each call brings the next band of one frame */
} vorn_irsz_mode;

typedef struct vorn_irsz_param {
  int32_t format; /* a vorn_irsz_fmt */
  int32_t mode;   /* a vorn_irsz_mode */
  int32_t src_w;
  int32_t src_h;
  int32_t src_stride; /* in PIXELS */
  int32_t band_h;     /* band mode: a power of two, at least 1 << sy; 16 always does */
  int32_t dst_w;
  int32_t dst_h;
  int32_t dst_stride; /* in PIXELS */
  uint8_t* dst;
} vorn_irsz_param;

typedef struct vorn_irsz_ctx vorn_irsz_ctx;

/* In frame mode src is the frame, and first_row and rows are not read. In band mode src is row
 * first_row of the frame and rows is band_h, also for a last band with fewer real rows. Bands come
 * in order from the top and give exactly the frame-mode picture; the next frame needs a new
 * context. Always returns 0. */
typedef int32_t vorn_irsz_kernel(vorn_irsz_ctx* ctx, const uint8_t* src, int32_t first_row,
                                 int32_t rows);
typedef vorn_irsz_kernel* vorn_irsz_kernel_fn;

/* The resizer's own. Lengths and offsets count bytes, but pixels for vorn_irsz_fmt_5b6b5b. Steps
 * and positions are 14.18 fixed point, over every 2^sx-th column and every 2^sy-th row. */
struct vorn_irsz_ctx {
  int32_t format;
  int32_t mode;
  int32_t xstep;
  int32_t ystep;
  int32_t yacc; /* the position of next_row */
  int32_t xtap; /* pixels to the right-hand tap */
  int32_t src_row;
  int32_t dst_w;
  int32_t dst_h;
  int32_t dst_row;
  int32_t sx;
  int32_t sy;
  int32_t ytap;     /* offset of the lower tap */
  int32_t pend_off; /* offset of the pending row's lower tap in the next band */
  int32_t pending;  /* 1 while row next_row - 1 waits for the next band */
  int32_t band_bytes;
  int32_t next_row;
  int32_t upsample;    /* 1 when either axis grows */
  int32_t linebuf_top; /* 1 when next_row has the same upper tap as the row before it */
  vorn_irsz_kernel_fn kernel;
  uint8_t* linebuf; /* the pending row's upper source row, as far as it is used */
  uint8_t* dst;
};

/* A new context, or null. *err, unless err is null, is 0 or, in this order: -3 no memory; -2 bad
 * mode; -4 bad format; -2 a size below 1, or (source size - 1) >> shift of 8192 or more; -2 bad
 * band_h; -3 no memory for the line buffer. */
vorn_irsz_ctx* vorn_irsz_create(const vorn_irsz_param* param, int32_t* err);
void vorn_irsz_delete(vorn_irsz_ctx* ctx); /* takes null too */

/* Runs the context's kernel, which is one of the five that follow. */
vorn_irsz_kernel vorn_irsz;
vorn_irsz_kernel vorn_irsz8b, vorn_irsz8b8b8b, vorn_irsz8b8b8b8b, vorn_irsz5b6b5b,
    vorn_irsz8b8b8b_5b6b5b;

/* One output row from an upper and a lower source row. weights is tbl_rsz_weight + 4 * (the
 * vertical phase), and xtap is 1 << sx. A tap of weight 0 may lie outside the source. */
typedef void vorn_irsz_line_kernel(const uint8_t* const rows[2], const uint8_t* weights,
                                   int32_t dst_w, int32_t sx, int32_t xtap, int32_t xstep,
                                   uint8_t* out);
vorn_irsz_line_kernel vorn_irsz8b_line, vorn_irsz8b8b8b_line, vorn_irsz8b8b8b8b_line,
    vorn_irsz5b6b5b_line, vorn_irsz8b8b8b_5b6b5b_line;

/* A whole frame, in the units of the context. xp is xstep << 3 | sx, and yp likewise. */
typedef void vorn_irsz_full_kernel(const uint8_t* src, int32_t src_row, int32_t dst_w,
                                   int32_t dst_h, int32_t dst_row, uint8_t* dst, int32_t xp,
                                   int32_t yp);
vorn_irsz_full_kernel vorn_irsz8b_full, vorn_irsz8b8b8b_full, vorn_irsz8b8b8b8b_full,
    vorn_irsz5b6b5b_full, vorn_irsz8b8b8b_5b6b5b_full;

/* The same bytes as pelix_tbl_rsz_weight. */
extern const uint8_t tbl_rsz_weight[256];

/* ================================================================================================
 * The mark
 * ============================================================================================= */

struct pelix_img;

/* Stamps a fixed 64x20 picture over the top-left corner of a planar 4:2:0 frame. A stride[2] of 0
 * means stride[1]. The frame is left alone if width[0] is in 1..63, height[0] is in 1..19, or a
 * stride is shorter than the mark's row. */
void vorn_e433890243243829403432432(const struct pelix_img* img);

#ifdef __cplusplus
}
#endif

#endif /* VORN_H */
