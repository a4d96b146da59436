/*
 * Counts a finished race toward the next chest and, once one is due, opens the chest screen and
 * pays out what the player takes. The screen answers through two callbacks: rewards arrive at
 * OnChestRewarded, and closing it leads through OnChestScreenFinished to the upgrade step.
 * chestItemReceived and chestFeaturedReward carry the outcome from one to the other.
 */
#include "src/flow/Level.h"

#include "src/flow/ScreenChange.h"
#include "src/progression/MoneyChestReward.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UnlockChestHelper.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/progression/UnlockSource.h"
#include "src/screens/UnlockChestScreenUI.h"

namespace Tarvo::Velorun {

void Level::TryShowChestUnlockUI() {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) {
        ShowUpgradeUI();
        return;
    }
    ChestUnlockGameData& chest = profile->UnlockChest();
    const bool due = UnlockChestHelper::ProceedUnlockable(chest);
    // The level counted toward the next chest either way.
    profile->Save();
    if (!due) {
        ShowUpgradeUI();
        return;
    }
    auto parameters = std::make_shared<UI::UnlockChestScreenUI::Parameters>();
    // Keep this ahead of the itemId line, which reads chestFeaturedReward after this call has been
    // given it.
    parameters->rewardList = UnlockChestHelper::GetSortedRewards(chest.OpenedBefore, 3, chest.CurrentRewardType, chestFeaturedReward);
    chestItemReceived = false;
    parameters->itemType = chest.CurrentRewardType;
    parameters->itemId = chestFeaturedReward ? chestFeaturedReward->ItemID : UnlockCommonHelper::NoItemId;
    parameters->onRewarded = Later(&Level::OnChestRewarded);
    parameters->onFinish = Later(&Level::OnChestScreenFinished);
    Flow::ChangeScreen<UI::UnlockChestScreenUI>(std::move(parameters));
}

// OpenedBefore is set on a reward, not when the screen opens, so a chest closed with nothing taken
// leaves it as it was. A null reward fails both casts and pays nothing.
void Level::OnChestRewarded(std::shared_ptr<ChestReward> reward, EItemUnlockCurrencySource currencySource) {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) return;
    profile->UnlockChest().OpenedBefore = true;
    if (const auto* money = dynamic_cast<const MoneyChestReward*>(reward.get())) {
        profile->AddCurrency(money->Amount, ECurrencyIncomeSource::Chest);
    } else if (const auto* item = dynamic_cast<const CustomizationChestReward*>(reward.get())) {
        UnlockCommonHelper::UnlockItem(item->Type, item->ItemID, UnlockSource::Chest, currencySource);
        chestItemReceived = true;
    }
    profile->Save();
}

// PassOverItem needs the featured reward's type and id, so the reset has to come after it.
void Level::OnChestScreenFinished() {
    // The featured item the player left in its chest goes behind every other item.
    if (!chestItemReceived && chestFeaturedReward)
        UnlockCommonHelper::PassOverItem(chestFeaturedReward->Type, chestFeaturedReward->ItemID);
    chestFeaturedReward.reset();
    ShowUpgradeUI();
}

} // namespace Tarvo::Velorun
