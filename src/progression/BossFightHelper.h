#pragma once

#include "src/progression/BossParameters.h"
#include "src/progression/BossSettings.h"

namespace Tarvo::Velorun {

// Cups, due bosses and boss races over the parameter record, the boss bank and the saved boss progress.
// Boss indices must be within the parameter record's boss list.
class BossFightHelper {
public:
    static bool IsBossLevel();
    static int CurrentBossIndex();
    static int CurrentAttemptCount();
    static int CurrentCupsCount();

    static bool IsBossesMechanicsUnlocked();
    static const BossSettings& GetBossSettings(int bossIndex);
    static int MaxBossIndex();
    // The bank entry of that boss's type; null (logged) when the bank lacks it.
    static const BossParameters* GetBossParemeters(int bossIndex);
    // The bank entry at that position; null (logged) past the bank's end.
    static const BossParameters* GetBossParameters(int bossIndex);
    static const BossParameters* CurrentBoss();
    static int CurrencyReward();
    static int MaxCupsCount();
    static bool IsReadyToBoss();

    // Place 1 is a win and earns a cup, up to the current boss's count.
    static void OnCommonLevelCompleted(int playerPlace);
    // One more boss race run since the boss became due.
    static void CountBossAttempt();
    static void PrepareForBossLevel();
    // After a win, or when a lost boss race is skipped: the next boss, wrapping after the last.
    static void CompleteBossLevel();
    static int GetLevelIndexForBoss(EBoss boss);
};

} // namespace Tarvo::Velorun
