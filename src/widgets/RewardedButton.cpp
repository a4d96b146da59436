/*
 * Checks whether an advertisement is ready, shows or hides the button to match, and passes the
 * outcome of a shown one to the stored callback. Init must come before the first tap, since it
 * sets the placement and the callback.
 */
#include "src/widgets/RewardedButton.h"

#include "engine/ui/CanvasGroup.h"
#include "src/services/AdsController.h"

namespace Tarvo::Velorun::UI {

void RewardedButton::Init(EAdPlacementType adPlacement, Action<bool> rewardCallback) {
    if (!canvasGroup) {
        canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
        if (!canvasGroup) canvasGroup = gameObject()->AddComponent<Engine::CanvasGroup>();
    }
    place = adPlacement;
    onRewardCallback = std::move(rewardCallback);
    // Despite the method's name, true here means an advertisement is ready.
    SetLoading(Services::AdsController::Instance().IsRewardedReady(place));
}

void RewardedButton::SetLoading(bool isOn) {
    offered = isOn;
    for (const auto& object : loadingActiveObjs)
        if (object) object->SetActive(false);
    for (const auto& object : loadingInactiveObjs)
        if (object) object->SetActive(isOn);
    if (!canvasGroup) return;
    // The button is hidden through its canvas group, so its object stays active. Raycasts are
    // released too, or the invisible button would still catch taps.
    canvasGroup->SetAlpha(isOn ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(isOn);
    canvasGroup->SetBlocksRaycasts(isOn);
}

void RewardedButton::OnClick() {
    AnimatedButton::OnClick();
    // The outcome can arrive later, so the lambda holds a reference it can test, and it uses
    // whichever callback is stored by then.
    Services::AdsController::Instance().ShowRewarded(place, [target = Engine::Ref<RewardedButton>(this)](bool rewarded) {
        if (target && target->onRewardCallback) target->onRewardCallback(rewarded);
    });
}

} // namespace Tarvo::Velorun::UI
