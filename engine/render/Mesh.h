#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Triangle geometry in local space, shared by renderers and mesh colliders. Triangles index the vertex
// lists, three indices each, wound clockwise seen from the front (left-handed).
class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<uint32_t> triangles;
    // Optional, one per vertex; drawn only when the list is full.
    std::vector<Color> colors;

    // Renderers keep a copy of the geometry; call this after changing the lists so they take it again.
    void MarkModified() { ++changeCount; }
    uint32_t version() const { return changeCount; }

    // False when an index points past the vertices, the index count is not a multiple of three, or
    // the normal, uv or colour lists are neither empty nor one per vertex.
    bool IsValid() const;
    // Smooth normals: every vertex gets the normalised sum of the faces around it.
    void RecalculateNormals();
    Bounds bounds() const;
    size_t triangleCount() const { return triangles.size() / 3; }

private:
    uint32_t changeCount = 0;
};

} // namespace Engine
