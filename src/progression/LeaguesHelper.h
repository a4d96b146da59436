#pragma once

#include "src/level/League.h"
#include "src/progression/MetaMode.h"

#include <string>

namespace Tarvo::Velorun {

// League rules over the parameter record, the level list and the current profile. League indices passed
// in must be within the league list.
class LeaguesHelper {
public:
    static constexpr int NoCost = 2147483647;

    static Velorun::MetaMode MetaMode();
    static int LeaguesCount();
    static League GetLeague(int leagueIndex);
    static int CurrentLeagueIndex();
    static League CurrentLeague();
    static League NextLeague();
    static int MaxUnlockedLeagueIndex();
    static bool AnyNotViewedLeague();
    static bool AnyUnlockable();
    static int GetUnlockCost(int leagueIndex);
    static int NextUnlockCost();
    static bool CanUnlockNext();
    static int GetLevelCount(int leagueIndex);
    static bool IsCurrentLeagueFinished();
    // Sprite resource paths; empty (logged) when the league has no icon entry.
    static std::string GetIcon(League league);
    static std::string GetIconSmall(League league);

    // Each returns the new current league index and saves.
    static int SetNextLeagueIndex();
    static int SetRandomLeagueIndex();
    static int SetMaxLeagueIndex();

    // At most one league per call.
    static bool TryUnlockNext();
    static void TryViewNew();
};

} // namespace Tarvo::Velorun
