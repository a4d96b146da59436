#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "src/cars/CarMovementParameters.h"
#include "src/core/FloatValueSmoothDamper.h"

#include <vector>

namespace Engine {
class Rigidbody;
class Transform;
class WheelCollider;
} // namespace Engine

namespace Tarvo::Velorun {

// The driving model shared by the player's car and the bots. Each physics step the car actor tells it
// where the road is under the car and where the target point lies; it steers and drives the wheel
// colliders, then clamps the body's velocity and rotation so the car holds its speed range, heads
// roughly for its target, cannot leave the road surface upwards and stays upright on it.
class CarMovementModule {
public:
    static constexpr float VelocityToSpeedInKMPerHourConvertationK = 3.6f;
    static constexpr float MinVelocitySqrMagnitudeToEnableClamping = 0.01f;
    static constexpr float IdleMotorTorque = 0.0001f;

    using Wheels = std::vector<Engine::WheelCollider*>;

    CarMovementModule(Engine::Rigidbody* rigidBody, const Engine::Bounds& carBounds, const CarMovementParameters* parameters,
                      Wheels wheels, Wheels driveWheels, Wheels turnWheels);

    void SetWheelsData(Wheels wheels, Wheels driveWheels, Wheels turnWheels);
    void SetMovementParameters(const CarMovementParameters* parameters) { movementParameters = parameters; }
    void SetRigidBody(Engine::Rigidbody* rigidBody);

    void Reset();
    void SetTargetPosition(const Engine::Vector3& point) { lookAtPosition = point; }
    void SetRoadSurfaceData(const Engine::Vector3& position, const Engine::Vector3& forward, const Engine::Vector3& normal);
    void StartAccelerating() { isAccelerating = true; }
    void StopAcceleration() { isAccelerating = false; }
    void SetMaxSpeedKMPerHour(float value) { maxSpeedKmPerHourOverride = value; }
    void SetMinSpeedKMPerHour(float value) { minSpeedKmPerHour = value; }
    void SetWheelsSteeringAngle(float angle);
    void LoseSpeedPercent(float speedPercentToLose);
    void StopAndPushBack(float force, Engine::ForceMode forceMode, float time);

    // One physics step.
    void Update(float normalizedLateralOffset, float currentLateralOffset, float targetPositionLateralOffset, bool isAboveRoad);

    float SpeedKmPerHour() const { return speedKmPerHour; }
    bool IsAccelerating() const { return isAccelerating; }
    const Engine::Bounds& CarBounds() const { return carBounds; }
    const CarMovementParameters* MovementParameters() const { return movementParameters; }
    // 0 or less: no override, the parameters' top speed applies.
    float MaxSpeedKMPerHourOverride() const { return maxSpeedKmPerHourOverride; }
    // 0 or less: no minimum.
    float MinSpeedKMPerHour() const { return minSpeedKmPerHour; }

private:
    // The road frame under the car: the origin on the road surface, forward along the road, up its normal.
    struct RoadFrame {
        Engine::Vector3 origin;
        Engine::Quaternion rotation;
        Engine::Quaternion inverse;
        Engine::Vector3 ToWorldDirection(const Engine::Vector3& d) const { return rotation * d; }
        Engine::Vector3 ToLocalDirection(const Engine::Vector3& d) const { return inverse * d; }
        Engine::Vector3 ToLocalPoint(const Engine::Vector3& p) const { return inverse * (p - origin); }
    };

    RoadFrame CurrentRoadFrame() const;
    float SteeringAngleToTarget() const;
    void SteerWheels(float fixedDelta);
    void Drive();
    void ClampVelocityByMinMaxSpeedKmPerHour(Engine::Vector3& velocity, const RoadFrame& road) const;
    void ClampVelocityXZByAngleToTargetDirection(Engine::Vector3& velocity, const Engine::Quaternion& targetRotation,
                                                 float currentLateralOffset, float targetLateralOffset) const;
    void ClampRotation(const RoadFrame& road, float currentLateralOffset, float targetLateralOffset, float normalizedLateralOffset,
                       float angleToRoadNormal, float fixedDelta);
    Engine::Quaternion CalculateRotationClampedToRoadNormal(const Engine::Quaternion& rotation, const RoadFrame& road,
                                                            float fixedDelta) const;
    void ClampMaxVerticalVelocityInRoadSurfaceSpace(Engine::Vector3& velocity, const RoadFrame& road) const;
    static Engine::Vector3 ChangeXZVelocityToMatchTargetSpeed(const Engine::Vector3& velocity, float targetSpeedKmPerHour,
                                                              const RoadFrame& road);
    void SetMotorAndBrake(float idleMotorTorque, float brakeTorque);

    Engine::Bounds carBounds;
    Engine::Transform* transform = nullptr;
    std::vector<FloatValueSmoothDamper> turnWheelsSteeringSmoothers;
    Engine::Rigidbody* rigidbody = nullptr;
    Wheels wheels;
    Wheels turnWheels;
    Wheels driveWheels;
    const CarMovementParameters* movementParameters = nullptr;
    Engine::Vector3 lookAtPosition;
    Engine::Vector3 positionOnRoadSurface;
    Engine::Vector3 roadForwardDirection = Engine::Vector3::forward();
    Engine::Vector3 roadNormal = Engine::Vector3::up();
    float throttle = 0.0f;
    float speedKmPerHour = 0.0f;
    float maxSpeedKmPerHourOverride = 0.0f;
    float minSpeedKmPerHour = 0.0f;
    bool isAccelerating = false;
    float wheelsSteeringAngle = 0.0f;
    float pushBackForceApplyingEndTime = 0.0f;
    bool isApplyingPushBackForce = false;
};

} // namespace Tarvo::Velorun
