#pragma once

#include "src/widgets/PlayerAmountIndicatorBase.h"

namespace Tarvo::Velorun::UI {

// The player's experience; it exists only in the Experience meta mode and switches its object off
// otherwise when it wakes.
class PlayerExperienceIndicator : public PlayerAmountIndicatorBase {
public:
    void OnPlayerExperienceAmountChanged(int amount) { SetValue(amount); }

protected:
    void Awake() override;
    int ProfileAmount() const override;
    Events::GameEvent<int>& AmountChanged() const override;
    Action<int> AmountChangedHandler() override {
        return {this, &PlayerExperienceIndicator::OnPlayerExperienceAmountChanged};
    }
};

} // namespace Tarvo::Velorun::UI
