#pragma once

#include "src/core/EUpdateLayer.h"
#include "src/core/IUpdatable.h"

#include "engine/math/AnimationCurve.h"

namespace Tarvo::Velorun {

class CarMovementModule;

// Brings a car that crossed the finish to a halt: lowers the movement module's top-speed override from the
// speed it had at the start to 1 km/h along a curve over the stopping time.
class CarStoppingAnimation : public IUpdatable {
public:
    // Not 0: an override of 0 or less switches the cap off.
    static constexpr float FinalSpeedKMPerHour = 1.0f;

    CarStoppingAnimation() = default;
    CarStoppingAnimation(const CarStoppingAnimation&) = delete;
    CarStoppingAnimation& operator=(const CarStoppingAnimation&) = delete;
    ~CarStoppingAnimation() override { Stop(); }

    CarMovementModule* carMovementModule = nullptr;
    EUpdateLayer updateLayer = EUpdateLayer::Gameplay;
    float stoppingTime = 0.0f;
    float stoppingTimer = 0.0f;
    Engine::AnimationCurve speedChangingCurve;
    float startSpeed = 0.0f;
    float finalSpeed = FinalSpeedKMPerHour;
    bool isStarted = false;

    // Ignored while running.
    void Start(CarMovementModule* movementModule, float time, const Engine::AnimationCurve& curve, EUpdateLayer layer);
    // The last override stays in force.
    void Stop();
    bool IsStarted() const { return isStarted; }

    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;
};

} // namespace Tarvo::Velorun
