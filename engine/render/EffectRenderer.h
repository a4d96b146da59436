#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/EffectGeometry.h"

namespace Engine {

// A component the renderer draws as camera-facing geometry it builds each frame (particles, trails),
// after the meshes, without writing depth. Simulation stays in the component's own callbacks, so
// headless runs never touch GL.
class EffectRenderer : public Behaviour {
public:
    EffectRenderer();
    ~EffectRenderer() override;

    EffectBlendMode blendMode() const { return blend; }
    void SetBlendMode(EffectBlendMode value) { blend = value; }
    EffectSprite sprite() const { return shape; }
    void SetSprite(EffectSprite value) { shape = value; }
    int layer() const;

    // Appends this frame's world-space triangles.
    virtual void BuildGeometry(const EffectView& view, EffectGeometry& geometry) const = 0;

private:
    EffectBlendMode blend = EffectBlendMode::Additive;
    EffectSprite shape = EffectSprite::SoftCircle;
};

} // namespace Engine
