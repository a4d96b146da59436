#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/core/Action.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <memory>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI {

class AnimatedButton;
class CurrencyAnimator;
class PlayerCurrencyIndicator;

// After a won boss race: the boss reward, counted up onto the currency counter when the player taps
// continue (at the tap itself, not at the end of the press), then onFinish.
class BossLevelCompletedUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        int totalCurrencyWithReward = 0;
        int currencyReward = 0;
        Action<> onFinish;
    };


    Engine::Ref<CurrencyAnimator> currencyAnimator;
    Engine::Ref<PlayerCurrencyIndicator> currencyIndicator;
    Engine::Ref<Engine::Text> rewardTxt;
    Engine::Ref<AnimatedButton> continueBtn;

    void InitInternal() override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    // Once per show.
    void Finish();

private:
    Engine::Routine CountUpAndFinish(std::shared_ptr<Parameters> parameters);

    std::shared_ptr<Parameters> windowParameters;
    int currentCurrency = 0;
    bool finishStarted = false;
};

} // namespace Tarvo::Velorun::UI
