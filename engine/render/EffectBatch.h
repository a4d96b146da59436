#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/EffectGeometry.h"

#include <memory>

namespace Engine {

class ShaderProgram;

// Draws effect geometry: one streamed upload and one draw call per effect, unlit, depth-tested
// without writing depth, both faces. Needs a current GL context.
class EffectBatch {
public:
    EffectBatch();
    ~EffectBatch();
    EffectBatch(const EffectBatch&) = delete;
    EffectBatch& operator=(const EffectBatch&) = delete;

    // Sets the state shared by the effects of one camera.
    void Begin(const Matrix4x4& worldToClip);
    void Draw(const EffectGeometry& geometry, EffectBlendMode blend, EffectSprite sprite);
    void End();

private:
    std::unique_ptr<ShaderProgram> program;
    int viewProjection = -1;
    int sprite = -1;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

} // namespace Engine
