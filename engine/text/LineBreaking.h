#pragma once

namespace Engine {

// Just enough of the line-breaking rules for Latin and Chinese labels: Latin breaks after spaces,
// ideographs break between any two of them, and punctuation stays with its neighbour.
class LineBreaking {
public:
    static bool IsSpace(char32_t c);
    // CJK ideographs, kana, hangul and full-width forms: text that breaks between characters.
    static bool IsIdeographic(char32_t c);
    // Never starts a line: ，。！？、）and their ASCII cousins.
    static bool IsClosingPunctuation(char32_t c);
    // Never ends a line: （「《 and the like.
    static bool IsOpeningPunctuation(char32_t c);
    // Whether a line may end between `before` and `after` (spaces are handled by the caller).
    static bool CanBreakBetween(char32_t before, char32_t after);
};

} // namespace Engine
