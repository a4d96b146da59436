/*
 * Appends quads and strip sections to one shared vertex and index list, so many shapes go out in a
 * single draw.
 */
#include "engine/render/EffectGeometry.h"

namespace Engine {

void EffectGeometry::AddQuad(const Vector3& center, float halfSize, const EffectView& view, Color color) {
    // Indices count from the start of the whole list, so each quad offsets its own by the vertices
    // already there.
    const auto base = static_cast<uint32_t>(vertices.size());
    const Vector3 right = view.right * halfSize;
    const Vector3 up = view.up * halfSize;
    vertices.push_back({center - right - up, {0.0f, 0.0f}, color});
    vertices.push_back({center - right + up, {0.0f, 1.0f}, color});
    vertices.push_back({center + right + up, {1.0f, 1.0f}, color});
    vertices.push_back({center + right - up, {1.0f, 0.0f}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void EffectGeometry::AddStripPair(const Vector3& left, const Vector3& right, float u, Color color,
                                  bool joinToPrevious) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({left, {u, 0.0f}, color});
    vertices.push_back({right, {u, 1.0f}, color});
    // The first pair has nothing to join. With base = 4 the new pair is 4 and 5, giving triangles
    // 2, 3, 5 and 2, 5, 4.
    if (!joinToPrevious || base < 2) return;
    indices.insert(indices.end(), {base - 2, base - 1, base + 1, base - 2, base + 1, base});
}

} // namespace Engine
