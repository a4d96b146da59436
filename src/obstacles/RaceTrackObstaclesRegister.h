#pragma once

#include "src/core/Singletone.h"
#include "src/obstacles/EObstaclesRequestFlags.h"

#include <span>
#include <vector>

namespace Tarvo::Velorun {

class ObstacleBounds;

// Every enabled obstacle of the race, in registration order; answers which of them lie ahead of a car.
class RaceTrackObstaclesRegister : public Singletone<RaceTrackObstaclesRegister> {
public:
    const std::vector<ObstacleBounds*>& AllObstacles() const { return m_AllObstacles; }

    void RegisterObstacle(ObstacleBounds* obstacle);
    void UnregisterObstacle(ObstacleBounds* obstacle);

    // Fills the buffer with the nearest on-road obstacles in (distance, distance + range], nearest first;
    // returns how many were stored. Obstacles whose component instance id is listed are skipped.
    int GetNextObstaclesInFrontOfObjectNonAlloc(float objectDistanceFromStart, float obstaclesDetectionRange,
                                                std::span<ObstacleBounds*> obstaclesInFront,
                                                EObstaclesRequestFlags obstacleRequestFlags,
                                                const std::vector<int>& objectsToIgnoreIDs = {}) const;
    std::vector<ObstacleBounds*> GetAllObstacleBoundsOfType(EObstaclesRequestFlags obstacleRequestFlags,
                                                            bool sortByDistanceFromStart) const;

private:
    std::vector<ObstacleBounds*> m_AllObstacles;
};

} // namespace Tarvo::Velorun
