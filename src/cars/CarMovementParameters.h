/*
 * Holds the numbers and curves that shape steering, torque and the body clamps, plus a run-time
 * factor on torque. Many settings work in pairs: one range turns a measured distance, angle or
 * speed into a position between its ends, sometimes reshaped by a curve, and a second range is
 * interpolated at that position. DescribeFields ties each tuning field to its JSON key, and
 * ReadJson fills the object from the document.
 */
#pragma once

#include "engine/json/MathJsonTraits.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/Asset.h"
#include "src/core/FloatRange.h"
#include "src/core/GameJsonTraits.h"

#include <optional>

namespace Tarvo::Velorun {

// Tuning of the driving model for one car model or bot variant ("Parameters/..." data asset).
class CarMovementParameters : public Engine::DataAsset {
public:
    // Limits speed in the road plane; a positive override in the movement module replaces it.
    float MaxSpeedKMPerHour = 150.0f;
    Engine::AnimationCurve MotorTorqueOverSpeedCurve{std::vector<Engine::Keyframe>{{0.0f, 200.0f, 0.0f, 0.0f}, {50.0f, 300.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f, 0.0f}}};
    FloatRange SpeedRangeInKMPerHour{0.0f, 150.0f};
    FloatRange MotorTorqueRange{0.0f, 400.0f};
    float DiffGearing = 4.0f;
    // Applied to all wheels whenever the car is not accelerating, so it does not simply coast.
    float BrakeForce = 800.0f;
    FloatRange AngleToTargetDirectionRange{0.0f, 30.0f};
    float WheelsSteeringSmoothingTime = 0.08f;
    float WheelsSteeringSmoothingMaxSpeed = 360.0f;
    // Steering angles up to this size are treated as 0: by default an error of 0.4 degrees steers
    // straight ahead.
    float MinSteerAngleDeviationToStartSteering = 0.5f;
    // Measures the sideways gap between the car and its target; the smaller the gap, the closer
    // the velocity must point at the target.
    FloatRange LateralOffsetRangeForVelocityClamping{0.0f, 3.0f};
    FloatRange MinMaxVelocityAngleDeviationFromTargetPointDirectionByLateralOffset{2.0f, 20.0f};
    Engine::AnimationCurve VelocityAngleDeviationFromTargetPointDirectionByLateralOffsetCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Works as an upper bound: the velocity heading is limited only while the car leans less than
    // this from the road normal.
    float MinAngleDeviationFromRoadNormalForVelocityClamping = 45.0f;
    float MaxAllowedVerticalVelocity = 3.0f;
    FloatRange LateralOffsetRangeForRotationClamping{0.0f, 3.0f};
    FloatRange AllowedYRotationDeviationFromRoadDirectionAnglesRange{10.0f, 35.0f};
    // At or beyond the upper end, heading correction stops; within the range the angle sets the
    // multiplier below, by default 1 at 0 and 0.5 at 30 degrees.
    FloatRange AngleDeviationRangeFromRoadNormalForRotationClamping{0.0f, 60.0f};
    Engine::AnimationCurve RotationClampingSpeedMultiplierOverDeviationFromRoadNormal = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    // A rate per second: multiplied by the step time it becomes a slerp factor, capped at 1.
    FloatRange RotationSlerpTOverNormalizedLateralOffset{2.0f, 8.0f};
    Engine::AnimationCurve RotationSlerpByNormalizedLateralOffsetCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float MaxAngleDeviationFromRoadNormalForClamping = 70.0f;
    FloatRange OffsetFromRoadSurfaceRangeForClampingToRoadNormal{0.0f, 3.0f};
    FloatRange MaxAllowedAngleDeviationFromRoadNormalByOffsetFromRoad{5.0f, 30.0f};
    // The ends run from high to low: the pull towards upright is 6 at the road surface and 1 at
    // height 3.
    FloatRange RotationClampingToRoadNormalSlerpTByOffsetFromRoad{6.0f, 1.0f};

    // The strings are the keys used in the document, so renaming one stops existing documents from
    // setting that field.
    template <class F>
    void DescribeFields(F& f) {
        f("MaxSpeedKMPerHour", MaxSpeedKMPerHour);
        f("MotorTorqueOverSpeedCurve", MotorTorqueOverSpeedCurve);
        f("SpeedRangeInKMPerHour", SpeedRangeInKMPerHour);
        f("MotorTorqueRange", MotorTorqueRange);
        f("DiffGearing", DiffGearing);
        f("BrakeForce", BrakeForce);
        f("AngleToTargetDirectionRange", AngleToTargetDirectionRange);
        f("WheelsSteeringSmoothingTime", WheelsSteeringSmoothingTime);
        f("WheelsSteeringSmoothingMaxSpeed", WheelsSteeringSmoothingMaxSpeed);
        f("MinSteerAngleDeviationToStartSteering", MinSteerAngleDeviationToStartSteering);
        f("LateralOffsetRangeForVelocityClamping", LateralOffsetRangeForVelocityClamping);
        f("MinMaxVelocityAngleDeviationFromTargetPointDirectionByLateralOffset",
          MinMaxVelocityAngleDeviationFromTargetPointDirectionByLateralOffset);
        f("VelocityAngleDeviationFromTargetPointDirectionByLateralOffsetCurve",
          VelocityAngleDeviationFromTargetPointDirectionByLateralOffsetCurve);
        f("MinAngleDeviationFromRoadNormalForVelocityClamping", MinAngleDeviationFromRoadNormalForVelocityClamping);
        f("MaxAllowedVerticalVelocity", MaxAllowedVerticalVelocity);
        f("LateralOffsetRangeForRotationClamping", LateralOffsetRangeForRotationClamping);
        f("AllowedYRotationDeviationFromRoadDirectionAnglesRange", AllowedYRotationDeviationFromRoadDirectionAnglesRange);
        f("AngleDeviationRangeFromRoadNormalForRotationClamping", AngleDeviationRangeFromRoadNormalForRotationClamping);
        f("RotationClampingSpeedMultiplierOverDeviationFromRoadNormal", RotationClampingSpeedMultiplierOverDeviationFromRoadNormal);
        f("RotationSlerpTOverNormalizedLateralOffset", RotationSlerpTOverNormalizedLateralOffset);
        f("RotationSlerpByNormalizedLateralOffsetCurve", RotationSlerpByNormalizedLateralOffsetCurve);
        f("MaxAngleDeviationFromRoadNormalForClamping", MaxAngleDeviationFromRoadNormalForClamping);
        f("OffsetFromRoadSurfaceRangeForClampingToRoadNormal", OffsetFromRoadSurfaceRangeForClampingToRoadNormal);
        f("MaxAllowedAngleDeviationFromRoadNormalByOffsetFromRoad", MaxAllowedAngleDeviationFromRoadNormalByOffsetFromRoad);
        f("RotationClampingToRoadNormalSlerpTByOffsetFromRoad", RotationClampingToRoadNormalSlerpTByOffsetFromRoad);
    }

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    // Scales the torque range read from the document (for this run); setting it again replaces the
    // earlier factor instead of stacking on it.
    float SpeedRangeMultiplier() const { return speedRangeMultiplier; }
    // From a base maximum of 400, setting 1.5 and then 2 gives 800, not 1200.
    void SetSpeedRangeMultiplier(float multiplier);

private:
    // Not among the described fields, so ReadJson puts it back to 1 itself.
    float speedRangeMultiplier = 1.0f;
    // The range at factor 1, taken when a factor is first set.
    std::optional<FloatRange> baseMotorTorqueRange;
};

} // namespace Tarvo::Velorun
