// The bitstream reader and writer, on guarded buffers.
#include "support/checks.h"
#include "vorn.h"

namespace test {
namespace {

// The n bits from `position` on, with zeros past the end.
int32_t bits_at(const View& data, int position, int n, bool little_endian) {
  uint32_t value = 0;
  for (int i = 0; i < n && (position + i) / 8 < data.width; ++i) {
    const int at = position + i;
    const uint32_t bit = data.data[at / 8] >> (little_endian ? at % 8 : 7 - at % 8) & 1;
    value |= bit << (little_endian ? i : n - 1 - i);
  }
  return int32_t(value);
}

// Runs random operations to the end of the data and beyond, tracking only the position.
void read_to_the_end(const View& data, bool little_endian) {
  vorn_bsr_ctx reader;
  vorn_bsr_init(&reader, data.data, data.width, little_endian ? vorn_bsr_le_flush : nullptr);
  const int end = 8 * data.width;
  int position = 0;
  for (int past_end = 0; past_end < 3; past_end += position == end ? 1 : 0) {
    const int operation = random_in(0, little_endian ? 2 : 5);
    int n = operation == 3 ? 1 : random_in(1, 32);
    const bool fails = n > reader.bits && position + reader.bits == end;
    const int32_t value = fails ? -1 : bits_at(data, position, n, little_endian);
    if (operation == 0) {
      ASSERT_EQ((little_endian ? vorn_bsr_le_read : vorn_bsr_read)(&reader, n), value);
    } else if (operation == 1) {
      (little_endian ? vorn_bsr_le_skip_to_align8 : vorn_bsr_skip_to_align8)(&reader);
      n = -position & 7;
    } else if (operation == 2) {
      const int held = reader.bits;
      const int32_t result = (little_endian ? vorn_bsr_le_skip : vorn_bsr_skip)(&reader, n);
      ASSERT_EQ(result, fails && !little_endian ? -1 : reader.bits);
      if (little_endian) n = std::min(n, held);
    } else if (operation == 3) {
      ASSERT_EQ(vorn_bsr_read1(&reader), value);
    } else if (operation == 4) {
      ASSERT_EQ(vorn_bsr_peek(&reader, n), bits_at(data, position, n, false));
      n = 0;
    } else {
      const int peeked = random_in(1, 32);
      ASSERT_EQ(vorn_bsr_skip_peek(&reader, n, peeked), bits_at(data, position + n, peeked, false));
    }
    position = std::min(position + n, end);
    ASSERT_GE(reader.bits, 0);
    ASSERT_EQ(8 * (reader.cur - data.data) - reader.bits, position);
  }
}

TEST(BitReader, RandomStreamsInBothOrders) {
  for (int i = 0; i < 600; ++i) read_to_the_end(Plane(i % 30), i / 30 % 2 == 1);
}

TEST(BitReader, BitOrders) {
  const uint8_t data[] = {0xA5, 0x0F};
  vorn_bsr_ctx r;
  vorn_bsr_init(&r, data, 2, nullptr);
  EXPECT_EQ((Triple{vorn_bsr_read(&r, 3), vorn_bsr_read(&r, 5), vorn_bsr_read(&r, 8)}),
            (Triple{5, 5, 15}));
  vorn_bsr_init(&r, data, 2, vorn_bsr_le_flush);
  EXPECT_EQ((Triple{vorn_bsr_le_read(&r, 3), vorn_bsr_le_read(&r, 5), vorn_bsr_le_read(&r, 8)}),
            (Triple{5, 20, 15}));
}

TEST(BitReader, PassesOnTheResultOfACallersRefill) {
  vorn_bsr_ctx reader;
  vorn_bsr_init(&reader, nullptr, 0, [](vorn_bsr_ctx* ctx, int32_t) {
    ctx->cache = ctx->bits = 0;
    return 7;
  });
  EXPECT_EQ(vorn_bsr_skip(&reader, 4), 7);
  EXPECT_EQ(vorn_bsr_read(&reader, 4), -1);
  EXPECT_EQ(vorn_bsr_skip_peek(&reader, 4, 4), 0);
}

TEST(Bitstream, NullBufferIsAtItsEnd) {
  vorn_bsr_ctx reader;
  vorn_bsr_init(&reader, nullptr, 0, nullptr);
  EXPECT_EQ(vorn_bsr_peek(&reader, 4), 0);
  EXPECT_EQ(vorn_bsr_read(&reader, 4), -1);
  vorn_bsw_ctx writer;
  vorn_bsw_init(&writer, nullptr, 0, nullptr);
  EXPECT_EQ(vorn_bsw_write(&writer, 1, 4), -1);
  EXPECT_EQ(vorn_bsw_write1(&writer, 1), -1);
}

TEST(BitWriter, FillsTheBufferAndRefusesWhatDoesNotFit) {
  for (int size = 1; size < 40; ++size) {
    const Plane wanted(size);
    const Plane buffer(size);
    vorn_bsw_ctx writer;
    vorn_bsw_init(&writer, buffer.data, size, nullptr);
    for (int position = 0; position < 8 * size;) {
      const int n = random_in(1, 32);
      // With bits above the n to write.
      const uint32_t value = uint32_t(bits_at(wanted, position, n, false) | ~uint64_t{0} << n);
      const int32_t status =
          n == 1 ? vorn_bsw_write1(&writer, value) : vorn_bsw_write(&writer, value, n);
      ASSERT_EQ(status, position + n <= 8 * size ? 0 : -1);
      if (status == 0) position += n;
    }
    EXPECT_EQ(buffer.difference(wanted), "");
    EXPECT_EQ(vorn_bsw_write(&writer, 0, 0), -1);
  }
}

TEST(BitWriter, CallbackSeesEachByteAndMayDrainTheBuffer) {
  static std::vector<int> seen;
  const Plane buffer(2);
  vorn_bsw_ctx writer;
  vorn_bsw_init(&writer, buffer.data, 2, [](vorn_bsw_ctx* ctx) {
    EXPECT_EQ(ctx->free, 0);
    seen.push_back(*ctx->cur);
    if (seen.size() <= 4 && ctx->cur == ctx->last) ctx->cur -= 2;
  });
  EXPECT_EQ(vorn_bsw_write(&writer, 0x01020304, 32), 0);
  EXPECT_EQ(vorn_bsw_write(&writer, 0x05060708, 32), -1);
  EXPECT_EQ(seen, (std::vector{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace test
