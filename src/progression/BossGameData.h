/*
 * Boss progress kept in the player profile, with its fields bound by name through DescribeFields.
 */
#pragma once

namespace Tarvo::Velorun {

class BossGameData {
public:
    bool IsBossLevel = false;
    int CupsAmount = 0;
    // Indexes the parameter record's boss list, so shortening that list can put a saved value out
    // of range.
    int CurrentBossIndex = 0;
    int CurrentAttemptCount = 0;

    template <class F>
    void DescribeFields(F& f) {
        f("IsBossLevel", IsBossLevel);
        f("CupsAmount", CupsAmount);
        f("CurrentBossIndex", CurrentBossIndex);
        f("CurrentAttemptCount", CurrentAttemptCount);
    }
};

} // namespace Tarvo::Velorun
