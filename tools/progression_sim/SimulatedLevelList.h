#pragma once

#include "src/level/LevelListView.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Tools {

// A level list shaped like the release one: a few levels per league and one level per boss.
class SimulatedLevelList : public LevelListView {
public:
    SimulatedLevelList(int levelsPerLeague, int leagues, int bosses);

    int LevelsCount() const override { return static_cast<int>(levels.size()); }
    League GetLeague(int levelIndex) const override { return levels.at(static_cast<size_t>(levelIndex)).league; }
    bool IsBossLevel(int levelIndex) const override { return levels.at(static_cast<size_t>(levelIndex)).boss.has_value(); }
    EBoss GetBoss(int levelIndex) const override { return levels.at(static_cast<size_t>(levelIndex)).boss.value_or(EBoss::ElDiablo); }
    std::string GetLevelName(int levelIndex) const override;

private:
    struct Level {
        League league = League::None;
        std::optional<EBoss> boss;
    };
    std::vector<Level> levels;
};

} // namespace Tarvo::Velorun::Tools
