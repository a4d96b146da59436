/*
 * Shows the race result as it stood before the reward, then plays the reward in on request.
 * ApplyWindowParameters sets the counter and boss bar to their starting values and rearms Finish.
 * Finish starts RewardSequence, which runs the coins, then the winner's cup, then onFinish, each
 * step waiting for the one before.
 */
#include "src/screens/LevelCompletedUI.h"

#include "src/screens/RewardCoins.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/StringFormat.h"
#include "src/progression/BossFightHelper.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCupPanel.h"
#include "src/widgets/PlayerCurrencyIndicator.h"

#include <algorithm>
#include <string>

namespace Tarvo::Velorun::UI {

void LevelCompletedUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (nextButton) {
        // Off at the tap, so a second tap cannot reach the button; the sequence waits for the press to end.
        nextButton->Clicked.Subscribe({this, &LevelCompletedUI::DisableWindowInput});
        nextButton->ClickAnimationCompleted.Subscribe({this, &LevelCompletedUI::Finish});
    }
    if (currencyIndicator) currencyIndicator->SetManualUpdateModeState(true);
}

void LevelCompletedUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    UIAnimatedWindowBase::Show(std::move(parameters));
    onShowEffect.Invoke();
}

void LevelCompletedUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(parameters);
    finishStarted = false;
    if (rewardPanel) rewardPanel->gameObject()->SetActive(true);
    if (!windowParameters) return;
    const Parameters& p = *windowParameters;
    // The total already holds the reward, so it is taken off again: a total of 500 with a reward
    // of 120 starts the counter at 380.
    currentCurrency = p.totalCurrencyWithReward - p.currencyReward;
    if (currencyIndicator) currencyIndicator->SetValue(currentCurrency);
    if (currencyRewardLabel)
        currencyRewardLabel->SetText(
            FormatIndexed(currencyRewardTextFormat.GetLocalizedText(), {std::to_string(p.currencyReward)}));
    if (rewardMultiplierLabel)
        rewardMultiplierLabel->SetText(FormatIndexed(rewardMultiplierTextFormat, {std::to_string(p.currencyAdsMultiplier)}));
    if (playerCup) playerCup->SetPlace(p.placeInRace);
    // The winner's cup of this race arrives later in the sequence.
    ShowBossProgress(p.placeInRace == 1 ? std::max(0, p.bossCupCount - 1) : p.bossCupCount);
    if (bossProgress) bossProgress->gameObject()->SetActive(p.bossActive);
}

void LevelCompletedUI::Finish() {
    if (finishStarted || !windowParameters) return;
    finishStarted = true;
    // Repeated here because Finish is public and can be reached without a tap on the button.
    DisableWindowInput();
    StartCoroutine(RewardSequence(windowParameters));
}

// Holds its own share of the record, so a new one applied during the waits does not change this
// sequence.
Engine::Routine LevelCompletedUI::RewardSequence(std::shared_ptr<Parameters> parameters) {
    currentCurrency =
        RewardCoins::Play(currencyAnimator.Get(), currencyIndicator.Get(), currentCurrency, parameters->currencyReward);
    // The boss cup and the hand-over wait until the coins have had their time.
    co_await Engine::Seconds(RewardCoins::CoinsDuration);

    if (parameters->placeInRace <= 1 && parameters->bossActive) {
        if (cupAnimator) cupAnimator->PlayCurrency(1);
        co_await Engine::Seconds(CupDuration);
        // For place 1 the bar stood one cup lower until now: with a count of 3 it goes from 2 to
        // 3.
        ShowBossProgress(parameters->bossCupCount);
        onCupEffect.Invoke();
    }
    if (parameters->onFinish) parameters->onFinish();
}

void LevelCompletedUI::ShowBossProgress(int cups) {
    if (bossProgress) bossProgress->Set(cups, BossFightHelper::MaxCupsCount(), BossFightHelper::CurrentBoss());
}

} // namespace Tarvo::Velorun::UI
