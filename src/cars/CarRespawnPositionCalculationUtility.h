#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Tarvo::Velorun {

class CarActor;
class RoadSlicesMap;

// Where a crashed car comes back: behind its crash point on the road centre, out of blocked areas, at the
// lateral offset of its area, and clear of the other cars and of lethal obstacles over its whole length.
class CarRespawnPositionCalculationUtility {
public:
    static constexpr float ObjectLengthModifierOnRespawn = 0.75f;

    // A lethal obstacle as seen along the road.
    struct LethalObstacleSpan {
        float distanceFromStart = 0.0f;
        float halfLength = 0.0f;
    };

    // What the point must keep clear of. Obstacles are sorted by distance from start.
    struct Surroundings {
        const RoadSlicesMap* roadSlicesMap = nullptr;
        std::vector<const CarActor*> cars;
        std::vector<LethalObstacleSpan> lethalObstacles;
    };

    // Every move stays within the road, and the search gives up (with an error) after a bounded number of
    // moves when the road has no free place, keeping the last point.
    static void ResolveRespawnPoint(const Surroundings& surroundings, int objectInstanceID, float distanceTravelled,
                                    float desiredRespawnOffsetDistance, float objectLength,
                                    Engine::Vector3& respawnPointPosition, Engine::Quaternion& respawnPointRotation);

private:
    struct Candidate {
        float distanceTravelled = 0.0f;
        float distance = 0.0f;
    };

    // Each returns true and moves the candidate when the point at its distance is not final.
    static bool ApplyAreaModifiers(const RoadSlicesMap& map, float objectLength, Candidate& candidate,
                                   Engine::Vector3& position, Engine::Quaternion& rotation);
    static bool KeepClearOfCars(const Surroundings& surroundings, int objectInstanceID, float objectLength,
                                Candidate& candidate);
    static bool KeepClearOfObstacles(const Surroundings& surroundings, float objectLength, Candidate& candidate);
    static void MoveTo(const RoadSlicesMap& map, float distance, Candidate& candidate);
};

} // namespace Tarvo::Velorun
