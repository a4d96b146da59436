/*
 * Stored record of the current and previous league and of the levels finished since the current
 * one was entered; LevelChanger reads the history to avoid repeats.
 */
#pragma once

#include <vector>

namespace Tarvo::Velorun {

// Progress inside the league being played.
class LevelProgressLeagueGameData {
public:
    bool playedAllLeagues = false;
    int currentLeagueIndex = 0;
    int lastLeagueIndex = 0;
    // Counts finishes, not distinct levels: finishing levels 4, 6 and 4 gives 3 here but only two
    // history entries.
    int levelsPlayedInLeague = 0;
    // Level indices without duplicates, in the order of their first finish in this league.
    std::vector<int> lastPlayedLevels;

    template <class F>
    void DescribeFields(F& f) {
        f("playedAllLeagues", playedAllLeagues);
        f("currentLeagueIndex", currentLeagueIndex);
        f("lastLeagueIndex", lastLeagueIndex);
        f("levelsPlayedInLeague", levelsPlayedInLeague);
        f("lastPlayedLevels", lastPlayedLevels);
    }

    bool PlayedAllLeagues() const { return playedAllLeagues; }
    void SetPlayedAllLeagues(bool played) { playedAllLeagues = played; }
    int CurrentLeagueIndex() const { return currentLeagueIndex; }
    int LastLeagueIndex() const { return lastLeagueIndex; }
    int LevelsPlayedInLeague() const { return levelsPlayedInLeague; }
    const std::vector<int>& LastPlayedLevels() const { return lastPlayedLevels; }

    // Entering a league starts its level history afresh.
    void SetLeague(int leagueIndex);
    void OnLevelFinished(int levelIndex);
};

} // namespace Tarvo::Velorun
