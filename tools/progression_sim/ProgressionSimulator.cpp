/*
 * Drives the game's progression helpers with random race results and reports what a player
 * reaches. A race is common or a boss race; a completed one pays coins, advances the level, feeds
 * the unlock bar and chest, saves the profile and then spends greedily, while a lost boss race
 * only counts an attempt. Coins and unlocks go through the current PlayerProfile, which must exist
 * before the first race.
 */
#include "tools/progression_sim/ProgressionSimulator.h"

#include "src/progression/BossFightHelper.h"
#include "src/progression/CarBank.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UnlockChestHelper.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/progression/UnlockProgressHelper.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/progression/MoneyChestReward.h"

#include <utility>

namespace Tarvo::Velorun::Tools {
namespace {

PlayerProfile& Profile() { return *PlayerProfile::Current(); }

std::string ItemText(EUnlockableItemType type, int id) {
    return ToString(type) + " '" + UnlockItemTypeExtensions::GetItemName(type, id) + "'";
}

std::string CarText(int carId) { return "'" + UnlockItemTypeExtensions::GetItemName(EUnlockableItemType::Car, carId) + "'"; }

} // namespace

ProgressionSimulator::ProgressionSimulator(float winChance_, uint32_t seed, Report report_)
    : winChance(winChance_), random(seed), report(std::move(report_)) {
    // main sets the level list before constructing the simulator, so the list is in place when the
    // level changer initialises here.
    LevelChanger::Instance().EnsureInited();
}

// PlayRace counts from 1, so 0 can mean "not reached": the first call stores the race, while later
// calls leave it alone and still report.
void ProgressionSimulator::Note(int& milestone, const std::string& what) {
    if (milestone == 0) milestone = races;
    report(races, what);
}

// With a win chance of 0.4, a draw of 0.35 is first place; a draw of 0.4 or more takes a second
// draw for places 2 to 6, as Range excludes its upper bound.
int ProgressionSimulator::DrawPlace() { return random.value() < winChance ? 1 : random.Range(2, 7); }

void ProgressionSimulator::PlayRace() {
    ++races;
    if (BossFightHelper::IsBossLevel()) PlayBossRace();
    else PlayCommonRace();
}

void ProgressionSimulator::PlayCommonRace() {
    const int place = DrawPlace();
    Profile().AddCurrency(RewardsAndProgressionGameParameters::InstanceData().CurrencyRewardForPlace(place),
                          ECurrencyIncomeSource::LevelCompletion);
    // Read once before the level advances, so a race begun without bosses neither counts towards
    // one nor makes one due, even if completing it unlocks them.
    const bool bossesOn = BossFightHelper::IsBossesMechanicsUnlocked();
    if (bossesOn) BossFightHelper::OnCommonLevelCompleted(place);
    LevelChanger::Instance().OnLevelCompleted(true);
    AfterCompletedLevel();
    if (bossesOn && BossFightHelper::IsReadyToBoss()) {
        BossFightHelper::PrepareForBossLevel();
        Note(reached.firstBossDue, "boss due: " + BossFightHelper::CurrentBoss()->Name);
    }
}

// A win chance of 1/3 gives (1 + 1/3) / 2, so two boss races in three are won.
void ProgressionSimulator::PlayBossRace() {
    // One rival instead of five: a player who wins a share p of full races beats a boss about (1 + p) / 2 of the time.
    if (random.value() >= (1.0f + winChance) / 2.0f) {
        BossFightHelper::CountBossAttempt();
        return;  // the player retries the same boss
    }
    // Reward and name are taken before CompleteBossLevel, so the report describes the boss just
    // beaten whatever that call changes.
    const int reward = BossFightHelper::CurrencyReward();
    const std::string name = BossFightHelper::CurrentBoss()->Name;
    Profile().AddCurrency(reward, ECurrencyIncomeSource::BossLevelWin);
    // CountBossAttempt runs only on losses, so the winning race is added here: two losses and a
    // win read as 3 attempts.
    Note(reached.firstBossBeaten, "beat boss " + name + " after " + std::to_string(BossFightHelper::CurrentAttemptCount() + 1) +
                                      " attempt(s), +" + std::to_string(reward));
    BossFightHelper::CompleteBossLevel();
    LevelChanger::Instance().OnLevelCompleted(true);
    AfterCompletedLevel();
}

void ProgressionSimulator::AfterCompletedLevel() {
    PlayerProfile& profile = Profile();
    float start = 0.0f;
    float next = 0.0f;
    // next is tested only once ProceedUnlockable has returned true; below 1.0 nothing is granted
    // yet.
    if (UnlockProgressHelper::ProceedUnlockable(profile.UnlockProgress(), start, next) && next >= 1.0f) {
        const EUnlockableItemType type = profile.UnlockProgress().ItemType;
        int priority = 0;
        const int id = UnlockItemTypeExtensions::GetMaxPrioritizedNotUnlockedUnlockableId(type, UnlockSource::Progress, priority);
        UnlockCommonHelper::UnlockItem(type, id, UnlockSource::Progress, EItemUnlockCurrencySource::Ads);
        report(races, "unlock bar: " + ItemText(type, id));
    }
    ChestUnlockGameData& chest = profile.UnlockChest();
    if (UnlockChestHelper::ProceedUnlockable(chest)) {
        std::shared_ptr<CustomizationChestReward> item;
        int money = 0;
        // item is filled in by GetSortedRewards, and any reward that is not coins is unlocked
        // through it. The rewards are fetched once, before the loop sets OpenedBefore.
        for (const auto& reward : UnlockChestHelper::GetSortedRewards(chest.OpenedBefore, 3, chest.CurrentRewardType, item)) {
            if (const auto* coins = dynamic_cast<const MoneyChestReward*>(reward.get())) {
                profile.AddCurrency(coins->Amount, ECurrencyIncomeSource::Chest);
                money += coins->Amount;
            } else {
                UnlockCommonHelper::UnlockItem(item->Type, item->ItemID, UnlockSource::Chest, EItemUnlockCurrencySource::Free);
            }
            chest.OpenedBefore = true;
        }
        report(races, "chest: " + ItemText(item->Type, item->ItemID) + " and " + std::to_string(money) + " coins");
    }
    profile.Save();
    SpendGreedily();
}

// Considers only the first offered car. If it costs too much nothing is bought, so coins are saved
// for it instead of going to a later offer.
bool ProgressionSimulator::TryBuyNextCar() {
    std::vector<int> offered;
    if (!UnlockCommonHelper::AnyLockedCarsForShop(offered)) return false;
    const int carId = offered.front();
    if (Profile().CurrencyAmount() < UnlockItemTypeExtensions::GetItemCost(EUnlockableItemType::Car, carId)) return false;
    if (!UnlockCommonHelper::TryPurchaseItem(EUnlockableItemType::Car, carId, UnlockSource::CarsOfferScreen)) return false;
    Note(reached.firstNewCar, "bought car " + CarText(carId));
    if (!UnlockCommonHelper::AnyUnlockableCar(UnlockSource::Shop)) Note(reached.allCars, "every car owned");
    return true;
}

void ProgressionSimulator::SpendGreedily() {
    for (;;) {
        // Read again on each pass, because a purchase may change the selected car.
        const int carId = Profile().SelectedCarID();
        if (UpgradeCarHelper::IsCarFullUpgraded(carId)) {
            if (!TryBuyNextCar()) return;
            continue;
        }
        // Handling is just the starting candidate; the strict comparison keeps the earlier choice
        // on a tie. If the cheapest upgrade is refused, spending ends without trying dearer ones.
        Spec cheapest = Spec::Handling;
        for (Spec spec : UpgradeCarHelper::GetAllSpecs())
            if (UpgradeCarHelper::GetSpecUpgradeCost(carId, spec) < UpgradeCarHelper::GetSpecUpgradeCost(carId, cheapest))
                cheapest = spec;
        if (!UpgradeCarHelper::TryUpgradeSpec(carId, cheapest)) return;
        // Note reports on every call, so this guard keeps later upgrades out of the log.
        if (reached.firstUpgrade == 0) Note(reached.firstUpgrade, "first upgrade: " + CarText(carId) + " " + ToString(cheapest));
        std::optional<CarUpgradePrize> prize;
        // A car prize prompts a purchase attempt at once, before another upgrade can use up the
        // coins. Failing to buy does not end the loop.
        if (UpgradeCarHelper::TryClaimUpgradePrize(carId, prize) && prize->Type == CarUpgradePrize::PrizeType::Car)
            TryBuyNextCar();
        // Tier levels count from zero, hence the + 1 in the text. The fully upgraded line is
        // considered only when no tier step happened.
        if (UpgradeCarHelper::TryUpgradeTier(carId))
            Note(reached.firstTierStep, CarText(carId) + " reached tier " + std::to_string(UpgradeCarHelper::GetCarTierLevelCurrent(carId) + 1));
        else if (UpgradeCarHelper::IsCarFullUpgraded(carId))
            report(races, CarText(carId) + " fully upgraded");
    }
}

} // namespace Tarvo::Velorun::Tools
