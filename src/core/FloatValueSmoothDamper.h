#pragma once

#include "src/core/IUpdatable.h"

namespace Tarvo {

// A float that glides toward its target with a critically damped spring, one step per update.
class FloatValueSmoothDamper : public IRegisterableUpdatable {
public:
    float maxSpeed;
    float smoothDampTime;
    float currentVelocity = 0.0f;
    float currentValue;
    float targetValue;

    FloatValueSmoothDamper(float initialValue, float dampTime, float speedLimit);

    bool IsRegistered() const override;
    void SetIsRegistered(bool registered) override;
    // The owner removes it explicitly; it never drops out on its own.
    bool CanBeRemovedFromUpdate() const override;
    void UpdateObject(float deltaTime) override;
    // Replaces the target, smoothing time and speed limit, then updates.
    void UpdateObject(float target, float smoothingTime, float speedLimit, float deltaTime);
    // Called after every update; derived classes react to the new value.
    virtual void OnValueChanged();

    // Jumps to the value and stops.
    void Reset(float initialValue);
    void SetTargetValue(float target);
    float CurrentValue() const;

private:
    bool isRegistered_ = false;
};

} // namespace Tarvo
