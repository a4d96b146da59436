#pragma once

#include "src/progression/ChestReward.h"

namespace Tarvo::Velorun {

// Currency paid when the reward is taken.
class MoneyChestReward : public ChestReward {
public:
    explicit MoneyChestReward(int amount) : Amount(amount) {}
    int Amount = 0;
};

} // namespace Tarvo::Velorun
