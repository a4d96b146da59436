/*
 * Picks the configured entry for a finishing place and draws the label's text and colour and the
 * cup's sprite and tint from that one entry, so the two cannot disagree.
 */
#include "src/widgets/PlayerCupPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/StringFormat.h"

#include <algorithm>

namespace Tarvo::Velorun::UI {

void PlayerCupPanel::SetPlace(int place) {
    auto withPlace = [this](int wanted) {
        return std::find_if(CupSetups.begin(), CupSetups.end(), [wanted](const CupSetup& s) { return s.Place == wanted; });
    };
    auto setup = withPlace(place);
    // With entries for 1, 2, 3 and 0, place 7 takes entry 0, yet the label still prints 7 because
    // the text uses the requested place.
    if (setup == CupSetups.end()) setup = withPlace(0);
    if (setup == CupSetups.end()) {
        Engine::Debug::LogError("PlayerCupPanel on '" + gameObject()->name() + "': no cup for place " +
                                std::to_string(place) + " and no fallback entry (Place 0)");
        return;
    }
    if (placeText) {
        placeText->SetText(FormatIndexed(format, {std::to_string(place), setup->Prefix}));
        placeText->SetColor(setup->TextColor);
    }
    if (cupImg) {
        cupImg->SetSprite(setup->CupSprite);
        cupImg->SetColor(setup->CupColor);
    }
}

} // namespace Tarvo::Velorun::UI
