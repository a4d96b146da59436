/*
 * Starts the coin flight and the count-up together and returns the total at once.
 */
#include "src/screens/RewardCoins.h"

#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"

namespace Tarvo::Velorun::UI {

int RewardCoins::Play(CurrencyAnimator* coins, PlayerCurrencyIndicator* counter, int shown, int reward) {
    if (coins) coins->PlayCurrency(CoinsFlown);
    // With 120 shown and a reward of 30 this is 150, returned even when both pointers are null.
    const int total = shown + reward;
    if (counter) counter->SetValueAnimated(shown, total, CoinsDuration);
    return total;
}

} // namespace Tarvo::Velorun::UI
