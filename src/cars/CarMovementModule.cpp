/*
 * Steers a car's wheels towards a target point, drives or brakes them, then corrects the body's
 * velocity and rotation relative to the road. SetRoadSurfaceData and SetTargetPosition must be up
 * to date before Update, which builds its road frame and target direction from them. Update passes
 * one copy of the velocity through the clamps in turn and writes it back at the end, while the
 * rotation goes out separately through MoveRotation.
 */
#include "src/cars/CarMovementModule.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace Tarvo::Velorun {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

} // namespace

CarMovementModule::CarMovementModule(Engine::Rigidbody* rigidBody, const Engine::Bounds& bounds, const CarMovementParameters* parameters,
                                     Wheels allWheels, Wheels drive, Wheels turn)
    : carBounds(bounds), movementParameters(parameters) {
    SetRigidBody(rigidBody);
    SetWheelsData(std::move(allWheels), std::move(drive), std::move(turn));
}

void CarMovementModule::SetWheelsData(Wheels allWheels, Wheels drive, Wheels turn) {
    wheels = std::move(allWheels);
    driveWheels = std::move(drive);
    turnWheels = std::move(turn);
    // One smoother per turn wheel, matched by index in SteerWheels, so the two lists must change
    // together; new wheels start from angle 0.
    turnWheelsSteeringSmoothers.assign(turnWheels.size(), FloatValueSmoothDamper(0.0f, 0.0f, Mathf::Infinity));
}

void CarMovementModule::SetRigidBody(Engine::Rigidbody* rigidBody) {
    rigidbody = rigidBody;
    // The cached transform must follow the body; a null body clears both, and Update needs both
    // set.
    transform = rigidBody ? rigidBody->transform() : nullptr;
}

void CarMovementModule::Reset() {
    speedKmPerHour = 0.0f;
    wheelsSteeringAngle = 0.0f;
    isAccelerating = false;
    SetMotorAndBrake(IdleMotorTorque, 0.0f);
}

void CarMovementModule::SetRoadSurfaceData(const Vector3& position, const Vector3& forward, const Vector3& normal) {
    positionOnRoadSurface = position;
    roadForwardDirection = forward;
    roadNormal = normal;
}

// Sets the colliders directly without touching the smoothers, so the next Update replaces this
// angle with the smoothed one.
void CarMovementModule::SetWheelsSteeringAngle(float angle) {
    for (Engine::WheelCollider* wheel : turnWheels) wheel->SetSteerAngle(angle);
}

// The argument is a fraction, not a percentage: 0.2 leaves 80% of the velocity, 1 stops the car,
// and the vertical part shrinks as well.
void CarMovementModule::LoseSpeedPercent(float speedPercentToLose) {
    const Vector3 v = rigidbody->velocity();
    rigidbody->SetVelocity(v - v * speedPercentToLose);
}

void CarMovementModule::StopAndPushBack(float force, Engine::ForceMode forceMode, float time) {
    for (Engine::WheelCollider* wheel : wheels) wheel->SetMotorTorque(IdleMotorTorque);
    const RoadFrame road = CurrentRoadFrame();
    const Vector3 local = road.ToLocalDirection(rigidbody->velocity());
    // Only the part along the road normal survives, so the push starts from rest in the road plane
    // whatever the speed before it.
    rigidbody->SetVelocity(road.ToWorldDirection({0.0f, local.y, 0.0f}));
    rigidbody->AddForce(road.ToWorldDirection(Vector3::back()) * force, forceMode);
    // Until this time Update leaves the velocity heading alone; otherwise the backward motion
    // would be bent round towards the target.
    pushBackForceApplyingEndTime = Engine::Time::time() + time;
    isApplyingPushBackForce = true;
}

CarMovementModule::RoadFrame CarMovementModule::CurrentRoadFrame() const {
    const Quaternion rotation = Quaternion::LookRotation(roadForwardDirection, roadNormal);
    return {positionOnRoadSurface, rotation, Quaternion::Inverse(rotation)};
}

