#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// Axis-aligned box. Every test treats the faces as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grow to take in the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grow the size by amount along every axis (half of it on each side).
    void Expand(float amount);
    void Expand(Vector3 amount);
    // The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // Squared distance from the point to the box; 0 inside.
    float SqrDistance(Vector3 point) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

} // namespace Engine
