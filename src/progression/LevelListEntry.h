/*
 * Plain record of one level, with defaults that stand until its described fields are read.
 */
#pragma once

#include "src/progression/EBoss.h"
#include "src/progression/League.h"

#include <string>

namespace Tarvo::Velorun {

// The part of a level description that level selection needs.
class LevelListEntry {
public:
    bool isTutorialLevel = false;
    bool bossLevel = false;
    // Holds a value for ordinary levels too, so check bossLevel before relying on it.
    EBoss boss = EBoss::ElDiablo;
    Velorun::League league = Velorun::League::None;
    std::string levelPrefabName;

    template <class F>
    void DescribeFields(F& f) {
        f("isTutorialLevel", isTutorialLevel);
        f("bossLevel", bossLevel);
        f("boss", boss);
        f("league", league);
        f("levelPrefabName", levelPrefabName);
    }
};

} // namespace Tarvo::Velorun
