#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGenerationSettings.h"

#include <string_view>
#include <vector>

namespace Engine {

// A line as the breaker found it: characters [begin, end), of which [begin, visibleEnd) are drawn
// (the spaces a wrapped line ends with are not).
struct LineSpan {
    int begin = 0;
    int end = 0;
    int visibleEnd = 0;
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
};

// Text with every character's face, glyph and em metrics looked up once, so it can be broken into
// lines at many sizes (best fit tries several) without going back to the font.
class ShapedText {
public:
    struct Char {
        StyledChar styled;
        Font::ResolvedGlyph glyph;
        float advance = 0.0f;
        // Kerning against the previous character, applied only when both share face and size.
        float kerning = 0.0f;
        // Where the glyph sits inside its advance (tabular digits are centred in their cell).
        float offset = 0.0f;
        bool drawn = false;
    };

    ShapedText(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<Char>& chars() const { return characters; }
    // A character's size in canvas units when the text's own size is `fontSize`.
    float SizeOf(int index, float fontSize) const;
    // The pen's move from the previous character's end to this one's end.
    float Advance(int index, float fontSize, bool lineStart) const;
    // Greedy lines: Latin breaks after spaces, CJK between characters, an over-long word at the
    // character that does not fit. No wrapping for an infinite width.
    std::vector<LineSpan> BreakLines(float fontSize, float wrapWidth) const;

private:
    void FinishLine(LineSpan& line, float fontSize) const;

    const Font& font;
    float baseSize;
    float lineSpacing;
    std::vector<Char> characters;
};

} // namespace Engine
