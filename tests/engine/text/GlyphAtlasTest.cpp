/*
 * Checks how glyph images are packed into atlas pages, cached and measured. A glyph is rasterised
 * on its first request and placed on a page; a full page grows up to its size limit, after which
 * another page is started. Positions are in pixels and stay valid when a page grows, but texture
 * coordinates divide by the page size and so change with it. The dirty flag and the version
 * numbers tell a user of the atlas that pixels were added.
 */
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "tests/engine/text/TextTestFonts.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::AtlasGlyph;
using Engine::Font;
using Engine::GlyphAtlas;
using Engine::GlyphAtlasSettings;
using Engine::GlyphRenderMode;
using TextTest::PackagedFonts;

// Square pages that start at page pixels a side and may grow to maxPage; equal values forbid
// growth.
GlyphAtlasSettings Coverage(int page, int maxPage) {
    GlyphAtlasSettings settings;
    settings.mode = GlyphRenderMode::Coverage;
    settings.pageWidth = page;
    settings.pageHeight = page;
    settings.maxPageSize = maxPage;
    return settings;
}

bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    // The gutter column and row count as the glyph's.
    return a.page == b.page && a.x < b.x + b.pixelWidth + 1 && b.x < a.x + a.pixelWidth + 1 &&
           a.y < b.y + b.pixelHeight + 1 && b.y < a.y + a.pixelHeight + 1;
}

// The glyph's pixels as the atlas holds them, top row first like the rasteriser's.
std::vector<unsigned char> ReadBack(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
    const Engine::GlyphAtlasPage& page = atlas.page(glyph.page);
    std::vector<unsigned char> pixels;
    // The page stores a glyph's bottom row at glyph.y, so reading runs from the highest row down
    // to match the rasteriser's order.
    for (int row = glyph.pixelHeight - 1; row >= 0; --row)
        for (int x = 0; x < glyph.pixelWidth; ++x)
            pixels.push_back(page.pixels[static_cast<size_t>((glyph.y + row) * page.width + glyph.x + x)]);
    return pixels;
}

TEST(GlyphAtlas, PacksWithoutOverlapGrowsThenStartsANewPageAndKeepsPixels) {
    const Font& font = *PackagedFonts().regular;
    GlyphAtlas atlas(Coverage(64, 128));
    std::vector<AtlasGlyph> placed;
    std::vector<std::vector<unsigned char>> expected;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    int generations = 0;
    // 62 characters at three sizes make 186 images, enough to fill a 128x128 page and spill onto
    // another.
    for (const float size : {18.0f, 24.0f, 30.0f}) {
        for (const char letter : letters) {
            const int glyph = font.FindGlyph(static_cast<char32_t>(letter));
            const int before = atlas.generation();
            // Stored as a copy taken before later growth. The checks below use these old
            // coordinates on the final pages, which proves that growing moves no glyph.
            placed.push_back(atlas.GetGlyph(font, glyph, size));
            expected.push_back(font.RasterizeCoverage(glyph, size).pixels);
            generations += atlas.generation() - before;
        }
    }
    EXPECT_GE(atlas.pageCount(), 2);
    // 64x64 -> 64x128 -> 128x128 on the first page.
    EXPECT_EQ(atlas.page(0).width, 128);
    EXPECT_EQ(atlas.page(0).height, 128);
    EXPECT_GE(generations, 2);
    for (size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& g = placed[i];
        ASSERT_FALSE(g.empty()) << i;
        const Engine::GlyphAtlasPage& page = atlas.page(g.page);
        EXPECT_LE(g.x + g.pixelWidth, page.width) << i;
        EXPECT_LE(g.y + g.pixelHeight, page.height) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(g, placed[j])) << i << " and " << j;
        // Growing copies what was there: every glyph still reads back as rasterised.
        EXPECT_EQ(ReadBack(atlas, g), expected[i]) << i;
    }
}

