#pragma once

#include "src/track/RaceTrackAreaModifierBase.h"
#include "src/track/RoadSlice.h"

#include "engine/math/Bounds.h"

#include <memory>
#include <vector>

namespace Tarvo::Velorun {

// The baked road: projection of world positions onto it and evaluation by distance from start.
class RoadSlicesMap {
public:
    static constexpr float MinVerticalOffsetAllowedToStopProjectionSearch = 10.0f;
    static constexpr float MinHorizontalOffsetAllowedToStopProjectionSearch = 3.0f;
    static constexpr int RoadSlicesPerGroup = 70;
    static constexpr float RoadSlicesGroupMargin = 10.0f;

    struct RoadSlicesGroup {
        Engine::Bounds bounds;
        int firstRoadSliceIndex = 0;
        int lastRoadSliceIndex = 0;
    };

    // The slices are shared with the owner; only their derived fields are written.
    RoadSlicesMap(std::shared_ptr<std::vector<RoadSlice>> roadSlices,
                  std::vector<RaceTrackAreaModifierBase*> raceTrackAreaModifiers);

    float TrackLength() const { return m_TrackLength; }
    const std::vector<RaceTrackAreaModifierBase*>& RaceTrackAreaModifiers() const { return raceTrackAreaModifiers; }
    const std::vector<RoadSlice>& RoadSlices() const { return *roadSlices; }
    const std::vector<RoadSlicesGroup>& RoadSlicesGroups() const { return roadSlicesGroups; }

    RoadSlice EvaluateByDistance(float distanceFromStart, bool skipCliffs = false) const;
    RoadSlice Evaluate(float percent, bool skipCliffs = false) const;
    RoadSlicePoint EvaluateRoadSlicePoint(float distanceFromStart, float lateralOffset, bool skipCliffs = false) const;
    // EvaluateByDistance(distanceFromStart).width without building the slice.
    float EvaluateWidthByDistance(float distanceFromStart) const;
    // Uses the groups when the global parameters ask for it.
    RoadSlice Project(Engine::Vector3 position) const;
    RoadSlice ProjectFullScan(Engine::Vector3 position) const;
    bool TryProjectUsingRoadSlicesGroups(Engine::Vector3 position, RoadSlice& result) const;
    float GetHeightDiffBetweenRoadSlices(const RoadSlice& first, const RoadSlice& second) const;

private:
    struct ScanState {
        int nearestIndex = -1;
        float nearestSqrDistance = 0.0f;
        bool stopped = false;
    };

    // The stored slices around a distance and the blend between them; no previous past the end.
    struct Span {
        const RoadSlice* previous;
        const RoadSlice* next;
        float t;
    };
    void CalculateRoadSlicesGroups();
    Span Locate(float distanceFromStart) const;
    void ScanSlices(Engine::Vector3 position, int first, int last, ScanState& state) const;
    RoadSlice RefineProjection(Engine::Vector3 position, int index) const;

    std::shared_ptr<std::vector<RoadSlice>> roadSlices;
    float m_TrackLength = 0.0f;
    std::vector<RaceTrackAreaModifierBase*> raceTrackAreaModifiers;
    std::vector<RoadSlicesGroup> roadSlicesGroups;
};

} // namespace Tarvo::Velorun
