#pragma once

#include "src/cars/CarCrashData.h"
#include "src/cars/CarCrashEventDetector.h"
#include "src/cars/CarMovementModule.h"
#include "src/cars/CarMovementParameters.h"
#include "src/cars/CarRespawnPositionCalculationUtility.h"
#include "src/core/BaseTimer.h"
#include "src/core/IUpdatable.h"
#include "src/track/RoadSample.h"
#include "src/track/RoadSlice.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Rigidbody;
class Transform;
class WheelCollider;
} // namespace Engine

namespace Tarvo::Velorun {

class CarObstacleBounds;
class CarTrigger;
class RoadSlicesMap;

// The component on every racing car. Each physics step it finds the car on the road map, measures the
// road under the wheels, moves the target point ahead at a smoothed lateral offset and lets the movement
// module drive the body. Controllers only change the target offset and switch acceleration.
class CarActor : public Engine::Behaviour, public IRegisterableUpdatable {
public:
    static constexpr float BoundsWidthMultiplierForLaterOffsetClamping = 1.05f;
    // A car held below this speed with the throttle open for this long is wedged (against another car or a
    // wall) and is put back on the road like a crashed one.
    static constexpr float PinnedSpeedKmPerHour = 5.0f;
    static constexpr float PinnedDetectionTime = 3.0f;
    static constexpr float WheelToRoadRaycastMaxDistance = 50.0f;
    static constexpr float RaycastToRoadForTargetPointCalculationVerticalOffset = 2.0f;
    static constexpr float RaycastToRoadForTargetPointCalculationLength = 5.0f;
    static constexpr float MinPositionDiffSQRToReProjectRoadSlice = 4.0f;
    // Played at carExplosionVFX when the car hits an obstacle.
    static constexpr const char* ExplosionEffectName = "CarExplosion";

    Engine::Rigidbody* m_Rigidbody = nullptr;
    Engine::Bounds carBounds;
    // A ref: a body swapped for another takes its centre of mass with it.
    Engine::Ref<Engine::Transform> centerOfMass;
    float targetPositionOffset = 10.0f;
    std::vector<Engine::WheelCollider*> wheelColliders;
    std::vector<Engine::WheelCollider*> driveWheels;
    std::vector<Engine::WheelCollider*> turnWheels;
    std::shared_ptr<CarMovementParameters> movementParameters;
    Engine::GameObject* carExplosionVFX = nullptr;
    std::string carCollisionSound = "Obstacles/obs_metal";

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsRegistered() const override { return isRegistered; }
    void SetIsRegistered(bool registered) override { isRegistered = registered; }
    bool CanBeRemovedFromUpdate() const override { return false; }
    virtual float DistanceFromStart() const { return m_DistanceFromStart; }
    virtual float RespawnDelayOnCollisionWithObstacle() const = 0;
    virtual float TargetPositionLateralOffsetChangeSmoothingTime() const = 0;
    virtual float TargetPositionLateralOffsetChangeSmoothingMaxSpeed() const = 0;
    virtual float TargetPositionOffset() const { return targetPositionOffset; }
    virtual bool CanAccelerate() const { return !m_IsRespawning; }
    // Whether the car means to get going: a car that does but barely moves for a while is wedged.
    virtual bool WantsToDrive() const { return IsAccelerating(); }
    // Places the car on the road; it rests kinematic until its first acceleration.
    virtual void Setup(const Engine::Vector3& position, const Engine::Quaternion& rotation, const Velorun::RoadSlicesMap* map);
    virtual void TriggerRespawn(float distanceFromStart, float respawnDelay);
    virtual float ValidateDistanceFromStartOnRespawn(float distanceFromStart) { return distanceFromStart; }
    virtual void OnRespawned() {}
    // One physics step.
    void UpdateObject(float deltaTime) override;

    void ChangeLaterOffsetByAmountAndEnableAcceleration(float laterOffsetChangeAmountInUnits);
    void ChangeLateralOffsetAndEnableAcceleration(float normalizedLateralOffsetChangeAmount);
    void SetTargetLateralOffset(float lateralOffset);
    void EnableCarAcceleration();
    void StartStopping();
    void OnCollidedWithObstacle();
    virtual void OnCollidedWithCar();
    void ApplyRepulsionOnCollisionWithObstacle();
    void TriggerRespawn(float respawnDelay) { TriggerRespawn(m_DistanceFromStart, respawnDelay); }
    void Respawn();
    void RecreateRigidBody();
    void SetCenterOfMass(Engine::Transform* centerOfMassTransform);
    // The volume through which obstacles and other cars reach this car, and how the others see it. A new
    // one replaces the car's current one (destroyed), as when a visual body brings its own.
    void UseContactVolume(CarTrigger* trigger);
    void UseObstacleBounds(Velorun::CarObstacleBounds* bounds);
    float GetMaxLateralOffsetAllowed() const;

