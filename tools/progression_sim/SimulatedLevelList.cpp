/*
 * Builds a flat level list with the league levels first and one level per boss after them; lookups
 * outside it throw through at().
 */
#include "tools/progression_sim/SimulatedLevelList.h"

namespace Tarvo::Velorun::Tools {

SimulatedLevelList::SimulatedLevelList(int levelsPerLeague, int leagues, int bosses) {
    // With 4 levels in each of 9 leagues, indices 0 to 35 are league levels and bosses start at
    // 36.
    for (int league = 0; league < leagues; ++league)
        for (int i = 0; i < levelsPerLeague; ++i) levels.push_back({static_cast<League>(league), std::nullopt});
    for (int boss = 0; boss < bosses; ++boss) levels.push_back({League::None, static_cast<EBoss>(boss)});
}

std::string SimulatedLevelList::GetLevelName(int levelIndex) const {
    if (IsBossLevel(levelIndex)) return "Boss_" + ToString(GetBoss(levelIndex));
    return ToString(GetLeague(levelIndex)) + "_" + std::to_string(levelIndex);
}

} // namespace Tarvo::Velorun::Tools
