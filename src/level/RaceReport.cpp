#include "src/level/RaceReport.h"

#include <algorithm>

namespace Tarvo::Velorun {

const CarRaceStats* RaceReport::Player() const {
    const auto it = std::find_if(cars.begin(), cars.end(), [](const CarRaceStats& car) { return car.isPlayer; });
    return it == cars.end() ? nullptr : &*it;
}

} // namespace Tarvo::Velorun
