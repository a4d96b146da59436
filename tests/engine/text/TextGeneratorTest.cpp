/*
 * Checks how a string becomes lines and quads: wrapping, overflow, alignment, best fit, rich text,
 * font fallback and atlas coordinates. Settings supplies a shared font chain, the fixture's
 * generator lays the text out, and the results are compared with lengths that Width and LineHeight
 * measure at run time, which keeps font-specific numbers out of the expected values. Width goes
 * through GetPreferredWidth, and the kerning test ties that back to the font's own advances.
 * Positions are relative to the rect's pivot, with y pointing up.
 */
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
#include "tests/engine/text/TextTestFonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::GlyphAtlas;
using Engine::HorizontalWrapMode;
using Engine::TextAnchor;
using Engine::TextGenerationSettings;
using Engine::TextGenerator;
using Engine::TextLayout;
using Engine::Vector2;
using Engine::VerticalWrapMode;
using TextTest::PackagedFonts;

// Vertical overflow is allowed here so that a rect too low for the text does not drop lines; tests
// about truncation switch it back themselves.
TextGenerationSettings Settings(float size, Vector2 rect) {
    TextGenerationSettings settings;
    settings.font = PackagedFonts().chain;
    settings.fontSize = size;
    settings.rectSize = rect;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    return settings;
}

// The empty rect does no harm because the preferred width is measured without wrapping.
float Width(const std::string& text, float size) {
    return TextGenerator::GetPreferredWidth(text, Settings(size, {}));
}

// The font reports its line height for size 1, so it scales linearly with the font size.
float LineHeight(float size) { return PackagedFonts().chain->lineHeight() * size; }

// Each line's characters, without the spaces and newline that end it.
std::vector<std::string> LineTexts(const TextLayout& layout, const std::string& text) {
    // A line gives its start in bytes but its length in characters, so the text is decoded to
    // translate one into the other. In "中文文本测试" with three characters a line, the second line
    // starts at byte 9, which is character 3; its end is character 6, past the last one, so the
    // text's size of 18 is used.
    const std::vector<Engine::DecodedChar> chars = Engine::DecodeUtf8(text);
    std::vector<std::string> lines;
    for (const Engine::TextLine& line : layout.lines) {
        size_t first = 0;
        while (first < chars.size() && chars[first].byteOffset < line.byteOffset) ++first;
        const size_t last = first + static_cast<size_t>(line.characterCount);
        const size_t end = last < chars.size() ? static_cast<size_t>(chars[last].byteOffset) : text.size();
        // Only spaces are stripped below, so a newline counted in characterCount would stay in the
        // piece and fail the comparison.
        std::string piece = text.substr(static_cast<size_t>(line.byteOffset), end - static_cast<size_t>(line.byteOffset));
        while (!piece.empty() && piece.back() == ' ') piece.pop_back();
        lines.push_back(piece);
    }
    return lines;
}

// GoogleTest builds a new fixture for each test, so glyphs cached by one test do not affect the
// atlas of the next.
class TextGeneratorTest : public ::testing::Test {
protected:
    // Must stay above the generator, which is constructed from it: members are initialized in
    // declaration order.
    GlyphAtlas atlas;
    TextGenerator generator{atlas};
};

