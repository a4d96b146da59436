// What the start button does depends on the level flow, so the controller's start screen is defined here.
#include "src/ui/UIController.h"

#include "src/core/The.h"
#include "src/flow/LevelSetupUtility.h"
#include "src/progression/LevelChanger.h"
#include "src/screens/StartScreenUI.h"

namespace Tarvo::Velorun::UI {

void UIController::ShowStartScreenUI() {
    auto parameters = std::make_shared<StartScreenUI::Parameters>();
    if (LevelSetupUtility::IsComingLevelBoss())
        parameters->onReady = &LevelSetupUtility::OnPlayerReady;
    else
        parameters->onReady = [] { The::LevelChanger().StartCurrentLevel(); };
    ChangeScreenUITo<StartScreenUI>(std::move(parameters), false);
}

} // namespace Tarvo::Velorun::UI
