/*
 * Turns an offer into its placement name and passes the request to AdManager; CarUpgradeScreen and
 * CarsOfferScreen share one name, so AdManager cannot tell them apart.
 */
#include "src/services/AdsController.h"

#include "src/channel/AdManager.h"

namespace Tarvo::Velorun::Services {

void AdsController::ShowRewarded(EAdPlacementType placement, Action<bool> closeCallback) {
    ZEPHTOOL::AdManager::Instance().OpenAd(ToOrvanePlacementName(placement), std::move(closeCallback));
}

bool AdsController::IsRewardedReady(EAdPlacementType placement) const {
    return ZEPHTOOL::AdManager::Instance().IsAdReady(ToOrvanePlacementName(placement));
}

} // namespace Tarvo::Velorun::Services
