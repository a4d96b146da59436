/*
 * Computes a camera pose from the car, the road slices and the tuning block, at most once per
 * physics time. CalculateCameraData samples the car, picks a look-at point further along the road,
 * places the camera by an offset in a smoothed road frame, then eases position, forward, up and
 * field of view toward their targets. The stored pose is both the result and the start of the next
 * step's easing, so position and rotation are written last. Enable seeds the smoothing state
 * first; while disabled, the stored pose is returned unchanged.
 */
#include "src/camera/FollowCarCameraBehaviour.h"

#include "src/cars/CarActor.h"
#include "src/core/RaycastMasksAndLayers.h"
#include "src/track/RoadSlice.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Tarvo::Velorun {

namespace {
constexpr float NoSpeedCap = Engine::Mathf::Infinity;

// Mirrors the sideways tilt of a vector in a slice's frame by the ratio: 0 keeps it, 0.5 levels it.
Engine::Vector3 TiltMirror(Engine::Vector3 upwards, Engine::Quaternion sliceRotation, float ratio) {
    // The mirroring happens in the slice's own frame, so x is sideways to the road whatever its
    // heading or banking. A local up of (0.6, 0.8, 0) becomes (-0.6, 0.8, 0) at ratio 1 and (0, 1,
    // 0) at 0.5.
    const Engine::Vector3 local = Engine::Quaternion::Inverse(sliceRotation) * upwards;
    const Engine::Vector3 mirrored{-local.x, local.y, local.z};
    return sliceRotation * Engine::Vector3::Slerp(local, mirrored, ratio);
}
} // namespace

FollowCarCameraBehaviour::FollowCarCameraBehaviour(CarActor& target_, const CameraParametersData& cameraParameters_,
                                                   const RoadSlicesMap& roadSlicesMap_, EUpdateLayer layer)
    : CameraUpdatableBehaviourBase(layer), target(&target_), carTransform(target_.transform()),
      cameraParameters(cameraParameters_), roadSlicesMap(&roadSlicesMap_) {}

void FollowCarCameraBehaviour::Enable(bool calculateOnlyMode) {
    CameraUpdatableBehaviourBase::Enable(calculateOnlyMode);
    // The base call above runs on every enable, but the state below is seeded only when coming
    // from disabled. Enabling a running camera again therefore keeps its smoothing and causes no
    // jump.
    if (isEnabled) return;
    // Starts the road frame at the car's present one, so the first offsets are not eased in from
    // an unset direction.
    currentRoadSample = target->LastFrameRoadSample();
    if (camera) m_CameraData.ReadFrom(*camera);
    const Engine::Vector3 forward = m_CameraData.rotation * Engine::Vector3::forward();
    const Engine::Vector3 upwards = m_CameraData.rotation * Engine::Vector3::up();
    // The dampers start from the camera's current axes, which lets the view turn from where it
    // was. They are empty until here, and CalculateCameraData dereferences them without a check,
    // relying on isEnabled.
    rotationForwardSmoothDamp.emplace(forward, 0.0f, NoSpeedCap);
    rotationUpwardsSmoothDamp.emplace(upwards, 0.0f, NoSpeedCap);
    screenAspectRatioFactor = CalculateScreenAspectRatioFactor();
    isEnabled = true;
}

void FollowCarCameraBehaviour::Disable() {
    if (!isEnabled) return;
    CameraUpdatableBehaviourBase::Disable();
    isEnabled = false;
}

// The ratio is height over width, so the factor widens the view on screens taller than 16:9
// portrait. A 1080 by 2400 screen gives 2.222 / 1.778 = 1.25; wider screens, an absent camera or a
// zero width give 1.
float FollowCarCameraBehaviour::CalculateScreenAspectRatioFactor() const {
    if (!camera || camera->pixelWidth() <= 0) return 1.0f;
    const float ratio = static_cast<float>(camera->pixelHeight()) / static_cast<float>(camera->pixelWidth());
    return ratio > DefaultScreenAspect ? ratio / DefaultScreenAspect : 1.0f;
}