TEST_F(TextGeneratorTest, WrapsLatinAtSpacesCjkBetweenCharactersAndSplitsOverlongWords) {
    const float size = 40.0f;
    const float em = size;  // CJK ideographs are one em wide
    // One text laid out at the given rect width, with the lines it must break into; the name only
    // labels failures.
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Widths are set just above or below a measured piece, so each case turns on one break
    // decision. At 3.5 em three ideographs fit and a fourth does not. In "一二三，四五" the fourth
    // character is a comma that may not start a line, so 三 moves down with it, giving "一二", "三，四"
    // and "五". In "一二（三" the bracket would fit as the third character but may not end the line, so
    // it moves down too.
    const Case cases[] = {
        {"fits exactly", "Go fast now", Width("Go fast now", size), {"Go fast now"}},
        {"breaks at the last space that fits", "Go fast now", Width("Go fast now", size) - 1.0f, {"Go fast", "now"}},
        {"spaces hang past the edge", "Go   fast", Width("fast", size) + 1.0f, {"Go", "fast"}},
        {"overlong word breaks where it overflows", "Velorun", Width("Velo", size) + 1.0f, {"Velo", "run"}},
        {"one character per line at worst", "WW", 1.0f, {"W", "W"}},
        {"between any two ideographs", "中文文本测试", 3.5f * em, {"中文文", "本测试"}},
        {"no line starts with closing punctuation", "一二三，四五", 3.5f * em, {"一二", "三，四", "五"}},
        {"no line ends with opening punctuation", "一二（三", 3.5f * em, {"一二", "（三"}},
        {"Latin then CJK", "Go 中文", Width("Go ", size) + 1.5f * em, {"Go 中", "文"}},
        {"explicit newlines", "a\nb\n\nc", 1000.0f, {"a", "b", "", "c"}},
        {"trailing newline ends with an empty line", "a\n", 1000.0f, {"a", ""}},
    };
    for (const Case& c : cases) {
        // The rect is far higher than any of these texts, so only its width matters.
        const TextLayout layout = generator.Generate(c.text, Settings(size, {c.width, 1000.0f}));
        EXPECT_EQ(LineTexts(layout, c.text), c.lines) << c.name;
        // Only a single character wider than the rect may stick out.
        for (const Engine::TextLine& line : layout.lines) {
            // A line of one character is exempt because it cannot be split further, as with "WW"
            // in a rect 1 unit wide. The small allowance absorbs float rounding.
            if (line.characterCount > 1) {
                EXPECT_LE(line.width, c.width + 1e-3f) << c.name;
            }
        }
    }
}

