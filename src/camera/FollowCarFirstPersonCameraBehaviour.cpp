#include "src/camera/FollowCarFirstPersonCameraBehaviour.h"

#include "src/cars/CarActor.h"
#include "src/track/RoadSlice.h"

namespace Tarvo::Velorun {

void FollowCarFirstPersonCameraBehaviour::SampleCarBeforeLookAt() {
    carDistanceFromStart = target->DistanceFromStart();
    carSpeedKmPerHour = target->SpeedInKmPerHour();
}

void FollowCarFirstPersonCameraBehaviour::SampleCarAfterLookAt() {
    if (!target->IsRespawning()) carPosition = carTransform->position();
}

Engine::Quaternion FollowCarFirstPersonCameraBehaviour::BaseRotation(const RoadSlice& carSlice) const {
    return carSlice.Rotation();
}

Engine::Vector3 FollowCarFirstPersonCameraBehaviour::AimUpwards(Engine::Quaternion /*aim*/) const {
    return carTransform->up();
}

} // namespace Tarvo::Velorun
