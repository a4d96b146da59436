/*
 * Answers questions about the leagues and moves the player between them. A league is addressed by
 * its index in the parameter list, while levels and icons are matched by its League value.
 * Progress and unlock marks live in the current profile, and each move of the player ends in
 * SetLeague, which also saves. Functions that touch the profile throw when none is loaded.
 */
#include "src/progression/LeaguesHelper.h"

#include "src/core/EventManager.h"
#include "src/progression/LeagueIconsBank.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/ProgressionRandom.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace Tarvo::Velorun {
namespace {

PlayerProfile& Profile() {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) throw std::logic_error("The player profile is not loaded");
    return *profile;
}

const RewardsAndProgressionData& Parameters() { return RewardsAndProgressionGameParameters::InstanceData(); }

LevelProgressLeagueGameData& Progress() { return Profile().LevelProgressLeagueData(); }

int SetLeague(int leagueIndex) {
    Progress().SetLeague(leagueIndex);
    Profile().Save();
    return leagueIndex;
}

// With endExclusive 4 and excluded {1, 3} the result is 0 and 2. Excluded values outside the range
// have no effect.
std::vector<int> UnlockedIndicesBelow(int endExclusive, std::initializer_list<int> excluded) {
    std::vector<int> indices;
    for (int i = 0; i < endExclusive; ++i)
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end()) indices.push_back(i);
    return indices;
}

} // namespace

MetaMode LeaguesHelper::MetaMode() { return Parameters().MetaMode; }
int LeaguesHelper::LeaguesCount() { return static_cast<int>(Parameters().Leagues.size()); }
// A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as for one
// past the end.
League LeaguesHelper::GetLeague(int leagueIndex) { return Parameters().Leagues.at(static_cast<size_t>(leagueIndex)).League; }
int LeaguesHelper::CurrentLeagueIndex() { return Progress().CurrentLeagueIndex(); }
League LeaguesHelper::CurrentLeague() { return GetLeague(CurrentLeagueIndex()); }

League LeaguesHelper::NextLeague() {
    const int current = CurrentLeagueIndex();
    // On the last league this returns that same league; it does not wrap to the first.
    return GetLeague(current + 1 < LeaguesCount() ? current + 1 : current);
}

int LeaguesHelper::MaxUnlockedLeagueIndex() {
    // Outside Experience mode no league is locked, so the last index is returned: 4 for five
    // leagues, -1 for an empty list.
    if (MetaMode() != Velorun::MetaMode::Experience) return LeaguesCount() - 1;
    return Profile().LeagueData().MaxUnlockedLeagueIndex;
}

bool LeaguesHelper::AnyNotViewedLeague() {
    const LeagueGameData& leagues = Profile().LeagueData();
    return leagues.MaxViewedLeagueIndex < leagues.MaxUnlockedLeagueIndex;
}

bool LeaguesHelper::AnyUnlockable() { return MaxUnlockedLeagueIndex() < LeaguesCount() - 1; }
int LeaguesHelper::GetUnlockCost(int leagueIndex) { return Parameters().Leagues.at(static_cast<size_t>(leagueIndex)).Cost; }
int LeaguesHelper::NextUnlockCost() { return AnyUnlockable() ? GetUnlockCost(MaxUnlockedLeagueIndex() + 1) : NoCost; }
// NoCost only means "nothing left": experience saturated at the largest int must not reach it.
bool LeaguesHelper::CanUnlockNext() { return AnyUnlockable() && Profile().ExperienceAmount() >= NextUnlockCost(); }

int LeaguesHelper::GetLevelCount(int leagueIndex) {
    const League league = GetLeague(leagueIndex);
    const LevelListView& levels = LevelChanger::Instance().LevelList();
    int count = 0;
    for (int i = 0; i < levels.LevelsCount(); ++i)
        if (levels.GetLeague(i) == league) ++count;
    return count;
}

bool LeaguesHelper::IsCurrentLeagueFinished() {
    // A league without levels counts as finished at once, since 0 >= 0.
    return Progress().LevelsPlayedInLeague() >= GetLevelCount(CurrentLeagueIndex());
}

std::string LeaguesHelper::GetIcon(League league) {
    const LeagueIcon* icon = LeagueIconsBank::Instance().GetLeagueIcon(league);
    return icon ? icon->IconBig : std::string();
}

std::string LeaguesHelper::GetIconSmall(League league) {
    const LeagueIcon* icon = LeagueIconsBank::Instance().GetLeagueIcon(league);
    return icon ? icon->IconSmall : std::string();
}

int LeaguesHelper::SetNextLeagueIndex() {
    const int next = CurrentLeagueIndex() + 1;
    // Set before SetLeague so that its save includes the flag. Reaching a locked league does not
    // set it; only running past the whole list does.
    if (next >= LeaguesCount()) Progress().SetPlayedAllLeagues(true);
    // With 2 as the highest unlocked index, league 1 leads to 2, and 2 leads back to 0.
    return SetLeague(next <= MaxUnlockedLeagueIndex() ? next : 0);
}

int LeaguesHelper::SetRandomLeagueIndex() {
    const int maxUnlocked = MaxUnlockedLeagueIndex();
    const int current = CurrentLeagueIndex();
    // The bound is exclusive, so the highest unlocked league joins only in the fallback. With
    // maxUnlocked 4, last 1 and current 3, the candidates are 0 and 2.
    std::vector<int> candidates = UnlockedIndicesBelow(maxUnlocked, {Progress().LastLeagueIndex(), current});
    // Too few leagues open to avoid both: any other unlocked league, else stay.
    if (candidates.empty()) candidates = UnlockedIndicesBelow(maxUnlocked + 1, {current});
    // Reached when nothing but the current league is open. The inner max keeps the upper bound at
    // 0 or more, as std::clamp needs when maxUnlocked is -1.
    if (candidates.empty()) return SetLeague(std::clamp(current, 0, std::max(maxUnlocked, 0)));
    // The size is passed as the upper bound, so the indexing below relies on Range leaving it out.
    const int pick = ProgressionRandom::Get().Range(0, static_cast<int>(candidates.size()));
    return SetLeague(candidates[static_cast<size_t>(pick)]);
}

int LeaguesHelper::SetMaxLeagueIndex() { return SetLeague(MaxUnlockedLeagueIndex()); }

// Opens at most one league per call. Experience is compared, not spent: with 25 points and next
// costs of 10, 20 and 30, two calls succeed and the third returns false.
bool LeaguesHelper::TryUnlockNext() {
    if (!CanUnlockNext()) return false;
    // Raised before the notifications, so listeners that query the maximum already see the new
    // league.
    const int unlocked = ++Profile().LeagueData().MaxUnlockedLeagueIndex;
    LevelChanger::Instance().OnLeagueUnlocked();
    EventManager::Instance().LeagueUnlocked.Invoke(unlocked);
    return true;
}

void LeaguesHelper::TryViewNew() {
    LeagueGameData& leagues = Profile().LeagueData();
    // Brings the viewed mark level with the unlocked one, so AnyNotViewedLeague is false until
    // another unlock.
    leagues.MaxViewedLeagueIndex = leagues.MaxUnlockedLeagueIndex;
    Profile().Save();
}

} // namespace Tarvo::Velorun
