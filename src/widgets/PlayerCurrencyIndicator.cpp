/*
 * Supplies the base label with the profile's currency total and with the event that announces its
 * changes.
 */
#include "src/widgets/PlayerCurrencyIndicator.h"

#include "engine/core/Debug.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/progression/PlayerProfile.h"

namespace Tarvo::Velorun::UI {

int PlayerCurrencyIndicator::ProfileAmount() const {
    // The profile is looked up again on each call, so one loaded later is picked up.
    if (const PlayerProfile* profile = The::PlayerProfile()) return profile->CurrencyAmount();
    Engine::Debug::LogError("PlayerCurrencyIndicator: no player profile loaded, showing 0");
    return 0;
}

Events::GameEvent<int>& PlayerCurrencyIndicator::AmountChanged() const {
    return The::EventManager().PlayerCurrencyAmountChanged;
}

} // namespace Tarvo::Velorun::UI
