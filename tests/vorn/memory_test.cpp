// Aligned memory, bit arithmetic, processor identification and the mark.
#include <cpuid.h>

#include "support/checks.h"
#include "vorn.h"

namespace test {
namespace {

TEST(Memory, BlocksAreAlignedAndFreedByEitherName) {
  for (const uint32_t n : {0U, 1U, 100U, 1U << 20}) {
    const HeapUse heap = watch_heap([=] {
      void* blocks[] = {vorn_malloc_align32(n), vorn_malloc_fast_align32(n)};
      for (void* block : blocks) {
        EXPECT_TRUE(block != nullptr && reinterpret_cast<uintptr_t>(block) % 32 == 0);
        memset(block, 1, n);
      }
      vorn_mfree_fast_align32(blocks[0]);
      vorn_mfree_align32(blocks[1]);
      vorn_mfree_align32(nullptr);
    });
    EXPECT_EQ(heap.requests, std::vector<size_t>(2, n + 32 + sizeof(void*)));
    EXPECT_EQ(heap.unfreed, 0);
  }
  watch_heap([] { EXPECT_EQ(vorn_malloc_align32(8), nullptr); }, 0);
  EXPECT_TRUE(watch_heap([] {
                EXPECT_EQ(vorn_malloc_align32(UINT32_MAX - 35), nullptr);
              }).requests.empty());
}

TEST(Memory, BlockCopy) {
  for (const Size size : awkward_sizes()) {
    const Plane src(size, 1);
    EXPECT_TRUE(produces(src.read(), [&](const View& dst) {
      vorn_blk_mcpy(dst.data, src.data, dst.stride, src.stride, size.width, size.height);
    }));
  }
  vorn_blk_mcpy(nullptr, nullptr, 8, 8, 8, -5);
}

TEST(Bits, LeadingZerosAndLogarithms) {
  const struct {
    uint32_t x;
    Triple expected;
  } cases[] = {{0, {32, -1, 0}},  {1, {31, 0, 0}},         {3, {30, 1, 2}},
               {16, {27, 4, 4}},  {1U << 31, {0, 31, 31}}, {0x80000001, {0, 31, 32}},
               {~0U, {0, 31, 32}}};
  for (const auto& c : cases) {
    EXPECT_EQ((Triple{vorn_bsr_clz_in_code(c.x), vorn_floor_log2(c.x), vorn_ceil_log2(c.x)}),
              c.expected)
        << c.x;
  }
}

TEST(Processor, GivesTheFourRegistersInOrder) {
  std::array<uint32_t, 4> got{};
  std::array<uint32_t, 4> expected{};
  vorn_get_cpuid_x86(got.data(), 0);
  __cpuid(0, expected[0], expected[1], expected[2], expected[3]);
  EXPECT_EQ(got, expected);
}

TEST(Mark, IsStampedAtEachPlanesOwnStride) {
  Frame mark(pelix_fmt_yuv420, {64, 20}, Spacing::dense);
  mark.stride[2] = mark.width[0] = mark.height[0] = 0;  // not filled in
  vorn_e433890243243829403432432(&mark);
  const Yuv yuv = yuv_planes(mark);
  const auto colour_at = [&](int x, int y) {
    return Triple{yuv.y.at(x, y), yuv.u.at(x / 2, y / 2), yuv.v.at(x / 2, y / 2)};
  };
  EXPECT_EQ(colour_at(0, 0), yuv_of(255, 255, 255));
  EXPECT_EQ(colour_at(8, 14), yuv_of(255, 0, 0));  // the first bar

  for (int i = 0; i < 8; ++i) {
    const Frame frame(pelix_fmt_yuv420, {64 + 2 * i, 20 + i});
    const Frame expected = frame;
    for (int k = 0; k < 3; ++k) expected[k].write(mark[k].read());
    vorn_e433890243243829403432432(&frame);
    EXPECT_EQ(frame.difference(expected), "");
  }
}

TEST(Mark, LeavesASmallFrameAlone) {
  Frame short_stride(pelix_fmt_yuv420, {64, 20});
  short_stride.stride[2] = 31;
  for (const Frame& frame : {Frame(1, {63, 20}), Frame(1, {64, 19}), short_stride}) {
    const Frame before = frame;
    vorn_e433890243243829403432432(&frame);
    EXPECT_EQ(frame.difference(before), "");
  }
}

}  // namespace
}  // namespace test
