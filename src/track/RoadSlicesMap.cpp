/*
 * Answers where a distance or a world position lies on the road, using slices ordered by
 * increasing distance from the start. Distance lookups go through Locate, which finds the two
 * slices around the distance, and then interpolate. Projection scans slices for the one nearest to
 * a position, in the groups whose boxes contain it or over the whole road, and RefineProjection
 * turns that slice into an interpolated one. The constructor must prepare the slice frames before
 * grouping, since the boxes and the scans use them.
 */
#include "src/track/RoadSlicesMap.h"

#include "src/core/GlobalGameParameters.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Velorun {

using Engine::Vector3;

// The slice list is shared with the caller and its derived fields are updated in place. A null
// list becomes an empty one, so the other methods test only for emptiness.
RoadSlicesMap::RoadSlicesMap(std::shared_ptr<std::vector<RoadSlice>> slices,
                             std::vector<RaceTrackAreaModifierBase*> modifiers)
    : roadSlices(slices ? std::move(slices) : std::make_shared<std::vector<RoadSlice>>()),
      raceTrackAreaModifiers(std::move(modifiers)) {
    if (roadSlices->empty()) return;
    // The last slice's distance is the track length, so the list must end with the farthest slice.
    m_TrackLength = roadSlices->back().distanceFromStart;
    for (RoadSlice& slice : *roadSlices) slice.CalculateRotationAndTRSMatrices();
    CalculateRoadSlicesGroups();
}

void RoadSlicesMap::CalculateRoadSlicesGroups() {
    const int count = static_cast<int>(roadSlices->size());
    // Rounded up so that a partial last group counts. Neighbouring groups share a slice, because a
    // span between two slices must belong to one of them: with 10 per group, 25 slices give 0-10,
    // 10-20 and 20-24.
    const int groupsCount = (count + RoadSlicesPerGroup - 1) / RoadSlicesPerGroup;
    roadSlicesGroups.reserve(static_cast<size_t>(groupsCount));
    int start = 0;
    for (int g = 0; g < groupsCount; ++g) {
        const int end = std::min(start + RoadSlicesPerGroup, count - 1);
        RoadSlicesGroup group;
        group.firstRoadSliceIndex = start;
        group.lastRoadSliceIndex = end;
        // Seeded at the first slice's centre; a box starting at the world origin would stretch
        // from there to the road.
        group.bounds = Engine::Bounds((*roadSlices)[static_cast<size_t>(start)].CenterPointPosition(), Vector3::one());
        for (int j = start; j <= end; ++j) {
            const RoadSlice& slice = (*roadSlices)[static_cast<size_t>(j)];
            // The left edge is pushed outward and up, the right edge outward and down by the
            // height as well, so that positions somewhat off the surface still fall in the box.
            group.bounds.Encapsulate(slice.points.front().position - slice.right * RoadSlicesGroupMargin +
                                     slice.Normal() * RoadSlicesGroupMargin);
            group.bounds.Encapsulate(slice.points.back().position + slice.right * RoadSlicesGroupMargin -
                                     slice.Normal() * (slice.Height() + RoadSlicesGroupMargin));
        }
        roadSlicesGroups.push_back(group);
        start = end;
    }
}

// Needs at least one slice. The returned pointers refer into the slice list. Past the end,
// previous is null and next is the last slice, to be used as it is.
RoadSlicesMap::Span RoadSlicesMap::Locate(float distanceFromStart) const {
    const std::vector<RoadSlice>& slices = *roadSlices;
    // The first slice whose successor reaches the distance, found by bisection over the increasing distances.
    const auto successor = std::lower_bound(
        slices.begin() + 1, slices.end(), distanceFromStart,
        [](const RoadSlice& slice, float distance) { return slice.distanceFromStart < distance; });
    // A NaN compares false with everything and would otherwise end up in the first span with a NaN
    // t.
    if (successor == slices.end() || std::isnan(distanceFromStart)) return {nullptr, &slices.back(), 0.0f};
    const RoadSlice& previous = *(successor - 1);
    // Distance 11 between slices at 10 and 14 gives 0.25. A distance before the first slice gives
    // a negative t, which the slice interpolation clamps to 0.
    const float t =
        (distanceFromStart - previous.distanceFromStart) / (successor->distanceFromStart - previous.distanceFromStart);
    return {&previous, &*successor, t};
}

RoadSlice RoadSlicesMap::EvaluateByDistance(float distanceFromStart, bool) const {
    if (roadSlices->empty()) return {};
    const Span span = Locate(distanceFromStart);
    return span.previous ? RoadSlice::Lerp(*span.previous, *span.next, span.t) : *span.next;
}

float RoadSlicesMap::EvaluateWidthByDistance(float distanceFromStart) const {
    if (roadSlices->empty()) return 0.0f;
    const Span span = Locate(distanceFromStart);
    return span.previous ? RoadSlice::LerpWidth(*span.previous, *span.next, span.t) : span.next->width;
}

RoadSlice RoadSlicesMap::Evaluate(float percent, bool skipCliffs) const {
    if (roadSlices->empty()) return {};
    percent = std::clamp(percent, 0.0f, 1.0f);
    // The ends return the stored slices themselves, with their isCliff flag, which an interpolated
    // slice would lose.
    if (percent == 0.0f) return roadSlices->front();
    if (percent == 1.0f) return roadSlices->back();
    return EvaluateByDistance(percent * m_TrackLength, skipCliffs);
}

RoadSlicePoint RoadSlicesMap::EvaluateRoadSlicePoint(float distanceFromStart, float lateralOffset, bool) const {
    if (roadSlices->empty()) return RoadSlice{}.GetRoadSlicePointByLateralOffset(lateralOffset);
    const Span span = Locate(distanceFromStart);
    // Interpolates only what the point needs instead of a whole slice with its matrices.
    return span.previous ? RoadSlice::LerpPointByLateralOffset(*span.previous, *span.next, span.t, lateralOffset)
                         : span.next->GetRoadSlicePointByLateralOffset(lateralOffset);
}

