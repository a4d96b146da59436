#pragma once
// PLACEHOLDER
#include "src/core/Action.h"
#include "src/core/IDelayedOperation.h"
#include "src/progression/BossParameters.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include <memory>
namespace Tarvo::Velorun::UI {
class BossLevelFailedUINoReward : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters { Action<> retry; Action<> cancel; };
};
}
