#pragma once

#include "src/progression/CarUpgradePrize.h"
#include "src/progression/SpecUpgradeStage.h"
#include "src/progression/Spec.h"

#include <array>
#include <optional>
#include <vector>

namespace Tarvo::Velorun {

class Car;
class CarUpgradeState;

// The upgrade rules over the catalogue and the current profile's upgrade states. Car ids must be in the
// catalogue (an unknown one is logged and throws std::invalid_argument); so must specs.
class UpgradeCarHelper {
public:
    static constexpr int MaxCost = 2147483647;

    static int GetCarTierLevelCurrent(int carId);
    static int GetCarTierLevelMax(int carId);
    static bool IsCarTierMax(int carId);
    static int GetCarTierLevelNext(int carId);
    static bool IsCarUpgradable(int carId);
    static bool IsCarFullUpgraded(int carId);

    static std::array<Spec, 3> GetAllSpecs();
    static const std::vector<SpecUpgradeStage>& GetAllUpgradeStagesCurrent(int carId, Spec spec);
    static const std::vector<SpecUpgradeStage>& GetAllUpgradeStagesMax(int carId, Spec spec);
    static int GetSpecLevelCurrent(int carId, Spec spec);
    // Not saved.
    static void SetSpecLevelCurrent(int carId, Spec spec, int level);
    static int GetSpecLevelMax(int carId, Spec spec);
    static bool IsSpecMax(int carId, Spec spec);
    static bool IsAllSpecMax(int carId);
    static int GetSpecLevelNext(int carId, Spec spec);
    static int GetAllSpecLevelSumCurrent(int carId);
    static int GetAllSpecLevelSumMax(int carId);

    static int GetSpecValueCurrent(int carId, Spec spec);
    static int GetSpecValueNext(int carId, Spec spec);
    static int GetSpecValueMax(int carId, Spec spec);
    static int GetSpecValueMaxForAll(Spec spec);

    // MaxCost when that spec is at its last level.
    static int GetSpecUpgradeCost(int carId, Spec spec);
    static int GetMinSpecUpgradeCost(int carId);

    // A stage priced 0 or less is taken without spending.
    static bool TryUpgradeSpec(int carId, Spec spec);
    static bool TryUpgradeTier(int carId);
    static bool TryClaimUpgradePrize(int carId, std::optional<CarUpgradePrize>& prize);
    static bool CanClaimUpgradePrize(int carId, std::optional<CarUpgradePrize>& prize);
    static void ClaimUpgradePrize(const CarUpgradePrize& prize);
    // Car prizes only, in their order.
    static std::vector<CarUpgradePrize> GetUpgradePrizesCurrent(int carId, bool excludeBelowCurrentLevelSum);
    // The first owned car, in catalogue order, that has tiers to go; false (carId 0) when there is none.
    static bool AnyUpgradableCar(int& carId);

private:
    static const Car& CarOf(int carId);
    static CarUpgradeState& StateOf(int carId);
};

} // namespace Tarvo::Velorun
