#pragma once

namespace Tarvo::Velorun::UI {

class CurrencyAnimator;
class PlayerCurrencyIndicator;

// The coin step of a result window: coins fly to the counter while it counts up from the amount it shows
// to that plus the reward, over CoinsDuration. Returns the amount the counter ends on.
struct RewardCoins {
    static constexpr int CoinsFlown = 15;
    static constexpr float CoinsDuration = 1.0f;

    static int Play(CurrencyAnimator* coins, PlayerCurrencyIndicator* counter, int shown, int reward);
};

} // namespace Tarvo::Velorun::UI
