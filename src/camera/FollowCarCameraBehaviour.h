#pragma once

#include "src/camera/CameraParametersData.h"
#include "src/camera/CameraUpdatableBehaviourBase.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/Vector3SmoothDamp.h"
#include "src/track/RoadSample.h"

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"

#include <optional>

namespace Tarvo::Velorun {

class CarActor;
class RoadSlice;
class RoadSlicesMap;

// The race camera: behind and above the car in the road's frame (so it ignores the car's wobble), aimed
// at a point down the track that moves further out with speed, every quantity spring-smoothed.
class FollowCarCameraBehaviour : public CameraUpdatableBehaviourBase {
public:
    static constexpr float DefaultScreenAspect = 1.7777778f;

    FollowCarCameraBehaviour(CarActor& target, const CameraParametersData& cameraParameters,
                             const RoadSlicesMap& roadSlicesMap, EUpdateLayer layer = EUpdateLayer::Physics);

    Velorun::CameraData CameraData() const override { return m_CameraData; }
    void Enable(bool calculateOnlyMode) override;
    void Disable() override;
    Velorun::CameraData CalculateCameraData(float deltaTime) override;

    bool IsEnabled() const { return isEnabled; }
    float ScreenAspectRatioFactor() const { return screenAspectRatioFactor; }
    // Where the camera aimed at in the last computation.
    Engine::Vector3 LookAtPoint() const { return lookAtPoint; }

protected:
    // Takes the car's position, distance and speed unless it respawns (the camera keeps heading for
    // where the car was).
    virtual void SampleCarBeforeLookAt();
    // For cameras that take the car's position only once the look-at point is known.
    virtual void SampleCarAfterLookAt() {}
    virtual Engine::Quaternion BaseRotation(const RoadSlice& carSlice) const;
    // The up direction the rotation smoothing follows.
    virtual Engine::Vector3 AimUpwards(Engine::Quaternion aim) const { return aim * Engine::Vector3::up(); }
    // Eases the camera from its last position toward the target one.
    virtual Engine::Vector3 SmoothPosition(Engine::Vector3 targetPosition, float smoothingTime, float deltaTime);

    CarActor* target;
    Engine::Transform* carTransform;
    CameraParametersData cameraParameters;
    Engine::Vector3 carPosition;
    float carDistanceFromStart = 0.0f;
    float carSpeedKmPerHour = 0.0f;

private:
    Engine::Vector3 CalculateLookAtPoint(const RoadSlice& carSlice, const RoadSlice& lookAtSlice,
                                         const Engine::Matrix4x4& inverseRoadFrame) const;
    Engine::Vector3 CalculateCameraOffsetPosition(const RoadSlice& carSlice, Engine::Vector3 lookAt, float speed01,
                                                  float deltaTime);
    float CalculateScreenAspectRatioFactor() const;

    const RoadSlicesMap* roadSlicesMap;
    Engine::Vector3 roadSampleForwardSmoothingVelocity;
    Engine::Vector3 roadSampleUpwardsSmoothingVelocity;
    RoadSample currentRoadSample;
    Engine::Vector3 positionSmoothingVelocity;
    std::optional<Vector3SmoothDamp> rotationForwardSmoothDamp;
    std::optional<Vector3SmoothDamp> rotationUpwardsSmoothDamp;
    float fovSmoothingVelocity = 0.0f;
    float screenAspectRatioFactor = 1.0f;
    bool isEnabled = false;
    Velorun::CameraData m_CameraData;
    std::optional<float> fixedTimeOfLastCameraDataCalculation;
    Engine::Vector3 lookAtPoint;
};

} // namespace Tarvo::Velorun
