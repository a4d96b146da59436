/*
 * Checks mesh lists for consistency and derives normals and bounds from them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    if (!normals.empty() && normals.size() != vertices.size()) return false;
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    return std::all_of(triangles.begin(), triangles.end(), [this](uint32_t i) { return i < vertices.size(); });
}

// Indices must already be in range, as nothing here checks them. Any existing normals are
// replaced.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Clockwise winding in a left-handed frame: (b - a) x (c - a) faces the viewer.
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product's length is twice the triangle's area, so larger faces pull the shared
        // normal further toward their own direction.
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.normalized();
    // The new version makes cached copies of the geometry out of date.
    MarkModified();
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds(Vector3::zero(), Vector3::zero());
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 low = vertices.front(), high = vertices.front();
    for (const Vector3& v : vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    Bounds b;
    b.SetMinMax(low, high);
    return b;
}

} // namespace Engine
