/*
 * Runs a two-stage window: a progress fill, then, if the target is full, a claim offer paid for by
 * an advertisement. ApplyWindowParameters resets the panels and starts the fill, and SetFinish
 * decides between ending and PlayUnlock. A refusal and a watched advertisement both end in
 * FinishOnce. The button handlers share the finished flag and windowParameters, and do nothing
 * once the flag is set or while the parameters are missing.
 */
#include "src/screens/UnlockProgressScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/progression/EItemUnlockCurrencySource.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/progression/UnlockSource.h"
#include "src/screens/ItemIcon.h"
#include "src/services/AdsController.h"

namespace Tarvo::Velorun::UI {
namespace {

void SetVisible(const Engine::Ref<Engine::RectTransform>& rect, bool visible) {
    if (rect) rect->gameObject()->SetActive(visible);
}

} // namespace

void UnlockProgressScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (continueBtn) continueBtn->Clicked.Subscribe(Action<>(this, &UnlockProgressScreenUI::SetFinish));
    if (refuseBtn) refuseBtn->Clicked.Subscribe(Action<>(this, &UnlockProgressScreenUI::NoThanks));
    if (recieveBtn) recieveBtn->Init(EAdPlacementType::ClaimReward, Action<bool>(this, &UnlockProgressScreenUI::OnRewardedAdWasViewed));
}

void UnlockProgressScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    // Cleared before the base class runs, so nothing it calls meets the flag of the previous
    // showing.
    finished = false;
    UIAnimatedWindowBase::Show(std::move(parameters));
}

void UnlockProgressScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    // Parameters of another type make the cast null, which also turns the button handlers into
    // no-ops.
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
    if (!windowParameters) {
        Engine::Debug::LogError("UnlockProgressScreenUI needs its own Parameters");
        return;
    }
    SetVisible(progressPanel, true);
    // Closes a claim stage left open by the last showing; IsInClaimStage reads nothing but this
    // panel's active state.
    SetVisible(unlockPanel, false);
    const Parameters& shown = *windowParameters;
    ItemIcon::Show(rewardItemIcon.Get(), shown.itemType, shown.itemId, true);
    if (rewardItemTxt) rewardItemTxt->SetText(UnlockItemTypeExtensions::GetItemName(shown.itemType, shown.itemId));
    if (!progressBar) return;
    progressBar->SetType(shown.itemType);
    progressBar->SetProgressAnimated(shown.startProgress, shown.finishProgress,
                                     RewardsAndProgressionGameParameters::InstanceData().ProgressFillDuration, nullptr);
}

void UnlockProgressScreenUI::ShowedCallback() {
    UIAnimatedWindowBase::ShowedCallback();
    if (IsInClaimStage()) The::EventManager().RewardedAdOfferPresented.Invoke(EAdPlacementType::ClaimReward);
}

bool UnlockProgressScreenUI::IsInClaimStage() const { return unlockPanel && unlockPanel->gameObject()->activeSelf(); }

void UnlockProgressScreenUI::SetFinish() {
    if (finished || !windowParameters) return;
    // Tests the target, not the slider, so the fill need not have ended: 0.8 finishes at once, 1.0
    // opens the claim stage.
    if (windowParameters->finishProgress >= 1.0f) PlayUnlock();
    else FinishOnce();
}

void UnlockProgressScreenUI::PlayUnlock() {
    SetVisible(progressPanel, false);
    SetVisible(unlockPanel, true);
    // Whether an advertisement is ready is asked again each time the offer opens.
    if (recieveBtn) recieveBtn->SetLoading(Services::AdsController::Instance().IsRewardedReady(EAdPlacementType::ClaimReward));
    onUnlock.Invoke();
}

void UnlockProgressScreenUI::NoThanks() {
    if (finished || !windowParameters) return;
    const Parameters& shown = *windowParameters;
    if (shown.unlockedItemWasSkipped) shown.unlockedItemWasSkipped(shown.itemType, shown.itemId);
    FinishOnce();
    The::EventManager().ItemLost.Invoke(shown.itemId, shown.itemType, UnlockSource::Progress, EItemUnlockCurrencySource::Ads);
}

void UnlockProgressScreenUI::OnRewardedAdWasViewed(bool received) {
    // Closed early: the offer stays open for another try or a refusal.
    if (!received || finished || !windowParameters) return;
    // The item is reported before the finish, while windowParameters still belongs to this
    // showing.
    if (windowParameters->AdsWatched) windowParameters->AdsWatched(windowParameters->itemId);
    FinishOnce();
}

void UnlockProgressScreenUI::FinishOnce() {
    if (finished) return;
    // Set before the callback: the finish may show this window again, and Show clears the flag.
    // Setting it afterwards would leave the new showing already finished.
    finished = true;
    // Held here: the finish may hand this window new parameters.
    const std::shared_ptr<Parameters> finishing = windowParameters;
    if (finishing && finishing->finish) finishing->finish();
}

} // namespace Tarvo::Velorun::UI
