#include "engine/text/ShelfPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::PackedRect;
using Engine::ShelfPacker;

bool Overlap(const PackedRect& a, const PackedRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPacker, PlacesRectsInsideWithoutOverlapUntilFullThenMoreAfterGrowing) {
    ShelfPacker packer(64, 64);
    std::vector<PackedRect> placed;
    // Mixed heights, as glyphs of a few sizes come.
    const int heights[] = {10, 12, 7, 16, 10, 9};
    for (int round = 0;; ++round) {
        const auto rect = packer.Insert(6 + round % 5, heights[round % 6]);
        if (!rect) break;
        placed.push_back(*rect);
        ASSERT_LT(round, 1000);
    }
    ASSERT_GT(placed.size(), 20u);
    const size_t beforeGrowth = placed.size();
    packer.Grow(128, 64);
    packer.Grow(128, 128);
    for (int round = 0; round < 40; ++round) {
        const auto rect = packer.Insert(6 + round % 5, heights[round % 6]);
        ASSERT_TRUE(rect) << round;
        placed.push_back(*rect);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        const PackedRect& r = placed[i];
        const int limit = i < beforeGrowth ? 64 : 128;
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, limit) << i;
        EXPECT_LE(r.y + r.height, limit) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(r, placed[j])) << i << " and " << j;
    }
}

TEST(ShelfPacker, RefusesWhatCannotFitAndKeepsShortRectsOffTallShelves) {
    ShelfPacker packer(32, 32);
    EXPECT_FALSE(packer.Insert(33, 4));
    EXPECT_FALSE(packer.Insert(4, 33));
    EXPECT_FALSE(packer.Insert(0, 4));
    const auto tall = packer.Insert(8, 20);
    ASSERT_TRUE(tall);
    // A 6-high rect gets its own row rather than wasting the 20-high one...
    const auto shortRect = packer.Insert(8, 6);
    ASSERT_TRUE(shortRect);
    EXPECT_EQ(shortRect->y, 20);
    // ...and same-height rects share that row.
    const auto next = packer.Insert(8, 6);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->y, 20);
    EXPECT_EQ(next->x, 8);
    // The rows fill up and the last one takes what is left of the height...
    const int fill[][2] = {{24, 26}, {16, 20}, {8, 26}};
    for (const auto& [width, row] : fill) {
        const auto rect = packer.Insert(width, 6);
        ASSERT_TRUE(rect) << width;
        EXPECT_EQ(rect->y, row) << width;
    }
    // ...so with no room for a new row the tall row takes a short rect after all.
    const auto last = packer.Insert(8, 6);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->y, 0);
}

} // namespace
