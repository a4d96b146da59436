#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {
class MeshRenderer;
}
namespace Tarvo::Velorun {
class CarActor;
}

namespace Tarvo::VFX {

// Fades the glow under the car as it leaves the road: after every frame the neon's alpha is the curve
// at HeightAboveRoad / maxHeight (clamped to 0..1) times its alpha on the ground.
class CarNeonHandler : public Engine::Behaviour {
public:
    Engine::Ref<Velorun::CarActor> Car;
    float maxHeight = 1.0f;
    Engine::AnimationCurve heightToAlphaCurve;
    float onGroundAlpha = -1.0f;

    Engine::MeshRenderer* NeonRend() const { return neonRend.Get(); }
    // Records the renderer's material alpha as the alpha on the ground.
    void SetNeonRend(Engine::MeshRenderer* renderer);

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::MeshRenderer> neonRend;
};

} // namespace Tarvo::VFX
