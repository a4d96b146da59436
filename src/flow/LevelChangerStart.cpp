// The start of a race belongs to the level flow, so the level choice's start is defined here, above it.
#include "src/progression/LevelChanger.h"

#include "src/core/EventManager.h"
#include "src/core/GameLog.h"
#include "src/core/The.h"
#include "src/flow/Level.h"
#include "src/progression/PlayerProfile.h"

#include "engine/core/Debug.h"

#include <string>

namespace Tarvo::Velorun {

void LevelChanger::StartCurrentLevel() {
    EnsureInited();
    Engine::Debug::Log("Starting Level: " + std::to_string(CurrentLevelIndex() + 1));
    const LevelConfig* config = GetCurrentLevelConfig();
    if (!config) {
        Engine::Debug::LogError("Level " + std::to_string(CurrentLevelIndex()) + " is not in the level list: no race starts");
        return;
    }
    const int played = PlayerProfile::Current() ? PlayerProfile::Current()->PlayedLevelsCount() : 0;
    GameLog::Log("Level: " + std::to_string(played + 1));
    The::EventManager().LevelStarting.Invoke(CurrentLevelIndex());
    Level::Start(*config);
}

} // namespace Tarvo::Velorun