Velorun::CameraData FollowCarCameraBehaviour::CalculateCameraData(float deltaTime) {
    if (!isEnabled) return m_CameraData;
    // A blend may ask twice in one physics step; both get the same pose.
    const float now = Engine::Time::fixedTime();
    // A second call would otherwise advance every spring twice in one step. The optional is empty
    // before the first computation, so that one passes even at time 0.
    if (fixedTimeOfLastCameraDataCalculation == now) return m_CameraData;
    fixedTimeOfLastCameraDataCalculation = now;

    // This hook runs before the look-at point and SampleCarAfterLookAt runs after it, so an
    // override can choose whether the look-at height sees the new car position or the previous
    // one.
    SampleCarBeforeLookAt();
    const float speed01 =
        Engine::Mathf::Clamp01(cameraParameters.TargetSpeedRangeForCalculations.GetInverseLerpValue(carSpeedKmPerHour));
    const float lateralOffset = target->LateralOffset();

    const RoadSlice carSlice = roadSlicesMap->EvaluateByDistance(carDistanceFromStart, true);
    const RoadSlicePoint carRoadPoint = carSlice.GetRoadSlicePointByLateralOffset(lateralOffset);
    // The frame has its origin on the road beside the car and its y axis along the road normal.
    // Its inverse therefore turns a world position into one whose y is the height above the road.
    const Engine::Matrix4x4 roadFrame = Engine::Matrix4x4::TRS(
        carRoadPoint.position, Engine::Quaternion::LookRotation(carSlice.forward, carRoadPoint.normal), Engine::Vector3::one());
    const RoadSlice lookAtSlice = roadSlicesMap->EvaluateByDistance(
        carDistanceFromStart + cameraParameters.LookAtPointOnOffsetByCarSpeed.Lerp(speed01), true);

    lookAtPoint = CalculateLookAtPoint(carSlice, lookAtSlice, roadFrame.inverse());
    SampleCarAfterLookAt();
    const Engine::Vector3 targetPosition = CalculateCameraOffsetPosition(carSlice, lookAtPoint, speed01, deltaTime);
    // Must run before m_CameraData.position is overwritten, because the easing starts from the
    // previous pose.
    const Engine::Vector3 position =
        SmoothPosition(targetPosition, cameraParameters.CameraFollowSmoothingTimeRangeBySpeed.Lerp(speed01), deltaTime);

    const Engine::Quaternion baseRotation = BaseRotation(carSlice);
    // Turns the base rotation by the shortest arc until its forward meets the look-at point,
    // keeping its roll as far as possible. The direction starts at the eased position, not the
    // target one, so the aim fits where the camera really is.
    const Engine::Quaternion aim =
        Engine::Quaternion::FromToRotation(baseRotation * Engine::Vector3::forward(), (lookAtPoint - position).normalized()) *
        baseRotation;
    // Up and forward are eased as separate vectors and joined again by LookRotation below, so each
    // can have its own smoothing time.
    rotationUpwardsSmoothDamp->Update(AimUpwards(aim), cameraParameters.RotationUpwardsSmoothingTime, deltaTime);
    rotationForwardSmoothDamp->Update(aim * Engine::Vector3::forward(), cameraParameters.RotationForwardSmoothingTime,
                                      deltaTime);

    // With an aspect factor of 1.25, a tuned field of view of 60 becomes a target of 75.
    const float targetFov = cameraParameters.CameraFovRangeByCarSpeed.Lerp(speed01) * screenAspectRatioFactor;
    m_CameraData.fieldOfView = Engine::Mathf::SmoothDamp(m_CameraData.fieldOfView, targetFov, fovSmoothingVelocity,
                                                         cameraParameters.CameraFovSmoothingTime, NoSpeedCap, deltaTime);
    m_CameraData.position = position;
    m_CameraData.rotation = Engine::Quaternion::LookRotation(rotationForwardSmoothDamp->CurrentValue(),
                                                             rotationUpwardsSmoothDamp->CurrentValue());
    return m_CameraData;
}

void FollowCarCameraBehaviour::SampleCarBeforeLookAt() {
    // While respawning, the last sampled values stay in use, so the camera doesn't follow the
    // car's jump.
    if (target->IsRespawning()) return;
    carPosition = carTransform->position();
    carDistanceFromStart = target->DistanceFromStart();
    carSpeedKmPerHour = target->SpeedInKmPerHour();
}

Engine::Vector3 FollowCarCameraBehaviour::SmoothPosition(Engine::Vector3 targetPosition, float smoothingTime,
                                                         float deltaTime) {
    return Engine::Vector3::SmoothDamp(m_CameraData.position, targetPosition, positionSmoothingVelocity, smoothingTime,
                                       NoSpeedCap, deltaTime);
}

Engine::Quaternion FollowCarCameraBehaviour::BaseRotation(const RoadSlice& carSlice) const {
    switch (cameraParameters.CameraRotationMethodType) {
    case ECameraRotationMethodType::KeepInSplineLocalSpace: return carSlice.Rotation();
    // No road normal is passed here, so the road's banking does not roll the view.
    case ECameraRotationMethodType::KeepWorldYAxis: return Engine::Quaternion::LookRotation(carSlice.forward);
    }
    // Reached only when the stored value matches neither enumerator.
    return Engine::Quaternion::identity();
}

