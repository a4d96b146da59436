/*
 * Places an obstacle's box on the road and keeps the result for other code to query. Enabling
 * starts a coroutine that measures once, a frame later, and then enters the obstacle in the
 * register; disabling cancels it and takes the obstacle out. The road getters go through
 * RefreshDataIfRequired, and RefreshData finds the road slice from the distance, then casts a ray
 * down each side of the box to get the lateral span. Stored frame numbers limit repeated work,
 * while static obstacles keep what Initialize measured.
 */
#include "src/obstacles/ObstacleBounds.h"

#include "src/level/LevelPrefabConfig.h"
#include "src/core/RaycastMasksAndLayers.h"
#include "src/obstacles/RaceTrackObstaclesRegister.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <cmath>
#include <utility>

namespace Tarvo::Velorun {

const RoadSlicesMap* ObstacleBounds::CurrentRoadMap() {
    LevelPrefabConfig* level = LevelPrefabConfig::Current();
    return level ? level->RoadSlicesMap() : nullptr;
}

void ObstacleBounds::OnEnable() { initializationRoutine = StartCoroutine(Initialize()); }

void ObstacleBounds::OnDisable() {
    // An obstacle disabled before the waiting frame is over must not register itself afterwards.
    if (initializationRoutine.IsRunning()) StopCoroutine(initializationRoutine);
    initializationRoutine = {};
    // The register may already be gone while a test tears the world down.
    if (RaceTrackObstaclesRegister::IsInstanceExists()) RaceTrackObstaclesRegister::Instance().UnregisterObstacle(this);
}

Engine::Routine ObstacleBounds::Initialize() {
    co_await Engine::NextFrame();
    if (!m_IsInited) {
        // Set before WorldMatrix is used, because Scale() returns this copy when
        // applyScaleToBounds is on; later scale changes are not picked up.
        m_LossyScale = transform()->lossyScale();
        m_BoundsCenterInWorld = WorldMatrix().MultiplyPoint3x4(m_Bounds.center);
        const int64_t frame = Engine::Time::frameCount();
        // A track-moving obstacle is left out because DistanceFromRaceTrackStart projects it on
        // demand; for the others this distance is final.
        if (!m_IsMovingByTrack) {
            const RoadSlicesMap* map = CurrentRoadMap();
            m_DistanceFromRaceTrackStart = map ? map->ProjectFullScan(m_BoundsCenterInWorld).distanceFromStart : 0.0f;
            frameCountOfLastDistanceFromRaceTrackRefresh = frame;
            frameCountOfLastBoundsCenterRefresh = frame;
        }
        // RefreshDataIfRequired skips static obstacles, so this is their one measurement.
        if (m_IsStatic) RefreshData();
        m_IsInited = true;
    }
    RaceTrackObstaclesRegister::Instance().RegisterObstacle(this);
    initializationRoutine = {};
}

Engine::Matrix4x4 ObstacleBounds::WorldMatrix() const {
    return Engine::Matrix4x4::TRS(transform()->position(), transform()->rotation(), Scale());
}

float ObstacleBounds::DistanceFromRaceTrackStart() {
    if (!m_IsMovingByTrack) return m_DistanceFromRaceTrackStart;
    const int64_t frame = Engine::Time::frameCount();
    if (frameCountOfLastDistanceFromRaceTrackRefresh != frame) {
        // Stamped even when there is no map: the last distance is kept and the next attempt waits
        // for another frame.
        frameCountOfLastDistanceFromRaceTrackRefresh = frame;
        if (const RoadSlicesMap* map = CurrentRoadMap()) {
            roadSliceAtObstaclePosition = map->ProjectFullScan(BoundsCenterInWorld());
            hasRoadSlice = true;
            m_DistanceFromRaceTrackStart = roadSliceAtObstaclePosition.distanceFromStart;
        }
    }
    return m_DistanceFromRaceTrackStart;
}

Engine::Vector3 ObstacleBounds::BoundsCenterInWorld() {
    if (m_IsStatic) return m_BoundsCenterInWorld;
    const int64_t frame = Engine::Time::frameCount();
    if (frameCountOfLastBoundsCenterRefresh != frame) {
        frameCountOfLastBoundsCenterRefresh = frame;
        m_BoundsCenterInWorld = WorldMatrix().MultiplyPoint3x4(m_Bounds.center);
    }
    return m_BoundsCenterInWorld;
}

void ObstacleBounds::RefreshDataIfRequired() {
    if (m_IsStatic) return;
    if (frameCountOfLastDataRefresh != Engine::Time::frameCount()) RefreshData();
}

float ObstacleBounds::LeftSideLateraloffset() {
    RefreshDataIfRequired();
    return m_LeftSideLateralOffset;
}

float ObstacleBounds::RightSideLateralOffset() {
    RefreshDataIfRequired();
    return m_RightSideLateralOffset;
}

bool ObstacleBounds::IsOnRoad() {
    RefreshDataIfRequired();
    return m_IsOnRoad;
}

Engine::Vector3 ObstacleBounds::LeftSidePointProjectedOnRoad() {
    RefreshDataIfRequired();
    return m_LeftSidePointProjectedOnRoad;
}

Engine::Vector3 ObstacleBounds::RightSidePointProjectedOnRoad() {
    RefreshDataIfRequired();
    return m_RightSidePointProjectedOnRoad;
}

float ObstacleBounds::ExtentAlongRoad() {
    RefreshDataIfRequired();
    return m_ExtentAlongRoad;
}

const RoadSlice& ObstacleBounds::RoadSliceAtObstaclePosition() {
    RefreshDataIfRequired();
    return roadSliceAtObstaclePosition;
}

void ObstacleBounds::RefreshData() {
    m_IsOnRoad = false;
    const Engine::Matrix4x4 world = WorldMatrix();
    // An obstacle that does not move by track keeps its first slice; the others look theirs up
    // again on each refresh.
    if (m_IsMovingByTrack || !hasRoadSlice) {
        const RoadSlicesMap* map = CurrentRoadMap();
        // No frame stamp is set here, so the next query of a non-static obstacle tries again, even
        // in the same frame.
        if (!map) return;
        roadSliceAtObstaclePosition = map->EvaluateByDistance(DistanceFromRaceTrackStart());
        hasRoadSlice = true;
    }
    const RoadSlice& slice = roadSliceAtObstaclePosition;

    const Engine::Quaternion rotation = transform()->rotation();
    const Engine::Vector3 scale = Scale();
    const Engine::Vector3 along = slice.forward;
    // Sums the three scaled half-axes, each weighted by how far it points along the road. Half
    // sizes 1, 0.5 and 2 at unit scale on a road along z give 2 unrotated and 1 after a quarter
    // turn about y.
    m_ExtentAlongRoad = std::abs(Engine::Vector3::Dot(rotation * Engine::Vector3::right(), along)) * m_Bounds.extents.x * scale.x +
                        std::abs(Engine::Vector3::Dot(rotation * Engine::Vector3::up(), along)) * m_Bounds.extents.y * scale.y +
                        std::abs(Engine::Vector3::Dot(rotation * Engine::Vector3::forward(), along)) * m_Bounds.extents.z * scale.z;

    const Engine::Vector3 center = m_Bounds.center;
    const Engine::Vector3 extents = m_Bounds.extents;
    // Below -0.1 the up axis is tipped about 96 degrees or more from the road normal, so the box's
    // local top faces downwards and is the face to compare with the road.
    if (Engine::Vector3::Dot(slice.Normal(), transform()->up()) < ObstacleUpDirToRoadNormalDotValueThreshold) {
        const float boxTopY = world.MultiplyPoint3x4(center + Engine::Vector3{0.0f, extents.y, 0.0f}).y;
        const float roadTopY = (slice.CenterPointPosition() + slice.Normal() * slice.Height()).y;
        // Hanging above the road: keep the previous span and try again on the next query.
        if (boxTopY > roadTopY) return;
    }

    const bool leftHit = GetObstacleSidePointProjectionOnRoad(center + Engine::Vector3{-extents.x, extents.y, 0.0f},
                                                              center + Engine::Vector3{-extents.x, -extents.y, 0.0f}, world,
                                                              m_LeftSidePointProjectedOnRoad);
    const bool rightHit = GetObstacleSidePointProjectionOnRoad(center + Engine::Vector3{extents.x, extents.y, 0.0f},
                                                               center + Engine::Vector3{extents.x, -extents.y, 0.0f}, world,
                                                               m_RightSidePointProjectedOnRoad);
    // One hit is enough; a side that missed still has a point, the box's own lower one on that
    // side.
    m_IsOnRoad = leftHit || rightHit;

    const Engine::Matrix4x4& toSlice = slice.TRSMatrixInverse();
    m_LeftSideLateralOffset = toSlice.MultiplyPoint3x4(m_LeftSidePointProjectedOnRoad).x;
    m_RightSideLateralOffset = toSlice.MultiplyPoint3x4(m_RightSidePointProjectedOnRoad).x;
    // An obstacle facing against the road has its left on the road's right: offsets 1.5 and -0.5
    // become -0.5 and 1.5. The projected points are not swapped and keep the box's own sides.
    if (m_RightSideLateralOffset < m_LeftSideLateralOffset) std::swap(m_LeftSideLateralOffset, m_RightSideLateralOffset);
    frameCountOfLastDataRefresh = Engine::Time::frameCount();
}

bool ObstacleBounds::GetObstacleSidePointProjectionOnRoad(Engine::Vector3 top, Engine::Vector3 bottom,
                                                          const Engine::Matrix4x4& world, Engine::Vector3& point) const {
    const Engine::Vector3 from = world.MultiplyPoint3x4(top);
    const Engine::Vector3 to = world.MultiplyPoint3x4(bottom);
    // Box height plus a margin: a half height of 0.5 at scale 1 gives 1 + 2 = 3, so the ray
    // reaches 2 beyond the box's underside.
    const float length = (top.y - bottom.y) * Scale().y + AdditionalRaycastDistaceForCalculationOfProjectionOnRoad;
    Engine::Vector3 direction = (to - from).normalized();
    // A flat box has no height to give the ray a direction; cast along the obstacle's down axis.
    if (direction == Engine::Vector3::zero()) direction = transform()->up() * -1.0f;
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(from, direction, length, RaycastMasksAndLayers::RoadLayerMask(), hit)) {
        point = hit.point;
        return true;
    }
    point = to;
    return false;
}

} // namespace Tarvo::Velorun
