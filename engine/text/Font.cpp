/*
 * Reads a TrueType face with stb_truetype and serves metrics, glyph images and character lookup
 * from it. LoadFromFile keeps the file's bytes, sets up stb's view of them and derives the em
 * scale, on which the other metrics depend. The two rasterisers scale by pixels per em and copy
 * stb's image into a GlyphBitmap. Resolve picks the face for a character by searching the bold
 * face, this face and then the fallbacks recursively.
 */
#include "engine/text/Font.h"

#include "engine/core/Debug.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Engine {

// stb keeps a pointer into `bytes` inside `info`, so the bytes must stay unchanged and in place
// for as long as the face is used.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

// Deep enough for a Latin face, its CJK fallback and one more; a longer chain is a cycle.
constexpr int kMaxFallbackDepth = 8;

// Copies the image and leaves freeing to the caller. stb measures yoff downwards from the
// baseline, hence the sign change: a yoff of -12 becomes a top of 12. No pixels or no area gives
// an empty bitmap.
GlyphBitmap TakeBitmap(unsigned char* pixels, int width, int height, int xoff, int yoff) {
    GlyphBitmap bitmap;
    if (!pixels || width <= 0 || height <= 0) return bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.left = xoff;
    bitmap.top = -yoff;
    bitmap.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
    return bitmap;
}

} // namespace

Font::Font() : face(std::make_unique<Face>()) {}

// Defined here because destroying the unique_ptr needs the complete Face type.
Font::~Font() = default;

std::shared_ptr<Font> Font::LoadFromFile(const std::string& path, int faceIndex) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogError("Cannot open font '" + path + "'");
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->face->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const unsigned char* data = font->face->bytes.data();
    // stb is not told the buffer's length, so very short files, the empty one included, are turned
    // away before it looks at them. A negative offset also keeps stbtt_InitFont from running.
    const int offset = font->face->bytes.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(data, faceIndex);
    if (offset < 0 || !stbtt_InitFont(&font->face->info, data, offset)) {
        Debug::LogError("Cannot read font '" + path + "' (face " + std::to_string(faceIndex) + "): not a TrueType font");
        return nullptr;
    }
    const stbtt_fontinfo& info = font->face->info;
    // Converts font units to ems: at 2048 units per em, an ascent of 1638 becomes about 0.8. It
    // must be set before the digit loop below, because GlyphAdvance multiplies by it.
    font->emScale = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    font->ascentEm = static_cast<float>(ascent) * font->emScale;
    font->descentEm = static_cast<float>(descent) * font->emScale;
    font->lineGapEm = static_cast<float>(lineGap) * font->emScale;
    // A digit the face lacks resolves to glyph 0, so the missing box's advance counts instead.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        font->digitAdvanceEm = std::max(font->digitAdvanceEm, font->GlyphAdvance(font->FindGlyph(digit)));
    font->SetName(path);
    return font;
}

int Font::FindGlyph(char32_t character) const {
    return stbtt_FindGlyphIndex(&face->info, static_cast<int>(character));
}

float Font::GlyphAdvance(int glyph) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, glyph, &advance, &leftBearing);
    return static_cast<float>(advance) * emScale;
}

float Font::Kerning(int leftGlyph, int rightGlyph) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face->info, leftGlyph, rightGlyph)) * emScale;
}

GlyphBitmap Font::RasterizeCoverage(int glyph, float emPixels) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, emPixels);
    int width = 0, height = 0, xoff = 0, yoff = 0;
    unsigned char* pixels = stbtt_GetGlyphBitmap(&face->info, scale, scale, glyph, &width, &height, &xoff, &yoff);
    GlyphBitmap bitmap = TakeBitmap(pixels, width, height, xoff, yoff);
    // TakeBitmap has made its own copy, so stb's buffer can go.
    stbtt_FreeBitmap(pixels, nullptr);
    return bitmap;
}

GlyphBitmap Font::RasterizeSignedDistance(int glyph, float emPixels, int padding) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, emPixels);
    // Makes the value fall from 128 at the edge to 0 at `padding` pixels outside: with a padding
    // of 4 the step is 32, and 128 - 4 * 32 = 0. The lower bound of 1 avoids dividing by zero.
    const float perPixel = 128.0f / static_cast<float>(std::max(padding, 1));
    int width = 0, height = 0, xoff = 0, yoff = 0;
    unsigned char* pixels = stbtt_GetGlyphSDF(&face->info, scale, glyph, padding, 128, perPixel, &width, &height, &xoff, &yoff);
    GlyphBitmap bitmap = TakeBitmap(pixels, width, height, xoff, yoff);
    stbtt_FreeSDF(pixels, nullptr);
    return bitmap;
}

void Font::AddFallback(std::shared_ptr<Font> font) {
    // Null and the font itself are ignored; longer loops between fonts are ended by the depth
    // limit in Resolve.
    if (font && font.get() != this) fallbackFonts.push_back(std::move(font));
}

Font::ResolvedGlyph Font::Resolve(char32_t character, bool bold) const {
    ResolvedGlyph found;
    if (!Resolve(character, bold, 0, found)) found = {this, 0, false};
    return found;
}

bool Font::Resolve(char32_t character, bool bold, int depth, ResolvedGlyph& found) const {
    // The starting face has depth 0, so a face at depth 8 is still searched and one at depth 9 is
    // not. This ends the recursion when fallbacks refer back to each other.
    if (depth > kMaxFallbackDepth) return false;
    if (bold && boldFont) {
        // Only the bold face itself is asked, not its fallbacks. Glyph 0 means missing, so the
        // search then moves on to the regular face.
        if (const int glyph = boldFont->FindGlyph(character)) {
            found = {boldFont.get(), glyph, true};
            return true;
        }
    }
    if (const int glyph = FindGlyph(character)) {
        found = {this, glyph, false};
        return true;
    }
    for (const std::shared_ptr<Font>& fallback : fallbackFonts)
        if (fallback->Resolve(character, bold, depth + 1, found)) return true;
    return false;
}

} // namespace Engine