Engine::Vector3 FollowCarCameraBehaviour::CalculateLookAtPoint(const RoadSlice& carSlice, const RoadSlice& lookAtSlice,
                                                               const Engine::Matrix4x4& inverseRoadFrame) const {
    const RoadSlicePoint point =
        lookAtSlice.GetRoadSlicePointByLateralOffset(target->LateralOffset() * cameraParameters.LookAtPointMaxLateralOffsetByCar);
    const float heightDiff = roadSlicesMap->GetHeightDiffBetweenRoadSlices(carSlice, lookAtSlice);
    const float carHeightAboveRoad = inverseRoadFrame.MultiplyPoint3x4(carPosition).y;
    // A car below the road counts as height 0. With the car 2 above the road, a height difference
    // of 0.5 and a factor of 0.5, the lift is (2 - 0.5) * 0.5 = 0.75.
    const float lift = Engine::Mathf::Lerp(0.0f, Engine::Mathf::Max(carHeightAboveRoad, 0.0f) - heightDiff,
                                           cameraParameters.MaxYOffsetByCarAboveRoadOffset);
    if (cameraParameters.UseRaycastValidationForLookAtPoint) {
        Engine::RaycastHit hit;
        // The ray starts 3 above the slice point and is 5 long, so it finds a road surface down to
        // 2 below that point. A miss falls through to the slice point itself.
        if (Engine::Physics::Raycast(point.position + point.normal * 3.0f, -point.normal, 5.0f,
                                     RaycastMasksAndLayers::RoadLayerMask(), hit))
            return hit.point + hit.normal * lift;
    }
    return point.position + point.normal * lift;
}

Engine::Vector3 FollowCarCameraBehaviour::CalculateCameraOffsetPosition(const RoadSlice& carSlice, Engine::Vector3 lookAt,
                                                                        float speed01, float deltaTime) {
    const float lateralOffset = target->LateralOffset() * cameraParameters.PositionMaxLateralOffsetByCar;
    RoadSlicePoint point = carSlice.GetRoadSlicePointByLateralOffset(lateralOffset);
    Engine::Vector3 upwards = point.normal;
    Engine::Vector3 forward = carSlice.forward;
    if (cameraParameters.UserCarLastFrameRoadSample) {
        upwards = target->LastFrameRoadSample().upwards;
        forward = target->LastFrameRoadSample().forward;
    }
    Engine::Vector3 offset = Engine::Vector3::Lerp(cameraParameters.OffsetFromCarAtMinSpeed, cameraParameters.OffsetFromCarAtMaxSpeed, speed01);
    RoadSlice frameSlice = carSlice;
    // Comes after the car's own road sample and replaces its directions when both options are on.
    // An offset z of -6 at distance 100 selects the slice at 94; z is then cleared because it has
    // been spent on choosing that slice.
    if (cameraParameters.CameraOffsetZUsingDistanceFromStart) {
        frameSlice = roadSlicesMap->EvaluateByDistance(offset.z + carDistanceFromStart, true);
        point = frameSlice.GetRoadSlicePointByLateralOffset(lateralOffset);
        upwards = point.normal;
        forward = frameSlice.forward;
        offset.z = 0.0f;
    }
    // Changes member state, so this method has to run once per computed pose; the time check in
    // CalculateCameraData ensures that.
    currentRoadSample.forward = Engine::Vector3::SmoothDamp(currentRoadSample.forward, forward, roadSampleForwardSmoothingVelocity,
                                                            cameraParameters.RoadSampleForwardSmoothingTime, NoSpeedCap, deltaTime);
    currentRoadSample.upwards = Engine::Vector3::SmoothDamp(currentRoadSample.upwards, upwards, roadSampleUpwardsSmoothingVelocity,
                                                            cameraParameters.RoadSampleUpwardsSmoothingTime, NoSpeedCap, deltaTime);
    // With this option the offset swings with the line from the car to the look-at point instead
    // of the smoothed road direction.
    const Engine::Vector3 frameForward = cameraParameters.OffsetCameraRelativeToLookAtPointDirection
                                             ? (lookAt - carPosition).normalized()
                                             : currentRoadSample.forward;
    // The tilt is mirrored against the slice whose directions were used above, which is not the
    // car's slice when z selected another one.
    const Engine::Vector3 frameUp =
        TiltMirror(currentRoadSample.upwards, frameSlice.Rotation(), cameraParameters.SurfaceNormalInversationRatio);
    return carPosition + Engine::Quaternion::LookRotation(frameForward, frameUp) * offset;
}

} // namespace Tarvo::Velorun
