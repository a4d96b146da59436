#pragma once
// PLACEHOLDER
#include "src/core/Action.h"
#include "src/core/IDelayedOperation.h"
#include "src/progression/BossParameters.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include <memory>
namespace Tarvo::Velorun::UI {
class BossUnlockScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters { const BossParameters* boss = nullptr; int rewardAmount = 0; Action<> onFinish; };
};
}
