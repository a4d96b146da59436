#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine {

// How an effect's colour meets what is behind it.
enum class EffectBlendMode { Alpha, Additive };
// The shape drawn inside each quad: a hard square, a round blob fading to its rim, or a strip fading
// toward both long edges.
enum class EffectSprite { Square, SoftCircle, SoftStrip };

struct EffectVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// The camera an effect faces.
struct EffectView {
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
};

// World-space triangles of one effect, built on the CPU every frame and drawn in one call.
struct EffectGeometry {
    std::vector<EffectVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // A square of the given half size facing the view, uv 0..1 over it.
    void AddQuad(const Vector3& center, float halfSize, const EffectView& view, Color color);
    // Two vertices across a strip at one point, joined to the pair before them when asked.
    void AddStripPair(const Vector3& left, const Vector3& right, float u, Color color, bool joinToPrevious);
};

} // namespace Engine
