#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Tarvo::Velorun {

class PitStopRenderScene;

// The pit stop's scripted moves, in real time: for a tier step the car drives out of the picture, is
// swapped there and parks back in; a stat upgrade gives it a little hop.
class PitStopTierAnimation : public Engine::Behaviour {
public:
    // The scene on the same object when unset.
    Engine::Ref<PitStopRenderScene> scene;
    // Where the car stands in stage space, and how far it drives out.
    Engine::Vector3 parkedPosition;
    Engine::Vector3 driveOutOffset{0.0f, 0.0f, 9.0f};
    float driveDuration = 0.6f;
    float hopHeight = 0.25f;
    float hopDuration = 0.3f;

    void PlayTier();
    void PlaySpec();
    bool IsPlaying() const { return playing; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine TierRoutine();
    Engine::Routine HopRoutine();
    // Moves the car from one stage point to another over seconds, eased in and out.
    Engine::Routine Move(Engine::Vector3 from, Engine::Vector3 to, float seconds);
    Engine::Transform* Car() const;

    bool playing = false;
};

} // namespace Tarvo::Velorun
