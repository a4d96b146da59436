/*
 * Ties the shared counter label to currency: the overrides supply the starting amount, the event
 * and the handler, and the handler writes each announced amount.
 */
#pragma once

#include "src/widgets/PlayerAmountIndicatorBase.h"

namespace Tarvo::Velorun::UI {

// The player's soft currency.
class PlayerCurrencyIndicator : public PlayerAmountIndicatorBase {
public:
    void OnPlayerCurrencyAmountChanged(int amount) { SetValue(amount); }

protected:
    int ProfileAmount() const override;
    Events::GameEvent<int>& AmountChanged() const override;
    Action<int> AmountChangedHandler() override { return {this, &PlayerCurrencyIndicator::OnPlayerCurrencyAmountChanged}; }
};

} // namespace Tarvo::Velorun::UI
