#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <memory>

namespace Tarvo::Velorun::UI {

class AnimatedButton;

// After a lost boss race: try again or give up. Either button hides the window, then runs its action;
// only the first answer of a show counts.
class BossLevelFailedUINoReward : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        Action<> retry;
        Action<> cancel;
    };

    Engine::Ref<AnimatedButton> retryBtn;
    Engine::Ref<AnimatedButton> cancelBtn;

    void InitInternal() override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void Retry();
    void Cancel();

private:
    void Answer(Action<> Parameters::*choice);

    std::shared_ptr<Parameters> windowParameters;
    bool answered = false;
};

} // namespace Tarvo::Velorun::UI
