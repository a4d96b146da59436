/*
 * Keeps raw pointers in registration order and answers each query by scanning them. The look-ahead
 * query filters the obstacles and inserts the survivors, sorted by distance, into the caller's
 * buffer, so it needs no list of its own. The register does not own the obstacles: each must be
 * unregistered before it is destroyed.
 */
#include "src/obstacles/RaceTrackObstaclesRegister.h"

#include "src/obstacles/ObstacleBounds.h"

#include <algorithm>

namespace Tarvo::Velorun {

void RaceTrackObstaclesRegister::RegisterObstacle(ObstacleBounds* obstacle) { m_AllObstacles.push_back(obstacle); }

// Removes every entry equal to the pointer; an unknown pointer changes nothing.
void RaceTrackObstaclesRegister::UnregisterObstacle(ObstacleBounds* obstacle) { std::erase(m_AllObstacles, obstacle); }

int RaceTrackObstaclesRegister::GetNextObstaclesInFrontOfObjectNonAlloc(float objectDistanceFromStart,
                                                                        float obstaclesDetectionRange,
                                                                        std::span<ObstacleBounds*> obstaclesInFront,
                                                                        EObstaclesRequestFlags obstacleRequestFlags,
                                                                        const std::vector<int>& objectsToIgnoreIDs) const {
    // Null marks a free slot for the insertion below, and unused slots stay null for the caller.
    std::fill(obstaclesInFront.begin(), obstaclesInFront.end(), nullptr);
    if (obstaclesInFront.empty()) return 0;
    int taken = 0;
    for (ObstacleBounds* obstacle : m_AllObstacles) {
        if (!HasFlag(obstacleRequestFlags, obstacle->Kind())) continue;
        if (std::find(objectsToIgnoreIDs.begin(), objectsToIgnoreIDs.end(), obstacle->GetInstanceID()) != objectsToIgnoreIDs.end())
            continue;
        const float distance = obstacle->DistanceFromRaceTrackStart();
        // The near bound is exclusive and the far one inclusive: from 100 with a range of 50, an
        // obstacle at 100 is skipped and one at 150 is kept.
        if (!(objectDistanceFromStart < distance && distance - objectDistanceFromStart <= obstaclesDetectionRange)) continue;
        if (!obstacle->IsOnRoad()) continue;
        // Counts matches that find no slot too; the return value is capped to the buffer size.
        ++taken;
        for (size_t slot = 0; slot < obstaclesInFront.size(); ++slot) {
            ObstacleBounds* stored = obstaclesInFront[slot];
            // Equal distances move on to the next slot, so ties keep registration order.
            if (stored && stored->DistanceFromRaceTrackStart() <= distance) continue;
            // Makes room and drops the farthest entry when the buffer is full: two slots holding
            // 120 and 140 become 120 and 130 when 130 arrives.
            std::shift_right(obstaclesInFront.begin() + static_cast<std::ptrdiff_t>(slot), obstaclesInFront.end(), 1);
            obstaclesInFront[slot] = obstacle;
            break;
        }
    }
    return std::min(taken, static_cast<int>(obstaclesInFront.size()));
}

std::vector<ObstacleBounds*> RaceTrackObstaclesRegister::GetAllObstacleBoundsOfType(EObstaclesRequestFlags obstacleRequestFlags,
                                                                                    bool sortByDistanceFromStart) const {
    std::vector<ObstacleBounds*> result;
    for (ObstacleBounds* obstacle : m_AllObstacles)
        if (HasFlag(obstacleRequestFlags, obstacle->Kind())) result.push_back(obstacle);
    // The stable sort keeps registration order among equal distances.
    if (sortByDistanceFromStart)
        std::stable_sort(result.begin(), result.end(), [](ObstacleBounds* a, ObstacleBounds* b) {
            return a->DistanceFromRaceTrackStart() < b->DistanceFromRaceTrackStart();
        });
    return result;
}

} // namespace Tarvo::Velorun
