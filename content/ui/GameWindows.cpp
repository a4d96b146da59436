/*
 * Holds the one list of window builders, in the order the windows are stacked. GameCanvas walks it
 * and calls each entry with the windows layer, so an entry's place in the list decides what it
 * covers.
 */
#include "content/ui/GameWindows.h"

#include "content/ui/BossLevelCompletedUILayout.h"
#include "content/ui/BossLevelFailedUINoRewardLayout.h"
#include "content/ui/BossUnlockScreenUILayout.h"
#include "content/ui/CarUnlockScreenUILayout.h"
#include "content/ui/CarsOfferScreenUILayout.h"
#include "content/ui/CountdownScreenUILayout.h"
#include "content/ui/GameOverScreenUILayout.h"
#include "content/ui/GameplayScreenLayout.h"
#include "content/ui/GarageScreenUILayout.h"
#include "content/ui/LevelCompletedUILayout.h"
#include "content/ui/LeagueUnlockSreenUILayout.h"
#include "content/ui/LevelTransitionWindowUILayout.h"
#include "content/ui/LocationTransitionScreenUILayout.h"
#include "content/ui/NotEnoughMoneyScreenUILayout.h"
#include "content/ui/RoadmapScreenUILayout.h"
#include "content/ui/SettingsScreenUILayout.h"
#include "content/ui/StartScreenUILayout.h"
#include "content/ui/UnlockChestScreenUILayout.h"
#include "content/ui/UnlockProgressScreenUILayout.h"
#include "content/ui/UpgradeScreenUILayout.h"

namespace Tarvo::Velorun::Content {

// Hands out function pointers only; no window is built until the caller runs them. To add a
// window, include its layout header and insert its builder at the depth it needs: the car unlock,
// for example, follows the garage and so is drawn over it.
const std::vector<WindowBuilder>& GameWindows() {
    static const std::vector<WindowBuilder> windows = {
        &BuildStartScreenUI,
        &BuildSettingsScreenUI,
        &BuildCountdownScreenUI,
        &BuildGameplayScreenUI,
        &BuildLevelCompletedUI,
        &BuildGameOverScreenUI,
        &BuildBossLevelCompletedUI,
        &BuildBossLevelFailedUINoReward,
        &BuildBossUnlockScreenUI,
        &BuildGarageScreenUI,
        &BuildUnlockProgressScreenUI,
        &BuildUnlockChestScreenUI,
        &BuildUpgradeScreenUI,
        &BuildCarsOfferScreenUI,
        // Popups go after the screens they open over; the road map is a screen too.
        &BuildRoadmapScreenUI,
        &BuildLeagueUnlockSreenUI,
        &BuildCarUnlockScreenUI,
        &BuildNotEnoughMoneyScreenUI,
        // The covers go last: they are drawn over every other window.
        &BuildLevelTransitionWindowUI,
        &BuildLocationTransitionScreenUI,
    };
    // The list is a static local, filled on the first call, so the reference stays valid for
    // callers that keep it.
    return windows;
}

} // namespace Tarvo::Velorun::Content
