/*
 * Steps a value toward its target, keeping the velocity between calls so that a step continues the
 * motion of the last. Both update overloads end in the same smoothing step, followed by the
 * OnValueChanged hook.
 */
#include "src/core/FloatValueSmoothDamper.h"

#include "engine/math/Mathf.h"

namespace Tarvo {

FloatValueSmoothDamper::FloatValueSmoothDamper(float initialValue, float dampTime, float speedLimit)
    : maxSpeed(speedLimit), smoothDampTime(dampTime), currentValue(initialValue), targetValue(initialValue) {}

bool FloatValueSmoothDamper::IsRegistered() const { return isRegistered_; }

void FloatValueSmoothDamper::SetIsRegistered(bool registered) { isRegistered_ = registered; }

bool FloatValueSmoothDamper::CanBeRemovedFromUpdate() const { return false; }

void FloatValueSmoothDamper::UpdateObject(float deltaTime) {
    currentValue =
        Engine::Mathf::SmoothDamp(currentValue, targetValue, currentVelocity, smoothDampTime, maxSpeed, deltaTime);
    // Runs after currentValue is stored, even when the step left it unchanged.
    OnValueChanged();
}

void FloatValueSmoothDamper::UpdateObject(float target, float smoothingTime, float speedLimit, float deltaTime) {
    // These settings stay in force for later calls that pass only deltaTime.
    targetValue = target;
    smoothDampTime = smoothingTime;
    maxSpeed = speedLimit;
    UpdateObject(deltaTime);
}

void FloatValueSmoothDamper::OnValueChanged() {}

void FloatValueSmoothDamper::Reset(float initialValue) {
    // Velocity left over from the old glide would carry the value away from its new resting point.
    currentVelocity = 0.0f;
    currentValue = initialValue;
    targetValue = initialValue;
}

void FloatValueSmoothDamper::SetTargetValue(float target) { targetValue = target; }

float FloatValueSmoothDamper::CurrentValue() const { return currentValue; }

} // namespace Tarvo
