#pragma once
// PLACEHOLDER
#include "src/core/Action.h"
#include "src/core/IDelayedOperation.h"
#include "src/progression/BossParameters.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include <memory>
namespace Tarvo::Velorun::UI {
class LevelCompletedUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters { int placeInRace = 0; bool bossActive = false; int bossCupCount = 0; int totalCurrencyWithReward = 0; int currencyReward = 0; int currencyAdsMultiplier = 0; Action<> onFinish; };
};
}
