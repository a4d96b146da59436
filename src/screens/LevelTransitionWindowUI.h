#pragma once

#include "src/core/IDelayedOperation.h"
#include "src/screens/DelayedOperationRunner.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <memory>

namespace Tarvo::Velorun::UI {

// Covers the screen while the next level is prepared: once its show animation has covered everything it
// starts its delayed operation, and hides when that completes. Shown directly, over whatever is current.
class LevelTransitionWindowUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        std::shared_ptr<IDelayedOperation> delayedOperation;
    };

    using UIAnimatedWindowBase::Hide;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    // Parameters of another type keep the operation given before.
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void ShowedCallback() override;
    void Hide() override;

private:
    std::shared_ptr<IDelayedOperation> delayedOperation;
    DelayedOperationRunner runner;
};

} // namespace Tarvo::Velorun::UI
