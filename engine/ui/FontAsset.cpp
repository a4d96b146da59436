/*
 * Joins a font and its fallback with the atlas their glyphs share, and wraps atlas pages as
 * textures on request.
 */
#include "engine/ui/FontAsset.h"

#include "engine/core/Debug.h"
#include "engine/text/Font.h"
#include "engine/ui/GlyphPageTexture.h"

namespace Engine {

FontAsset::FontAsset(std::shared_ptr<Font> font, GlyphAtlasSettings settings)
    : face(std::move(font)), glyphAtlas(settings) {}

// Defined here because destroying the pages needs the full GlyphPageTexture type, which the header
// only declares.
FontAsset::~FontAsset() = default;

std::shared_ptr<FontAsset> FontAsset::Load(const std::string& primaryPath, const std::string& fallbackPath) {
    std::shared_ptr<Font> primary = Font::LoadFromFile(primaryPath);
    if (!primary) return nullptr;
    if (!fallbackPath.empty()) {
        if (std::shared_ptr<Font> fallback = Font::LoadFromFile(fallbackPath))
            primary->AddFallback(std::move(fallback));
        else
            Debug::LogError("Font fallback '" + fallbackPath + "' is missing: characters '" + primaryPath +
                            "' has no glyph for draw as boxes");
    }
    return std::make_shared<FontAsset>(std::move(primary));
}

const std::shared_ptr<FontAsset>& FontAsset::Default() {
    // A local static is initialised once, even with several threads calling. A failed load is kept
    // as null and not tried again.
    static const std::shared_ptr<FontAsset> asset = [] {
        auto loaded = Load(kDefaultFontPath, kDefaultFallbackPath);
        if (!loaded) Debug::LogError(std::string("The default interface font '") + kDefaultFontPath + "' is missing: texts draw nothing");
        return loaded;
    }();
    return asset;
}

Texture* FontAsset::PageTexture(int page) {
    if (page < 0 || page >= glyphAtlas.pageCount()) return nullptr;
    // Filled in order so that index and page number agree: asking for page 2 first makes 0, 1 and
    // 2. Each texture refers to glyphAtlas, which is declared before pages and so outlives them.
    while (static_cast<int>(pages.size()) <= page)
        pages.push_back(std::make_unique<GlyphPageTexture>(glyphAtlas, static_cast<int>(pages.size())));
    return pages[static_cast<size_t>(page)].get();
}

} // namespace Engine
