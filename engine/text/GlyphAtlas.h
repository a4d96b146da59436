#pragma once

#include "engine/math/Vector2.h"
#include "engine/text/ShelfPacker.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class Font;

enum class GlyphRenderMode {
    // Distance fields: one image per glyph serves every size, and edges stay sharp when scaled up.
    SignedDistance,
    // Plain coverage, one image per glyph and whole size in canvas units.
    Coverage,
};

struct GlyphAtlasSettings {
    GlyphRenderMode mode = GlyphRenderMode::SignedDistance;
    int pageWidth = 512;
    int pageHeight = 512;
    // A page doubles (the shorter side first) up to this size, then a new page starts.
    int maxPageSize = 2048;
    // The em size distance fields are made at, in pixels, and how far out they reach.
    float distanceFieldEmPixels = 48.0f;
    int distanceFieldPadding = 6;
};

// One single-channel texture's pixels. Rows run bottom to top, as GL reads them.
struct GlyphAtlasPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    // Bumped whenever pixels change, so the renderer re-uploads only pages that changed.
    int version = 0;
};

// Where a glyph's image sits in the atlas. `left`, `top`, `width` and `height` place it relative to
// the pen on the baseline in em units (y up), so a quad is these times the font size.
struct AtlasGlyph {
    int page = -1;
    int x = 0;
    int y = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool empty() const { return page < 0; }
};

// Glyph images packed into pages, rasterised the first time a glyph at a size is asked for. Upload to
// the GPU is the renderer's: it reads the pages, watches `version()` and clears the dirty flag.
class GlyphAtlas {
public:
    explicit GlyphAtlas(GlyphAtlasSettings settings = {});

    const GlyphAtlasSettings& settings() const { return atlasSettings; }

    // `size` in canvas units; distance fields ignore it. Blank glyphs, and glyphs larger than a whole
    // page (an error in the log), come back empty.
    const AtlasGlyph& GetGlyph(const Font& font, int glyph, float size);

    int pageCount() const { return static_cast<int>(pages.size()); }
    const GlyphAtlasPage& page(int index) const { return pages.at(static_cast<size_t>(index)).image; }
    // Texture coordinates of a pixel corner of a page.
    Vector2 Uv(int pageIndex, int x, int y) const;

    // Bumped whenever any page's pixels change.
    int version() const { return atlasVersion; }
    // Bumped when a page grows: texture coordinates computed before then are stale.
    int generation() const { return atlasGeneration; }
    bool dirty() const { return isDirty; }
    void ClearDirty() { isDirty = false; }
    int glyphCount() const { return static_cast<int>(glyphs.size()); }

private:
    struct Page {
        GlyphAtlasPage image;
        ShelfPacker packer;
    };

    // The em size a glyph of this size is drawn at.
    int RasterPixels(float size) const;
    bool Place(int width, int height, int& pageIndex, PackedRect& rect);
    void GrowPage(Page& target);
    void Blit(const std::vector<unsigned char>& rows, int width, int height, int pageIndex, const PackedRect& rect);

    GlyphAtlasSettings atlasSettings;
    std::vector<Page> pages;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    int atlasVersion = 0;
    int atlasGeneration = 0;
    bool isDirty = false;
};

} // namespace Engine
