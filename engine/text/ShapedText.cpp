/*
 * Looks up the glyph and em-based metrics of each character once, then breaks the text into lines
 * at whatever font size is asked for. The constructor does the font lookups; BreakLines only
 * scales the stored numbers, so it can be called repeatedly with different sizes. It finds where
 * each line ends, and FinishLine then trims trailing spaces and measures the result. The font is
 * held by reference, so it must outlive this object.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/LineBreaking.h"

#include <algorithm>

namespace Engine {
namespace {

// Lengths are floats summed in different orders; a text that fits must not miss by a rounding error.
constexpr float kFitTolerance = 1e-3f;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

uint8_t BaseStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return kGlyphBold;
        case FontStyle::Italic: return kGlyphItalic;
        case FontStyle::BoldAndItalic: return kGlyphBold | kGlyphItalic;
        case FontStyle::Normal: break;
    }
    return 0;
}

} // namespace

// The settings must hold a font, since it is dereferenced at once; TextGenerator checks this
// before constructing.
ShapedText::ShapedText(std::string_view text, const TextGenerationSettings& settings)
    : font(*settings.font), baseSize(settings.fontSize), lineSpacing(settings.lineSpacing) {
    const std::vector<StyledChar> styled = ParseRichText(text, settings.richText, settings.color, BaseStyle(settings.fontStyle));
    // More than a speed-up: `previous` points into this vector, and a reallocation would leave it
    // dangling.
    characters.reserve(styled.size());
    const Char* previous = nullptr;
    for (const StyledChar& s : styled) {
        Char c;
        c.styled = s;
        // A tab is a wide space; other control characters take no room.
        const char32_t code = s.code == U'\t' ? U' ' : s.code;
        const bool control = code < 0x20 || code == 0x7F;
        if (!control) {
            c.glyph = font.Resolve(code, (s.style & kGlyphBold) != 0);
            c.advance = c.glyph.font->GlyphAdvance(c.glyph.glyph) * (s.code == U'\t' ? 4.0f : 1.0f);
            c.drawn = !LineBreaking::IsSpace(code);
        }
        const bool tabular = settings.tabularFigures && IsDigit(code);
        if (tabular) {
            const float cell = c.glyph.font->DigitAdvance();
            // Uses the digit's natural advance, so it must run before the cell replaces it. A 0.5
            // em digit in a 0.6 em cell shifts right by 0.05.
            c.offset = (cell - c.advance) * 0.5f;
            c.advance = cell;
        }
        // Kerning is left out on both sides of a tabular digit, as it would pull the digit off its
        // fixed cell.
        const bool previousTabular = previous && settings.tabularFigures && IsDigit(previous->styled.code);
        if (previous && !control && !tabular && !previousTabular && previous->glyph.font == c.glyph.font &&
            previous->styled.size == s.size)
            c.kerning = c.glyph.font->Kerning(previous->glyph.glyph, c.glyph.glyph);
        characters.push_back(c);
        previous = &characters.back();
    }
}

float ShapedText::SizeOf(int index, float fontSize) const {
    const float tagSize = characters[static_cast<size_t>(index)].styled.size;
    // Tag sizes are relative to the original font size: a 72 tag in a 36 text becomes 36 when best
    // fit tries 18.
    return tagSize > 0.0f ? tagSize * fontSize / baseSize : fontSize;
}

// The first character on a line has no neighbour to its left there, so its stored kerning is
// dropped.
float ShapedText::Advance(int index, float fontSize, bool lineStart) const {
    const Char& c = characters[static_cast<size_t>(index)];
    return ((lineStart ? 0.0f : c.kerning) + c.advance) * SizeOf(index, fontSize);
}

void ShapedText::FinishLine(LineSpan& line, float fontSize) const {
    line.visibleEnd = line.end;
    while (line.visibleEnd > line.begin && LineBreaking::IsSpace(characters[static_cast<size_t>(line.visibleEnd - 1)].styled.code))
        --line.visibleEnd;
    line.width = 0.0f;
    for (int i = line.begin; i < line.visibleEnd; ++i) line.width += Advance(i, fontSize, i == line.begin);
    // An empty line takes the size of the newline that ends it.
    const int count = static_cast<int>(characters.size());
    float size = line.begin < count ? SizeOf(line.begin, fontSize) : fontSize;
    // Runs to `end` rather than `visibleEnd`, so a large trailing space still raises the line
    // although it adds no width.
    for (int i = line.begin; i < line.end; ++i) size = std::max(size, SizeOf(i, fontSize));
    line.ascent = font.ascent() * size;
    // Line spacing stretches the distance to the next line but not the ascent, so the first
    // baseline does not move with it.
    line.height = font.lineHeight() * size * lineSpacing;
}

std::vector<LineSpan> ShapedText::BreakLines(float fontSize, float wrapWidth) const {
    std::vector<LineSpan> lines;
    const int count = static_cast<int>(characters.size());
    if (count == 0) return lines;
    auto code = [&](int i) { return characters[static_cast<size_t>(i)].styled.code; };
    int begin = 0;
    for (;;) {
        LineSpan line;
        line.begin = begin;
        float x = 0.0f;
        // The latest index at which a new line could start, or -1 while there is none.
        int breakAt = -1;
        int i = begin;
        bool wrapped = false;
        for (; i < count && code(i) != U'\n'; ++i) {
            if (i > begin) {
                const char32_t before = code(i - 1), after = code(i);
                const bool spaceBefore = LineBreaking::IsSpace(before), spaceAfter = LineBreaking::IsSpace(after);
                if ((spaceBefore && !spaceAfter) || (!spaceBefore && !spaceAfter && LineBreaking::CanBreakBetween(before, after)))
                    breakAt = i;
            }
            const float advance = Advance(i, fontSize, i == begin);
            // Spaces may hang past the edge; they are not drawn at the end of a line.
            if (i > begin && !LineBreaking::IsSpace(code(i)) && x + advance > wrapWidth + kFitTolerance) {
                // With advances of 10 and a width of 35, "ab cd" reaches 40 at the c, so the line
                // ends at index 3, just after the space. Without a break point the word is cut at
                // the character that did not fit.
                line.end = breakAt > begin ? breakAt : i;
                wrapped = true;
                break;
            }
            x += advance;
        }
        if (!wrapped) line.end = i;
        FinishLine(line, fontSize);
        lines.push_back(line);
        if (wrapped) {
            begin = line.end;
            while (begin < count && LineBreaking::IsSpace(code(begin))) ++begin;
            if (begin == count) break;
        } else if (i < count) {
            begin = i + 1;  // past the newline; a text ending in one ends with an empty line
        } else {
            break;
        }
    }
    return lines;
}

} // namespace Engine
