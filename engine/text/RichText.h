#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// Style bits carried by characters and by the glyph quads made from them.
enum GlyphStyle : uint8_t {
    kGlyphBold = 1,
    kGlyphItalic = 2,
    // Bold was asked for but the glyph comes from a regular face: the renderer thickens it.
    kGlyphSyntheticBold = 4,
};

// A character with the style the markup around it gives it.
struct StyledChar {
    char32_t code = 0;
    uint8_t style = 0;
    Color color;
    // From <size=N>: the size in canvas units, 0 for the text's own size.
    float size = 0.0f;
    // The byte of the source text the character starts at.
    int byteOffset = 0;
};

// Decodes UTF-8 and, when `richText` is set, applies <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, a few
// named colours (<color=red>, <color=yellow>...) and <size=N> with their closing tags. Tags of different kinds may nest freely; a closing tag ends the
// innermost open tag of its kind. Anything else between angle brackets, and a closing tag with nothing
// open, is plain text.
std::vector<StyledChar> ParseRichText(std::string_view text, bool richText, Color color, uint8_t style);

} // namespace Engine
