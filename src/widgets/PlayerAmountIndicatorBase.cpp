#include "src/widgets/PlayerAmountIndicatorBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun::UI {

void PlayerAmountIndicatorBase::OnEnable() {
    if (!manualUpdateMode) Follow();
}

void PlayerAmountIndicatorBase::OnDisable() {
    if (!manualUpdateMode) StopFollowing();
}

void PlayerAmountIndicatorBase::SetManualUpdateModeState(bool manual) {
    if (manual == manualUpdateMode) return;
    manualUpdateMode = manual;
    if (!gameObject()->activeInHierarchy()) return;
    if (manual) StopFollowing();
    else Follow();
}

void PlayerAmountIndicatorBase::SetValue(int amount) {
    if (!currencyLabel) return;
    // Counters do not wobble while they count.
    currencyLabel->SetTabularFigures(true);
    currencyLabel->SetText(std::to_string(amount));
}

void PlayerAmountIndicatorBase::SetValueAnimated(int fromAmount, int toAmount, float duration) {
    // Each count keeps its own value, so two counts do not read each other's steps.
    auto shown = std::make_shared<int>(fromAmount);
    SetValue(fromAmount);
    Engine::Tweens::To([shown] { return *shown; },
                       [this, shown](int value) {
                           *shown = value;
                           SetValue(value);
                       },
                       toAmount, duration)
        .SetTarget(this);
}

void PlayerAmountIndicatorBase::Follow() {
    SetValue(ProfileAmount());
    // A component switched off on an active object may be told to follow twice.
    if (subscribed) return;
    AmountChanged().Subscribe(AmountChangedHandler());
    subscribed = true;
}

void PlayerAmountIndicatorBase::StopFollowing() {
    if (!subscribed) return;
    AmountChanged().Unsubscribe(AmountChangedHandler());
    subscribed = false;
}

} // namespace Tarvo::Velorun::UI