// The steps share one settings object and change it in turn, so each layout also depends on the
// modes left by the step before.
TEST_F(TextGeneratorTest, OverflowModesKeepOrDropWhatDoesNotFit) {
    const float size = 40.0f;
    const std::string text = "one two three";
    // Wide enough for the longest word alone, which makes three lines, and high enough for two of
    // them with 1 unit to spare.
    TextGenerationSettings settings = Settings(size, {Width("three", size) + 1.0f, 2.0f * LineHeight(size) + 1.0f});
    settings.verticalOverflow = VerticalWrapMode::Truncate;
    TextLayout layout = generator.Generate(text, settings);
    EXPECT_EQ(LineTexts(layout, text), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(layout.truncated);

    // The rect is unchanged, so the third line comes back only because of the mode.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    layout = generator.Generate(text, settings);
    EXPECT_EQ(layout.lines.size(), 3u);
    EXPECT_FALSE(layout.truncated);

    // Without wrapping the words stay on a single line that runs past the rect at its full
    // measured width.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    layout = generator.Generate(text, settings);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, Width(text, size));

    // Not even one line fits: nothing is shown.
    settings.verticalOverflow = VerticalWrapMode::Truncate;
    // The vertical mode is Truncate again, so half a line of height drops even the first line and
    // must still report truncation.
    settings.rectSize.y = LineHeight(size) * 0.5f;
    layout = generator.Generate(text, settings);
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_TRUE(layout.truncated);
}

// Each case states where the block's left and top edges must land. The 600 by 400 rect with its
// pivot at the centre spans x from -300 to 300 and y from -200 to 200; with the pivot at (0, 0)
// its top left corner is (0, 400), and with the pivot at (1, 1) its top right corner is (0, 0).
TEST_F(TextGeneratorTest, AlignmentPlacesTheBlockInTheRectAroundThePivot) {
    const float size = 50.0f;
    const std::string text = "Hi\nthere";
    const Vector2 rect(600.0f, 400.0f);
    const float blockWidth = Width("there", size);
    const float blockHeight = 2.0f * LineHeight(size);
    struct Case {
        TextAnchor anchor;
        Vector2 pivot;
        float left;  // where the widest line starts
        float top;   // the first line's top
    };
    // The free space beside and below the block. Centring uses half of it, right or lower
    // alignment all of it.
    const float w = rect.x - blockWidth, h = rect.y - blockHeight;
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0.5f, 0.5f}, -300.0f, 200.0f},
        {TextAnchor::UpperCenter, {0.5f, 0.5f}, -300.0f + w / 2, 200.0f},
        {TextAnchor::UpperRight, {0.5f, 0.5f}, -300.0f + w, 200.0f},
        {TextAnchor::MiddleLeft, {0.5f, 0.5f}, -300.0f, 200.0f - h / 2},
        {TextAnchor::MiddleCenter, {0.5f, 0.5f}, -300.0f + w / 2, 200.0f - h / 2},
        {TextAnchor::MiddleRight, {0.5f, 0.5f}, -300.0f + w, 200.0f - h / 2},
        {TextAnchor::LowerLeft, {0.5f, 0.5f}, -300.0f, 200.0f - h},
        {TextAnchor::LowerCenter, {0.5f, 0.5f}, -300.0f + w / 2, 200.0f - h},
        {TextAnchor::LowerRight, {0.5f, 0.5f}, -300.0f + w, 200.0f - h},
        {TextAnchor::UpperLeft, {0.0f, 0.0f}, 0.0f, 400.0f},
        {TextAnchor::LowerRight, {1.0f, 1.0f}, -blockWidth, -400.0f + blockHeight},
    };
    // With the pivot in the lower left corner, lines that start at the left edge start at x = 0,
    // so a quad's min.x is the glyph's own offset.
    TextGenerationSettings reference = Settings(size, rect);
    reference.pivot = {0.0f, 0.0f};
    // "Hi" gives quads 0 and 1 and the newline gives none, so quad 2 is the "t" of "there".
    const TextLayout atOrigin = generator.Generate(text, reference);
    // How far the glyphs of "there" sit from the start of their line.
    const float inkOffset = atOrigin.quads[2].min.x;
    for (const Case& c : cases) {
        TextGenerationSettings settings = Settings(size, rect);
        settings.alignment = c.anchor;
        settings.pivot = c.pivot;
        const TextLayout layout = generator.Generate(text, settings);
        ASSERT_EQ(layout.lines.size(), 2u);
        // The anchors are numbered row by row, three to a row, so anchor % 3 is the column: 0
        // left, 1 centre, 2 right. Reordering the enum would break the shift computed below.
        const int anchor = static_cast<int>(c.anchor);
        EXPECT_NEAR(layout.lines[0].top, c.top, 1e-3f) << anchor;
        EXPECT_NEAR(layout.lines[1].top, c.top - LineHeight(size), 1e-3f) << anchor;
        EXPECT_NEAR(layout.quads[2].min.x - inkOffset, c.left, 1e-3f) << anchor;
        // The short line sits within the long one as the alignment says.
        const float shortShift = (blockWidth - layout.lines[0].width) * static_cast<float>(anchor % 3) * 0.5f;
        // The short line moves by 0, half or all of the width it lacks, on top of the block's own
        // position. Subtracting the quad at the origin cancels the offset of "H" within its
        // advance.
        EXPECT_NEAR(layout.quads[0].min.x - atOrigin.quads[0].min.x, c.left + shortShift, 1e-3f) << anchor;
    }
}