void CarMovementModule::Update(float normalizedLateralOffset, float currentLateralOffset, float targetPositionLateralOffset,
                               bool isAboveRoad) {
    const CarMovementParameters& p = *movementParameters;
    const float fixedDelta = Engine::Time::fixedDeltaTime();

    wheelsSteeringAngle = SteeringAngleToTarget();

    const RoadFrame road = CurrentRoadFrame();
    const Vector3 localVelocity = road.ToLocalDirection(rigidbody->velocity());
    // Speed counts only motion in the road plane, so falling adds nothing: road-frame x 3 and z 4
    // give 5, or 18 km/h. Drive and the speed clamp below use this value, so it has to be set
    // first.
    speedKmPerHour = Engine::Vector2(localVelocity.x, localVelocity.z).magnitude() * VelocityToSpeedInKMPerHourConvertationK;
    throttle = isAccelerating ? 1.0f : 0.0f;

    if (Mathf::Abs(wheelsSteeringAngle) <= p.MinSteerAngleDeviationToStartSteering) wheelsSteeringAngle = 0.0f;
    SteerWheels(fixedDelta);
    Drive();

    Vector3 v = rigidbody->velocity();
    ClampVelocityByMinMaxSpeedKmPerHour(v, road);

    const Vector3 toTarget = (lookAtPosition - positionOnRoadSurface).normalized();
    const Quaternion targetRotation = Quaternion::LookRotation(toTarget, roadNormal);
    const float angleToRoadNormal = Vector3::Angle(transform->up(), roadNormal);

    if (isApplyingPushBackForce) isApplyingPushBackForce = Engine::Time::time() < pushBackForceApplyingEndTime;
    if (!isApplyingPushBackForce && angleToRoadNormal < p.MinAngleDeviationFromRoadNormalForVelocityClamping)
        ClampVelocityXZByAngleToTargetDirection(v, targetRotation, currentLateralOffset, targetPositionLateralOffset);

    ClampRotation(road, currentLateralOffset, targetPositionLateralOffset, normalizedLateralOffset, angleToRoadNormal, fixedDelta);
    if (isAboveRoad) ClampMaxVerticalVelocityInRoadSurfaceSpace(v, road);
    rigidbody->SetVelocity(v);
}

// The angle is measured without sign in the world's horizontal plane, clamped, then signed by the
// side of the car the target is on. With the default range of 0 to 30, a target 50 degrees to the
// left gives -30.
float CarMovementModule::SteeringAngleToTarget() const {
    const Vector3 forward = transform->forward().normalized();
    const Vector3 toTarget = lookAtPosition - positionOnRoadSurface;
    const float angle = Engine::Vector2::Angle({forward.x, forward.z}, {toTarget.x, toTarget.z});
    const float clamped = movementParameters->AngleToTargetDirectionRange.Clamp(angle);
    const float sign = transform->InverseTransformPoint(lookAtPosition).x >= 0.0f ? 1.0f : -1.0f;
    return sign * clamped;
}

void CarMovementModule::SteerWheels(float fixedDelta) {
    const CarMovementParameters& p = *movementParameters;
    for (size_t i = 0; i < turnWheels.size(); ++i) {
        FloatValueSmoothDamper& smoother = turnWheelsSteeringSmoothers[i];
        smoother.UpdateObject(wheelsSteeringAngle, p.WheelsSteeringSmoothingTime, p.WheelsSteeringSmoothingMaxSpeed, fixedDelta);
        turnWheels[i]->SetSteerAngle(smoother.CurrentValue());
    }
}

void CarMovementModule::Drive() {
    const CarMovementParameters& p = *movementParameters;
    if (!isAccelerating) {
        SetMotorAndBrake(IdleMotorTorque, p.BrakeForce);
        return;
    }
    // Brakes from an earlier step without acceleration would otherwise stay on.
    for (Engine::WheelCollider* wheel : wheels) wheel->SetBrakeTorque(0.0f);
    if (driveWheels.empty()) return;
    const float t = p.SpeedRangeInKMPerHour.GetInverseLerpValue(speedKmPerHour);
    const float torque = p.MotorTorqueRange.Lerp(p.MotorTorqueOverSpeedCurve.Evaluate(t));
    // The geared torque is split evenly: 400 with gearing 4 over two drive wheels gives 800 each
    // at full throttle. The early return above keeps the wheel count from being zero here.
    const float perWheel = throttle * torque * p.DiffGearing / static_cast<float>(driveWheels.size());
    for (Engine::WheelCollider* wheel : driveWheels) wheel->SetMotorTorque(perWheel);
}

