/*
 * Moves the league progress on when a league is entered or a level finished.
 */
#include "src/progression/LevelProgressLeagueGameData.h"

#include <algorithm>

namespace Tarvo::Velorun {

void LevelProgressLeagueGameData::SetLeague(int leagueIndex) {
    lastLeagueIndex = currentLeagueIndex;
    currentLeagueIndex = leagueIndex;
    levelsPlayedInLeague = 0;
    lastPlayedLevels.clear();
}

void LevelProgressLeagueGameData::OnLevelFinished(int levelIndex) {
    // A repeated level keeps its first place in the history, yet still raises the count below.
    if (std::find(lastPlayedLevels.begin(), lastPlayedLevels.end(), levelIndex) == lastPlayedLevels.end())
        lastPlayedLevels.push_back(levelIndex);
    ++levelsPlayedInLeague;
}

} // namespace Tarvo::Velorun
