/*
 * Finds where a glyph quad's corners are drawn, slanting italics by moving x only.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/RichText.h"

namespace Engine {

std::array<Vector2, 4> TextGlyphQuad::Corners() const {
    const bool italic = (style & kGlyphItalic) != 0;
    // Below the baseline the shift is negative: an edge 5 units under it moves 1 unit left.
    const float bottomShift = italic ? (min.y - baseline) * kItalicSlant : 0.0f;
    const float topShift = italic ? (max.y - baseline) * kItalicSlant : 0.0f;
    return {Vector2(min.x + bottomShift, min.y), Vector2(min.x + topShift, max.y), Vector2(max.x + topShift, max.y),
            Vector2(max.x + bottomShift, min.y)};
}

} // namespace Engine
