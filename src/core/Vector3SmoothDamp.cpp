/*
 * Holds the state of a damped glide between updates: each step moves the current value toward the
 * target and carries the velocity over to the next.
 */
#include "src/core/Vector3SmoothDamp.h"

namespace Tarvo {

// Value and target start equal, so there is no distance to cover until a target is set.
Vector3SmoothDamp::Vector3SmoothDamp(Engine::Vector3 initialValue, float dampTime, float speedLimit)
    : currentValue(initialValue), targetValue(initialValue), maxSpeed(speedLimit), smoothingTime(dampTime) {}

void Vector3SmoothDamp::SetInitialValue(Engine::Vector3 value) {
    currentValue = value;
    targetValue = value;
}

void Vector3SmoothDamp::SetTargetValue(Engine::Vector3 target) { targetValue = target; }

void Vector3SmoothDamp::Reset() { velocity = Engine::Vector3::zero(); }

void Vector3SmoothDamp::Update(float deltaTime) {
    currentValue =
        Engine::Vector3::SmoothDamp(currentValue, targetValue, velocity, smoothingTime, maxSpeed, deltaTime);
}

void Vector3SmoothDamp::Update(Engine::Vector3 target, float dampTime, float deltaTime) {
    // The new target and smoothing time stay in force for later calls of the shorter Update.
    targetValue = target;
    smoothingTime = dampTime;
    Update(deltaTime);
}

Engine::Vector3 Vector3SmoothDamp::CurrentValue() const { return currentValue; }

} // namespace Tarvo
