/*
 * Checks font loading, metrics, fallback between faces and distance field rasterising, using the
 * packaged test fonts. The regular face lacks the ideograph that the CJK face has, and the
 * fallback test depends on that gap. Failed loads return null and log one error. Rasterised images
 * are checked by sampling pixel values across a simple letter instead of comparing with stored
 * pictures.
 */
#include "engine/text/Font.h"
#include "tests/engine/text/TextTestFonts.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Engine::Font;
using Engine::GlyphBitmap;
using TextTest::PackagedFonts;

TEST(Font, PackagedFacesLoadWithSaneMetrics) {
    const TextTest::Fonts& fonts = PackagedFonts();
    for (const auto& font : {fonts.regular, fonts.bold, fonts.cjk}) {
        ASSERT_NE(font, nullptr);
        EXPECT_GT(font->ascent(), 0.5f) << font->name();
        EXPECT_LT(font->descent(), 0.0f) << font->name();
        EXPECT_GT(font->lineHeight(), 1.0f) << font->name();
        // Descent is negative, below the baseline, so subtracting it adds to the height.
        EXPECT_NEAR(font->lineHeight(), font->ascent() - font->descent() + font->lineGap(), 1e-6f);
        EXPECT_TRUE(font->HasCharacter(U'8')) << font->name();
    }
    EXPECT_FALSE(fonts.regular->HasCharacter(U'中'));
    EXPECT_TRUE(fonts.cjk->HasCharacter(U'中'));
    // "AV" is a classic kerning pair: the two letters move together.
    EXPECT_LT(fonts.regular->Kerning(fonts.regular->FindGlyph(U'A'), fonts.regular->FindGlyph(U'V')), 0.0f);
}

TEST(Font, UnreadableFilesGiveNullAndAClearError) {
    const std::filesystem::path notFont = std::filesystem::temp_directory_path() / "velorun_not_a_font.ttf";
    std::ofstream(notFont) << "this is not a TrueType file at all";
    struct Case {
        std::string path;
        int face;
        std::string message;
    };
    const Case cases[] = {
        {"/nonexistent/fonts/Missing.ttf", 0, "Cannot open font '/nonexistent/fonts/Missing.ttf'"},
        {notFont.string(), 0, "not a TrueType font"},
        {TextTest::kCjkPath, 7, "(face 7)"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one error belongs to this load alone.
        TestSupport::LogCapture log;
        EXPECT_EQ(Font::LoadFromFile(c.path, c.face), nullptr) << c.path;
        ASSERT_EQ(log.errors.size(), 1u) << c.path;
        EXPECT_NE(log.errors[0].find(c.message), std::string::npos) << log.errors[0];
    }
    std::filesystem::remove(notFont);
}

TEST(Font, ResolveWalksBoldFaceThenOwnFaceThenFallbacks) {
    const TextTest::Fonts& fonts = PackagedFonts();
    struct Case {
        char32_t character;
        bool bold;
        const Font* expected;
        bool boldFace;
    };
    // A bold request for the ideograph falls through to the CJK face and reports boldFace as
    // false, so the caller can tell that the glyph it got is not from a bold face.
    const Case cases[] = {
        {U'A', false, fonts.chain.get(), false},
        {U'A', true, fonts.bold.get(), true},
        {U'中', false, fonts.cjk.get(), false},
        {U'中', true, fonts.cjk.get(), false},
        // In no face: the main face's missing box.
        {0xE000, false, fonts.chain.get(), false},
    };
    for (const Case& c : cases) {
        const Font::ResolvedGlyph found = fonts.chain->Resolve(c.character, c.bold);
        EXPECT_EQ(found.font, c.expected) << static_cast<unsigned>(c.character);
        EXPECT_EQ(found.boldFace, c.boldFace) << static_cast<unsigned>(c.character);
        EXPECT_EQ(found.glyph, c.expected->FindGlyph(c.character)) << static_cast<unsigned>(c.character);
    }
}

TEST(Font, DistanceFieldIsBrightInsideMidOnTheEdgeAndDarkOutside) {
    const Font& font = *PackagedFonts().bold;
    const int padding = 6;
    const GlyphBitmap sdf = font.RasterizeSignedDistance(font.FindGlyph(U'I'), 48.0f, padding);
    ASSERT_GT(sdf.width, 2 * padding);
    ASSERT_EQ(sdf.pixels.size(), static_cast<size_t>(sdf.width * sdf.height));
    // Along the middle row of an 'I': outside at the border, rising through the edge to the stem's centre.
    const int row = sdf.height / 2;
    auto at = [&](int x) { return static_cast<int>(sdf.pixels[static_cast<size_t>(row * sdf.width + x)]); };
    const int outside = at(0), inside = at(sdf.width / 2);
    // Stays -1 if no pixel crosses from below 128 to 128 or more; the ASSERT_GE then stops the
    // test before at(edge) could index outside the row.
    int edge = -1;
    for (int x = 1; x < sdf.width / 2; ++x)
        if (at(x - 1) < 128 && at(x) >= 128) edge = x;
    ASSERT_GE(edge, padding - 1);
    EXPECT_LT(outside, 40);
    EXPECT_GT(inside, 180);
    // The field changes by about 128 / 6, or 21 levels, per pixel. The first pixel past the edge
    // can therefore lie up to one such step above 128, and the extra 1 allows for rounding.
    EXPECT_NEAR(at(edge), 128, 128 / padding + 1);
    for (int x = 1; x <= edge + 1; ++x) EXPECT_GT(at(x), at(x - 1)) << x;
    // The glyph's box stands on the baseline with the padding around it.
    EXPECT_NEAR(sdf.top, 48.0f * 0.73f + padding, 3.0f);
    EXPECT_NEAR(sdf.top - sdf.height, -padding, 1.5f);

    // A glyph without an outline gives no image at all, not a box made of padding.
    const GlyphBitmap space = font.RasterizeSignedDistance(font.FindGlyph(U' '), 48.0f, padding);
    EXPECT_EQ(space.width, 0);
    EXPECT_TRUE(space.pixels.empty());
}

} // namespace
