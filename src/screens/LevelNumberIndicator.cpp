/*
 * Works out the number for a level label whenever the component is enabled and writes it through
 * the localized format.
 */
#include "src/screens/LevelNumberIndicator.h"

#include "src/core/StringFormat.h"
#include "src/core/The.h"
#include "src/progression/PlayerProfile.h"

#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::Velorun::UI {

void LevelNumberIndicator::OnEnable() {
    TextComponentLocalizerBase::OnEnable();
    // Without a profile (nothing played yet) it is the first level.
    const PlayerProfile* profile = The::PlayerProfile();
    // With 4 levels played the label shows 5, or 4 when snowLevelMinusOne is set; without a
    // profile that flag gives 0.
    levelNumber = (profile ? profile->PlayedLevelsCount() : 0) + (snowLevelMinusOne ? 0 : 1);
    RefreshTextComponentText();
}

void LevelNumberIndicator::RefreshTextComponentText() {
    if (Engine::Text* label = levelNumberLabel.Get())
        label->SetText(FormatIndexed(indicatorTextFormat.GetLocalizedText(), {std::to_string(levelNumber)}));
}

} // namespace Tarvo::Velorun::UI