// Spacing scales the distance between baselines but not the ascent above the first one, so the
// first line's top stays put relative to its baseline.
TEST_F(TextGeneratorTest, LinesStackByLineHeightTimesSpacingAndGlyphsSitOnTheBaseline) {
    for (const float spacing : {1.0f, 1.5f, 0.8f}) {
        TextGenerationSettings settings = Settings(40.0f, {500.0f, 500.0f});
        settings.lineSpacing = spacing;
        const TextLayout layout = generator.Generate("H\nH", settings);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, LineHeight(40.0f) * spacing, 1e-3f);
        EXPECT_NEAR(layout.lines[0].top - layout.lines[0].baseline, PackagedFonts().chain->ascent() * 40.0f, 1e-3f);
        // Spacing applies to both lines, the last included: at 1.5 the block is 3 line heights
        // tall, not 2.5.
        EXPECT_NEAR(layout.size.y, 2.0f * LineHeight(40.0f) * spacing, 1e-3f);
        ASSERT_EQ(layout.quads.size(), 2u);
        // Distance field quads carry the padding around the ink below the baseline.
        const float padding = 6.0f / 48.0f * 40.0f;
        // At size 40 the padding is 6 / 48 * 40 = 5 units, so the bottom of the quad lies about 5
        // below the baseline on which the "H" stands.
        EXPECT_NEAR(layout.quads[1].min.y + padding, layout.lines[1].baseline, 1.0f);
    }
}

// Compares the measured width with the sum of the font's own advances and kerning, which makes
// this the independent check on the Width helper.
TEST_F(TextGeneratorTest, KerningMovesPairsAndPreferredWidthCountsIt) {
    const Engine::Font& font = *PackagedFonts().chain;
    const int a = font.FindGlyph(U'A'), v = font.FindGlyph(U'V');
    const float size = 100.0f;
    const float expected = (font.GlyphAdvance(a) + font.Kerning(a, v) + font.GlyphAdvance(v)) * size;
    EXPECT_NEAR(Width("AV", size), expected, 1e-3f);
    // Guards against a font without kerning for this pair, where the other checks would pass even
    // if kerning were ignored.
    EXPECT_LT(Width("AV", size), Width("A", size) + Width("V", size) - 1.0f);
    const TextLayout layout = generator.Generate("AV", Settings(size, {1000.0f, 1000.0f}));
    const TextLayout alone = generator.Generate("V", Settings(size, {1000.0f, 1000.0f}));
    ASSERT_EQ(layout.quads.size(), 2u);
    // Both layouts start at the same point, so subtracting the lone "V" removes its own offset and
    // leaves the pen position after "A" and the kerning.
    EXPECT_NEAR(layout.quads[1].min.x - alone.quads[0].min.x, (font.GlyphAdvance(a) + font.Kerning(a, v)) * size, 1e-3f);
}

// The width ignores the rect and takes the longest line between newlines, while the height does
// depend on the rect's width. The rect's height of 10 must influence neither.
TEST_F(TextGeneratorTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    const float size = 36.0f;
    const std::string text = "Collect the coins\nand win";
    TextGenerationSettings settings = Settings(size, {Width("Collect", size) + 1.0f, 10.0f});
    EXPECT_NEAR(TextGenerator::GetPreferredWidth(text, settings), Width("Collect the coins", size), 1e-3f);
    // Every word gets its own line at this width: "Collect", "the", "coins", "and", "win". With
    // horizontal overflow only the newline breaks the text, which leaves two lines.
    EXPECT_NEAR(TextGenerator::GetPreferredHeight(text, settings), 5.0f * LineHeight(size), 1e-3f);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_NEAR(TextGenerator::GetPreferredHeight(text, settings), 2.0f * LineHeight(size), 1e-3f);
    EXPECT_EQ(TextGenerator::GetPreferredWidth("", settings), 0.0f);
    EXPECT_EQ(TextGenerator::GetPreferredHeight("", settings), 0.0f);
}

