#pragma once

#include "engine/text/TextGenerationSettings.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextLayout.h"

#include <string>
#include <string_view>

namespace Engine {

// Holds one text's layout and lays it out again only when the text, the settings (size, rect, ...) or
// the atlas's page sizes changed since.
class TextLayoutCache {
public:
    explicit TextLayoutCache(GlyphAtlas& atlas);

    const TextLayout& Get(std::string_view text, const TextGenerationSettings& settings);
    // The next Get lays out again (a font's fallbacks changed, say).
    void Invalidate() { valid = false; }
    // How many layouts this cache has made.
    int layoutCount() const { return layouts; }

private:
    GlyphAtlas& glyphAtlas;
    TextGenerator generator;
    std::string cachedText;
    TextGenerationSettings cachedSettings;
    int cachedGeneration = -1;
    bool valid = false;
    int layouts = 0;
    TextLayout layout;
};

} // namespace Engine
