/*
 * Picks a tier's stage table by spec and totals sizes and costs over the three tables.
 */
#include "src/progression/CarTier.h"

#include <stdexcept>
#include <utility>

namespace Tarvo::Velorun {

const std::vector<SpecUpgradeStage>& CarTier::UpgradeValues(Spec spec) const {
    switch (spec) {
    case Spec::Handling: return HandlingUpgradeValues;
    case Spec::TopSpeed: return MaxSpeedUpgradeValues;
    case Spec::Acceleration: return AccelerationUpgradeValues;
    }
    throw std::invalid_argument("Unknown spec " + ToString(spec));
}

std::vector<SpecUpgradeStage>& CarTier::UpgradeValues(Spec spec) {
    // Dropping const is allowed because this overload runs only on a non-const tier; as_const
    // selects the overload holding the switch.
    return const_cast<std::vector<SpecUpgradeStage>&>(std::as_const(*this).UpgradeValues(spec));
}

int CarTier::maxUpgradeStageIndex() const {
    // Stage 0 of each table is a starting point, not a step: 5, 4 and 3 stages give 12 - 3 = 9.
    return static_cast<int>(HandlingUpgradeValues.size() + MaxSpeedUpgradeValues.size() + AccelerationUpgradeValues.size()) - 3;
}

int CarTier::upgradeTotalCost() const {
    int total = 0;
    for (const auto* stages : {&HandlingUpgradeValues, &MaxSpeedUpgradeValues, &AccelerationUpgradeValues})
        for (const SpecUpgradeStage& stage : *stages) total += stage.Cost;
    return total;
}

} // namespace Tarvo::Velorun