void CarMovementModule::SetMotorAndBrake(float idleMotorTorque, float brakeTorque) {
    for (Engine::WheelCollider* wheel : wheels) {
        wheel->SetMotorTorque(idleMotorTorque);
        wheel->SetBrakeTorque(brakeTorque);
    }
}

// Rescales the road-plane part and keeps the part along the normal, so limiting speed does not
// alter a fall or jump. A target of 90 km/h gives a planar length of 25.
Vector3 CarMovementModule::ChangeXZVelocityToMatchTargetSpeed(const Vector3& velocity, float targetSpeedKmPerHour, const RoadFrame& road) {
    const Vector3 local = road.ToLocalDirection(velocity);
    Engine::Vector2 planar(local.x, local.z);
    planar = planar.normalized() * (targetSpeedKmPerHour / VelocityToSpeedInKMPerHourConvertationK);
    return road.ToWorldDirection({planar.x, local.y, planar.y});
}

void CarMovementModule::ClampVelocityByMinMaxSpeedKmPerHour(Vector3& velocity, const RoadFrame& road) const {
    const float max = maxSpeedKmPerHourOverride > 0.0f ? maxSpeedKmPerHourOverride : movementParameters->MaxSpeedKMPerHour;
    const float min = minSpeedKmPerHour;
    // The maximum is enforced only while the minimum lies below it, so a higher minimum wins: with
    // max 150 and min 200, a car at 180 is raised to 200.
    if (speedKmPerHour > max && min < max) velocity = ChangeXZVelocityToMatchTargetSpeed(velocity, max, road);
    else if (min > 0.0f && speedKmPerHour < min) velocity = ChangeXZVelocityToMatchTargetSpeed(velocity, min, road);
}

// Works in a frame whose forward points at the target. A planar heading further off than allowed
// is turned back to exactly that limit with its length kept. The limit widens with the sideways
// distance left: by default a distance of 1.5 allows 11 degrees, so a heading 30 degrees off
// becomes 11.
void CarMovementModule::ClampVelocityXZByAngleToTargetDirection(Vector3& velocity, const Quaternion& targetRotation,
                                                                float currentLateralOffset, float targetLateralOffset) const {
    if (velocity.sqrMagnitude() < MinVelocitySqrMagnitudeToEnableClamping) return;
    const Vector3 local = Quaternion::Inverse(targetRotation) * velocity;
    const Vector3 planar = Flat(local);
    // A velocity almost straight along this frame's up axis passes the first test but has no
    // usable planar direction.
    if (planar.sqrMagnitude() < MinVelocitySqrMagnitudeToEnableClamping) return;
    const CarMovementParameters& p = *movementParameters;
    const float distance = Mathf::Abs(targetLateralOffset - currentLateralOffset);
    const float t = p.LateralOffsetRangeForVelocityClamping.GetInverseLerpValue(distance);
    const float allowed = p.MinMaxVelocityAngleDeviationFromTargetPointDirectionByLateralOffset.Lerp(
        p.VelocityAngleDeviationFromTargetPointDirectionByLateralOffsetCurve.Evaluate(t));
    if (Vector3::Angle(planar, Vector3::forward()) <= allowed) return;
    const Quaternion bent = Quaternion::RotateTowards(Quaternion::identity(), Quaternion::LookRotation(planar, Vector3::up()), allowed);
    const Vector3 direction = bent * Vector3::forward();
    const float magnitude = planar.magnitude();
    velocity = targetRotation * Vector3(direction.x * magnitude, local.y, direction.z * magnitude);
}

