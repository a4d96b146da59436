#pragma once

#include "src/camera/FollowCarCameraBehaviour.h"

namespace Tarvo::Velorun {

// The driver's-seat race camera: the follow camera with its own tuning, reading the car's speed and
// distance at every step (also while it respawns), aiming from the car's road slice and rolling with the
// car body.
class FollowCarFirstPersonCameraBehaviour : public FollowCarCameraBehaviour {
public:
    using FollowCarCameraBehaviour::FollowCarCameraBehaviour;

protected:
    void SampleCarBeforeLookAt() override;
    // The look-at height so uses the position of the previous step, the seat the fresh one.
    void SampleCarAfterLookAt() override;
    Engine::Quaternion BaseRotation(const RoadSlice& carSlice) const override;
    Engine::Vector3 AimUpwards(Engine::Quaternion aim) const override;
};

} // namespace Tarvo::Velorun
