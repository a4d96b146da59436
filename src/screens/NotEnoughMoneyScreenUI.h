#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"

#include <memory>

namespace Tarvo::Velorun::UI {

// The popup that says a purchase or an upgrade costs more coins than the player has.
class NotEnoughMoneyScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        Action<> onFinish;
    };

    Engine::Ref<AnimatedButton> closeBtn;

    void InitInternal() override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void Finish();

private:
    std::shared_ptr<Parameters> windowParameters;
};

} // namespace Tarvo::Velorun::UI
