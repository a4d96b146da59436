/*
 * Stores two league marks, both starting at index 0; a viewed mark below the unlocked one means a
 * league is still unseen.
 */
#pragma once

namespace Tarvo::Velorun {

class LeagueGameData {
public:
    int MaxViewedLeagueIndex = 0;
    int MaxUnlockedLeagueIndex = 0;

    template <class F>
    void DescribeFields(F& f) {
        f("MaxViewedLeagueIndex", MaxViewedLeagueIndex);
        f("MaxUnlockedLeagueIndex", MaxUnlockedLeagueIndex);
    }
};

} // namespace Tarvo::Velorun
