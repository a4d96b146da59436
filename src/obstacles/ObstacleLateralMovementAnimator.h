#pragma once

#include "src/core/BaseUpdatable.h"
#include "src/core/FloatRange.h"

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvo::Velorun {

class LevelPrefabConfig;

// Sweeps a kinematic body across the road and back at a fixed distance along it, every physics step.
class ObstacleLateralMovementAnimator : public BaseUpdatable {
public:
    // The level whose road is swept; the current level when unset.
    Engine::Ref<LevelPrefabConfig> levelContentConfig;
    Engine::Ref<Engine::Rigidbody> rigidbodyComponent;
    float distanceFromStart = 0.0f;
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Seconds per sweep.
    float animationTime = 2.0f;
    // Lateral offsets as fractions of the road width (0 is the centre line, ±0.5 the edges).
    FloatRange normalizedLateralMoveRange{-0.3f, 0.3f};

    bool IsMovingForward() const { return isMovingForward; }
    // The lateral offset in metres the body is sent to on the current step.
    float CurrentLateralOffset() const { return currentLateralOffset; }

    void UpdateObject(float deltaTime) override;

protected:
    IUpdater& UpdateSystem() override;

private:
    float animationTimer = 0.0f;
    bool isMovingForward = true;
    float currentLateralOffset = 0.0f;
};

} // namespace Tarvo::Velorun