// Proves the choice from both sides: the chosen size fits the rect, and the next whole size does
// not.
TEST_F(TextGeneratorTest, BestFitPicksTheLargestWholeSizeThatFits) {
    struct Case {
        const char* name;
        std::string text;
        Vector2 rect;
        int minSize;
        int maxSize;
    };
    // The ranges are wide enough for the answer to fall strictly between min and max, so neither
    // bound decides the result.
    const Case cases[] = {
        {"one line limited by width", "1 250 000", {300.0f, 200.0f}, 10, 200},
        {"wrapped text limited by height", "Finish in the top three to win the cup", {400.0f, 160.0f}, 10, 120},
        {"CJK wrapped", "完成比赛赢得奖杯", {300.0f, 150.0f}, 10, 120},
        {"rich sizes scale along", "<size=60>Big</size> small", {300.0f, 100.0f}, 10, 120},
    };
    for (const Case& c : cases) {
        TextGenerationSettings settings = Settings(30.0f, c.rect);
        settings.resizeTextForBestFit = true;
        settings.resizeTextMinSize = c.minSize;
        settings.resizeTextMaxSize = c.maxSize;
        const TextLayout fitted = generator.Generate(c.text, settings);
        const int chosen = static_cast<int>(fitted.fontSize);
        // At a bound the size might have been clamped rather than found by fitting.
        EXPECT_GT(chosen, c.minSize) << c.name;
        EXPECT_LT(chosen, c.maxSize) << c.name;
        EXPECT_LE(fitted.size.x, c.rect.x + 1e-3f) << c.name;
        EXPECT_LE(fitted.size.y, c.rect.y + 1e-3f) << c.name;
        EXPECT_FALSE(fitted.truncated) << c.name;
        // One size up no longer fits.
        TextGenerationSettings larger = settings;
        // Equal bounds pin the size to chosen + 1. Vertical overflow is still allowed, so the
        // lines that do not fit are kept and show up in the layout's size.
        larger.resizeTextMinSize = larger.resizeTextMaxSize = chosen + 1;
        const TextLayout over = generator.Generate(c.text, larger);
        EXPECT_TRUE(over.size.x > c.rect.x || over.size.y > c.rect.y) << c.name;
    }
    // Fits even at the max; does not fit even at the min.
    TextGenerationSettings settings = Settings(30.0f, {1000.0f, 1000.0f});
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 12;
    settings.resizeTextMaxSize = 48;
    // The result is above the fontSize of 30 set earlier: with best fit on, the range decides and
    // not fontSize.
    EXPECT_EQ(generator.Generate("Go", settings).fontSize, 48.0f);
    settings.rectSize = {5.0f, 5.0f};
    // The minimum is kept although the text sticks out of the rect; best fit does not go below it.
    EXPECT_EQ(generator.Generate("Go", settings).fontSize, 12.0f);
}

