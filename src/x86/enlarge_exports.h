// The macros that stamp out the enlarging kernels, which exist once for each rule.
#pragma once

#include "x86/passes.h"

// Defines the C functions that enlarge a picture in two passes. The width pass writes sh rows
// densely to tmp, and PELIX_UP_H then reads them from there and writes dst, turning them if its
// layout does. Both need the same row width and pixel size, because tmp has no stride parameter of
// its own.
#define PELIX_UP(name, mode, ...)                                                                \
  extern "C" void name(const uint8_t* src, uint8_t* tmp, int32_t dw, int32_t sw, int32_t sh,     \
                       int32_t q, int32_t r, int32_t sstride) {                                  \
    using Layout = __VA_ARGS__;                                                                  \
    enlarge_width(Layout::source(strided<Layout>(src, sstride), sh), {{q, r, sw}, dw, mode}, sh, \
                  Layout::sink(dense<Layout>(tmp, dw)));                                         \
  }

// The source yields byte pairs, so its row length is halved to count them: 640 bytes are 320
// pairs. dw counts pairs too, and each output plane gets dw bytes a row.
#define PELIX_UP_C(name, mode)                                                                     \
  extern "C" void name(const uint8_t* src, uint8_t* tmp_u, uint8_t* tmp_v, int32_t dw,             \
                       int32_t src_row_bytes, int32_t sh, int32_t q, int32_t r, int32_t sstride) { \
    enlarge_width(TiledRows({src, sstride}, sh, 2), {{q, r, src_row_bytes >> 1}, dw, mode}, sh,    \
                  SplittingSink{{{tmp_u, dw}, {tmp_v, dw}}});                                      \
  }

// dw and dh describe dst after the turn. Rows of tmp are size.width pixels long, which is dh for a
// quarter turn.
#define PELIX_UP_H(name, mode, ...)                                                          \
  extern "C" void name(const uint8_t* tmp, uint8_t* dst, int32_t dw, int32_t sh, int32_t dh, \
                       int32_t q, int32_t r, int32_t dstride) {                              \
    using Layout = __VA_ARGS__;                                                              \
    const Size size = turned({dw, dh}, Layout::kRot);                                        \
    vertical_pass<Layout>(tmp, size.width, EnlargeAxis({q, r, sh}, size.height, mode),       \
                          strided<Layout>(dst, dstride));                                    \
  }
