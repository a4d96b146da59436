#pragma once

#include "src/level/EBoss.h"
#include "src/level/League.h"

#include <string>

namespace Tarvo::Velorun {

// What level selection and the league rules read of the level list. Level indices are positions in the
// list and must be valid.
class LevelListView {
public:
    virtual ~LevelListView() = default;
    virtual int LevelsCount() const = 0;
    virtual League GetLeague(int levelIndex) const = 0;
    virtual bool IsBossLevel(int levelIndex) const = 0;
    virtual EBoss GetBoss(int levelIndex) const = 0;
    virtual std::string GetLevelName(int levelIndex) const = 0;
};

} // namespace Tarvo::Velorun
