// The bitstream reader, in both bit orders, and the writer.
#include <algorithm>
#include <cstddef>

#include "vorn.h"

// Reads go through a 32-bit cache; when it runs short, the context's refill loads up to four bytes
// from cur and moves cur on. The bit order is a template argument that decides how bits lie in the
// cache. Cache positions beyond the held bits must be zero, so that old and new bits can be joined
// with an OR. The writer has no cache and shifts bits straight into the byte at cur.
static_assert(sizeof(void*) != 4 ||
              (sizeof(vorn_bsr_ctx) == 28 && offsetof(vorn_bsr_ctx, cur) == 8 &&
               offsetof(vorn_bsr_ctx, refill) == 24));
static_assert(sizeof(void*) != 4 ||
              (sizeof(vorn_bsw_ctx) == 24 && offsetof(vorn_bsw_ctx, last) == 8 &&
               offsetof(vorn_bsw_ctx, on_byte) == 20));

namespace {

// Addresses are handled as numbers: `last` lies before an empty buffer, even one at null.
template <class Byte>
Byte* last_byte(Byte* buf, int32_t size) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<Byte*>(reinterpret_cast<uintptr_t>(buf) + uintptr_t(size) - 1);
}

template <class Context>
ptrdiff_t bytes_left(const Context& ctx) {
  // An empty buffer at null has `last` at the highest address, and the unsigned sum still wraps
  // round to 0.
  return ptrdiff_t(reinterpret_cast<uintptr_t>(ctx.last) - reinterpret_cast<uintptr_t>(ctx.cur) +
                   1);
}

// Shifts by 0 to 32 places.
uint32_t up(uint32_t x, int n) { return n < 32 ? x << n : 0; }
uint32_t down(uint32_t x, int n) { return n < 32 ? x >> n : 0; }

int bit_count(int n) { return std::clamp(n, 0, 32); }

// A bit order says where in a word the bits that come first are kept.
struct BigEndian {
  static uint32_t first(uint32_t cache, int n) { return down(cache, 32 - n); }
  static uint32_t without_first(uint32_t cache, int n) { return up(cache, n); }
  static uint32_t after(uint32_t cache, int n) { return down(cache, n); }
  static uint32_t from_byte(uint32_t byte) { return byte << 24; }
};

// Bits that come first sit at the low end: of the byte 0xB4, a read of 3 bits gives 4 here and 5
// in BigEndian.
struct LittleEndian {
  static uint32_t first(uint32_t cache, int n) { return cache & ~up(~0U, n); }
  static uint32_t without_first(uint32_t cache, int n) { return down(cache, n); }
  static uint32_t after(uint32_t cache, int n) { return up(cache, n); }
  static uint32_t from_byte(uint32_t byte) { return byte; }
};

// Replaces the cache, so callers save the held bits first. At the end of the data it leaves the
// cache empty.
template <class Order>
int32_t refill_cache(vorn_bsr_ctx& ctx, int nbytes) {
  const auto count = int(std::clamp<ptrdiff_t>(bytes_left(ctx), 0, std::clamp(nbytes, 0, 4)));
  uint32_t cache = 0;
  for (int i = 0; i < count; ++i) cache |= Order::after(Order::from_byte(ctx.cur[i]), 8 * i);
  ctx.cache = cache;
  ctx.bits = 8 * count;
  if (count == 0) return -1;
  ctx.cur += count;
  return 0;
}

template <class Order>
void drop(vorn_bsr_ctx& ctx, int n) {
  ctx.cache = Order::without_first(ctx.cache, n);
  ctx.bits = std::max(ctx.bits - n, 0);
}

struct Taken {
  int32_t failure;  // the refill's result, if one was needed
  uint32_t value;
};

// With 5 bits held, a read of 12 keeps them in `window`, refills, and drops 7 of the new 32. If
// the refill brings too few bits, the missing ones read as zeros without a failure.
template <class Order>
Taken take(vorn_bsr_ctx& ctx, int count) {
  const int n = bit_count(count);
  uint32_t window = ctx.cache;
  int rest = n;
  if (const int held = ctx.bits; n > held) {
    if (const int32_t failure = ctx.refill(&ctx, 4); failure != 0) return {failure, 0};
    window |= Order::after(ctx.cache, held);
    rest -= held;
  }
  drop<Order>(ctx, rest);
  return {0, Order::first(window, n)};
}

int32_t value_or_end(Taken taken) { return taken.failure != 0 ? -1 : int32_t(taken.value); }

}  // namespace

// A null `refill` selects the big-endian vorn_bsr_flush, so the little-endian calls need
// vorn_bsr_le_flush passed here.
extern "C" void vorn_bsr_init(vorn_bsr_ctx* ctx, const uint8_t* buf, int32_t size,
                              vorn_bsr_refill_fn refill) {
  *ctx = {0, 0, buf, last_byte(buf, size), buf, size, refill != nullptr ? refill : vorn_bsr_flush};
}

