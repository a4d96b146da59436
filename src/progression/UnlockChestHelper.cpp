/*
 * Decides when a chest is due and what it holds. ProceedUnlockable advances the counter, asks
 * IsTimeToChest, settles the type of the item reward and restarts the counter; GetSortedRewards
 * then builds the contents for a given type. The cadence needs a loaded profile and throws
 * std::logic_error without one.
 */
#include "src/progression/UnlockChestHelper.h"

#include "src/progression/ChestUnlockGameData.h"
#include "src/progression/MoneyChestReward.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/ProgressionRandom.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/progression/UnlockItemTypeExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::Velorun {
namespace {

const RewardsAndProgressionData& Parameters() { return RewardsAndProgressionGameParameters::InstanceData(); }

int PlayedLevels() {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) throw std::logic_error("The player profile is not loaded");
    return profile->PlayedLevelsCount();
}

} // namespace

bool UnlockChestHelper::IsTimeToChest(const ChestUnlockGameData& chestData) {
    const int played = PlayedLevels();
    if (played < Parameters().LevelsToShowFirstChest) return false;
    // With the defaults 2 and 6, the second played level brings a chest and resets the counter;
    // six counted levels later, at the eighth, the next is due.
    if (played == Parameters().LevelsToShowFirstChest) return true;
    return chestData.SinceLastOpenCounter >= Parameters().ChestOpenLevelCount;
}

bool UnlockChestHelper::ProceedUnlockable(ChestUnlockGameData& chestData) {
    ++chestData.SinceLastOpenCounter;
    // When a chest is due but nothing is left to unlock, the counter is not reset and keeps
    // growing, so a chest comes as soon as an item becomes available.
    if (!IsTimeToChest(chestData) || !UnlockCommonHelper::AnyUnlockable(UnlockSource::Chest)) return false;
    // The stored type is kept while it still has locked items; a new one is chosen only when it
    // has run out.
    if (!UnlockCommonHelper::IsAnyNotReceivedUnlockableOfType(chestData.CurrentRewardType, UnlockSource::Chest)) {
        int itemId = 0;
        chestData.CurrentRewardType = UnlockCommonHelper::GetNextUnlockableTypeByPriority(UnlockSource::Chest, itemId);
    }
    chestData.SinceLastOpenCounter = 0;
    return true;
}

std::vector<std::shared_ptr<ChestReward>> UnlockChestHelper::GetSortedRewards(bool openedBefore, int count,
                                                                              EUnlockableItemType mainRewardItemType,
                                                                              std::shared_ptr<CustomizationChestReward>& itemReward) {
    std::vector<std::shared_ptr<ChestReward>> rewards;
    // A count of 1 or less adds no money, which leaves the item as the only reward.
    for (int i = 0; i < count - 1; ++i) rewards.push_back(std::make_shared<MoneyChestReward>(Parameters().ChestCurrencyReward));
    int priority = 0;
    // The caller's itemReward and the list entry share one object, so the caller can recognise the
    // item among the rewards.
    itemReward = std::make_shared<CustomizationChestReward>(
        mainRewardItemType,
        UnlockItemTypeExtensions::GetMaxPrioritizedNotUnlockedUnlockableId(mainRewardItemType, UnlockSource::Chest, priority));
    if (!openedBefore) {
        rewards.insert(rewards.begin(), itemReward);
    } else if (ProgressionRandom::Get().Range(0, 100) <= 50) {
        // The min keeps the position inside the list when there is no money reward. With a count
        // of 3 this gives money, item, money; the branch below gives money, money, item.
        rewards.insert(rewards.begin() + std::min<std::ptrdiff_t>(1, std::ssize(rewards)), itemReward);
    } else {
        rewards.push_back(itemReward);
    }
    return rewards;
}

} // namespace Tarvo::Velorun
