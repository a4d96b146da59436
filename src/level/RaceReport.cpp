/*
 * Finds the player's car in a race report and records a failed save.
 */
#include "src/level/RaceReport.h"

#include <algorithm>

namespace Tarvo::Velorun {

const CarRaceStats* RaceReport::Player() const {
    const auto it = std::find_if(cars.begin(), cars.end(), [](const CarRaceStats& car) { return car.isPlayer; });
    return it == cars.end() ? nullptr : &*it;
}

// Clearing both first removes an earlier failure; success leaves them absent.
void RaceReport::SetSaveError(const std::string& error) {
    saved.reset();
    saveError.reset();
    if (error.empty()) return;
    saved = false;
    saveError = error;
}

} // namespace Tarvo::Velorun
