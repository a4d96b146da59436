#pragma once

#include "src/progression/CarUpgradePrize.h"
#include "src/progression/ColorRecord.h"
#include "src/progression/Spec.h"
#include "src/progression/SpecUpgradeStage.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// One body of a car with its own upgrade tables.
class CarTier {
public:
    std::string carAssetName;
    std::string icon;
    ColorRecord iconColor;
    std::vector<int> BaseMaterialIndices{1};
    std::vector<SpecUpgradeStage> HandlingUpgradeValues{SpecUpgradeStage{}};
    std::vector<SpecUpgradeStage> MaxSpeedUpgradeValues{SpecUpgradeStage{}};
    std::vector<SpecUpgradeStage> AccelerationUpgradeValues{SpecUpgradeStage{}};
    std::vector<CarUpgradePrize> UpgradePrizes;

    template <class F>
    void DescribeFields(F& f) {
        f("carAssetName", carAssetName);
        f("icon", icon);
        f("iconColor", iconColor);
        f("BaseMaterialIndices", BaseMaterialIndices);
        f("HandlingUpgradeValues", HandlingUpgradeValues);
        f("MaxSpeedUpgradeValues", MaxSpeedUpgradeValues);
        f("AccelerationUpgradeValues", AccelerationUpgradeValues);
        f("UpgradePrizes", UpgradePrizes);
    }

    // Resource path of the body template.
    std::string CarBodyPath() const { return "CarBody/" + carAssetName; }
    // Throws std::invalid_argument for a value outside the three specs.
    const std::vector<SpecUpgradeStage>& UpgradeValues(Spec spec) const;
    std::vector<SpecUpgradeStage>& UpgradeValues(Spec spec);
    // The number of upgrade steps the tier offers.
    int maxUpgradeStageIndex() const;
    int upgradeTotalCost() const;
};

} // namespace Tarvo::Velorun
