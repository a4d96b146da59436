/*
 * Writes the player's race place into a text, pushed by the place event while enabled and pulled
 * once from the running race on enabling. Both routes end in SetPlace, which remembers the last
 * place written.
 */
#include "src/screens/PlayerPlaceIndicator.h"

#include "src/core/EventManager.h"
#include "src/core/StringFormat.h"
#include "src/core/The.h"
#include "src/race/RaceInProgress.h"

#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::Velorun::UI {

void PlayerPlaceIndicator::OnEnable() {
    The::EventManager().PlayerCarPlaceInRaceChanged.Subscribe(Action<int>(this, &PlayerPlaceIndicator::SetPlace));
    // The format may have changed while it was off.
    shownPlace = INT_MIN;
    // The event reports changes, so the place already held has to be read here.
    if (const RaceInProgress* race = RaceInProgress::Current()) SetPlace(race->PlayerCarPlaceInRace());
}

void PlayerPlaceIndicator::OnDisable() {
    // Built from the same object and method as in OnEnable, to match that subscription.
    The::EventManager().PlayerCarPlaceInRaceChanged.Unsubscribe(Action<int>(this, &PlayerPlaceIndicator::SetPlace));
}

void PlayerPlaceIndicator::SetPlace(int place) {
    Engine::Text* text = placeText.Get();
    // Without a label the place is not remembered, so a later call with it still writes.
    if (!text || place == shownPlace) return;
    shownPlace = place;
    text->SetText(FormatIndexed(format, {std::to_string(place), GetPlacePrefix(place)}));
}

std::string_view PlayerPlaceIndicator::GetPlacePrefix(int place) {
    switch (place) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

} // namespace Tarvo::Velorun::UI
