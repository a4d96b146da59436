#pragma once

#include "src/obstacles/EObstaclesRequestFlags.h"
#include "src/track/RoadSlice.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

#include <cstdint>

namespace Tarvo::Velorun {

class RoadSlicesMap;

// A thing on the track that cars steer around: a local box plus its cached place on the road (distance
// from the start and the lateral span it covers). Road data of moving obstacles is refreshed lazily, at
// most once per frame.
class ObstacleBounds : public Engine::Behaviour {
public:
    static constexpr float AdditionalRaycastDistaceForCalculationOfProjectionOnRoad = 2.0f;
    static constexpr float ObstacleUpDirToRoadNormalDotValueThreshold = -0.1f;

    bool m_IsStatic = false;
    Engine::Bounds m_Bounds;
    bool applyScaleToBounds = false;
    bool m_IsMovingByTrack = false;
    bool m_IsLethal = true;

    void OnEnable() override;
    void OnDisable() override;

    bool IsStatic() const { return m_IsStatic; }
    const Engine::Bounds& Bounds() const { return m_Bounds; }
    Engine::Vector3 Scale() const { return applyScaleToBounds ? m_LossyScale : Engine::Vector3::one(); }
    bool IsMovingByTrack() const { return m_IsMovingByTrack; }
    bool IsLethal() const { return m_IsLethal; }
    EObstaclesRequestFlags Kind() const { return m_IsLethal ? EObstaclesRequestFlags::Lethal : EObstaclesRequestFlags::NonLethal; }
    bool IsInited() const { return m_IsInited; }

    virtual float DistanceFromRaceTrackStart();
    Engine::Vector3 BoundsCenterInWorld();
    float LeftSideLateraloffset();
    float RightSideLateralOffset();
    bool IsOnRoad();
    Engine::Vector3 LeftSidePointProjectedOnRoad();
    Engine::Vector3 RightSidePointProjectedOnRoad();
    // Half the length the posed box (scale and rotation) covers along the road direction at the obstacle.
    float ExtentAlongRoad();
    const RoadSlice& RoadSliceAtObstaclePosition();
    void RefreshDataIfRequired();

    // The current level's road; null without a level.
    static const RoadSlicesMap* CurrentRoadMap();

private:
    Engine::Routine Initialize();
    void RefreshData();
    Engine::Matrix4x4 WorldMatrix() const;
    bool GetObstacleSidePointProjectionOnRoad(Engine::Vector3 top, Engine::Vector3 bottom, const Engine::Matrix4x4& world,
                                              Engine::Vector3& point) const;

    int64_t frameCountOfLastDataRefresh = -1;
    int64_t frameCountOfLastDistanceFromRaceTrackRefresh = -1;
    int64_t frameCountOfLastBoundsCenterRefresh = -1;
    Engine::Vector3 m_BoundsCenterInWorld;
    float m_LeftSideLateralOffset = 0.0f;
    float m_RightSideLateralOffset = 0.0f;
    float m_ExtentAlongRoad = 0.0f;
    Engine::Vector3 m_LeftSidePointProjectedOnRoad;
    Engine::Vector3 m_RightSidePointProjectedOnRoad;
    float m_DistanceFromRaceTrackStart = 0.0f;
    RoadSlice roadSliceAtObstaclePosition;
    bool hasRoadSlice = false;
    bool m_IsOnRoad = false;
    Engine::Coroutine initializationRoutine;
    bool m_IsInited = false;
    Engine::Vector3 m_LossyScale = Engine::Vector3::one();
};

} // namespace Tarvo::Velorun
