#pragma once

#include "src/track/RoadSlicePoint.h"

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

#include <array>

namespace Tarvo::Velorun {

// One cross-section of the road: a frame and seven surface points from the left edge to the right edge.
// The points live inline so that interpolated slices never allocate.
class RoadSlice {
public:
    static constexpr int PointsCount = 7;
    static constexpr int MiddlePointIndex = 3;

    RoadSlicePoint centerPoint;
    Engine::Vector3 forward = Engine::Vector3::forward();
    Engine::Vector3 right = Engine::Vector3::right();
    float width = 0.0f;
    float distanceFromStart = 0.0f;
    std::array<RoadSlicePoint, PointsCount> points{};
    bool isCliff = false;

    Engine::Vector3 CenterPointPosition() const { return centerPoint.position; }
    Engine::Vector3 Normal() const { return centerPoint.normal; }
    float Height() const { return m_Height; }
    Engine::Quaternion Rotation() const { return m_Rotation; }
    const Engine::Matrix4x4& TRSMatrix() const { return m_TRSMatrix; }
    const Engine::Matrix4x4& TRSMatrixInverse() const { return m_TRSMatrixInverse; }

    void CalculateRotationAndTRSMatrices();
    RoadSlicePoint GetRoadSlicePointByLateralOffset(float lateralOffset) const;
    // Every field but isCliff.
    RoadSlice Copy() const;

    static RoadSlice Lerp(const RoadSlice& a, const RoadSlice& b, float t);
    // Lerp(a, b, t).GetRoadSlicePointByLateralOffset(lateralOffset) and Lerp(a, b, t).width, without
    // building the whole slice and its frame.
    static RoadSlicePoint LerpPointByLateralOffset(const RoadSlice& a, const RoadSlice& b, float t, float lateralOffset);
    static float LerpWidth(const RoadSlice& a, const RoadSlice& b, float t);

private:
    float m_Height = 0.0f;
    Engine::Quaternion m_Rotation;
    Engine::Matrix4x4 m_TRSMatrix = Engine::Matrix4x4::identity();
    Engine::Matrix4x4 m_TRSMatrixInverse = Engine::Matrix4x4::identity();
};

} // namespace Tarvo::Velorun
