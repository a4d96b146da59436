#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class BlurMode { Radial, Motion };

// A blur over the finished image of the camera on the same object. Radial blur streaks away from the
// centre (speed); motion blur smears along a screen direction. Strength 0 turns the pass off.
class PostProcessPass : public Behaviour {
public:
    BlurMode mode() const { return blurMode; }
    void SetMode(BlurMode value) { blurMode = value; }
    // 0..1: the share of the distance to the centre (radial) or of the screen (motion) smeared over.
    float strength() const { return blurStrength; }
    void SetStrength(float value) { blurStrength = value; }
    // In viewport units, 0..1 from the bottom left.
    Vector2 center() const { return blurCenter; }
    void SetCenter(Vector2 value) { blurCenter = value; }
    // Motion blur only; normalised by the shader.
    Vector2 direction() const { return blurDirection; }
    void SetDirection(Vector2 value) { blurDirection = value; }

    bool IsActive() const { return isActiveAndEnabled() && blurStrength > 0.0f; }

private:
    BlurMode blurMode = BlurMode::Radial;
    float blurStrength = 0.0f;
    Vector2 blurCenter{0.5f, 0.5f};
    Vector2 blurDirection{0.0f, 1.0f};
};

} // namespace Engine
