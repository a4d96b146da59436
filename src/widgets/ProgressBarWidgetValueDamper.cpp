/*
 * Forwards each smoothed value from the base damper to a progress bar, which clamps and draws it.
 */
#include "src/widgets/ProgressBarWidgetValueDamper.h"

#include "src/widgets/ProgressBarWidget.h"

namespace Tarvo::Velorun::UI {

ProgressBarWidgetValueDamper::ProgressBarWidgetValueDamper(ProgressBarWidget* widget, float smoothTime, float speedLimit)
    : FloatValueSmoothDamper(0.0f, smoothTime, speedLimit), progressBarWidget(widget) {}

void ProgressBarWidgetValueDamper::OnValueChanged() {
    // The bar is looked up on each change; without one the value goes undrawn.
    if (ProgressBarWidget* widget = progressBarWidget.Get()) widget->SetNormalizedValue(CurrentValue());
}

} // namespace Tarvo::Velorun::UI
