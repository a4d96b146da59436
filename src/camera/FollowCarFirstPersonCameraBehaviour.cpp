/*
 * Adapts the follow camera's hooks so that the view is carried by the car. Speed and distance are
 * read before the look-at point is computed and the position after it, and SmoothPosition then
 * eases the camera's offset from the car rather than its world position.
 */
#include "src/camera/FollowCarFirstPersonCameraBehaviour.h"

#include "src/cars/CarActor.h"
#include "src/track/RoadSlice.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvo::Velorun {

void FollowCarFirstPersonCameraBehaviour::Enable(bool calculateOnlyMode) {
    // Has to be tested before the base call, which sets the enabled state.
    if (!IsEnabled()) {
        // A fresh start eases from wherever the camera is now.
        lastPoseCarPosition.reset();
        seatOffsetSmoothingVelocity = Engine::Vector3::zero();
    }
    FollowCarCameraBehaviour::Enable(calculateOnlyMode);
}

void FollowCarFirstPersonCameraBehaviour::SampleCarBeforeLookAt() {
    carDistanceFromStart = target->DistanceFromStart();
    carSpeedKmPerHour = target->SpeedInKmPerHour();
}

void FollowCarFirstPersonCameraBehaviour::SampleCarAfterLookAt() {
    if (target->IsRespawning()) return;
    carPosition = carTransform->position();
    // Placed before the physics step, drawn after it: the seat goes where this step takes the car.
    const Engine::Rigidbody* body = target->Rigidbody();
    // At 50 units per second and a step of 0.02 the seat is placed 1 unit ahead. Kinematic bodies
    // and calls outside the physics step use the plain position.
    if (Engine::Time::inFixedTimeStep() && body && !body->isKinematic())
        carPosition += body->GetPointVelocity(carPosition) * Engine::Time::fixedDeltaTime();
}

Engine::Quaternion FollowCarFirstPersonCameraBehaviour::BaseRotation(const RoadSlice& carSlice) const {
    return carSlice.Rotation();
}

Engine::Vector3 FollowCarFirstPersonCameraBehaviour::AimUpwards(Engine::Quaternion /*aim*/) const {
    return carTransform->up();
}

Engine::Vector3 FollowCarFirstPersonCameraBehaviour::SmoothPosition(Engine::Vector3 targetPosition, float smoothingTime,
                                                                    float deltaTime) {
    // Measures the offset against the car position of the previous pose, so the car's own travel
    // cancels out. With the camera at 99 and the car going from 100 to 102, the offset is -1 and
    // easing starts from 101. On the first pose the current car position stands in.
    const Engine::Vector3 seatOffset = CameraData().position - lastPoseCarPosition.value_or(carPosition);
    lastPoseCarPosition = carPosition;
    return carPosition + Engine::Vector3::SmoothDamp(seatOffset, targetPosition - carPosition, seatOffsetSmoothingVelocity,
                                                     smoothingTime, Engine::Mathf::Infinity, deltaTime);
}

} // namespace Tarvo::Velorun
