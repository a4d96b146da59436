/*
 * Shows a boss reward and, on continue, plays it onto the currency counter before calling the
 * finish action. Each show brings parameters that set the starting amount; finishing then locks
 * input and starts a coroutine that plays the coins and waits for them.
 */
#include "src/screens/BossLevelCompletedUI.h"

#include "src/screens/RewardCoins.h"

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"

#include <string>

namespace Tarvo::Velorun::UI {

void BossLevelCompletedUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (continueBtn) continueBtn->Clicked.Subscribe({this, &BossLevelCompletedUI::Finish});
    if (currencyIndicator) currencyIndicator->SetManualUpdateModeState(true);
}

void BossLevelCompletedUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(parameters);
    finishStarted = false;
    if (!windowParameters) {
        Engine::Debug::LogError("BossLevelCompletedUI: shown without its Parameters; continue does nothing");
        return;
    }
    // The total already includes the reward: a total of 1500 with a reward of 200 starts the
    // counter at 1300 and leaves 200 to count up.
    currentCurrency = windowParameters->totalCurrencyWithReward - windowParameters->currencyReward;
    if (currencyIndicator) currencyIndicator->SetValue(currentCurrency);
    if (rewardTxt) rewardTxt->SetText(std::to_string(windowParameters->currencyReward));
}

void BossLevelCompletedUI::Finish() {
    if (finishStarted || !windowParameters) return;
    finishStarted = true;
    DisableWindowInput();
    // The coroutine holds its own shared pointer, so these parameters outlive a new show during
    // the wait.
    StartCoroutine(CountUpAndFinish(windowParameters));
}

Engine::Routine BossLevelCompletedUI::CountUpAndFinish(std::shared_ptr<Parameters> parameters) {
    currentCurrency =
        RewardCoins::Play(currencyAnimator.Get(), currencyIndicator.Get(), currentCurrency, parameters->currencyReward);
    co_await Engine::Seconds(RewardCoins::CoinsDuration);
    if (parameters->onFinish) parameters->onFinish();
}

} // namespace Tarvo::Velorun::UI
