#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

#include <array>

namespace Engine {

// The six planes of a view volume, taken from a world-to-clip matrix; normals point inside.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& worldToClip);

    // True when any part of the box may be inside (boxes near a corner can pass without being seen).
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;
};

} // namespace Engine
