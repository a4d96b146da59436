/*
 * Holds camera settings with defaults for plain values, and lets a visitor walk them by name.
 * DescribeFields hands over each field with its name, while StartScreenFov is the one value
 * computed from a field rather than read from it. The struct checks no ranges, so an edited value
 * reaches its reader as it stands.
 */
#pragma once

#include "src/camera/CameraOffsetData.h"
#include "src/camera/ECameraRotationMethodType.h"
#include "src/core/FloatRange.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Tarvo::Velorun {

// Camera tuning shared by the race flow and the follow cameras.
struct CameraParametersData {
    bool MotionBlur = false;
    float TransitionToFinishPositionTime = 1.5f;
    FloatRange TargetSpeedRangeForCalculations{0.0f, 200.0f};
    // The value at a height-to-width ratio of 1.7777778; StartScreenFov gives the one for the
    // current screen.
    float m_StartScreenFov = 50.0f;
    CameraOffsetData StartScreenParameters;
    float StartScreenToGameTransitionTime = 1.0f;
    Engine::AnimationCurve StartScreenToGameTransitionCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // These two offsets, with the time and curve below, fit the start, finish, time and curve that
    // CameraAnimator::BlendCameraRelativeToTransform takes.
    CameraOffsetData BosCutSceneStartParameters;
    CameraOffsetData BosCutSceneFinishParameters;
    float BossCutSceneTransitionTime = 2.0f;
    Engine::AnimationCurve BossCutSceneTransitionCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    FloatRange CameraFovRangeByCarSpeed{60.0f, 75.0f};
    float CameraFovSmoothingTime = 0.3f;
    FloatRange LookAtPointOnOffsetByCarSpeed{5.0f, 12.0f};
    // From this default to the next, the offset drops by 0.5 and moves back by 1.5; a linear
    // halfway mix is (0, 2.75, -6.75).
    Engine::Vector3 OffsetFromCarAtMinSpeed{0.0f, 3.0f, -6.0f};
    Engine::Vector3 OffsetFromCarAtMaxSpeed{0.0f, 2.5f, -7.5f};
    float LookAtPointMaxLateralOffsetByCar = 0.5f;
    float PositionMaxLateralOffsetByCar = 0.7f;
    float MaxYOffsetByCarAboveRoadOffset = 0.5f;
    ECameraRotationMethodType CameraRotationMethodType = ECameraRotationMethodType::KeepInSplineLocalSpace;
    bool UserCarLastFrameRoadSample = false;
    bool UseRaycastValidationForLookAtPoint = false;
    bool OffsetCameraRelativeToLookAtPointDirection = false;
    bool CameraOffsetZUsingDistanceFromStart = false;
    float SurfaceNormalInversationRatio = 0.0f;
    // The first value is the larger one, so code that takes this range as sorted would misread it.
    // A linear mix at the middle gives 0.075.
    FloatRange CameraFollowSmoothingTimeRangeBySpeed{0.1f, 0.05f};
    float RoadSampleForwardSmoothingTime = 0.1f;
    float RoadSampleUpwardsSmoothingTime = 0.2f;
    float RotationForwardSmoothingTime = 0.08f;
    float RotationUpwardsSmoothingTime = 0.15f;

    // Keeps the start screen framing the same on screens taller than 16:9.
    float StartScreenFov() const;

    // The visitor gets non-const references, so it can fill fields as well as read them, and a
    // const object cannot be walked. A new field has to be added here too, or the visitor never
    // sees it.
    template <class F>
    void DescribeFields(F& f) {
        f("MotionBlur", MotionBlur);
        f("TransitionToFinishPositionTime", TransitionToFinishPositionTime);
        f("TargetSpeedRangeForCalculations", TargetSpeedRangeForCalculations);
        // The raw value goes out, not the screen-adjusted one.
        f("m_StartScreenFov", m_StartScreenFov);
        f("StartScreenParameters", StartScreenParameters);
        f("StartScreenToGameTransitionTime", StartScreenToGameTransitionTime);
        f("StartScreenToGameTransitionCurve", StartScreenToGameTransitionCurve);
        // The names repeat the members' spelling, one s here and two below; a visitor that looks
        // values up by name depends on it.
        f("BosCutSceneStartParameters", BosCutSceneStartParameters);
        f("BosCutSceneFinishParameters", BosCutSceneFinishParameters);
        f("BossCutSceneTransitionTime", BossCutSceneTransitionTime);
        f("BossCutSceneTransitionCurve", BossCutSceneTransitionCurve);
        f("CameraFovRangeByCarSpeed", CameraFovRangeByCarSpeed);
        f("CameraFovSmoothingTime", CameraFovSmoothingTime);
        f("LookAtPointOnOffsetByCarSpeed", LookAtPointOnOffsetByCarSpeed);
        f("OffsetFromCarAtMinSpeed", OffsetFromCarAtMinSpeed);
        f("OffsetFromCarAtMaxSpeed", OffsetFromCarAtMaxSpeed);
        f("LookAtPointMaxLateralOffsetByCar", LookAtPointMaxLateralOffsetByCar);
        f("PositionMaxLateralOffsetByCar", PositionMaxLateralOffsetByCar);
        f("MaxYOffsetByCarAboveRoadOffset", MaxYOffsetByCarAboveRoadOffset);
        f("CameraRotationMethodType", CameraRotationMethodType);
        f("UserCarLastFrameRoadSample", UserCarLastFrameRoadSample);
        f("UseRaycastValidationForLookAtPoint", UseRaycastValidationForLookAtPoint);
        f("OffsetCameraRelativeToLookAtPointDirection", OffsetCameraRelativeToLookAtPointDirection);
        f("CameraOffsetZUsingDistanceFromStart", CameraOffsetZUsingDistanceFromStart);
        f("SurfaceNormalInversationRatio", SurfaceNormalInversationRatio);
        f("CameraFollowSmoothingTimeRangeBySpeed", CameraFollowSmoothingTimeRangeBySpeed);
        f("RoadSampleForwardSmoothingTime", RoadSampleForwardSmoothingTime);
        f("RoadSampleUpwardsSmoothingTime", RoadSampleUpwardsSmoothingTime);
        f("RotationForwardSmoothingTime", RotationForwardSmoothingTime);
        f("RotationUpwardsSmoothingTime", RotationUpwardsSmoothingTime);
    }
};

} // namespace Tarvo::Velorun
