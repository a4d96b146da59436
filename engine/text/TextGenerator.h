#pragma once

#include "engine/text/TextGenerationSettings.h"
#include "engine/text/TextLayout.h"

#include <string_view>

namespace Engine {

class GlyphAtlas;

// Lays UTF-8 text out in a rect: rich text, wrapping, alignment, overflow and best fit, giving glyph
// quads whose images it adds to the atlas as needed. Without a font the layout is empty.
class TextGenerator {
public:
    explicit TextGenerator(GlyphAtlas& atlas) : glyphAtlas(atlas) {}

    TextLayout Generate(std::string_view text, const TextGenerationSettings& settings);

    // The width of the widest line without wrapping, at the settings' font size.
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // The height of all lines, wrapped at the rect's width when the settings wrap, never truncated.
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    GlyphAtlas& glyphAtlas;
};

} // namespace Engine
