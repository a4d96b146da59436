#pragma once

#include "src/progression/ChestReward.h"
#include "src/progression/CustomizationChestReward.h"
#include "src/progression/EUnlockableItemType.h"

#include <memory>
#include <vector>


namespace Tarvo::Velorun {

class ChestUnlockGameData;

// Chest cadence and contents. Does not save.
class UnlockChestHelper {
public:
    static bool IsTimeToChest(const ChestUnlockGameData& chestData);
    // Counts the completed level; true when a chest is shown now.
    static bool ProceedUnlockable(ChestUnlockGameData& chestData);
    // count - 1 money rewards and the item: first in the player's first chest, else second or last.
    static std::vector<std::shared_ptr<ChestReward>> GetSortedRewards(bool openedBefore, int count,
                                                                      EUnlockableItemType mainRewardItemType,
                                                                      std::shared_ptr<CustomizationChestReward>& itemReward);
};

} // namespace Tarvo::Velorun
