/*
 * Looks up race pay and lists the gaps that make the record unusable.
 */
#include "src/progression/RewardsAndProgressionData.h"

#include <algorithm>

namespace Tarvo::Velorun {

int RewardsAndProgressionData::CurrencyRewardForPlace(int place) const {
    if (CurrencyRewardByPlayerPlace.empty()) return 0;
    const int last = static_cast<int>(CurrencyRewardByPlayerPlace.size()) - 1;
    // With a table of 100, 50, 25, place 2 reads index 1 and pays 50, place 9 pays 25, and place 0
    // pays 100.
    return CurrencyRewardByPlayerPlace[static_cast<size_t>(std::clamp(place - 1, 0, last))];
}

std::vector<std::string> RewardsAndProgressionData::Validate() const {
    std::vector<std::string> problems;
    if (CurrencyRewardByPlayerPlace.empty())
        problems.push_back("CurrencyRewardByPlayerPlace is empty: common races would pay nothing");
    if (Leagues.empty()) problems.push_back("Leagues is empty: there is no league to play");
    // An empty boss list counts as a problem only in the meta mode that needs it.
    if (Bosses.empty() && MetaMode == Velorun::MetaMode::Boss) problems.push_back("Bosses is empty in the Boss meta mode");
    return problems;
}

} // namespace Tarvo::Velorun
