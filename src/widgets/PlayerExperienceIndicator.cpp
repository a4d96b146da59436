/*
 * Supplies the base label with the profile's experience total and its change event, and decides on
 * waking whether the label's object may stay active.
 */
#include "src/widgets/PlayerExperienceIndicator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/PlayerProfile.h"

namespace Tarvo::Velorun::UI {

void PlayerExperienceIndicator::Awake() {
    // This only switches off; in Experience mode the object's active state is left as it was.
    if (LeaguesHelper::MetaMode() != MetaMode::Experience) gameObject()->SetActive(false);
}

int PlayerExperienceIndicator::ProfileAmount() const {
    if (const PlayerProfile* profile = The::PlayerProfile()) return profile->ExperienceAmount();
    Engine::Debug::LogError("PlayerExperienceIndicator: no player profile loaded, showing 0");
    return 0;
}

Events::GameEvent<int>& PlayerExperienceIndicator::AmountChanged() const {
    return The::EventManager().PlayerExperienceAmountChanged;
}

} // namespace Tarvo::Velorun::UI