    Engine::Rigidbody* Rigidbody() const { return m_Rigidbody; }
    const Engine::Bounds& CarBounds() const { return carBounds; }
    const Velorun::RoadSlicesMap* RoadSlicesMap() const { return roadSlicesMap; }
    CarMovementModule* MovementModule() const { return movementModule.get(); }
    // Null before the first set-up.
    const CarCrashEventDetector* CrashEventDetector() const { return carCrashEventDetector.get(); }
    // How other cars see this one; its box follows carBounds from set-up on.
    Velorun::CarObstacleBounds* ObstacleBounds() const { return obstacleBounds.Get(); }
    CarTrigger* ContactVolume() const { return contactVolume.Get(); }
    bool IsRespawning() const { return m_IsRespawning; }
    bool IsAboveRoad() const { return m_IsAboveRoad; }
    const RoadSample& LastFrameRoadSample() const { return m_LastFrameFrameRoadSample; }
    const RoadSlice& CurrentPositionRoadSlice() const { return currentPositionRoadSlice; }
    int InstanceID() const { return m_CarInstanceID; }
    float LateralOffset() const { return m_LateralOffset; }
    float HeightAboveRoad() const { return m_HeightAboveRoad; }
    float TargetLateralOffset() const { return targetPositionTargetLateralOffset; }
    float CurrentTargetLateralOffset() const { return targetPositionCurrentLateralOffsetValue; }
    float SpeedInKmPerHour() const { return movementModule ? movementModule->SpeedKmPerHour() : 0.0f; }
    float MaxSpeed() const { return movementParameters ? movementParameters->MaxSpeedKMPerHour : 0.0f; }
    bool IsAccelerating() const { return movementModule && movementModule->IsAccelerating(); }

protected:
    void SetDistanceFromStart(float distance) { m_DistanceFromStart = distance; }

    // The lethal obstacles a respawned car must keep clear of, sorted by distance from start. Empty until an
    // obstacle register provides them.
    // The lethal obstacles of the track, as stretches of road a respawned car must stay clear of.
    virtual std::vector<CarRespawnPositionCalculationUtility::LethalObstacleSpan> LethalObstaclesOnRespawn() const;

private:
    void PositionOnRoadSurface(Engine::Vector3& position, Engine::Quaternion& rotation) const;
    void PlaceOnWheels(const Engine::Vector3& contactsPosition, const Engine::Quaternion& rotation);
    void UpdateCurrentRoadSlice();
    void UpdateTargetPositionLateralOffset(float deltaTime);
    Engine::Vector3 CalculateTargetPoint() const;
    void MeasureRoadSurface(Engine::Vector3& position, Engine::Vector3& normal);
    void ApplyRoadGravity(const Engine::Vector3& roadNormal);
    void ProjectFull(const Engine::Vector3& position);
    void CancelPendingRespawn();
    void PlayExplosion();
    bool IsPinned(float deltaTime);
    void ResetPinnedCheck();

    std::unique_ptr<CarCrashEventDetector> carCrashEventDetector;
    std::unique_ptr<CarMovementModule> movementModule;
    Engine::Ref<Velorun::CarObstacleBounds> obstacleBounds;
    Engine::Ref<CarTrigger> contactVolume;
    const Velorun::RoadSlicesMap* roadSlicesMap = nullptr;
    bool m_IsRespawning = false;
    float m_DistanceFromStart = 0.0f;
    Engine::Vector3 positionOfLastRoadSliceCalculation;
    RoadSlice currentPositionRoadSlice;
    float lateralOffsetSmoothingVelocity = 0.0f;
    float targetPositionCurrentLateralOffsetValue = 0.0f;
    float targetPositionTargetLateralOffset = 0.0f;
    bool m_IsAboveRoad = true;
    RoadSample m_LastFrameFrameRoadSample;
    int m_CarInstanceID = 0;
    float m_LateralOffset = 0.0f;
    float m_HeightAboveRoad = 0.0f;
    float pinnedTimer = 0.0f;
    Engine::Vector3 pinnedCheckPosition;
    bool isRegistered = false;
    std::shared_ptr<BaseTimer> pendingRespawn;
};

} // namespace Tarvo::Velorun
