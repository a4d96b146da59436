/*
 * Builds the start grid by walking backwards along the road from a front row near the start line.
 * SetupCars first estimates the length of the whole grid to choose the front row's distance, then
 * repeatedly asks GetCarsInPair for the next row and sets up its cars across the road. Row size,
 * spacing and usable road width come from GlobalGameParameters, and the estimate and the placing
 * must read the same values to agree.
 */
#include "src/race/CarsOnTrackStartPlacingUtility.h"

#include "src/cars/CarActor.h"
#include "src/core/GlobalGameParameters.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace Tarvo::Velorun {

namespace {
// Rows are measured with x as the size across the road and z as the size along it.
float Width(const CarActor* car) { return car->CarBounds().size().x; }
float Length(const CarActor* car) { return car->CarBounds().size().z; }
} // namespace

void CarsOnTrackStartPlacingUtility::SetupCars(const std::vector<CarActor*>& cars) {
    LevelPrefabConfig* level = LevelPrefabConfig::Current();
    const Velorun::RoadSlicesMap* map = level ? level->RoadSlicesMap() : nullptr;
    if (!map) {
        Engine::Debug::LogError("No level road to place the cars on");
        return;
    }
    SetupCars(cars, *map, level->NormalizedTrackStartPoint());
}

void CarsOnTrackStartPlacingUtility::SetupCars(const std::vector<CarActor*>& cars, const RoadSlicesMap& roadSlicesMap,
                                               float normalizedTrackStartPoint) {
    const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
    const float startDistance = roadSlicesMap.TrackLength() * normalizedTrackStartPoint;
    const float width = roadSlicesMap.EvaluateByDistance(startDistance, false).width * parameters.SpawnAreaTrackWidthFactor;
    const float requiredLength = CalculateRequiredLengthOfSpawnArea(cars, width);
    // Equals the larger of requiredLength and startDistance minus the offset. With the start at
    // 100, length 30 and offset 10 the front row stands at 90; with the start at 35 it stands at
    // 30, using a smaller offset to leave room for the rows behind.
    float distance = startDistance - std::min(startDistance - requiredLength, parameters.SpawnAreaMinOffsetFromTrackStart);

    std::vector<CarActor*> row;
    for (size_t next = 0; next < cars.size(); next += row.size()) {
        // GetCarsInPair appends and counts what is already in the vector against the row limit, so
        // the row must be emptied first.
        row.clear();
        GetCarsInPair(cars, width, static_cast<int>(next), row);
        // An empty row would not advance next, and the loop would never end.
        if (row.empty()) break;
        const RoadSlice slice = roadSlicesMap.EvaluateByDistance(distance, false);
        float longest = 0.0f;
        const size_t count = row.size();
        for (size_t i = 0; i < count; ++i) {
            longest = std::max(longest, Length(row[i]));
            if (count == 1) {
                row[i]->Setup(slice.CenterPointPosition(), slice.Rotation(), &roadSlicesMap);
                continue;
            }
            // Each car stands in the middle of an equal lane. For width 8 and two cars the lane is
            // 4, giving offsets 4 * 0.5 - 4 = -2 and 4 * 1.5 - 4 = 2.
            const float lane = width / static_cast<float>(count);
            const RoadSlicePoint point = slice.GetRoadSlicePointByLateralOffset(lane * (static_cast<float>(i) + 0.5f) - width * 0.5f);
            row[i]->Setup(point.position, Engine::Quaternion::LookRotation(slice.forward, point.normal), &roadSlicesMap);
        }
        // The longest car sets the step, so a short neighbour does not let the next row close up
        // on it.
        distance -= longest + parameters.SpacingBetweenCarPairs;
    }
}

// Sums the longest car of each row plus the spacing between rows, with none after the last. For
// two per row, spacing 2 and lengths 4, 5, 4, the rows add 5 + 2 and 4, giving 11.
float CarsOnTrackStartPlacingUtility::CalculateRequiredLengthOfSpawnArea(const std::vector<CarActor*>& cars, float trackWidth) {
    const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
    const float spacing = parameters.SpacingBetweenCarPairs;
    const int perRow = parameters.CarsNumberInPair;
    float total = 0.0f;
    int rowCount = 0;
    float rowLongest = 0.0f;
    for (size_t i = 0; i < cars.size(); ++i) {
        const bool isLast = i + 1 == cars.size();
        const float gap = isLast ? 0.0f : spacing;
        const float length = Length(cars[i]);
        auto closeRow = [&] {
            total += rowLongest + gap;
            rowCount = 0;
            rowLongest = 0.0f;
        };
        if (Width(cars[i]) > trackWidth / static_cast<float>(perRow)) {
            if (rowCount > 0) closeRow();
            total += length + gap;
        }
        rowLongest = rowCount == 0 ? length : std::max(rowLongest, length);
        ++rowCount;
        if (rowCount >= perRow || isLast) closeRow();
    }
    return total;
}

void CarsOnTrackStartPlacingUtility::GetCarsInPair(const std::vector<CarActor*>& cars, float trackWidth, int firstCarIndex,
                                                   std::vector<CarActor*>& carsInPair) {
    const int perRow = GlobalGameParameters::Instance().CarsNumberInPair;
    float usedWidth = 0.0f;
    // The first car is accepted even when it is wider than the area, so a row is not left empty by
    // width alone. With width 8, a limit of 3 and cars 3, 4 and 2 wide, the first two make 7 and
    // the third would make 9, so it starts the next row.
    for (size_t i = static_cast<size_t>(firstCarIndex); i < cars.size() && static_cast<int>(carsInPair.size()) < perRow; ++i) {
        const float carWidth = Width(cars[i]);
        if (usedWidth + carWidth > trackWidth && !carsInPair.empty()) break;
        carsInPair.push_back(cars[i]);
        usedWidth += carWidth;
        if (usedWidth > trackWidth) break;
    }
}

} // namespace Tarvo::Velorun
