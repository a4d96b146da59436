/*
 * Checks stored numbers that have a fixed range and so need no catalogue to judge them. Apply
 * passes each field by reference to a helper that corrects it in place, logs the old and new value
 * through Report and returns whether it changed. The profile is not saved here.
 */
#include "src/progression/ProfileRangeCheck.h"

#include "engine/core/Debug.h"
#include "src/progression/PlayerProfile.h"

#include <string>

namespace Tarvo::Velorun {
namespace {

void Report(const std::string& field, const std::string& from, const std::string& to) {
    Engine::Debug::LogError(std::string(PlayerProfile::PrefsKey) + ": " + field + " " + from + " is out of range; it is set to " + to);
}

// Only the lower bound is checked: -5 becomes 0, while a large value stays as it is.
bool NotNegative(int& value, const std::string& field) {
    if (value >= 0) return false;
    Report(field, std::to_string(value), "0");
    value = 0;
    return true;
}

// Lets the bar's own setter apply the range, then compares. A stored 1.4 becomes 1, and a NaN
// becomes 0 and is reported, since NaN equals nothing.
bool Fill(ProgressUnlockGameData& bar) {
    const float stored = bar.currentProgress;
    bar.SetCurrentProgress(stored);
    if (bar.currentProgress == stored) return false;
    Report("unlockProgress.currentProgress", std::to_string(stored), std::to_string(bar.currentProgress));
    return true;
}

} // namespace

bool ProfileRangeCheck::Apply(PlayerProfile& profile) {
    bool mended = Fill(profile.UnlockProgress());
    mended |= NotNegative(profile.m_CurrencyAmount, "m_CurrencyAmount");
    mended |= NotNegative(profile.m_ExperienceAmount, "m_ExperienceAmount");
    mended |= NotNegative(profile.m_PlayedLevelsCount, "m_PlayedLevelsCount");
    mended |= NotNegative(profile.m_CupsAmount, "m_CupsAmount");
    mended |= NotNegative(profile.UnlockChest().SinceLastOpenCounter, "unlockChest.SinceLastOpenCounter");
    mended |= NotNegative(profile.BossData().CupsAmount, "bossData.CupsAmount");
    mended |= NotNegative(profile.BossData().CurrentAttemptCount, "bossData.CurrentAttemptCount");
    mended |= NotNegative(profile.LevelProgressLeagueData().levelsPlayedInLeague, "m_levelProgressLeagueData.levelsPlayedInLeague");
    return mended;
}

} // namespace Tarvo::Velorun
