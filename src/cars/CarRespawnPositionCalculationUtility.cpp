/*
 * Searches for a respawn point by trial moves. The search starts the desired offset behind the
 * crash, reads the road there, and then tests areas, cars and obstacles in turn. A test that moves
 * the candidate starts a new pass, so an accepted point has passed all three tests at the same
 * distance. The tests work only with distances along the road; the lateral offset of an area
 * affects the resulting pose alone.
 */
#include "src/cars/CarRespawnPositionCalculationUtility.h"

#include "src/cars/CarActor.h"
#include "src/core/GlobalGameParameters.h"
#include "src/track/RaceTrackAreaModifiersApplyingUtility.h"
#include "src/track/RaceTrackBlockRespawnAreaModifier.h"
#include "src/track/RaceTrackRespawnAreaLateralOffsetModifier.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

#include <string>

namespace Tarvo::Velorun {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Enough moves to step past every car, obstacle and area once in each direction.
int MaxMoves(const CarRespawnPositionCalculationUtility::Surroundings& surroundings) {
    // With 3 cars, 2 obstacles and 1 area the limit is 8 + 4 * 6 = 32.
    return 8 + 4 * static_cast<int>(surroundings.cars.size() + surroundings.lethalObstacles.size() +
                                    surroundings.roadSlicesMap->RaceTrackAreaModifiers().size());
}

} // namespace

void CarRespawnPositionCalculationUtility::ResolveRespawnPoint(const Surroundings& surroundings, int objectInstanceID,
                                                               float distanceTravelled, float desiredRespawnOffsetDistance,
                                                               float objectLength, Vector3& respawnPointPosition,
                                                               Quaternion& respawnPointRotation) {
    const RoadSlicesMap& map = *surroundings.roadSlicesMap;
    Candidate candidate;
    // The candidate holds two distances: where the car is taken to come from, which decides the
    // side of a blocked area, and the place being tested. A crash at 120 with an offset of 30
    // tests 90; a crash at 20 would give -10 and tests 0.
    candidate.distanceTravelled = Engine::Mathf::Clamp(distanceTravelled, 0.0f, map.TrackLength());
    candidate.distance = Engine::Mathf::Clamp(distanceTravelled - desiredRespawnOffsetDistance, 0.0f, map.TrackLength());

    const int maxMoves = MaxMoves(surroundings);
    for (int move = 0; move <= maxMoves; ++move) {
        // The pose is read afresh on each pass, so a lateral offset from an area the candidate has
        // since left does not linger.
        const RoadSlice slice = map.EvaluateByDistance(candidate.distance);
        respawnPointPosition = slice.CenterPointPosition();
        respawnPointRotation = slice.Rotation();
        if (ApplyAreaModifiers(map, objectLength, candidate, respawnPointPosition, respawnPointRotation)) continue;
        if (KeepClearOfCars(surroundings, objectInstanceID, objectLength, candidate)) continue;
        if (KeepClearOfObstacles(surroundings, objectLength, candidate)) continue;
        return;
    }
    Engine::Debug::LogError("No free respawn point on the road near distance " + std::to_string(distanceTravelled) +
                            "; the car is placed at distance " + std::to_string(candidate.distance));
}

// Both distances take the new place, so a later area check picks its side from there and not from
// the crash. Take a blocked area from 200 to 300, a crash at 340 and an obstacle that pushes a 4
// long car back to 295. Judged from 340, the car would go past the area to 303 and be pushed back
// again; judged from 295, it goes in front of the area.
void CarRespawnPositionCalculationUtility::MoveTo(const RoadSlicesMap& map, float distance, Candidate& candidate) {
    candidate.distance = Engine::Mathf::Clamp(distance, 0.0f, map.TrackLength());
    candidate.distanceTravelled = candidate.distance;
}

