#pragma once

#include "src/core/Action.h"
#include "src/core/Singletone.h"
#include "src/services/EAdPlacementType.h"

namespace Tarvo::Velorun::Services {

// The one way to a rewarded advertisement.
class AdsController : public Singletone<AdsController> {
public:
    // closeCallback(true) only when the advertisement was watched to the end: closing one early earns
    // nothing.
    void ShowRewarded(EAdPlacementType placement, Action<bool> closeCallback);
    bool IsRewardedReady(EAdPlacementType placement) const;
};

} // namespace Tarvo::Velorun::Services
