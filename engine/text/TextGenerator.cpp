/*
 * Lays text out inside a rect and produces one textured quad per visible glyph. Generate shapes
 * the text, picks a font size, breaks and possibly drops lines, then walks a pen along each line
 * while fetching glyphs from the atlas. Texture coordinates are filled in by a second pass once
 * all glyphs are placed. The two preferred-size methods share the shaping and breaking steps but
 * never touch the atlas.
 */
#include "engine/text/TextGenerator.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float kFitTolerance = 1e-3f;

// An infinite width turns wrapping off, leaving newlines as the only line ends.
float WrapWidth(const TextGenerationSettings& settings) {
    return settings.horizontalOverflow == HorizontalWrapMode::Wrap ? settings.rectSize.x : std::numeric_limits<float>::infinity();
}

Vector2 BlockSize(const std::vector<LineSpan>& lines) {
    Vector2 size;
    for (const LineSpan& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

// Width is checked even when horizontal overflow is allowed, so best fit still shrinks an
// unwrapped line to the rect.
bool Fits(const std::vector<LineSpan>& lines, Vector2 rect) {
    const Vector2 size = BlockSize(lines);
    return size.x <= rect.x + kFitTolerance && size.y <= rect.y + kFitTolerance;
}

// The largest whole size in [min, max] at which the text fits, by bisection: a smaller size never
// needs more room.
float BestFitSize(const ShapedText& shaped, const TextGenerationSettings& settings) {
    // If the two limits are swapped, the smaller one is used for both ends; the size is at least
    // 1.
    int low = std::max(1, std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize));
    int high = std::max(low, settings.resizeTextMaxSize);
    const float wrapWidth = WrapWidth(settings);
    auto fits = [&](int size) { return Fits(shaped.BreakLines(static_cast<float>(size), wrapWidth), settings.rectSize); };
    if (!fits(low)) return static_cast<float>(low);
    while (low < high) {
        // Rounds up so that `low = middle` always advances: with 10 and 11 left it tries 11, where
        // rounding down would try 10 forever. `low` is known to fit throughout.
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return static_cast<float>(low);
}

int KeptLines(const std::vector<LineSpan>& lines, const TextGenerationSettings& settings) {
    if (settings.verticalOverflow == VerticalWrapMode::Overflow) return static_cast<int>(lines.size());
    float height = 0.0f;
    int kept = 0;
    for (const LineSpan& line : lines) {
        // Only whole lines are kept: three lines of 40 in a rect 100 high leave two. If the first
        // is already too tall, none remain. The tolerance matches the one in Fits, so a text that
        // fits is not cut here.
        if (height + line.height > settings.rectSize.y + kFitTolerance) break;
        height += line.height;
        ++kept;
    }
    return kept;
}

float AlignFactor(TextAnchor anchor, bool horizontal) {
    const int index = static_cast<int>(anchor);
    const int step = horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

} // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextGenerationSettings& settings) {
    TextLayout layout;
    if (!settings.font) return layout;
    const ShapedText shaped(text, settings);
    layout.fontSize = settings.resizeTextForBestFit ? BestFitSize(shaped, settings) : settings.fontSize;
    std::vector<LineSpan> lines = shaped.BreakLines(layout.fontSize, WrapWidth(settings));
    const int kept = KeptLines(lines, settings);
    layout.truncated = kept < static_cast<int>(lines.size());
    lines.resize(static_cast<size_t>(kept));
    // Measured after dropping lines, so alignment positions only what is shown.
    layout.size = BlockSize(lines);

    const Vector2 rectMin(-settings.pivot.x * settings.rectSize.x, -settings.pivot.y * settings.rectSize.y);
    const float alignX = AlignFactor(settings.alignment, true);
    // Upper (0) puts the block's top at the rect's top, lower (1) its bottom at the rect's bottom.
    const float alignY = AlignFactor(settings.alignment, false);
    // With y up, a rect 100 high, a centred pivot and a block 40 high, middle alignment gives -50
    // + 100 - 60 * 0.5 = 20, and the block spans 20 to -20. A block taller than the rect spills
    // over evenly.
    float top = rectMin.y + settings.rectSize.y - (settings.rectSize.y - layout.size.y) * alignY;

    // Runs parallel to layout.quads: both gain an entry in the same branch, and the final loop
    // pairs them by index.
    std::vector<AtlasGlyph> placed;
    const std::vector<ShapedText::Char>& chars = shaped.chars();
    for (const LineSpan& span : lines) {
        TextLine& line = layout.lines.emplace_back();
        // The empty line after a final newline has no character to take an offset from, so it
        // points at the end of the text.
        line.byteOffset = span.begin < static_cast<int>(chars.size()) ? chars[static_cast<size_t>(span.begin)].styled.byteOffset
                                                                      : static_cast<int>(text.size());
        line.characterCount = span.end - span.begin;
        line.top = top;
        line.baseline = top - span.ascent;
        line.height = span.height;
        line.width = span.width;
        float pen = rectMin.x + (settings.rectSize.x - span.width) * alignX;
        for (int i = span.begin; i < span.visibleEnd; ++i) {
            const ShapedText::Char& c = chars[static_cast<size_t>(i)];
            const float size = shaped.SizeOf(i, layout.fontSize);
            // Follows the same rule as ShapedText::Advance, so the pen ends where the measured
            // line width says it should.
            if (i > span.begin) pen += c.kerning * size;
            if (c.drawn) {
                const AtlasGlyph& glyph = glyphAtlas.GetGlyph(*c.glyph.font, c.glyph.glyph, size);
                if (!glyph.empty()) {
                    TextGlyphQuad& quad = layout.quads.emplace_back();
                    const float left = pen + (c.offset + glyph.left) * size;
                    quad.min = Vector2(left, line.baseline + (glyph.top - glyph.height) * size);
                    quad.max = Vector2(left + glyph.width * size, line.baseline + glyph.top * size);
                    quad.color = c.styled.color;
                    quad.page = glyph.page;
                    // Set when bold was requested but the resolved face is not a bold one.
                    const bool syntheticBold = (c.styled.style & kGlyphBold) && !c.glyph.boldFace;
                    quad.style = static_cast<uint8_t>(c.styled.style | (syntheticBold ? kGlyphSyntheticBold : 0));
                    quad.baseline = line.baseline;
                    quad.byteOffset = c.styled.byteOffset;
                    placed.push_back(glyph);
                }
            }
            // Spaces and blank glyphs make no quad but still move the pen.
            pen += c.advance * size;
        }
        top -= span.height;
    }
    // Texture coordinates last: adding a glyph may have grown a page under the earlier ones.
    for (size_t q = 0; q < layout.quads.size(); ++q) {
        const AtlasGlyph& glyph = placed[q];
        layout.quads[q].uvMin = glyphAtlas.Uv(glyph.page, glyph.x, glyph.y);
        layout.quads[q].uvMax = glyphAtlas.Uv(glyph.page, glyph.x + glyph.pixelWidth, glyph.y + glyph.pixelHeight);
    }
    return layout;
}

// Newlines still split the text, so this is the widest of its lines. It uses the plain font size,
// even when best fit is on.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0.0f;
    return BlockSize(ShapedText(text, settings).BreakLines(settings.fontSize, std::numeric_limits<float>::infinity())).x;
}

// Counts all lines, including those Generate would truncate, wrapped to the rect's width when
// wrapping is on.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0.0f;
    return BlockSize(ShapedText(text, settings).BreakLines(settings.fontSize, WrapWidth(settings))).y;
}

} // namespace Engine
