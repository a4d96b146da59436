#pragma once

#include <string>

namespace Tarvo::Velorun {

struct LevelConfig;

// Prepares a level in two halves around loading its content: before, the bots and the start view's field
// of view; after, lighting, the start grid, culling, and the start screen or the boss's arrival.
class LevelSetupUtility {
public:
    // When the main scene has loaded: the player's car and the current level's content, at once.
    static void PerfromInitialSetup();
    // Covers the screen with the transition window, which clears the race and prepares the next.
    static void PerformLevelTransition();
    static void SetupLevelBeforeLoad();
    static void SetupLevelAfterLoad();
    static void OnArriveFinish();
    static void OnPlayerReady();
    static void OnCountDownFinish();

    // The asset of the player's selected car at its current tier.
    static std::string CurrentCarAssetName();
    // The level the next start races on; null when the level list cannot give one.
    static const LevelConfig* ComingLevel();
    // The next race is against the due boss (the saved boss progress says so). A boss level's track raced
    // after its boss was skipped is a common race with bots.
    static bool IsComingLevelBoss();
};

} // namespace Tarvo::Velorun
