// The tile and chroma kernels that no converter reaches.
#include "support/checks.h"

namespace test {
namespace {

TEST(Tiles, OffsetsMatchTheReference) {
  // The sizes mix whole multiples of 64 and 32 with leftovers: 385 by 161 is 6 * 64 + 1 by 5 * 32
  // + 1.
  for (const Size plane : {Size{200, 20}, {256, 96}, {256, 128}, {700, 130}, {385, 161}}) {
    for (int y = 0; y < plane.height; ++y) {
      for (int x = 0; x < plane.width; x += 7) {
        ASSERT_EQ(pelix_get_tile_offset(plane.width, plane.height, x, y),
                  uint32_t(tile_offset(plane, x, y)))
            << plane << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Tiles, EightWideTilesLieInSlotsOf64Bytes) {
  for (const int rows : {4, 8}) {
    for (const Size size : awkward_sizes()) {
      // Counts round up, so a width of 9 takes two tiles and the buffer has whole slots for partly
      // covered tiles at the right and bottom.
      const int across = (size.width + 7) / 8;
      const Plane tiles(across * ((size.height + rows - 1) / rows) * 64);
      const Picture expected = gather(tiles.data, size, 1, [=](int x, int y) {
        // With 4 rows and two tiles across, sample (9, 5) is in slot 1 * 2 + 1 = 3, at byte 3 * 64
        // + 1 * 8 + 1 = 201. A tile of 4 rows fills 32 bytes, yet its slot is still 64.
        return (y / rows * across + x / 8) * 64 + y % rows * 8 + x % 8;
      });
      auto* copy =
          rows == 4 ? pelix_csc_copy_8x4tiles_to_linear : pelix_csc_copy_8x8tiles_to_linear;
      EXPECT_TRUE(produces(expected,
                           [&](const View& dst) {
                             copy(tiles.data, size.width, size.height, dst.stride, dst.data);
                           }))
          << rows << " rows, " << size;
    }
  }
}

TEST(Pairs, PackUnpackAndSwap) {
  for (const Size size : awkward_sizes()) {
    const Plane a(size, 1);
    const Plane b(size, 1);
    const Picture merged = merge(a.read(), b.read());
    EXPECT_TRUE(produces(merged, [&](const View& dst) {
      pelix_csc_8b8b_pck(a.data, b.data, size.width, size.height, a.stride, b.stride, dst.stride,
                         dst.data);
    })) << size;

    const Plane pairs(size, 2);
    const Frame split(pelix_fmt_yuv444, size);
    const Frame expected = split;
    for (int c = 0; c < 2; ++c) expected[c].write(channel(pairs.read(), c));
    pelix_csc_8b8b_unpck(pairs.data, 2 * size.width, size.height, pairs.stride, split.stride[0],
                         split.stride[1], split.plane[0], split.plane[1]);
    EXPECT_EQ(split.difference(expected), "") << size;

    // The swap takes no stride, so the rows must follow one another without gaps. Both calls run
    // before the comparison: the first must exchange the pairs in place, and the second, with
    // negative sizes, must leave that result alone.
    const Plane run(merged, Spacing::dense);
    EXPECT_TRUE(writes(run, merge(b.read(), a.read()), [&] {
      pelix_csc_swap_8byte8(run.data, 2 * size.width, size.height);
      pelix_csc_swap_8byte8(run.data, -2, -1);
    })) << size;
  }
}

}  // namespace
}  // namespace test