// Only a blocking area moves the candidate. A lateral offset rewrites the pose and the loop
// carries on, so a blocking area later in the list can still reject the point.
bool CarRespawnPositionCalculationUtility::ApplyAreaModifiers(const RoadSlicesMap& map, float objectLength,
                                                              Candidate& candidate, Vector3& position, Quaternion& rotation) {
    const float trackLength = map.TrackLength();
    // The track length is the divisor that turns a distance into a fraction of the road.
    if (trackLength <= 0.0f) return false;
    const RoadSlice slice = map.EvaluateByDistance(candidate.distance);
    const auto modifiers = RaceTrackAreaModifiersApplyingUtility::GetRaceTrackAreaModifiers(
        map.RaceTrackAreaModifiers(), static_cast<double>(slice.distanceFromStart) / trackLength,
        ERaceTrackAreaModifierType::Respawn);
    for (const RaceTrackAreaModifierBase* modifier : modifiers) {
        if (dynamic_cast<const RaceTrackBlockRespawnAreaModifier*>(modifier)) {
            // Three quarters of the length leaves a quarter of it as margin beyond the car's half
            // length. On a 1000 long road, a 4 long car and an area from 0.2 to 0.3 give 197
            // before it and 303 after it.
            const float clearance = ObjectLengthModifierOnRespawn * objectLength;
            const float after = modifier->AreaEndPercent() * trackLength + clearance;
            const float before = modifier->AreaStartPercent() * trackLength - clearance;
            const bool afterFits = after <= trackLength;
            const bool beforeFits = before >= 0.0f;
            if (!afterFits && !beforeFits) {
                // Reporting no move lets the car and obstacle tests still run. Reporting one would
                // repeat this same branch until the moves ran out.
                Engine::Debug::LogError("A respawn-blocking area leaves no room on the road; the car is placed inside it");
                return false;
            }
            // An area touching an end of the road sends the car to its other side.
            const bool goAfter = afterFits && (candidate.distanceTravelled >= modifier->AreaEndPercent() * trackLength || !beforeFits);
            MoveTo(map, goAfter ? after : before, candidate);
            return true;
        }
        if (const auto* lateral = dynamic_cast<const RaceTrackRespawnAreaLateralOffsetModifier*>(modifier)) {
            const RoadSlicePoint point = slice.GetRoadSlicePointByLateralOffset(lateral->Parameters().lateralOffset);
            position = point.position;
            rotation = Quaternion::LookRotation(slice.forward, point.normal);
        }
    }
    return false;
}

bool CarRespawnPositionCalculationUtility::KeepClearOfCars(const Surroundings& surroundings, int objectInstanceID,
                                                           float objectLength, Candidate& candidate) {
    const float spacing = GlobalGameParameters::Instance().ExtraSpacingBetweenCarsOnRespawn;
    const float halfLength = objectLength * 0.5f;
    const float trackLength = surroundings.roadSlicesMap->TrackLength();
    for (const CarActor* other : surroundings.cars) {
        if (!other || other->InstanceID() == objectInstanceID) continue;
        const float reach = spacing + other->CarBounds().extents.z;
        const float otherDistance = other->DistanceFromStart();
        // The comparisons are strict, so cars that just touch the spacing count as clear and the
        // place chosen below passes the next time. With a half length of 2, another car at 50 and
        // a reach of 3, places between 45 and 55 are taken and 45 itself is free.
        if (!(candidate.distance - halfLength < otherDistance + reach && candidate.distance + halfLength > otherDistance - reach))
            continue;
        // For another car at 3 with the same sizes, behind is -2 and ahead is 8, so the candidate
        // goes to 8.
        const float behind = otherDistance - reach - halfLength;
        const float ahead = otherDistance + reach + halfLength;
        // A car at the very start leaves no room behind it: come back ahead of it instead.
        MoveTo(*surroundings.roadSlicesMap, behind >= 0.0f || ahead > trackLength ? behind : ahead, candidate);
        return true;
    }
    return false;
}

bool CarRespawnPositionCalculationUtility::KeepClearOfObstacles(const Surroundings& surroundings, float objectLength,
                                                                Candidate& candidate) {
    const float spacing = GlobalGameParameters::Instance().ExtraSpacingFromObstaclesOnRespawn;
    const float halfLength = objectLength * 0.5f;
    const float a = candidate.distance;
    for (const LethalObstacleSpan& obstacle : surroundings.lethalObstacles) {
        // The spacing is added only on the near side, because the car is put back in front of the
        // obstacle. An obstacle at 200 with half length 5 and spacing 10 spans 185 to 205, and a 4
        // long car goes to 183.
        const float start = obstacle.distanceFromStart - (spacing + obstacle.halfLength);
        const float end = obstacle.distanceFromStart + obstacle.halfLength;
        // The list is sorted, so the scan ends at the first span starting at or beyond the car's
        // front. This holds even if the crash was inside that span: the candidate is already in
        // front of it.
        if (start >= a + halfLength) return false;
        const bool crashedInside = start < candidate.distanceTravelled && candidate.distanceTravelled < end;
        const bool overlaps = a - halfLength < end && a + halfLength > start;
        if (!crashedInside && !overlaps) continue;
        MoveTo(*surroundings.roadSlicesMap, start - halfLength, candidate);
        return true;
    }
    return false;
}

} // namespace Tarvo::Velorun
