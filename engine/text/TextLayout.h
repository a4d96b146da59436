#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

// One glyph's quad, in the rect's local space (y up). Italic quads lean right by `kItalicSlant` per unit
// of height above their baseline; Corners applies it.
struct TextGlyphQuad {
    Vector2 min;
    Vector2 max;
    Vector2 uvMin;
    Vector2 uvMax;
    Color color;
    int page = 0;
    uint8_t style = 0;
    float baseline = 0.0f;
    // The byte of the source text the glyph came from.
    int byteOffset = 0;

    static constexpr float kItalicSlant = 0.2f;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> Corners() const;
};

struct TextLine {
    // The byte of the source text the line starts at, and how many characters (tags left out) it holds.
    int byteOffset = 0;
    int characterCount = 0;
    float top = 0.0f;
    float baseline = 0.0f;
    float height = 0.0f;
    // Without the spaces it ends with.
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextGlyphQuad> quads;
    std::vector<TextLine> lines;
    // The size used, which best fit may have changed.
    float fontSize = 0.0f;
    // The laid-out block: the widest line and the lines' total height.
    Vector2 size;
    // Lines that did not fit the rect's height were left out.
    bool truncated = false;
};

} // namespace Engine
