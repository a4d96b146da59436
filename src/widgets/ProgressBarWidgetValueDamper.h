#pragma once

#include "engine/core/Object.h"
#include "src/core/FloatValueSmoothDamper.h"

namespace Tarvo::Velorun::UI {

class ProgressBarWidget;

// Glides a progress bar toward its target value: each update writes the smoothed value into the bar.
class ProgressBarWidgetValueDamper : public FloatValueSmoothDamper {
public:
    // Starts at 0.
    ProgressBarWidgetValueDamper(ProgressBarWidget* widget, float smoothTime, float speedLimit);

    void OnValueChanged() override;

    Engine::Ref<ProgressBarWidget> progressBarWidget;
};

} // namespace Tarvo::Velorun::UI
