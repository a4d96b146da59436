#include "content/ui/GameWindows.h"

#include "content/ui/BossLevelCompletedUILayout.h"
#include "content/ui/BossLevelFailedUINoRewardLayout.h"
#include "content/ui/LevelCompletedUILayout.h"

namespace Tarvo::Velorun::Content {

const std::vector<WindowBuilder>& GameWindows() {
    static const std::vector<WindowBuilder> windows = {
        &BuildLevelCompletedUI,
        &BuildBossLevelCompletedUI,
        &BuildBossLevelFailedUINoReward,
    };
    return windows;
}

} // namespace Tarvo::Velorun::Content
