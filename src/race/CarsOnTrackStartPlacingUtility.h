#pragma once

#include <vector>

namespace Tarvo::Velorun {

class CarActor;
class RoadSlicesMap;

// Lines the cars up behind the start line in rows across the road, in list order from the front row.
class CarsOnTrackStartPlacingUtility {
public:
    // Uses the current level's road and start line; logs an error when no level is built.
    static void SetupCars(const std::vector<CarActor*>& cars);
    static void SetupCars(const std::vector<CarActor*>& cars, const RoadSlicesMap& roadSlicesMap, float normalizedTrackStartPoint);
    // Errs on the long side: a car too wide to share a row is counted alone and again in the next row.
    static float CalculateRequiredLengthOfSpawnArea(const std::vector<CarActor*>& cars, float trackWidth);
    static void GetCarsInPair(const std::vector<CarActor*>& cars, float trackWidth, int firstCarIndex, std::vector<CarActor*>& carsInPair);
};

} // namespace Tarvo::Velorun
