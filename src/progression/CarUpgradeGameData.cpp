/*
 * Finds a car's entry by a linear scan on its id.
 */
#include "src/progression/CarUpgradeGameData.h"

#include <algorithm>

namespace Tarvo::Velorun {

CarUpgradeState& CarUpgradeGameData::GetCarUpgradeState(int carId) {
    auto found = std::find_if(carUpgradeStates.begin(), carUpgradeStates.end(),
                              [carId](const CarUpgradeState& s) { return s.carId == carId; });
    if (found != carUpgradeStates.end()) return *found;
    CarUpgradeState state;
    state.carId = carId;
    // Appending may reallocate the vector, so references returned by earlier calls can dangle
    // after this.
    return carUpgradeStates.emplace_back(state);
}

} // namespace Tarvo::Velorun
