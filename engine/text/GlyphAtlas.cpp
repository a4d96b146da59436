/*
 * Turns font glyphs into images packed on shared pages and remembers where each one landed.
 * GetGlyph looks in the cache first; on a miss it rasterises the glyph, Place finds a free rect
 * and Blit copies the pixels in. When the newest page is full, Place enlarges it through GrowPage
 * up to the size limit, then starts another. Growing keeps pixel positions but changes the page's
 * dimensions, so fetch every glyph first and ask Uv for coordinates afterwards.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Debug.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// An empty column and row beside each glyph, so filtering never picks up a neighbour.
constexpr int kGutter = 1;

// The font's instance ID fills the top 32 bits, the glyph index the next 16 and the pixel size the
// lowest 16, so one glyph at two raster sizes gets two entries.
uint64_t GlyphKey(const Font& font, int glyph, int pixels) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(font.GetInstanceID())) << 32) |
           (static_cast<uint64_t>(glyph & 0xFFFF) << 16) | static_cast<uint64_t>(pixels & 0xFFFF);
}

} // namespace

GlyphAtlas::GlyphAtlas(GlyphAtlasSettings settings) : atlasSettings(settings) {
    atlasSettings.pageWidth = std::max(atlasSettings.pageWidth, 1);
    atlasSettings.pageHeight = std::max(atlasSettings.pageHeight, 1);
    // The limit never falls below the starting size: a 4096 wide page with a limit of 2048 raises
    // the limit to 4096.
    atlasSettings.maxPageSize = std::max({atlasSettings.maxPageSize, atlasSettings.pageWidth, atlasSettings.pageHeight});
}

// Distance fields share the value 0, so their key does not depend on size. Coverage rounds up but
// forgives a hundredth, so float noise adds no extra image: 24.005 gives 24, 24.3 gives 25.
int GlyphAtlas::RasterPixels(float size) const {
    if (atlasSettings.mode == GlyphRenderMode::SignedDistance) return 0;
    return std::clamp(static_cast<int>(std::ceil(size - 0.01f)), 1, 0xFFFF);
}

// The returned reference survives later insertions, because unordered_map does not move its
// elements. Blank and oversized glyphs are cached too, so each is rasterised, and its error
// logged, once per key.
const AtlasGlyph& GlyphAtlas::GetGlyph(const Font& font, int glyph, float size) {
    const int pixels = RasterPixels(size);
    const uint64_t key = GlyphKey(font, glyph, pixels);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    const bool distanceField = atlasSettings.mode == GlyphRenderMode::SignedDistance;
    const float emPixels = distanceField ? atlasSettings.distanceFieldEmPixels : static_cast<float>(pixels);
    const GlyphBitmap bitmap = distanceField
                                   ? font.RasterizeSignedDistance(glyph, emPixels, atlasSettings.distanceFieldPadding)
                                   : font.RasterizeCoverage(glyph, emPixels);
    AtlasGlyph placed;
    PackedRect rect;
    if (bitmap.width > 0 && Place(bitmap.width + kGutter, bitmap.height + kGutter, placed.page, rect)) {
        Blit(bitmap.pixels, bitmap.width, bitmap.height, placed.page, rect);
        placed.x = rect.x;
        placed.y = rect.y;
        placed.pixelWidth = bitmap.width;
        placed.pixelHeight = bitmap.height;
        // Dividing by the raster size gives em units: a bitmap 24 pixels wide made at 48 pixels
        // per em is 0.5 em, or 18 units at font size 36.
        placed.left = static_cast<float>(bitmap.left) / emPixels;
        placed.top = static_cast<float>(bitmap.top) / emPixels;
        placed.width = static_cast<float>(bitmap.width) / emPixels;
        placed.height = static_cast<float>(bitmap.height) / emPixels;
    } else if (bitmap.width > 0) {
        Debug::LogError("Glyph " + std::to_string(glyph) + " of '" + font.name() + "' (" + std::to_string(bitmap.width) +
                        " x " + std::to_string(bitmap.height) + " pixels) is larger than a glyph atlas page");
        placed.page = -1;
    }
    return glyphs.emplace(key, placed).first->second;
}

bool GlyphAtlas::Place(int width, int height, int& pageIndex, PackedRect& rect) {
    // The sizes include the gutter, so a 2048 pixel wide bitmap fails a limit of 2048. This test
    // also guarantees the loop below ends, since whatever passes it fits an empty page at full
    // size.
    if (width > atlasSettings.maxPageSize || height > atlasSettings.maxPageSize) return false;
    if (pages.empty()) pages.push_back({{}, ShelfPacker(0, 0)});
    for (;;) {
        Page& last = pages.back();
        // New pages arrive without pixels and with an empty packer; both get their real size here.
        if (last.image.pixels.empty()) {
            last.image.width = atlasSettings.pageWidth;
            last.image.height = atlasSettings.pageHeight;
            last.image.pixels.assign(static_cast<size_t>(last.image.width) * static_cast<size_t>(last.image.height), 0);
            last.packer = ShelfPacker(last.image.width, last.image.height);
        }
        if (const auto placed = last.packer.Insert(width, height)) {
            pageIndex = static_cast<int>(pages.size()) - 1;
            rect = *placed;
            return true;
        }
        if (last.image.width < atlasSettings.maxPageSize || last.image.height < atlasSettings.maxPageSize)
            GrowPage(last);
        else
            pages.push_back({{}, ShelfPacker(0, 0)});
    }
}

void GlyphAtlas::GrowPage(Page& target) {
    GlyphAtlasPage& image = target.image;
    // From 512 x 512 with a limit of 2048 the steps are 512 x 1024, 1024 x 1024, 1024 x 2048 and
    // 2048 x 2048.
    const bool taller = image.height <= image.width || image.width >= atlasSettings.maxPageSize;
    const int width = taller ? image.width : std::min(image.width * 2, atlasSettings.maxPageSize);
    const int height = taller ? std::min(image.height * 2, atlasSettings.maxPageSize) : image.height;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int row = 0; row < image.height; ++row)
        std::copy_n(image.pixels.begin() + static_cast<ptrdiff_t>(row) * image.width, image.width,
                    pixels.begin() + static_cast<ptrdiff_t>(row) * width);
    image.pixels = std::move(pixels);
    image.width = width;
    image.height = height;
    target.packer.Grow(width, height);
    ++image.version;
    ++atlasVersion;
    // Pixel positions stay put, but Uv divides by the page size, so earlier texture coordinates no
    // longer match.
    ++atlasGeneration;
    isDirty = true;
}

void GlyphAtlas::Blit(const std::vector<unsigned char>& rows, int width, int height, int pageIndex, const PackedRect& rect) {
    GlyphAtlasPage& image = pages[static_cast<size_t>(pageIndex)].image;
    // The bitmap's top row goes to the rect's highest row, since page rows run bottom to top.
    for (int row = 0; row < height; ++row)
        std::copy_n(rows.begin() + static_cast<ptrdiff_t>(row) * width, width,
                    image.pixels.begin() + static_cast<ptrdiff_t>(rect.y + height - 1 - row) * image.width + rect.x);
    ++image.version;
    ++atlasVersion;
    isDirty = true;
}

Vector2 GlyphAtlas::Uv(int pageIndex, int x, int y) const {
    const GlyphAtlasPage& image = page(pageIndex);
    return {static_cast<float>(x) / static_cast<float>(image.width), static_cast<float>(y) / static_cast<float>(image.height)};
}

} // namespace Engine
