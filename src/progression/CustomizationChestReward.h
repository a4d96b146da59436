#pragma once

#include "src/progression/ChestReward.h"
#include "src/progression/EUnlockableItemType.h"

namespace Tarvo::Velorun {

// A catalogue item granted when the reward is taken.
class CustomizationChestReward : public ChestReward {
public:
    CustomizationChestReward(EUnlockableItemType type, int itemId) : Type(type), ItemID(itemId) {}
    EUnlockableItemType Type = EUnlockableItemType::Skin;
    int ItemID = 0;
};

} // namespace Tarvo::Velorun
