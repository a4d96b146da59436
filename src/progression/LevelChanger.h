#pragma once

#include "src/core/Singletone.h"
#include "src/level/LevelListView.h"
#include "src/level/LevelConfig.h"

#include <memory>

namespace Tarvo::Velorun {

// Chooses the next level ahead of time and keeps the choice in the profile's current level index.
class LevelChanger : public Singletone<LevelChanger> {
public:
    // The release level list unless another was set.
    const LevelListView& LevelList();
    void SetLevelList(std::shared_ptr<const LevelListView> levels);

    int CurrentLevelIndex() const;
    void SetCurrentLevelIndex(int index);

    // Once per run: a stored index outside the list is replaced by a fresh choice.
    void EnsureInited();
    void SetupNextLevelIndex();
    void SetupBossLevelIndex();
    // A failed completion keeps the choice, so the same level comes again.
    void OnLevelCompleted(bool successfully);
    void OnLeagueUnlocked();
    void OnPrepareToBossLevel();
    // The entry of the current level in the level list; null when the list in use holds no configs.
    const LevelConfig* GetCurrentLevelConfig();
    // Starts the race on the current level (defined with the level flow, which it hands over to).
    void StartCurrentLevel();
    // The lowest boss level of that boss, or 0.
    int GetLevelIndexForBoss(EBoss boss);

    bool inited = false;

private:
    // The first candidate not played in this visit, else the one played longest ago; -1 without candidates.
    static int ChooseAmong(const std::vector<int>& candidates, const std::vector<int>& playedInOrder);
    void ChooseRandomLevel();

    std::shared_ptr<const LevelListView> levelList;
};

} // namespace Tarvo::Velorun
