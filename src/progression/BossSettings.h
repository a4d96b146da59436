#pragma once

#include "src/level/EBoss.h"

namespace Tarvo::Velorun {

// A boss in the order bosses are met: cups needed before its race and the reward for beating it.
class BossSettings {
public:
    EBoss Type = EBoss::ElDiablo;
    int CupCount = 3;
    int CurrencyReward = 1000;

    template <class F>
    void DescribeFields(F& f) {
        f("Type", Type);
        f("CupCount", CupCount);
        f("CurrencyReward", CurrencyReward);
    }
};

} // namespace Tarvo::Velorun
