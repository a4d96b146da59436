/*
 * Keeps upgrade progress as plain records, one per car, each listing its values under fixed keys
 * for a field visitor.
 */
#pragma once

#include <vector>

namespace Tarvo::Velorun {

// The default state is tier 0 with all levels 0. Setters store what they are given, so range
// checks belong to the caller.
class CarUpgradeState {
public:
    int carId = 0;
    int carTier = 0;
    int weightLevel = 0;
    int maxSpeedLevel = 0;
    int accelerationLevel = 0;

    template <class F>
    void DescribeFields(F& f) {
        f("carId", carId);
        f("carTier", carTier);
        f("weightLevel", weightLevel);
        f("maxSpeedLevel", maxSpeedLevel);
        f("accelerationLevel", accelerationLevel);
    }

    int CarId() const { return carId; }
    int CarTier() const { return carTier; }
    // Changes the tier alone. The levels keep their old values until Reset is called.
    void SetCarTier(int tier) { carTier = tier; }
    int WeightLevel() const { return weightLevel; }
    void SetWeightLevel(int level) { weightLevel = level; }
    int MaxSpeedLevel() const { return maxSpeedLevel; }
    void SetMaxSpeedLevel(int level) { maxSpeedLevel = level; }
    int AccelerationLevel() const { return accelerationLevel; }
    void SetAccelerationLevel(int level) { accelerationLevel = level; }
    // A new tier starts its specs from the bottom.
    void Reset() { weightLevel = maxSpeedLevel = accelerationLevel = 0; }
};

class CarUpgradeGameData {
public:
    // Holds one entry per car as long as entries are added through GetCarUpgradeState, which
    // searches by id before appending.
    std::vector<CarUpgradeState> carUpgradeStates;

    template <class F>
    void DescribeFields(F& f) {
        f("carUpgradeStates", carUpgradeStates);
    }

    // The car's entry, appended (not saved) the first time a car is asked about.
    CarUpgradeState& GetCarUpgradeState(int carId);
};

} // namespace Tarvo::Velorun
