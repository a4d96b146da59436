/*
 * Keeps the two state views and the two open buttons in step with isOpened and adsOnly. A free tap
 * and a rewarded advertisement both end in OpenChest, which only asks through openCallback; the
 * chest itself changes when SetOpened is called.
 */
#include "src/screens/ChestOpenableItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/services/AdsController.h"

namespace Tarvo::Velorun::UI {

void ChestOpenableItem::Awake() {
    // Readiness is checked once, here. The handlers below are attached even to a chest just turned
    // off, so its buttons work if it is turned on later.
    if (gameObject()->name() != AlwaysShownName &&
        !Services::AdsController::Instance().IsRewardedReady(EAdPlacementType::Chests))
        gameObject()->SetActive(false);
    if (openFreeBtn) openFreeBtn->Clicked.Subscribe(Action<>(this, &ChestOpenableItem::OpenFree));
    if (openAdsBtn) openAdsBtn->Init(EAdPlacementType::Chests, Action<bool>(this, &ChestOpenableItem::OnAdWatched));
}

void ChestOpenableItem::SetOpened(bool value) {
    isOpened = value;
    if (openedState) openedState->gameObject()->SetActive(value);
    if (closedState) closedState->gameObject()->SetActive(!value);
    // The buttons depend on isOpened as well, so the stored mode is applied again.
    SetAdsMode(adsOnly);
    if (value) opened.Invoke();
}

void ChestOpenableItem::SetAdsMode(bool adsOnlyMode) {
    adsOnly = adsOnlyMode;
    if (openFreeBtn) openFreeBtn->gameObject()->SetActive(!isOpened && !adsOnly);
    if (!openAdsBtn) return;
    openAdsBtn->gameObject()->SetActive(!isOpened && adsOnly);
    if (!isOpened && adsOnly) openAdsBtn->SetLoading(Services::AdsController::Instance().IsRewardedReady(EAdPlacementType::Chests));
}

void ChestOpenableItem::OpenChest(bool isOpenedUsingAd) {
    // A second tap, or an advertisement finishing after the chest was opened another way, opens nothing more.
    if (isOpened) return;
    if (openCallback) openCallback(this, isOpenedUsingAd);
}

void ChestOpenableItem::OnAdWatched(bool rewarded) {
    if (rewarded) OpenChest(true);
}

} // namespace Tarvo::Velorun::UI