extern "C" int32_t vorn_bsr_flush(vorn_bsr_ctx* ctx, int32_t nbytes) {
  return refill_cache<BigEndian>(*ctx, nbytes);
}

extern "C" int32_t vorn_bsr_read(vorn_bsr_ctx* ctx, int32_t n) {
  return value_or_end(take<BigEndian>(*ctx, n));
}

extern "C" int32_t vorn_bsr_read1(vorn_bsr_ctx* ctx) {
  return value_or_end(take<BigEndian>(*ctx, 1));
}

extern "C" int32_t vorn_bsr_skip(vorn_bsr_ctx* ctx, int32_t n) {
  const int32_t failure = take<BigEndian>(*ctx, n).failure;
  return failure != 0 ? failure : ctx->bits;
}

// Refills bring whole bytes, so bits & 7 is what is left of the current byte: 29 held bits drop 5
// and leave 24.
extern "C" void vorn_bsr_skip_to_align8(vorn_bsr_ctx* ctx) { drop<BigEndian>(*ctx, ctx->bits & 7); }

extern "C" int32_t vorn_bsr_peek(vorn_bsr_ctx* ctx, int32_t n) {
  n = bit_count(n);
  const uint32_t cache = ctx->cache;
  const int held = ctx->bits;
  if (const int room = (32 - held) / 8; held < n && room > 0) {
    // The refill overwrites the cache, hence the merge with the saved copy. If it fails, the held
    // bits are put back and stay readable.
    const bool refilled = ctx->refill(ctx, room) == 0;
    ctx->cache = cache | (refilled ? BigEndian::after(ctx->cache, held) : 0);
    ctx->bits = held + (refilled ? ctx->bits : 0);
  }
  uint32_t window = ctx->cache;
  // The cache takes whole bytes, so up to 7 bits may have to come from one that stays unread.
  if (ctx->bits < n && bytes_left(*ctx) > 0) {
    window |= BigEndian::after(BigEndian::from_byte(*ctx->cur), ctx->bits);
  }
  return int32_t(BigEndian::first(window, n));
}

extern "C" int32_t vorn_bsr_skip_peek(vorn_bsr_ctx* ctx, int32_t skip_n, int32_t peek_n) {
  return take<BigEndian>(*ctx, skip_n).failure != 0 ? 0 : vorn_bsr_peek(ctx, peek_n);
}

extern "C" int32_t vorn_bsr_le_flush(vorn_bsr_ctx* ctx, int32_t nbytes) {
  return refill_cache<LittleEndian>(*ctx, nbytes);
}

extern "C" int32_t vorn_bsr_le_read(vorn_bsr_ctx* ctx, int32_t n) {
  return value_or_end(take<LittleEndian>(*ctx, n));
}

extern "C" int32_t vorn_bsr_le_skip(vorn_bsr_ctx* ctx, int32_t n) {
  drop<LittleEndian>(*ctx, bit_count(n));
  return ctx->bits;
}

extern "C" void vorn_bsr_le_skip_to_align8(vorn_bsr_ctx* ctx) {
  drop<LittleEndian>(*ctx, ctx->bits & 7);
}

extern "C" void vorn_bsw_init(vorn_bsw_ctx* ctx, uint8_t* buf, int32_t size,
                              vorn_bsw_byte_fn on_byte) {
  *ctx = {buf, 8, last_byte(buf, size), buf, size, on_byte};
}

extern "C" int32_t vorn_bsw_write(vorn_bsw_ctx* ctx, uint32_t value, int32_t n) {
  n = bit_count(n);
  // A callback may make room as the write goes on, so with one only the first byte is sure.
  const int bytes = ctx->on_byte != nullptr ? 1 : std::max((8 - ctx->free + n + 7) / 8, 1);
  // Without a callback a write that does not fit stores nothing: with 3 bits free, 10 more touch 2
  // bytes. With one, -1 may follow bits already written.
  if (bytes_left(*ctx) < bytes) return -1;

  for (uint32_t pending = up(value, 32 - n); n > 0;) {
    if (bytes_left(*ctx) < 1) return -1;
    // Bits enter at the low end and push older ones up, so a byte needs no clearing, but its bits
    // reach their final places only after 8.
    const int count = std::min(ctx->free, n);
    *ctx->cur = uint8_t(up(*ctx->cur, count) | BigEndian::first(pending, count));
    pending = BigEndian::without_first(pending, count);
    n -= count;
    ctx->free -= count;
    if (ctx->free == 0) {
      // cur still points at the finished byte here and is stepped on afterwards, so a callback
      // that moves it must leave it one before the next byte.
      if (ctx->on_byte != nullptr) ctx->on_byte(ctx);
      ctx->free = 8;
      ++ctx->cur;
    }
  }
  return 0;
}

extern "C" int32_t vorn_bsw_write1(vorn_bsw_ctx* ctx, uint32_t bit) {
  return vorn_bsw_write(ctx, bit, 1);
}
