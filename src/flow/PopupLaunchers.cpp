// The popups the controller opens over the current screen, defined here since they know the windows.
#include "src/ui/UIController.h"

#include "engine/core/Debug.h"
#include "src/core/The.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/PlayerProfile.h"
#include "src/screens/NotEnoughMoneyScreenUI.h"
#include "src/screens/RoadmapScreenUI.h"

namespace Tarvo::Velorun::UI {

void UIController::ShowNoMoneyPopup(Action<> onFinish) {
    ShowPopup<NotEnoughMoneyScreenUI>(std::make_shared<NotEnoughMoneyScreenUI::Parameters>(), std::move(onFinish));
}

void UIController::ShowLeagueUnlockPopup(Action<> onFinish) {
    PlayerProfile* profile = The::PlayerProfile();
    if (!profile) {
        // Without the league data there is nothing to show; the caller goes on at once.
        Engine::Debug::LogError("ShowLeagueUnlockPopup before the player profile is loaded");
        if (onFinish) onFinish();
        return;
    }
    auto parameters = std::make_shared<RoadmapScreenUI::Parameters>();
    parameters->popupMode = true;
    parameters->currentLeagueIndex = LeaguesHelper::CurrentLeagueIndex();
    parameters->maxViewedLeagueIndex = profile->LeagueData().MaxViewedLeagueIndex;
    parameters->maxUnlockedLeagueIndex = profile->LeagueData().MaxUnlockedLeagueIndex;
    ShowPopup<RoadmapScreenUI>(std::move(parameters), std::move(onFinish));
}

} // namespace Tarvo::Velorun::UI
