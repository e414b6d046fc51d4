// The exported passes that shrink, and those that enlarge by the default rule.
#include "x86/enlarge_exports.h"

namespace pelix {
namespace {

// The vertical quotient, which the one-pass kernels are given as a distance in memory.
int rows_in(int rowstep, int stride) { return stride != 0 ? rowstep / stride : 1; }

}  // namespace

// One pass does both directions here, for whole-number ratios. The horizontal one comes as a, the
// vertical one only as rowstep / sstride: 3840 / 1920 gives 2, and a stride of 0 gives 1. The
// division drops any remainder, so rowstep must be a multiple of the stride and count in the same
// unit, which is words for Words565. The source is made without a height, so TiledBytes, whose
// source requires one, does not compile in this macro.
#define PELIX_DOWN_MULT(name, ...)                                                           \
  extern "C" void name(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh, int32_t a,  \
                       int32_t sstride, int32_t rowstep, int32_t dstride) {                  \
    using Layout = __VA_ARGS__;                                                              \
    const Size size = turned({dw, dh}, Layout::kRot);                                        \
    shrink(Layout::source(strided<Layout>(src, sstride)), ShrinkAxis::paired(a, size.width), \
           ShrinkAxis::paired(rows_in(rowstep, sstride), size.height),                       \
           Layout::sink(strided<Layout>(dst, dstride)));                                     \
  }

// The remainders come separately: ra belongs to the columns and rb to the rows, while rowstep /
// sstride still gives just the whole part of the vertical ratio. Both remainders count against the
// size before the turn. For a quarter turn with dw 100 and dh 200, the picture is shrunk to 200 by
// 100, so ra goes with 200 and rb with 100.
#define PELIX_DOWN_NON_MULT(name, ...)                                                      \
  extern "C" void name(const uint8_t* src, uint8_t* dst, int32_t dw, int32_t dh, int32_t a, \
                       int32_t sstride, int32_t rowstep, int32_t ra, int32_t rb,            \
                       int32_t dstride) {                                                   \
    using Layout = __VA_ARGS__;                                                             \
    const Size size = turned({dw, dh}, Layout::kRot);                                       \
    shrink(Layout::source(strided<Layout>(src, sstride)),                                   \
           ShrinkAxis::stepped({a, ra, size.width}),                                        \
           ShrinkAxis::stepped({rows_in(rowstep, sstride), rb, size.height}),               \
           Layout::sink(strided<Layout>(dst, dstride)));                                    \
  }

// No size is turned here, because tmp holds the picture upright and the vertical pass makes the
// turn. The layout must therefore be an unturned one, or the sink would turn the picture already
// in tmp. tmp needs sh rows of dw * kBytes bytes, whatever sstride is: 100 pixels of Words565 take
// 200 bytes. The ratio's third number is the smaller count, which is the output width when
// shrinking.
#define PELIX_DOWN_W(name, ...)                                                                   \
  extern "C" void name(const uint8_t* src, uint8_t* tmp, int32_t sstride, int32_t dw, int32_t sh, \
                       int32_t q, int32_t r) {                                                    \
    using Layout = __VA_ARGS__;                                                                   \
    shrink_width(Layout::source(strided<Layout>(src, sstride), sh), {q, r, dw}, sh,               \
                 Layout::sink(dense<Layout>(tmp, dw)));                                           \
  }

// The ratio's divisor is the number of output rows before the turn, so a quarter turn takes it
// from dw. Note that dstride stands between dw and dh here but comes last in PELIX_UP_H. The sizes
// are all int32_t and C symbols carry no parameter types, so a declaration with another order
// would still link.
#define PELIX_DOWN_H(name, ...)                                                                   \
  extern "C" void name(const uint8_t* tmp, uint8_t* dst, int32_t dw, int32_t dstride, int32_t dh, \
                       int32_t q, int32_t r) {                                                    \
    using Layout = __VA_ARGS__;                                                                   \
    const Size size = turned({dw, dh}, Layout::kRot);                                             \
    vertical_pass<Layout>(tmp, size.width, ShrinkAxis::alone({q, r, size.height}),                \
                          strided<Layout>(dst, dstride));                                         \
  }

// A layout with a turn contains a comma, which the preprocessor takes for the end of an argument,
// so the macros collect the layout through their variadic part. Scaling and turning share a single
// pass in this list and the next, which is why the turned layouts appear here directly.
PELIX_DOWN_MULT(pelix_8b_rsz_down_mult, Bytes<1>)
PELIX_DOWN_MULT(pelix_8b8b_rsz_down_mult, Bytes<2>)
PELIX_DOWN_MULT(pelix_8b8b8b_rsz_down_mult, Bytes<3>)
PELIX_DOWN_MULT(pelix_8b8b8b8b_rsz_down_mult, Bytes<4>)
PELIX_DOWN_MULT(pelix_5b6b5b_rsz_down_mult, Words565)
PELIX_DOWN_MULT(pelix_8b_rsz_rot_90l_down_mult, Bytes<1, pelix_rot_90l>)
PELIX_DOWN_MULT(pelix_8b_rsz_rot_90r_down_mult, Bytes<1, pelix_rot_90r>)
PELIX_DOWN_MULT(pelix_8b_rsz_rot_180_down_mult, Bytes<1, pelix_rot_180>)
PELIX_DOWN_MULT(pelix_8b8b_rsz_rot_90l_down_mult, Bytes<2, pelix_rot_90l>)
PELIX_DOWN_MULT(pelix_8b8b_rsz_rot_90r_down_mult, Bytes<2, pelix_rot_90r>)
PELIX_DOWN_MULT(pelix_8b8b_rsz_rot_180_down_mult, Bytes<2, pelix_rot_180>)

PELIX_DOWN_NON_MULT(pelix_8b_rsz_down_non_mult, Bytes<1>)
PELIX_DOWN_NON_MULT(pelix_8b8b_rsz_down_non_mult, Bytes<2>)
PELIX_DOWN_NON_MULT(pelix_8b8b8b_rsz_down_non_mult, Bytes<3>)
PELIX_DOWN_NON_MULT(pelix_8b8b8b8b_rsz_down_non_mult, Bytes<4>)
PELIX_DOWN_NON_MULT(pelix_5b6b5b_rsz_down_non_mult, Words565)
PELIX_DOWN_NON_MULT(pelix_8b_rsz_rot_90l_down_non_mult, Bytes<1, pelix_rot_90l>)
PELIX_DOWN_NON_MULT(pelix_8b_rsz_rot_90r_down_non_mult, Bytes<1, pelix_rot_90r>)
PELIX_DOWN_NON_MULT(pelix_8b_rsz_rot_180_down_non_mult, Bytes<1, pelix_rot_180>)
PELIX_DOWN_NON_MULT(pelix_8b8b_rsz_rot_90l_down_non_mult, Bytes<2, pelix_rot_90l>)
PELIX_DOWN_NON_MULT(pelix_8b8b_rsz_rot_90r_down_non_mult, Bytes<2, pelix_rot_90r>)
PELIX_DOWN_NON_MULT(pelix_8b8b_rsz_rot_180_down_non_mult, Bytes<2, pelix_rot_180>)

PELIX_DOWN_W(pelix_8b_rsz_down_w, Bytes<1>)
PELIX_DOWN_W(pelix_8b8b_rsz_down_w, Bytes<2>)
PELIX_DOWN_W(pelix_8b8b8b_rsz_down_w, Bytes<3>)
PELIX_DOWN_W(pelix_8b8b8b8b_rsz_down_w, Bytes<4>)
PELIX_DOWN_W(pelix_5b6b5b_rsz_down_w, Words565)
PELIX_DOWN_W(pelix_8b_rsz_rot_90l_down_w, Bytes<1>)
PELIX_DOWN_W(pelix_8b_rsz_rot_90r_down_w, Bytes<1>)
PELIX_DOWN_W(pelix_8b_rsz_rot_180_down_w, Bytes<1>)
PELIX_DOWN_W(pelix_8b8b_rsz_rot_90l_down_w, Bytes<2>)
PELIX_DOWN_W(pelix_8b8b_rsz_rot_90r_down_w, Bytes<2>)
PELIX_DOWN_W(pelix_8b8b_rsz_rot_180_down_w, Bytes<2>)
PELIX_DOWN_W(pelix_nv12t_rsz_down_w, TiledBytes)

extern "C" void pelix_nv12t_rsz_down_w_c(const uint8_t* src, uint8_t* tmp_u, uint8_t* tmp_v,
                                         int32_t sstride, int32_t dw, int32_t sh, int32_t q,
                                         int32_t r) {
  // Written out because it has two outputs. U and V are shrunk together as pairs and parted only
  // by the sink, so dw and sh count pairs and rows of pairs. With dw 480, each plane gets 480
  // bytes a row, dense enough for a vertical pass over Bytes<1>.
  shrink_width(TiledRows({src, sstride}, sh, 2), {q, r, dw}, sh,
               SplittingSink{{{tmp_u, dw}, {tmp_v, dw}}});
}

// The turn left out of the width passes is made here, so a rot name must be used for both halves
// of a resize. TiledBytes writes plain dense bytes to tmp, and the Bytes<1> pass fits its output
// as well. Of this list, only the half turn of single bytes can take the streaming sink in
// vertical_pass, and then only if both planes are aligned.
PELIX_DOWN_H(pelix_8b_rsz_down_h, Bytes<1>)
PELIX_DOWN_H(pelix_8b8b_rsz_down_h, Bytes<2>)
PELIX_DOWN_H(pelix_5b6b5b_rsz_down_h, Words565)
PELIX_DOWN_H(pelix_8b_rsz_rot_90l_down_h, Bytes<1, pelix_rot_90l>)
PELIX_DOWN_H(pelix_8b_rsz_rot_90r_down_h, Bytes<1, pelix_rot_90r>)
PELIX_DOWN_H(pelix_8b_rsz_rot_180_down_h, Bytes<1, pelix_rot_180>)
PELIX_DOWN_H(pelix_8b8b_rsz_rot_90l_down_h, Bytes<2, pelix_rot_90l>)
PELIX_DOWN_H(pelix_8b8b_rsz_rot_90r_down_h, Bytes<2, pelix_rot_90r>)
PELIX_DOWN_H(pelix_8b8b_rsz_rot_180_down_h, Bytes<2, pelix_rot_180>)

PELIX_UP(pelix_8b_rsz_up, rsz_default, Bytes<1>)
PELIX_UP(pelix_8b8b_rsz_up, rsz_default, Bytes<2>)
PELIX_UP(pelix_8b8b8b_rsz_up, rsz_default, Bytes<3>)
PELIX_UP(pelix_8b8b8b8b_rsz_up, rsz_default, Bytes<4>)
PELIX_UP(pelix_5b6b5b_rsz_up, rsz_default, Words565)
PELIX_UP(pelix_8b_rsz_rot_90l_up, rsz_default, Bytes<1>)
PELIX_UP(pelix_8b_rsz_rot_90r_up, rsz_default, Bytes<1>)
PELIX_UP(pelix_8b_rsz_rot_180_up, rsz_default, Bytes<1>)
PELIX_UP(pelix_8b8b_rsz_rot_90l_up, rsz_default, Bytes<2>)
PELIX_UP(pelix_8b8b_rsz_rot_90r_up, rsz_default, Bytes<2>)
PELIX_UP(pelix_8b8b_rsz_rot_180_up, rsz_default, Bytes<2>)
PELIX_UP(pelix_nv12t_rsz_up, rsz_default, TiledBytes)
PELIX_UP_C(pelix_nv12t_rsz_up_c, rsz_default)

PELIX_UP_H(pelix_8b_rsz_up_h, rsz_default, Bytes<1>)
PELIX_UP_H(pelix_8b8b_rsz_up_h, rsz_default, Bytes<2>)
PELIX_UP_H(pelix_5b6b5b_rsz_up_h, rsz_default, Words565)
PELIX_UP_H(pelix_8b_rsz_rot_90l_up_h, rsz_default, Bytes<1, pelix_rot_90l>)
PELIX_UP_H(pelix_8b_rsz_rot_90r_up_h, rsz_default, Bytes<1, pelix_rot_90r>)
PELIX_UP_H(pelix_8b_rsz_rot_180_up_h, rsz_default, Bytes<1, pelix_rot_180>)
PELIX_UP_H(pelix_8b8b_rsz_rot_90l_up_h, rsz_default, Bytes<2, pelix_rot_90l>)
PELIX_UP_H(pelix_8b8b_rsz_rot_90r_up_h, rsz_default, Bytes<2, pelix_rot_90r>)
PELIX_UP_H(pelix_8b8b_rsz_rot_180_up_h, rsz_default, Bytes<2, pelix_rot_180>)

}  // namespace pelix