// Updates state with the best slice in first..last. The state carries over between calls, so
// several groups can compete for the nearest slice.
void RoadSlicesMap::ScanSlices(Vector3 position, int first, int last, ScanState& state) const {
    const std::vector<RoadSlice>& slices = *roadSlices;
    const int lastIndex = static_cast<int>(slices.size()) - 1;
    for (int i = first; i <= last; ++i) {
        const RoadSlice& slice = slices[static_cast<size_t>(i)];
        const Vector3 local = slice.TRSMatrixInverse().MultiplyPoint3x4(position);
        // A position just ahead of a slice, before the next one and close to the surface settles
        // the search at once, even if an earlier slice was nearer. With slices at 100 and 105, a
        // local z of 3 passes and 6 does not. The index test comes first because the last slice
        // has no successor to read.
        if (i < lastIndex && local.z > 0.0f &&
            local.z <= slices[static_cast<size_t>(i + 1)].distanceFromStart - slice.distanceFromStart &&
            std::fabs(local.x) <= slice.width * 0.5f + MinHorizontalOffsetAllowedToStopProjectionSearch &&
            std::fabs(local.y) <= MinVerticalOffsetAllowedToStopProjectionSearch) {
            state.nearestIndex = i;
            state.stopped = true;
            return;
        }
        // The slice frame is rigid, so this equals the squared world distance to the centre point.
        // A negative nearestIndex means that nothing has been recorded yet.
        const float sqrDistance = local.sqrMagnitude();
        if (state.nearestIndex < 0 || sqrDistance < state.nearestSqrDistance) {
            state.nearestIndex = i;
            state.nearestSqrDistance = sqrDistance;
        }
    }
}

// Takes a valid slice index and adds the position's forward offset to that slice's distance. For a
// slice at 100, a local z of 3 evaluates the road at 103.
RoadSlice RoadSlicesMap::RefineProjection(Vector3 position, int index) const {
    const std::vector<RoadSlice>& slices = *roadSlices;
    Vector3 local = slices[static_cast<size_t>(index)].TRSMatrixInverse().MultiplyPoint3x4(position);
    if (local.z > 0.0f && index == static_cast<int>(slices.size()) - 1) return slices.back();
    // The position lies behind this slice, so it is measured from the previous one: with z = -2 at
    // 100 and z = 3 from the slice at 95, the result is 98. Before the first slice, the first
    // slice is the answer.
    if (local.z <= 0.0f) {
        if (index == 0) return slices.front();
        --index;
        local = slices[static_cast<size_t>(index)].TRSMatrixInverse().MultiplyPoint3x4(position);
    }
    return EvaluateByDistance(local.z + slices[static_cast<size_t>(index)].distanceFromStart);
}

RoadSlice RoadSlicesMap::Project(Vector3 position) const {
    if (roadSlices->empty()) return {};
    RoadSlice result;
    // The grouped search fails when no box holds the position; the full scan then still finds the
    // nearest slice, however far away.
    if (GlobalGameParameters::Instance().OptimizeProjectionCalculation &&
        TryProjectUsingRoadSlicesGroups(position, result))
        return result;
    return ProjectFullScan(position);
}

RoadSlice RoadSlicesMap::ProjectFullScan(Vector3 position) const {
    if (roadSlices->empty()) return {};
    ScanState state;
    ScanSlices(position, 0, static_cast<int>(roadSlices->size()) - 1, state);
    return RefineProjection(position, state.nearestIndex);
}

// Boxes can overlap, at shared slices or where the road passes close to itself, so each box
// containing the position is scanned until one scan stops early. On false, result is left
// untouched.
bool RoadSlicesMap::TryProjectUsingRoadSlicesGroups(Vector3 position, RoadSlice& result) const {
    ScanState state;
    for (const RoadSlicesGroup& group : roadSlicesGroups) {
        if (!group.bounds.Contains(position)) continue;
        ScanSlices(position, group.firstRoadSliceIndex, group.lastRoadSliceIndex, state);
        if (state.stopped) break;
    }
    if (state.nearestIndex < 0) return false;
    result = RefineProjection(position, state.nearestIndex);
    return true;
}

// Adds up the height of each step measured in the frame of the slice before it, so the sum follows
// the road's bends up and down rather than world height. From 5 to 15 with slices at 0, 10 and 20,
// the steps are 5 to 10 and 10 to 15. Swapping the arguments gives the same sum.
float RoadSlicesMap::GetHeightDiffBetweenRoadSlices(const RoadSlice& first, const RoadSlice& second) const {
    const bool firstIsEarlier = first.distanceFromStart <= second.distanceFromStart;
    const RoadSlice* from = firstIsEarlier ? &first : &second;
    const RoadSlice& to = firstIsEarlier ? second : first;
    float sum = 0.0f;
    for (const RoadSlice& slice : *roadSlices) {
        if (slice.distanceFromStart <= from->distanceFromStart) continue;
        const bool reachedTarget = slice.distanceFromStart >= to.distanceFromStart;
        // The last step ends at the target itself, not at the stored slice that lies at or beyond
        // it.
        const Vector3 point = reachedTarget ? to.CenterPointPosition() : slice.CenterPointPosition();
        sum += from->TRSMatrixInverse().MultiplyPoint3x4(point).y;
        if (reachedTarget) return sum;
        from = &slice;
    }
    // Reached when no later slice gets as far as the target; if both slices lie at the road's end,
    // the sum is 0.
    return sum;
}

} // namespace Tarvo::Velorun
