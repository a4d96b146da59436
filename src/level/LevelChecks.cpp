/*
 * Judges a level document in stages and returns the problems as text lines, an empty list meaning
 * it passed. Cross-sections are tested first, then the slices that index them, and only after both
 * pass are run-time slices built for the separation, end and obstacle tests. The helpers share one
 * list, which they append to.
 */
#include "src/level/LevelChecks.h"

#include "src/track/RoadSlicesMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tarvo::Velorun {
namespace {

using Engine::Vector3;

std::string At(size_t index) { return "roadSlices[" + std::to_string(index) + "]"; }

} // namespace

std::vector<std::string> LevelChecks::Check(const LevelDocument& document) {
    std::vector<std::string> problems;
    CheckProfiles(document, problems);
    if (!problems.empty()) return problems;
    CheckSlices(document, problems);
    // Building slices indexes the profiles and the lines below take the last slice, so neither may
    // run on a document that failed above.
    if (!problems.empty()) return problems;
    const std::vector<RoadSlice> slices = document.MakeRoadSlices();
    CheckSeparation(slices, problems);
    CheckEnds(document, slices.back().distanceFromStart, problems);
    CheckFreeLanes(document, problems);
    return problems;
}

void LevelChecks::CheckProfiles(const LevelDocument& document, std::vector<std::string>& problems) {
    if (document.profiles.empty()) problems.push_back("profiles: none");
    for (size_t p = 0; p < document.profiles.size(); ++p) {
        const RoadProfile& profile = document.profiles[p];
        const std::string at = "profiles[" + std::to_string(p) + "]";
        // The negated form also rejects NaN, which a plain width <= 0 would let through.
        if (!(profile.width > 0.0f)) problems.push_back(at + ": width must be positive");
        for (size_t i = 1; i < profile.points.size(); ++i)
            if (!(profile.points[i].lateralOffset > profile.points[i - 1].lateralOffset) ||
                !(profile.points[i].x > profile.points[i - 1].x))
                problems.push_back(at + ": points not ordered left to right at " + std::to_string(i));
        for (const RoadProfile::Point& point : profile.points)
            if (std::fabs(std::hypot(point.normalX, point.normalY) - 1.0f) > FrameTolerance)
                problems.push_back(at + ": point normal is not unit");
        // With a width of 8, the first point must sit at -4 and the last at +4, within 0.01.
        if (std::fabs(profile.points.front().lateralOffset + profile.width * 0.5f) > DistanceTolerance ||
            std::fabs(profile.points.back().lateralOffset - profile.width * 0.5f) > DistanceTolerance)
            problems.push_back(at + ": edge points are not at half the width");
    }
}

void LevelChecks::CheckSlices(const LevelDocument& document, std::vector<std::string>& problems) {
    const auto& slices = document.roadSlices;
    if (slices.size() < 2) {
        problems.push_back("roadSlices: fewer than two slices");
        // The tests below read the first slice, so an empty list must leave here.
        return;
    }
    if (slices.front().distanceFromStart != 0.0f) problems.push_back(At(0) + ": road does not start at distance 0");
    for (size_t i = 0; i < slices.size(); ++i) {
        const LevelDocument::Slice& slice = slices[i];
        if (std::fabs(slice.forward.magnitude() - 1.0f) > FrameTolerance ||
            std::fabs(slice.up.magnitude() - 1.0f) > FrameTolerance)
            problems.push_back(At(i) + ": frame vectors are not unit");
        if (std::fabs(Vector3::Dot(slice.forward, slice.up)) > FrameTolerance)
            problems.push_back(At(i) + ": frame vectors are not orthogonal");
        if (slice.profile < 0 || slice.profile >= static_cast<int>(document.profiles.size()))
            problems.push_back(At(i) + ": no such profile");
        if (i == 0) continue;
        const float step = slice.distanceFromStart - slices[i - 1].distanceFromStart;
        if (!(step > 0.0f)) problems.push_back(At(i) + ": distance does not increase");
        // Straight distance between the two positions, so bends need short steps: on a 20 m
        // radius, 5 m of arc spans about 4.987 m and fails the 0.01 limit.
        const float arc = Vector3::Distance(slice.position, slices[i - 1].position);
        if (std::fabs(step - arc) > DistanceTolerance)
            problems.push_back(At(i) + ": distance step " + std::to_string(step) + " differs from arc length " +
                               std::to_string(arc));
    }
}

