#include "tools/icongen/SpriteFiles.h"
#include "tools/icongen/SpriteSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace {

using namespace Tarvo::Velorun::IconGen;

bool SameColumn(const Image& image, int a, int b) {
    for (int y = 0; y < image.height; ++y)
        if (std::memcmp(image.Pixel(a, y), image.Pixel(b, y), 4) != 0) return false;
    return true;
}

bool SameRow(const Image& image, int a, int b) { return std::memcmp(image.Pixel(0, a), image.Pixel(0, b), image.width * 4) == 0; }

// A name is one or more '/'-separated words, each starting upper-case: "IconCup", "Bosses/Chen_Car".
bool PlainPath(const std::string& name) {
    bool wordStart = true;
    for (const unsigned char c : name) {
        if (c == '/') {
            if (wordStart) return false;
            wordStart = true;
            continue;
        }
        if (wordStart ? !std::isupper(c) : !(std::isalnum(c) || c == '_')) return false;
        wordStart = false;
    }
    return !wordStart;
}

TEST(IconGenSprites, NamesAreUniquePlainPathsAndSizesHoldTheirBorders) {
    std::set<std::string> names;
    for (const Sprite& sprite : AllSprites()) {
        EXPECT_TRUE(names.insert(sprite.name).second) << "twice: " << sprite.name;
        EXPECT_TRUE(PlainPath(sprite.name)) << sprite.name;
        // At least one stretchable column and row between the borders.
        EXPECT_LT(sprite.border.left + sprite.border.right, sprite.width) << sprite.name;
        EXPECT_LT(sprite.border.top + sprite.border.bottom, sprite.height) << sprite.name;
        EXPECT_EQ(FindSprite(sprite.name), &sprite);
    }
    EXPECT_EQ(FindSprite("NoSuchSprite"), nullptr);
}

TEST(IconGenSprites, DrawingTwiceGivesTheSameBytes) {
    for (const Sprite& sprite : AllSprites()) {
        const std::string first = EncodePng(Draw(sprite));
        const std::string second = EncodePng(Draw(sprite));
        EXPECT_FALSE(first.empty()) << sprite.name;
        EXPECT_TRUE(first == second) << sprite.name;
    }
}

// Scanning a row from the left, the first edge it crosses ramps through partial alpha instead of
// jumping from clear to solid. Rows are picked to cross curves and slants.
TEST(IconGenSprites, EdgesAreAntiAliased) {
    struct Case {
        std::string sprite;
        int row;
    };
    std::vector<Case> cases{{"IconCoin", 20}, {"IconStar", 45}, {"IconAdPlay", 30}, {"IconCheck", 60}, {"IconGear", 40},
                            {"IconCrown", 60}, {"RadialDisc", 20}, {"ButtonRound", 24}};
    // Every sliced sprite with a hard edge, through its top-left corner (the shadow is soft all over).
    for (const Sprite& sprite : AllSprites())
        if (sprite.border.Sliced() && sprite.name != "ShadowSoft") cases.push_back({sprite.name, SpriteMargin + 3});
    for (const Case& c : cases) {
        const Sprite* sprite = FindSprite(c.sprite);
        ASSERT_NE(sprite, nullptr) << c.sprite;
        const Image image = Draw(*sprite);
        int x = 0;
        while (x < image.width && image.Pixel(x, c.row)[3] == 0) ++x;
        ASSERT_LT(x, image.width) << c.sprite << " row " << c.row << " is empty";
        int partial = 0;
        int previous = 0;
        for (; x < image.width && image.Pixel(x, c.row)[3] < 255; ++x) {
            const int alpha = image.Pixel(x, c.row)[3];
            EXPECT_GE(alpha, previous) << c.sprite << " row " << c.row << " x " << x;
            previous = alpha;
            ++partial;
        }
        EXPECT_GE(partial, 1) << c.sprite << " row " << c.row << " jumps from clear to solid";
    }
}

// Outside the corners every row repeats across the stretched middle and every column down it, so
// nine-slicing stretches straight edges only and never cuts a corner. The borders are also tight: a
// few pixels into each corner the picture already differs from the middle.
TEST(IconGenSprites, SlicedCornersStayInsideTheirBorders) {
    int sliced = 0;
    for (const Sprite& sprite : AllSprites()) {
        if (!sprite.border.Sliced()) continue;
        ++sliced;
        const Image image = Draw(sprite);
        const Border& b = sprite.border;
        const int firstColumn = b.left;
        const int endColumn = sprite.width - b.right;
        const int firstRow = b.top;
        const int endRow = sprite.height - b.bottom;
        for (int x = firstColumn + 1; x < endColumn; ++x) EXPECT_TRUE(SameColumn(image, firstColumn, x)) << sprite.name << " column " << x;
        for (int y = firstRow + 1; y < endRow; ++y) EXPECT_TRUE(SameRow(image, firstRow, y)) << sprite.name << " row " << y;

        constexpr int Slack = 4;
        const auto differsWithin = [&](auto same, int from, int step) {
            for (int i = 1; i <= Slack; ++i)
                if (!same(from + step * i)) return true;
            return false;
        };
        EXPECT_TRUE(differsWithin([&](int x) { return SameColumn(image, firstColumn, x); }, firstColumn, -1)) << sprite.name << " left";
        EXPECT_TRUE(differsWithin([&](int x) { return SameColumn(image, firstColumn, x); }, endColumn - 1, 1)) << sprite.name << " right";
        EXPECT_TRUE(differsWithin([&](int y) { return SameRow(image, firstRow, y); }, firstRow, -1)) << sprite.name << " top";
        EXPECT_TRUE(differsWithin([&](int y) { return SameRow(image, firstRow, y); }, endRow - 1, 1)) << sprite.name << " bottom";
    }
    EXPECT_GE(sliced, 10);
}

TEST(IconGenSprites, SliceDocumentNamesTextureSizeAndBorders) {
    const Sprite* button = FindSprite("ButtonPrimary");
    ASSERT_NE(button, nullptr);
    const Border& b = button->border;
    const std::string expected = "{\n  \"texture\": \"UI/Sprites/ButtonPrimary.png\",\n  \"size\": [" + std::to_string(button->width) + ", " +
                                 std::to_string(button->height) + "],\n  \"border\": [" + std::to_string(b.left) + ", " +
                                 std::to_string(b.bottom) + ", " + std::to_string(b.right) + ", " + std::to_string(b.top) +
                                 "],\n  \"pixelsPerUnit\": 1\n}\n";
    EXPECT_EQ(SliceDocument(*button), expected);
    // The lip sits in the bottom border, so it is the larger one.
    EXPECT_GT(b.bottom, b.top);
}

} // namespace
