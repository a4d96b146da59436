/*
 * Nests cars, tiers and stage tables as plain records that each describe their own fields, so a
 * visitor starting at Cars reaches the whole document.
 */
#pragma once

#include "src/progression/CarUpgradePrize.h"
#include "src/progression/SpecUpgradeStage.h"

#include <vector>

namespace Tarvo::Velorun {

// The upgrade-table interchange document: every car's stage tables and prizes, tier by tier.
class CarUpgradeParameters {
public:
    // Uses the same keys as CarTier but only for tables and prizes; body, icon and material fields
    // are not carried.
    class Tier {
    public:
        // Starts empty, unlike the table in CarTier, which begins with one default stage.
        std::vector<SpecUpgradeStage> HandlingUpgradeValues;
        std::vector<SpecUpgradeStage> MaxSpeedUpgradeValues;
        std::vector<SpecUpgradeStage> AccelerationUpgradeValues;
        std::vector<CarUpgradePrize> UpgradePrizes;

        template <class F>
        void DescribeFields(F& f) {
            f("HandlingUpgradeValues", HandlingUpgradeValues);
            f("MaxSpeedUpgradeValues", MaxSpeedUpgradeValues);
            f("AccelerationUpgradeValues", AccelerationUpgradeValues);
            f("UpgradePrizes", UpgradePrizes);
        }
    };

    class CarEntry {
    public:
        int Id = 0;
        // A tier has no id here, so its position in this list is what identifies it.
        std::vector<Tier> Tiers;

        template <class F>
        void DescribeFields(F& f) {
            f("Id", Id);
            f("Tiers", Tiers);
        }
    };

    std::vector<CarEntry> Cars;

    template <class F>
    void DescribeFields(F& f) {
        f("Cars", Cars);
    }
};

} // namespace Tarvo::Velorun
