/*
 * Static rules over the player's saved boss progress, the tuning parameters and the boss bank,
 * with no state of their own. Wins on common levels add cups until the current boss is due;
 * preparing marks the boss level, and completing it clears the cups and moves on to the next boss.
 * Each method that changes progress also saves the profile.
 */
#include "src/progression/BossFightHelper.h"

#include "engine/core/Debug.h"
#include "src/progression/BossBank.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::Velorun {
namespace {

PlayerProfile& Profile() {
    PlayerProfile* profile = PlayerProfile::Current();
    // Progress is reached through this check, so a call made before the profile is loaded throws.
    if (!profile) throw std::logic_error("The player profile is not loaded");
    return *profile;
}

BossGameData& Progress() { return Profile().BossData(); }

const RewardsAndProgressionData& Parameters() { return RewardsAndProgressionGameParameters::InstanceData(); }

} // namespace

bool BossFightHelper::IsBossLevel() { return Progress().IsBossLevel; }
int BossFightHelper::CurrentBossIndex() { return Progress().CurrentBossIndex; }
int BossFightHelper::CurrentAttemptCount() { return Progress().CurrentAttemptCount; }
int BossFightHelper::CurrentCupsCount() { return Progress().CupsAmount; }

bool BossFightHelper::IsBossesMechanicsUnlocked() {
    return Profile().PlayedLevelsCount() >= Parameters().LevelsToActivateBossMechanic;
}

const BossSettings& BossFightHelper::GetBossSettings(int bossIndex) {
    // An index outside the list throws std::out_of_range; a negative one becomes a huge size_t and
    // throws as well.
    return Parameters().Bosses.at(static_cast<size_t>(bossIndex));
}

// Gives -1 for an empty list.
int BossFightHelper::MaxBossIndex() { return static_cast<int>(Parameters().Bosses.size()) - 1; }

const BossParameters* BossFightHelper::GetBossParemeters(int bossIndex) {
    // The index picks a type from the parameter list, and the bank is then searched for that type,
    // whatever its own order.
    return BossBank::Instance().GetBoss(GetBossSettings(bossIndex).Type);
}

const BossParameters* BossFightHelper::GetBossParameters(int bossIndex) {
    // Here the index is a position in the bank itself, so both lookups agree only where the two
    // lists share their order.
    const auto& bosses = BossBank::Instance().Bosses;
    if (bossIndex >= 0 && bossIndex < static_cast<int>(bosses.size())) return &bosses[static_cast<size_t>(bossIndex)];
    Engine::Debug::LogError("No boss at position " + std::to_string(bossIndex) + " of the boss bank");
    return nullptr;
}

const BossParameters* BossFightHelper::CurrentBoss() { return GetBossParemeters(CurrentBossIndex()); }
int BossFightHelper::CurrencyReward() { return GetBossSettings(CurrentBossIndex()).CurrencyReward; }
int BossFightHelper::MaxCupsCount() { return GetBossSettings(CurrentBossIndex()).CupCount; }
bool BossFightHelper::IsReadyToBoss() { return CurrentCupsCount() >= MaxCupsCount(); }

void BossFightHelper::OnCommonLevelCompleted(int playerPlace) {
    if (playerPlace >= 2) return;
    // The clamp stops at the current boss's need: with 3 cups required, a further win leaves 3.
    Progress().CupsAmount = std::clamp(Progress().CupsAmount + 1, 0, MaxCupsCount());
    Profile().Save();
}

void BossFightHelper::CountBossAttempt() {
    ++Progress().CurrentAttemptCount;
    Profile().Save();
}

void BossFightHelper::PrepareForBossLevel() {
    Progress().IsBossLevel = true;
    Progress().CurrentAttemptCount = 0;
    // Told after the progress is set and before the save, so a change it makes to the profile goes
    // into the same save.
    LevelChanger::Instance().OnPrepareToBossLevel();
    Profile().Save();
}

void BossFightHelper::CompleteBossLevel() {
    BossGameData& progress = Progress();
    // The attempt count is left alone here; PrepareForBossLevel resets it.
    progress.IsBossLevel = false;
    progress.CupsAmount = 0;
    // With three bosses the highest index is 2, so 1 goes to 2 and 2 goes back to 0.
    progress.CurrentBossIndex = progress.CurrentBossIndex + 1 > MaxBossIndex() ? 0 : progress.CurrentBossIndex + 1;
    Profile().Save();
}

int BossFightHelper::GetLevelIndexForBoss(EBoss boss) { return LevelChanger::Instance().GetLevelIndexForBoss(boss); }

} // namespace Tarvo::Velorun
