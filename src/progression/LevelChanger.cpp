/*
 * Decides which level is raced next and keeps the decision as an index in the profile. A
 * successful finish is first recorded in the profile's history; then a finished league gives way
 * to another, the levels of the current league are gathered, and one that the history lacks is
 * preferred. The boss path makes the same choice among the current boss's levels and falls back to
 * the league path. The profile must be loaded beforehand, whereas the level list loads itself on
 * first use.
 */
#include "src/progression/LevelChanger.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/LeaguesHelper.h"
#include "src/level/LevelsConfig.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/ProgressionRandom.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::Velorun {
namespace {

// Looks the profile up on each call, so no reference is held here across a replacement, and throws
// instead of dereferencing null.
PlayerProfile& Profile() {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) throw std::logic_error("The player profile is not loaded");
    return *profile;
}

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

const LevelListView& LevelChanger::LevelList() {
    if (!levelList) {
        std::shared_ptr<const LevelListView> loaded = Engine::Resources::Load<LevelsConfig>(LevelsConfig::ResourcePath);
        // A default list stands in for a failed load, so the dereference below is valid. It is
        // cached like a loaded one, so the load is not repeated on each call.
        levelList = loaded ? loaded : std::make_shared<LevelsConfig>();
    }
    return *levelList;
}

// Null drops the present list, and the next LevelList call loads the release one. References
// obtained from LevelList earlier may dangle after this.
void LevelChanger::SetLevelList(std::shared_ptr<const LevelListView> levels) { levelList = std::move(levels); }

int LevelChanger::CurrentLevelIndex() const { return Profile().CurrentLevelIndex(); }
void LevelChanger::SetCurrentLevelIndex(int index) { Profile().SetCurrentLevelIndex(index); }

void LevelChanger::EnsureInited() {
    if (inited) return;
    inited = true;
    // Without levels there is nothing to choose: the stored league progress stays as the player left it.
    if (LevelList().LevelsCount() == 0) {
        Engine::Debug::LogError("The level list is empty: no level is chosen");
        return;
    }
    const int index = CurrentLevelIndex();
    // With 10 levels a stored 0 to 9 is kept, while -1 or 10 leads to a new choice.
    if (index < 0 || index >= LevelList().LevelsCount()) SetupNextLevelIndex();
}

// The cast finds out whether the list in use is a LevelsConfig, as other views carry no configs.
// The result points into that list and lives no longer than it.
const LevelConfig* LevelChanger::GetCurrentLevelConfig() {
    EnsureInited();
    const auto* configs = dynamic_cast<const LevelsConfig*>(&LevelList());
    const int index = CurrentLevelIndex();
    if (!configs || index < 0 || index >= configs->LevelsCount()) return nullptr;
    return &configs->GetLevelConfigByIndex(index);
}

// With candidates 3, 5, 7 and history 5, 3 the result is 7; with history 5, 3, 7 each candidate is
// taken, so the earliest history entry, 5, is returned.
int LevelChanger::ChooseAmong(const std::vector<int>& candidates, const std::vector<int>& playedInOrder) {
    if (candidates.empty()) return -1;
    for (int candidate : candidates)
        if (!Holds(playedInOrder, candidate)) return candidate;
    for (int played : playedInOrder)
        if (Holds(candidates, played)) return played;
    return candidates.front();
}

void LevelChanger::ChooseRandomLevel() {
    const int count = LevelList().LevelsCount();
    if (count > 0) SetCurrentLevelIndex(ProgressionRandom::Get().Range(0, count));
}

void LevelChanger::SetupNextLevelIndex() {
    if (LeaguesHelper::LeaguesCount() == 0) {
        Engine::Debug::LogError("No leagues. Random level will be picked");
        ChooseRandomLevel();
        Profile().Save();
        return;
    }
    // This must come before the league is read below, because either call changes the current
    // league index and the candidates have to come from the new league.
    if (LeaguesHelper::IsCurrentLeagueFinished()) {
        if (Profile().LevelProgressLeagueData().PlayedAllLeagues()) LeaguesHelper::SetRandomLeagueIndex();
        else LeaguesHelper::SetNextLeagueIndex();
    }
    const League league = LeaguesHelper::GetLeague(LeaguesHelper::CurrentLeagueIndex());
    const LevelListView& levels = LevelList();
    std::vector<int> candidates;
    for (int i = 0; i < levels.LevelsCount(); ++i)
        if (levels.GetLeague(i) == league) candidates.push_back(i);
    const int chosen = ChooseAmong(candidates, Profile().LevelProgressLeagueData().LastPlayedLevels());
    if (chosen >= 0) {
        SetCurrentLevelIndex(chosen);
        Profile().Save();
        return;
    }
    Engine::Debug::LogError("No levels in league [" + ToString(league) + "]. Random level will be picked");
    ChooseRandomLevel();
    // Leaves the league without levels so that the next choice does not search it again. The call
    // also saves, which stores the random index too.
    LeaguesHelper::SetNextLeagueIndex();
}

void LevelChanger::SetupBossLevelIndex() {
    const EBoss boss = BossFightHelper::GetBossSettings(BossFightHelper::CurrentBossIndex()).Type;
    const LevelListView& levels = LevelList();
    std::vector<int> candidates;
    for (int i = 0; i < levels.LevelsCount(); ++i)
        if (levels.IsBossLevel(i) && levels.GetBoss(i) == boss) candidates.push_back(i);
    if (candidates.empty()) {
        Engine::Debug::LogError("No levels for boss [" + ToString(boss) + "]. Random level will be picked");
        SetupNextLevelIndex();
        return;
    }
    // The candidates are not empty here, so -1 cannot reach the profile.
    SetCurrentLevelIndex(ChooseAmong(candidates, Profile().LevelProgressLeagueData().LastPlayedLevels()));
    Profile().Save();
}

void LevelChanger::OnLevelCompleted(bool successfully) {
    if (!successfully) return;
    // Must precede the next choice, which overwrites the current index and reads the history this
    // call extends.
    Profile().OnLevelCompleted(CurrentLevelIndex());
    SetupNextLevelIndex();
}

void LevelChanger::OnLeagueUnlocked() {
    LeaguesHelper::SetMaxLeagueIndex();
    SetupNextLevelIndex();
}

void LevelChanger::OnPrepareToBossLevel() { SetupBossLevelIndex(); }

// Only searches and leaves the current index alone. Since 0 is also a valid index, callers cannot
// tell a match at 0 from no match.
int LevelChanger::GetLevelIndexForBoss(EBoss boss) {
    const LevelListView& levels = LevelList();
    for (int i = 0; i < levels.LevelsCount(); ++i)
        if (levels.IsBossLevel(i) && levels.GetBoss(i) == boss) return i;
    return 0;
}

} // namespace Tarvo::Velorun
