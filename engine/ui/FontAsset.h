#pragma once

#include "engine/text/GlyphAtlas.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font;
class GlyphPageTexture;
class Texture;

// A face with its fallbacks, the distance-field atlas every text in it shares, and the atlas pages as
// textures for the draw pass.
class FontAsset {
public:
    // The packaged faces the default font is made of.
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kDefaultFallbackPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    explicit FontAsset(std::shared_ptr<Font> font, GlyphAtlasSettings settings = {});
    ~FontAsset();
    FontAsset(const FontAsset&) = delete;
    FontAsset& operator=(const FontAsset&) = delete;

    // The primary face with the CJK face behind it, loaded on first use. Null, with the missing file in
    // the log once, when the primary face cannot be read (texts then draw nothing); a missing fallback
    // only leaves CJK characters as the missing box.
    static const std::shared_ptr<FontAsset>& Default();
    // The primary face, with the fallback behind it when that loads too; null, with the error in the log,
    // when the primary does not.
    static std::shared_ptr<FontAsset> Load(const std::string& primaryPath, const std::string& fallbackPath);

    const std::shared_ptr<Font>& font() const { return face; }
    GlyphAtlas& atlas() { return glyphAtlas; }
    const GlyphAtlas& atlas() const { return glyphAtlas; }
    // The texture of a page, made the first time it is asked for.
    Texture* PageTexture(int page);

private:
    std::shared_ptr<Font> face;
    GlyphAtlas glyphAtlas;
    std::vector<std::unique_ptr<GlyphPageTexture>> pages;
};

} // namespace Engine
