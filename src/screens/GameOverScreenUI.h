#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"

#include <memory>

namespace Tarvo::Velorun::UI {

// Shown when an ordinary race is lost. Its next button takes no second touch, and when its press has
// played out the window hands over through onFinish (the level goes on to its transition).
class GameOverScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        Action<> onFinish;
    };

    Engine::Ref<AnimatedButton> nextButton;

    void InitInternal() override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;

private:
    void Finish();

    std::shared_ptr<Parameters> windowParameters;
};

} // namespace Tarvo::Velorun::UI