// Moves surface points of far-off road into each slice's own frame and tests them against the box
// in which a projection search stops. The last slice is left out, having no next slice to give it
// a gap.
void LevelChecks::CheckSeparation(const std::vector<RoadSlice>& slices, std::vector<std::string>& problems) {
    // A surface point of another part of the road inside a slice's projection-stop window would let a
    // projection snap a car onto the wrong part.
    for (size_t i = 0; i + 1 < slices.size(); ++i) {
        const RoadSlice& slice = slices[i];
        const float gap = slices[i + 1].distanceFromStart - slice.distanceFromStart;
        const float halfWindow = slice.width * 0.5f + RoadSlicesMap::MinHorizontalOffsetAllowedToStopProjectionSearch;
        // Summing the extents exceeds the box's diagonal, so this reach is a generous radius for
        // skipping distant slices before the per-point test.
        const float reach = halfWindow + RoadSlicesMap::MinVerticalOffsetAllowedToStopProjectionSearch + gap;
        for (size_t j = 0; j < slices.size(); ++j) {
            const RoadSlice& other = slices[j];
            // Also skips the slice itself and its neighbours: for a slice at 100 m, those from 60
            // to 140 m are not compared.
            if (std::fabs(other.distanceFromStart - slice.distanceFromStart) <= SamePartAlongRoad) continue;
            if (Vector3::Distance(other.CenterPointPosition(), slice.CenterPointPosition()) > reach + other.width)
                continue;
            for (const RoadSlicePoint& point : other.points) {
                const Vector3 local = slice.TRSMatrixInverse().MultiplyPoint3x4(point.position);
                if (local.z > -gap && local.z <= gap && std::fabs(local.x) <= halfWindow &&
                    std::fabs(local.y) <= RoadSlicesMap::MinVerticalOffsetAllowedToStopProjectionSearch) {
                    problems.push_back(At(i) + ": road at distance " + std::to_string(other.distanceFromStart) +
                                       " passes within the projection window");
                    // One crossing would show up for many slice pairs, so the first hit ends the
                    // test.
                    return;
                }
            }
        }
    }
}

void LevelChecks::CheckEnds(const LevelDocument& document, float trackLength, std::vector<std::string>& problems) {
    // Both points are fractions of the track length: on 1000 m, a start of 0.05 gives 50 m, enough
    // for the 43.5 m grid, while a finish of 0.95 leaves 50 m, short of the required 60.
    const float start = document.normalizedTrackStartPoint * trackLength;
    const float finish = document.normalizedTrackFinishPoint * trackLength;
    if (start < StartGridLength)
        problems.push_back("normalizedTrackStartPoint: " + std::to_string(start) + " m of road behind the start, " +
                           std::to_string(StartGridLength) + " needed for the grid");
    if (trackLength - finish < RoadAfterFinish)
        problems.push_back("normalizedTrackFinishPoint: only " + std::to_string(trackLength - finish) +
                           " m of road after the finish");
    if (!(finish > start)) problems.push_back("normalizedTrackFinishPoint: finish is not after the start");
    for (size_t i = 0; i < document.raceTrackAreaModifiers.size(); ++i) {
        const LevelDocument::AreaModifier& area = document.raceTrackAreaModifiers[i];
        const std::string at = "raceTrackAreaModifiers[" + std::to_string(i) + "]";
        if (!(area.start <= area.end)) problems.push_back(at + ": start after end");
        // Only block-respawn areas need clearance; on a 1000 m track one starting at 0.005 begins
        // at 5 m and fails the 10 m limit.
        if (area.type == LevelDocument::BlockRespawnType &&
            (area.start * trackLength < BlockRespawnEndClearance ||
             (1.0f - area.end) * trackLength < BlockRespawnEndClearance))
            problems.push_back(at + ": block-respawn area touches an end of the road");
    }
    for (size_t i = 0; i < document.obstacles.size(); ++i) {
        const LevelDocument::Obstacle& obstacle = document.obstacles[i];
        // CheckSlices has already confirmed that this index is in range.
        const RoadProfile& profile = document.profiles[static_cast<size_t>(document.roadSlices.front().profile)];
        if (obstacle.distance <= start || obstacle.distance >= finish ||
            std::fabs(obstacle.lateralOffset) > profile.width * 0.5f)
            problems.push_back("obstacles[" + std::to_string(i) + "]: not on the road between start and finish");
    }
}

// Sweeps from the left edge to the right and keeps the widest gap. On an 8 m road with obstacles
// at -2 and 1, the blocked stretches are -3 to -1 and 0 to 2, leaving gaps of 1, 1 and 2 m, so the
// group fails the 2.5 m lane.
void LevelChecks::CheckFreeLanes(const LevelDocument& document, std::vector<std::string>& problems) {
    const float halfWidth = document.profiles.front().width * 0.5f;
    for (size_t i = 0; i < document.obstacles.size(); ++i) {
        // The stretch across the road each obstacle near this one blocks, left to right.
        std::vector<std::pair<float, float>> blocked;
        for (const LevelDocument::Obstacle& other : document.obstacles)
            if (std::fabs(other.distance - document.obstacles[i].distance) <= ObstacleGroupLength)
                blocked.push_back({other.lateralOffset - ObstacleHalfWidth, other.lateralOffset + ObstacleHalfWidth});
        std::sort(blocked.begin(), blocked.end());
        float freeFrom = -halfWidth;
        float widest = 0.0f;
        for (const auto& [left, right] : blocked) {
            widest = std::max(widest, left - freeFrom);
            // Taking the larger value keeps the sweep at the road edge when an obstacle lies
            // wholly off the left side.
            freeFrom = std::max(freeFrom, right);
        }
        widest = std::max(widest, halfWidth - freeFrom);
        if (widest < FreeLaneWidth) {
            problems.push_back("obstacles[" + std::to_string(i) + "]: no free lane past this obstacle group");
            // Neighbours in the group would largely repeat this problem, so the first one ends the
            // test.
            return;
        }
    }
}

} // namespace Tarvo::Velorun
