#pragma once
// PLACEHOLDER
#include "src/core/Action.h"
#include "src/core/IDelayedOperation.h"
#include "src/progression/BossParameters.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include <memory>
namespace Tarvo::Velorun::UI {
class BossLevelCompletedUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters { int totalCurrencyWithReward = 0; int currencyReward = 0; Action<> onFinish; };
};
}
