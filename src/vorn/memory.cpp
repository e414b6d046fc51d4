// Aligned allocation and block copy.
#include <cstdlib>

#include "base/copy.h"
#include "vorn.h"

namespace {

// Blocks are aligned by allocating extra bytes, and the pointer that malloc gave is stored just
// before the block. vorn_mfree_align32 reads it back to release the memory, so a block must not go
// to free directly.
constexpr uint32_t kAlignment = 32;
constexpr uint32_t kOverhead = kAlignment + sizeof(void*);

}  // namespace

extern "C" void* vorn_malloc_align32(uint32_t n) {
  if (n > UINT32_MAX - kOverhead) return nullptr;
  auto* raw = static_cast<uint8_t*>(malloc(n + kOverhead));
  if (raw == nullptr) return nullptr;
  uint8_t* block = raw + kOverhead - 1;
  // Steps back at most 31 bytes from raw + 31 + sizeof(void*), which leaves room in front for the
  // stored pointer.
  block -= reinterpret_cast<uintptr_t>(block) % kAlignment;
  memcpy(block - sizeof raw, &raw, sizeof raw);
  return block;
}

extern "C" void vorn_mfree_align32(void* p) {
  if (p != nullptr) free(static_cast<void**>(p)[-1]);
}

extern "C" void* vorn_malloc_fast_align32(uint32_t n) { return vorn_malloc_align32(n); }
extern "C" void vorn_mfree_fast_align32(void* p) { vorn_mfree_align32(p); }

extern "C" void vorn_blk_mcpy(void* dst, const void* src, int32_t dst_stride, int32_t src_stride,
                              int32_t row_bytes, int32_t rows) {
  pelix::copy_rows({static_cast<const uint8_t*>(src), src_stride}, {row_bytes, rows},
                   {static_cast<uint8_t*>(dst), dst_stride});
}
