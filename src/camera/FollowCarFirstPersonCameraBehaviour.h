#pragma once

#include "src/camera/FollowCarCameraBehaviour.h"

#include <optional>

namespace Tarvo::Velorun {

// The driver's-seat race camera: the follow camera with its own tuning, reading the car's speed and
// distance at every step (also while it respawns), aiming from the car's road slice and rolling with the
// car body. The seat rides with the car: only its place in the car is eased, so the view never trails.
class FollowCarFirstPersonCameraBehaviour : public FollowCarCameraBehaviour {
public:
    using FollowCarCameraBehaviour::FollowCarCameraBehaviour;

    void Enable(bool calculateOnlyMode) override;

protected:
    void SampleCarBeforeLookAt() override;
    // The look-at height so uses the position of the previous step, the seat the fresh one.
    void SampleCarAfterLookAt() override;
    Engine::Quaternion BaseRotation(const RoadSlice& carSlice) const override;
    Engine::Vector3 AimUpwards(Engine::Quaternion aim) const override;
    Engine::Vector3 SmoothPosition(Engine::Vector3 targetPosition, float smoothingTime, float deltaTime) override;

private:
    // The car position the last pose was placed from; none before the first pose.
    std::optional<Engine::Vector3> lastPoseCarPosition;
    Engine::Vector3 seatOffsetSmoothingVelocity;
};

} // namespace Tarvo::Velorun
