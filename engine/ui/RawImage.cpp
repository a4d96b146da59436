/*
 * Draws the texture as a single quad, pairing the rect's corners with the corners of the uv rect.
 */
#include "engine/ui/RawImage.h"

namespace Engine {

void RawImage::SetUvRect(Rect value) {
    uv = value;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(std::vector<UIVertex>& out, const Rect& r) const {
    AddQuad(out, {r.x, r.y}, {r.x + r.width, r.y + r.height}, {uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height},
            color());
}

} // namespace Engine
