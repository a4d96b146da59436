#include "src/screens/BossLevelFailedUINoReward.h"

#include "src/widgets/AnimatedButton.h"

namespace Tarvo::Velorun::UI {

void BossLevelFailedUINoReward::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (retryBtn) retryBtn->Clicked.Subscribe({this, &BossLevelFailedUINoReward::Retry});
    if (cancelBtn) cancelBtn->Clicked.Subscribe({this, &BossLevelFailedUINoReward::Cancel});
}

void BossLevelFailedUINoReward::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(parameters);
    answered = false;
}

void BossLevelFailedUINoReward::Retry() { Answer(&Parameters::retry); }
void BossLevelFailedUINoReward::Cancel() { Answer(&Parameters::cancel); }

void BossLevelFailedUINoReward::Answer(Action<> Parameters::*choice) {
    // Both buttons answer at the tap, and the hide takes a while: a second tap must not run a second flow.
    if (answered) return;
    answered = true;
    Hide();
    if (!windowParameters) return;
    const Action<> action = (*windowParameters).*choice;
    if (action) action();
}

} // namespace Tarvo::Velorun::UI
