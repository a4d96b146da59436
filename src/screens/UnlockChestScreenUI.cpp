/*
 * Lets the player open chests one after another, hands out the reward for each and finishes when
 * all are open or the player declines the rest. New parameters reset the chests, the reward index
 * and the ad offer. A tap then goes through OnChestOpenClick to UnlockChest, which reports the
 * reward, updates the display and, after the last chest, schedules Finish. The finished flag
 * closes the showing to further taps.
 */
#include "src/screens/UnlockChestScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/core/EventManager.h"
#include "src/core/ObjectExtensions.h"
#include "src/core/The.h"
#include "src/screens/ItemIcon.h"
#include "src/services/EAdPlacementType.h"

#include <string>

namespace Tarvo::Velorun::UI {

void UnlockChestScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (loseItBtn) loseItBtn->Clicked.Subscribe(Action<>(this, &UnlockChestScreenUI::Finish));
}

void UnlockChestScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    finished = false;
    // A finish still waiting from the last showing belongs to it.
    StopCoroutine(pendingFinish);
    UIAnimatedWindowBase::Show(std::move(parameters));
}

void UnlockChestScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
    // With the wrong parameters the stored pointer is null: UnlockChest then opens nothing and
    // Finish has no callback to call.
    if (!windowParameters) {
        Engine::Debug::LogError("UnlockChestScreenUI needs its own Parameters");
        return;
    }
    curentRewardIndex = 0;
    isRewardedAdsOfferPresented = false;
    for (const ItemTypeGrandPrizePair& pair : typeToPrizePairs) {
        if (!pair.PrizeImg) continue;
        const bool shown = pair.Type == windowParameters->itemType;
        pair.PrizeImg->gameObject()->SetActive(shown);
        if (shown) ItemIcon::Show(pair.PrizeImg.Get(), windowParameters->itemType, windowParameters->itemId, false);
    }
    for (const auto& chest : chests) {
        if (!chest) continue;
        chest->SetOpened(false);
        chest->SetAdsMode(false);
        chest->SetOpenCallback(Action<ChestOpenableItem*, bool>(this, &UnlockChestScreenUI::OnChestOpenClick));
    }
    if (rewardPanel) rewardPanel->Hide();
}

void UnlockChestScreenUI::OnChestOpenClick(ChestOpenableItem* chest, bool isOpenedUsingAd) {
    if (finished) return;
    // Opening one chest puts them all in ads mode, which lasts until new parameters reset it.
    for (const auto& each : chests)
        if (each) each->SetAdsMode(true);
    UnlockChest(chest, isOpenedUsingAd ? EItemUnlockCurrencySource::Ads : EItemUnlockCurrencySource::SofCurrency);
    // The offer is reported once for each set of parameters, not once per chest.
    if (!isRewardedAdsOfferPresented) {
        isRewardedAdsOfferPresented = true;
        The::EventManager().RewardedAdOfferPresented.Invoke(EAdPlacementType::Chests);
    }
}

void UnlockChestScreenUI::UnlockChest(ChestOpenableItem* chest, EItemUnlockCurrencySource currencyTypeUsedToUnlock) {
    // A chest that is already open is ignored, so tapping it again cannot use up another reward.
    if (!chest || chest->IsOpened() || !windowParameters) return;
    const auto& rewards = windowParameters->rewardList;
    std::shared_ptr<ChestReward> reward;
    // Rewards follow the order of opening, not the position of the chest: whichever is opened
    // second gets rewards[1]. Past the end of the list the chest still opens, empty, so the screen
    // can reach its finish.
    if (curentRewardIndex >= 0 && curentRewardIndex < static_cast<int>(rewards.size())) {
        reward = rewards[static_cast<size_t>(curentRewardIndex)];
    } else {
        Engine::Debug::LogError("UnlockChestScreenUI: no reward " + std::to_string(curentRewardIndex) + " in a list of " +
                                std::to_string(rewards.size()) + "; the chest is empty");
    }
    if (reward && windowParameters->onRewarded) windowParameters->onRewarded(reward, currencyTypeUsedToUnlock);
    chest->SetOpened(true);
    if (rewardPanel) rewardPanel->ShowReward(reward.get());
    ++curentRewardIndex;
    onUnlock.Invoke();
    // The delay leaves time to see the last reward; the handle is kept so that Show can cancel the
    // wait.
    if (AllChestsOpened())
        pendingFinish = Extensions::CallDelayedWithCoroutine(*this, finishDelay, Action<>(this, &UnlockChestScreenUI::Finish), false);
}

bool UnlockChestScreenUI::AllChestsOpened() const {
    // Empty slots are skipped, or one of them would keep the screen from finishing by itself.
    for (const auto& chest : chests)
        if (chest && !chest->IsOpened()) return false;
    return true;
}

void UnlockChestScreenUI::Finish() {
    // "Lose it" while the last chest's delay runs must not hand over a second time.
    if (finished) return;
    // Set before the callback: if that shows this window again, Show clears the flag, and setting
    // it afterwards would block the new showing.
    finished = true;
    // Held here: the finish may hand this window new parameters.
    const std::shared_ptr<Parameters> finishing = windowParameters;
    if (finishing && finishing->onFinish) finishing->onFinish();
}

} // namespace Tarvo::Velorun::UI