TEST_F(TextGeneratorTest, RichTextStylesReachTheQuads) {
    const TextGenerationSettings settings = Settings(40.0f, {2000.0f, 500.0f});
    const std::string text = "<color=#FF000080>r</color><size=80>H</size>H<i>i</i><b>b</b>";
    const TextLayout layout = generator.Generate(text, settings);
    // Five visible letters give five quads, and the tags add none. Quad order follows the text: r,
    // big H, normal H, i, b.
    ASSERT_EQ(layout.quads.size(), 5u);
    EXPECT_EQ(layout.quads[0].color, Engine::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    // The colour ends with its closing tag, so the next letter is back to the default white.
    EXPECT_EQ(layout.quads[1].color, Engine::Color::white());
    // Twice the size, twice the quad.
    const float big = layout.quads[1].max.y - layout.quads[1].min.y, small = layout.quads[2].max.y - layout.quads[2].min.y;
    EXPECT_NEAR(big, 2.0f * small, 1e-3f);
    // The line is as tall as its largest glyphs.
    EXPECT_NEAR(layout.lines[0].height, LineHeight(80.0f), 1e-3f);
    EXPECT_EQ(layout.quads[3].style, Engine::kGlyphItalic);
    // The quad's min and max stay an upright rectangle, and Corners applies the slant. Corner 0 is
    // the bottom left and corner 1 the top left.
    const auto corners = layout.quads[3].Corners();
    const float slant = Engine::TextGlyphQuad::kItalicSlant;
    EXPECT_NEAR(corners[1].x - corners[0].x, (layout.quads[3].max.y - layout.quads[3].min.y) * slant, 1e-3f);
    // The shear pivots on the baseline: points on it do not move, and the top left corner shifts
    // by its height above the baseline times the slant.
    EXPECT_NEAR(corners[1].x, layout.quads[3].min.x + (layout.quads[3].max.y - layout.quads[3].baseline) * slant, 1e-3f);
    // The chain has a bold face, so bold needs no thickening...
    EXPECT_EQ(layout.quads[4].style, Engine::kGlyphBold);
    // ...a lone regular face does.
    TextGenerationSettings lone = settings;
    lone.font = PackagedFonts().regular;
    lone.fontStyle = Engine::FontStyle::Bold;
    const TextLayout thick = generator.Generate("b", lone);
    ASSERT_EQ(thick.quads.size(), 1u);
    // Both flags are expected: the text asked for bold, and the face cannot supply it.
    EXPECT_EQ(thick.quads[0].style, Engine::kGlyphBold | Engine::kGlyphSyntheticBold);
    // Malformed tags are drawn as text.
    EXPECT_EQ(generator.Generate("<q>", settings).quads.size(), 3u);
}

// The face is chosen for each character, so the "!" after the ideograph must return to the main
// face.
TEST_F(TextGeneratorTest, CjkCharactersComeFromTheFallbackFace) {
    const TextGenerationSettings settings = Settings(40.0f, {1000.0f, 100.0f});
    const Engine::ShapedText shaped("A中!", settings);
    ASSERT_EQ(shaped.chars().size(), 3u);
    EXPECT_EQ(shaped.chars()[0].glyph.font, PackagedFonts().chain.get());
    EXPECT_EQ(shaped.chars()[1].glyph.font, PackagedFonts().cjk.get());
    // Glyph 0 is the font's missing-glyph box, so a match on the face alone would not prove that
    // the character was found.
    EXPECT_NE(shaped.chars()[1].glyph.glyph, 0);
    EXPECT_EQ(shaped.chars()[2].glyph.font, PackagedFonts().chain.get());
    // The ideograph is drawn from the fallback's image, not the main face's missing box.
    GlyphAtlas reference;
    // A separate atlas gives the expected image without going through layout. Its height is for
    // size 1, hence the factor of 40 below.
    const Engine::AtlasGlyph& expected = reference.GetGlyph(*PackagedFonts().cjk, PackagedFonts().cjk->FindGlyph(U'中'), 40.0f);
    const TextLayout layout = generator.Generate("中", settings);
    ASSERT_EQ(layout.quads.size(), 1u);
    EXPECT_NEAR(layout.quads[0].max.y - layout.quads[0].min.y, expected.height * 40.0f, 1e-3f);
}

TEST_F(TextGeneratorTest, TabularFiguresPutEveryDigitOnOneAdvance) {
    const float size = 64.0f;
    TextGenerationSettings settings = Settings(size, {2000.0f, 200.0f});
    settings.tabularFigures = true;
    // The single advance that every digit takes in this mode, scaled from size 1.
    const float cell = PackagedFonts().chain->DigitAdvance() * size;
    for (const char* counter : {"1111", "8888", "1:05", "8:58", "0123456789"}) {
        const float width = TextGenerator::GetPreferredWidth(counter, settings);
        // Changing the first digit must not move anything: "1:05" is as wide as "8:05", so a
        // running counter does not jitter.
        EXPECT_NEAR(width, TextGenerator::GetPreferredWidth(std::string(counter).replace(0, 1, "8"), settings), 1e-3f) << counter;
    }
    const std::string digits = "0123456789";
    const TextLayout layout = generator.Generate(digits, settings);
    ASSERT_EQ(layout.quads.size(), 10u);
    // Each digit's pen stands a whole number of cells from the first.
    for (size_t i = 0; i < layout.quads.size(); ++i) {
        // The same digit laid out alone has the same offset inside its cell, so the difference is
        // the pen position: 3 cells for the digit "3".
        const TextLayout alone = generator.Generate(digits.substr(i, 1), settings);
        ASSERT_EQ(alone.quads.size(), 1u);
        EXPECT_NEAR(layout.quads[i].min.x - alone.quads[0].min.x, cell * static_cast<float>(i), 1e-3f) << i;
    }
    EXPECT_NEAR(TextGenerator::GetPreferredWidth("0123456789", settings), 10.0f * cell, 1e-3f);
}

// Starts from a page too small for the text, so it grows during Generate. Quads made before the
// growth must still end up with coordinates for the final page size.
TEST_F(TextGeneratorTest, QuadsMapToTheirGlyphImagesEvenAfterThePageGrew) {
    Engine::GlyphAtlasSettings small;
    small.pageWidth = 64;
    small.pageHeight = 64;
    GlyphAtlas growing(small);
    TextGenerator local(growing);
    const std::string text = "Velorun 0123456789";
    const TextLayout layout = local.Generate(text, Settings(40.0f, {4000.0f, 100.0f}));
    // Without a growth the test would prove nothing about stale coordinates.
    ASSERT_GT(growing.generation(), 0);
    const Engine::GlyphAtlasPage& page = growing.page(0);
    for (const Engine::TextGlyphQuad& quad : layout.quads) {
        ASSERT_EQ(quad.page, 0);
        EXPECT_LT(quad.uvMin.x, quad.uvMax.x);
        EXPECT_LT(quad.uvMin.y, quad.uvMax.y);
        EXPECT_LE(quad.uvMax.x, 1.0f);
        EXPECT_LE(quad.uvMax.y, 1.0f);
        // The uv rect holds exactly the glyph's distance field, bottom row first.
        const char32_t code = static_cast<char32_t>(text[static_cast<size_t>(quad.byteOffset)]);
        const Engine::Font::ResolvedGlyph glyph = PackagedFonts().chain->Resolve(code, false);
        // Size 48 and padding 6 have to match what the atlas rasterizes with, since the pixels are
        // compared exactly.
        const Engine::GlyphBitmap expected = glyph.font->RasterizeSignedDistance(glyph.glyph, 48.0f, 6);
        // Turns the coordinate back into a whole pixel; adding 0.5 before the cast rounds, so
        // 9.9999 becomes 10 and not 9.
        const int x0 = static_cast<int>(quad.uvMin.x * static_cast<float>(page.width) + 0.5f);
        const int y0 = static_cast<int>(quad.uvMin.y * static_cast<float>(page.height) + 0.5f);
        ASSERT_EQ(static_cast<int>(quad.uvMax.x * static_cast<float>(page.width) + 0.5f) - x0, expected.width);
        ASSERT_EQ(static_cast<int>(quad.uvMax.y * static_cast<float>(page.height) + 0.5f) - y0, expected.height);
        // Counted and checked once, so a wrong glyph gives one failure and not one for each pixel.
        // The page stores the bottom row first and the bitmap the top row, so bitmap row 0 is read
        // at y0 + height - 1.
        int mismatches = 0;
        for (int row = 0; row < expected.height; ++row)
            for (int x = 0; x < expected.width; ++x)
                mismatches += page.pixels[static_cast<size_t>((y0 + expected.height - 1 - row) * page.width + x0 + x)] !=
                              expected.pixels[static_cast<size_t>(row * expected.width + x)];
        EXPECT_EQ(mismatches, 0) << quad.byteOffset;
    }
}

// Both inputs are valid and must give empty results, not a failure.
TEST_F(TextGeneratorTest, NoFontOrNoTextGivesAnEmptyLayout) {
    TextGenerationSettings settings = Settings(40.0f, {100.0f, 100.0f});
    EXPECT_TRUE(generator.Generate("", settings).lines.empty());
    settings.font = nullptr;
    const TextLayout layout = generator.Generate("text", settings);
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_EQ(TextGenerator::GetPreferredWidth("text", settings), 0.0f);
}

} // namespace
