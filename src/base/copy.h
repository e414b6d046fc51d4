// Copying planes of bytes.
#pragma once

#include "base/plane.h"
#include "base/row.h"

namespace pelix {

// Inline, for rows as short as those of a tile.
template <Stores How = Stores::cached>
[[gnu::always_inline]] inline void copy_vectors(ConstPlane src, Size size, Plane dst) {
  for (int y = 0; y < size.height; ++y) {
    for_each_step<16>(size.width, [=](ptrdiff_t x, int n) {
      store<How>(dst.row(y) + x, load(src.row(y) + x, n), n);
    });
  }
}

inline void copy_rows(ConstPlane src, Size size, Plane dst) {
  if (size.empty()) return;
  for (int y = 0; y < size.height; ++y) {
    if (y + 1 < size.height) _mm_prefetch(src.row(y + 1), _MM_HINT_NTA);
    copy_bytes(dst.row(y), src.row(y), size.width);
  }
}

// How every plane is copied unchanged. Without padding it is one block, and an aligned block is
// streamed, so that a large copy does not evict the caller's cache.
inline void copy_plane(ConstPlane src, Size size, Plane dst) {
  if (size.empty()) return;
  if (src.stride != size.width || dst.stride != size.width) return copy_rows(src, size, dst);

  const ptrdiff_t bytes = ptrdiff_t{size.width} * size.height;
  if (!ConstPlane{src.data, 0}.aligned() || !Plane{dst.data, 0}.aligned()) {
    return copy_bytes(dst.data, src.data, bytes);
  }
  for_each_step<16>(bytes, [=](ptrdiff_t x, int n) {
    store<Stores::streaming>(dst.data + x, load(src.data + x, n), n);
  });
  finish_streaming();
}

}  // namespace pelix