// Turns the nose back towards the road direction when it strays too far, then limits the tilt.
// Each step corrects only part of the excess. On a level road with default settings, no tilt, a
// sideways distance of 1.5 and a normalized offset of 0.5, the limit is 22.5 degrees; a heading of
// 40 and a step of 0.02 give a slerp factor of 1 * 5 * 0.02 = 0.1, taking off 1.75 degrees.
void CarMovementModule::ClampRotation(const RoadFrame& road, float currentLateralOffset, float targetLateralOffset,
                                      float normalizedLateralOffset, float angleToRoadNormal, float fixedDelta) {
    const CarMovementParameters& p = *movementParameters;
    Quaternion rotation = rigidbody->rotation();
    if (angleToRoadNormal < p.AngleDeviationRangeFromRoadNormalForRotationClamping.max) {
        const Vector3 flatForward = Flat(road.ToLocalDirection(transform->forward()));
        const float allowed = p.AllowedYRotationDeviationFromRoadDirectionAnglesRange.Lerp(
            p.LateralOffsetRangeForRotationClamping.GetInverseLerpValue(Mathf::Abs(targetLateralOffset - currentLateralOffset)));
        if (flatForward.sqrMagnitude() > 0.0f && Vector3::Angle(Vector3::forward(), flatForward) > allowed) {
            const float c = p.RotationClampingSpeedMultiplierOverDeviationFromRoadNormal.Evaluate(
                p.AngleDeviationRangeFromRoadNormalForRotationClamping.GetInverseLerpValue(angleToRoadNormal));
            const Quaternion current = Quaternion::LookRotation(flatForward);
            const Quaternion limit = Quaternion::RotateTowards(Quaternion::identity(), current, allowed);
            const float s = p.RotationSlerpTOverNormalizedLateralOffset.Lerp(
                p.RotationSlerpByNormalizedLateralOffsetCurve.Evaluate(Mathf::Abs(normalizedLateralOffset)));
            const Quaternion r = Quaternion::Slerp(current, limit, Mathf::Clamp01(c * s * fixedDelta));
            const float a = Vector3::SignedAngle(flatForward, r * Vector3::forward(), Vector3::up());
            rotation = Quaternion::Euler(roadNormal * a) * rotation;
        }
    }
    // Runs even when no heading correction was made, because the tilt still needs limiting.
    rigidbody->MoveRotation(CalculateRotationClampedToRoadNormal(rotation, road, fixedDelta));
}

Quaternion CarMovementModule::CalculateRotationClampedToRoadNormal(const Quaternion& rotation, const RoadFrame& road, float fixedDelta) const {
    const CarMovementParameters& p = *movementParameters;
    const float height = road.ToLocalPoint(rigidbody->position()).y;
    if (height < 0.0f) return rotation;
    const Vector3 localUp = road.ToLocalDirection(rotation * Vector3::up());
    const float tilt = Vector3::Angle(Vector3::up(), localUp);
    // From 70 degrees by default the lean is left to the physics, so an overturned car is not set
    // back on its wheels here.
    if (tilt >= p.MaxAngleDeviationFromRoadNormalForClamping) return rotation;
    const float t = p.OffsetFromRoadSurfaceRangeForClampingToRoadNormal.GetInverseLerpValue(height);
    const float allowed = p.MaxAllowedAngleDeviationFromRoadNormalByOffsetFromRoad.Lerp(t);
    if (tilt <= allowed) return rotation;
    // The limit is measured from the road frame's whole rotation, so yaw counts towards the
    // allowed angle as well as lean.
    const Quaternion limit = Quaternion::RotateTowards(road.rotation, rotation, allowed);
    return Quaternion::Slerp(rotation, limit, p.RotationClampingToRoadNormalSlerpTByOffsetFromRoad.Lerp(t) * fixedDelta);
}

void CarMovementModule::ClampMaxVerticalVelocityInRoadSurfaceSpace(Vector3& velocity, const RoadFrame& road) const {
    const Vector3 local = road.ToLocalDirection(velocity);
    // Only motion away from the road is limited: by default 5 becomes 3, while a downward -5
    // stays.
    if (local.y > movementParameters->MaxAllowedVerticalVelocity)
        velocity = road.ToWorldDirection({local.x, movementParameters->MaxAllowedVerticalVelocity, local.z});
}

} // namespace Tarvo::Velorun
