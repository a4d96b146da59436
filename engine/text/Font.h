#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A glyph image as the rasteriser hands it over: rows top to bottom, one byte per pixel. `left` and
// `top` place its top-left corner relative to the pen on the baseline, in pixels, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<unsigned char> pixels;
};

// A TrueType face (TTF, or one face of a TTC) read with stb_truetype. Metrics are in em units, so a
// font size in canvas units times a metric is a length in canvas units.
class Font : public Object {
public:
    struct Face;

    // Null, with an error in the log, when the file is missing or is not a font.
    static std::shared_ptr<Font> LoadFromFile(const std::string& path, int faceIndex = 0);
    ~Font() override;

    // 0 (the font's "missing" box) when the face has no glyph for the character.
    int FindGlyph(char32_t character) const;
    bool HasCharacter(char32_t character) const { return FindGlyph(character) != 0; }

    float ascent() const { return ascentEm; }
    // Below the baseline, so negative.
    float descent() const { return descentEm; }
    float lineGap() const { return lineGapEm; }
    float lineHeight() const { return ascentEm - descentEm + lineGapEm; }
    float GlyphAdvance(int glyph) const;
    // The adjustment from the font's kerning pairs, added to the left glyph's advance.
    float Kerning(int leftGlyph, int rightGlyph) const;
    // The widest of the ten digits: the cell tabular figures sit in.
    float DigitAdvance() const { return digitAdvanceEm; }

    // Both are empty (zero size) for glyphs with no outline, such as the space.
    GlyphBitmap RasterizeCoverage(int glyph, float emPixels) const;
    // Distances from the outline, 128 on the edge and `128 / padding` per pixel, inside brighter.
    GlyphBitmap RasterizeSignedDistance(int glyph, float emPixels, int padding) const;

    // Faces asked, in order, for characters this one lacks (the CJK face behind a Latin one).
    void AddFallback(std::shared_ptr<Font> font);
    const std::vector<std::shared_ptr<Font>>& fallbacks() const { return fallbackFonts; }
    // The face <b> text uses; without one, bold text is drawn thicker from this face.
    void SetBoldFace(std::shared_ptr<Font> font) { boldFont = std::move(font); }
    const std::shared_ptr<Font>& boldFace() const { return boldFont; }

    struct ResolvedGlyph {
        const Font* font = nullptr;
        int glyph = 0;
        bool boldFace = false;
    };
    // The face that draws the character: the bold face first when asked and set, then this face, then
    // the fallbacks (depth first, each with its own bold face). This face's missing box when none has it.
    ResolvedGlyph Resolve(char32_t character, bool bold) const;

private:
    Font();
    bool Resolve(char32_t character, bool bold, int depth, ResolvedGlyph& found) const;

    std::unique_ptr<Face> face;
    float ascentEm = 0.0f;
    float descentEm = 0.0f;
    float lineGapEm = 0.0f;
    float digitAdvanceEm = 0.0f;
    float emScale = 0.0f;
    std::vector<std::shared_ptr<Font>> fallbackFonts;
    std::shared_ptr<Font> boldFont;
};

} // namespace Engine
