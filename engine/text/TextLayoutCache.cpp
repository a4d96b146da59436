#include "engine/text/TextLayoutCache.h"

#include "engine/text/GlyphAtlas.h"

namespace Engine {

TextLayoutCache::TextLayoutCache(GlyphAtlas& atlas) : glyphAtlas(atlas), generator(atlas) {}

const TextLayout& TextLayoutCache::Get(std::string_view text, const TextGenerationSettings& settings) {
    if (valid && cachedGeneration == glyphAtlas.generation() && text == cachedText && settings == cachedSettings) return layout;
    layout = generator.Generate(text, settings);
    cachedText.assign(text);
    cachedSettings = settings;
    // Read after the layout: the glyphs it added may have grown a page, and its uvs already allow for that.
    cachedGeneration = glyphAtlas.generation();
    valid = true;
    ++layouts;
    return layout;
}

} // namespace Engine
