#pragma once

#include "src/core/IDelayedOperation.h"
#include "src/screens/DelayedOperationRunner.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <memory>

namespace Tarvo::Velorun::UI {

// Covers the screen for a change of location: drawn over every other window, it starts its delayed
// operation once fully shown and hides when that completes.
class LocationTransitionScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        std::shared_ptr<IDelayedOperation> delayedOperation;
    };

    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    // Parameters of another type leave it with none.
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void ShowedCallback() override;

private:
    std::shared_ptr<Parameters> windowParameters;
    DelayedOperationRunner runner;
};

} // namespace Tarvo::Velorun::UI