TEST(GlyphAtlas, DirtyAndVersionChangeOnlyWhenGlyphsAreAdded) {
    const Font& font = *PackagedFonts().bold;
    GlyphAtlas atlas;
    EXPECT_FALSE(atlas.dirty());
    atlas.GetGlyph(font, font.FindGlyph(U'7'), 64.0f);
    EXPECT_TRUE(atlas.dirty());
    const int version = atlas.version();
    const int pageVersion = atlas.page(0).version;
    // The flag stays set until cleared, so without this the EXPECT_FALSE below could not show that
    // the repeated requests added nothing.
    atlas.ClearDirty();
    // Distance fields serve every size: no new image for the same glyph at another size.
    atlas.GetGlyph(font, font.FindGlyph(U'7'), 64.0f);
    atlas.GetGlyph(font, font.FindGlyph(U'7'), 200.0f);
    // Blank glyphs take no room.
    EXPECT_TRUE(atlas.GetGlyph(font, font.FindGlyph(U' '), 64.0f).empty());
    EXPECT_FALSE(atlas.dirty());
    EXPECT_EQ(atlas.version(), version);
    EXPECT_EQ(atlas.page(0).version, pageVersion);
    atlas.GetGlyph(font, font.FindGlyph(U'8'), 64.0f);
    EXPECT_TRUE(atlas.dirty());
    EXPECT_GT(atlas.version(), version);
    EXPECT_GT(atlas.page(0).version, pageVersion);
    // The blank glyph has its own entry although it takes no pixels: 7, space and 8.
    EXPECT_EQ(atlas.glyphCount(), 3);

    // Coverage images are per size; the same glyph of two faces is two images.
    GlyphAtlas coverage(Coverage(256, 256));
    coverage.GetGlyph(font, font.FindGlyph(U'7'), 20.0f);
    coverage.GetGlyph(font, font.FindGlyph(U'7'), 40.0f);
    // The index comes from the bold face on purpose: the same glyph number in another font must
    // still get its own image, so the font is part of the key.
    coverage.GetGlyph(*PackagedFonts().regular, font.FindGlyph(U'7'), 40.0f);
    EXPECT_EQ(coverage.glyphCount(), 3);
}

TEST(GlyphAtlas, GlyphLargerThanAPageIsEmptyWithAnError) {
    TestSupport::LogCapture log;
    const Font& font = *PackagedFonts().bold;
    // Start size and limit are equal, so the page cannot grow to take the 120 pixel letter.
    GlyphAtlas atlas(Coverage(64, 64));
    EXPECT_TRUE(atlas.GetGlyph(font, font.FindGlyph(U'W'), 120.0f).empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("larger than a glyph atlas page"), std::string::npos);
    // Asking again does not repeat the error, and smaller glyphs still fit.
    atlas.GetGlyph(font, font.FindGlyph(U'W'), 120.0f);
    // The failure is remembered for that glyph and size; the request at size 30 is separate and
    // succeeds.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(atlas.GetGlyph(font, font.FindGlyph(U'W'), 30.0f).empty());
}

TEST(GlyphAtlas, GlyphBoxIsInEmUnitsAroundThePen) {
    const Font& font = *PackagedFonts().bold;
    for (const GlyphRenderMode mode : {GlyphRenderMode::SignedDistance, GlyphRenderMode::Coverage}) {
        GlyphAtlasSettings settings;
        settings.mode = mode;
        GlyphAtlas atlas(settings);
        // An 'H' stands on the baseline, reaches cap height and fills most of its advance.
        const AtlasGlyph& h = atlas.GetGlyph(font, font.FindGlyph(U'H'), 48.0f);
        // Distance field boxes carry 6 / 48 = 0.125 em of padding on each side, and coverage boxes
        // have none. Taking it off lets both modes share the checks below.
        const float padding = mode == GlyphRenderMode::SignedDistance ? 6.0f / 48.0f : 0.0f;
        EXPECT_NEAR(h.top - padding, 0.73f, 0.03f);
        EXPECT_NEAR(h.top - h.height + padding, 0.0f, 0.03f);
        const float advance = font.GlyphAdvance(font.FindGlyph(U'H'));
        EXPECT_LT(h.width - 2 * padding, advance);
        EXPECT_GT(h.width - 2 * padding, 0.6f * advance);
        EXPECT_EQ(atlas.Uv(h.page, h.x + h.pixelWidth, h.y).x, static_cast<float>(h.x + h.pixelWidth) / atlas.page(h.page).width);
    }
}

} // namespace
