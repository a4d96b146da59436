#pragma once

#include "engine/math/Vector3.h"

namespace Tarvo {

// A vector that glides toward its target with a critically damped spring; the owner calls Update.
class Vector3SmoothDamp {
public:
    Engine::Vector3 currentValue;
    Engine::Vector3 targetValue;
    float maxSpeed;
    float smoothingTime;
    Engine::Vector3 velocity;

    Vector3SmoothDamp(Engine::Vector3 initialValue, float dampTime, float speedLimit);

    // Jumps to the value; the velocity is kept.
    void SetInitialValue(Engine::Vector3 value);
    void SetTargetValue(Engine::Vector3 target);
    // Stops: the velocity becomes zero.
    void Reset();
    void Update(float deltaTime);
    // Replaces the target and smoothing time, then updates.
    void Update(Engine::Vector3 target, float dampTime, float deltaTime);
    Engine::Vector3 CurrentValue() const;
};

} // namespace Tarvo
