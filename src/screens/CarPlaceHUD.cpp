/*
 * Each late update looks up the target car's place by its instance id, and the view is wanted only
 * while a place was found.
 */
#include "src/screens/CarPlaceHUD.h"

#include "src/cars/CarActor.h"
#include "src/core/StringFormat.h"
#include "src/race/RaceInProgress.h"

#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::Velorun::UI {

std::string_view CarPlaceHUD::GetPlacePrefix(int /*place*/) { return "第"; }

void CarPlaceHUD::LateUpdate() {
    const RaceInProgress* race = RaceInProgress::Current();
    const CarActor* car = TargetCar();
    int place = 0;
    if (race && car && !race->IsCompleted()) {
        const auto& places = race->CarIDToCarPlaceInRaceMap();
        if (const auto entry = places.find(car->InstanceID()); entry != places.end()) place = entry->second;
    }
    // Zero stands for no place and is not stored, so shownPlace goes on matching the text the
    // label still holds. Without a label nothing is stored either, and one set later is filled in.
    if (place != 0 && place != shownPlace && placeLabel) {
        shownPlace = place;
        placeLabel->SetText(FormatIndexed(placeFormat, {GetPlacePrefix(place), std::to_string(place)}));
    }
    SetViewWanted(place != 0);
}

void CarPlaceHUD::OnBind(CarActor* /*car*/) {}
void CarPlaceHUD::OnUnbind(CarActor* /*car*/) {}

} // namespace Tarvo::Velorun::UI
