/*
 * Moves a car through its upgrades: three specs climb the stages of the current tier, and once all
 * are at their last stage the car can go up a tier. Stages, costs and prizes come from CarBank,
 * while the levels and tier reached come from the profile. A spec level is an index into the
 * current tier's stage list, so it has meaning only together with that tier. Prizes depend on the
 * sum of the three levels. Upgrades change the profile, save it and then raise their event; prizes
 * are claimed by a separate call that judges the sum as it stands then.
 */
#include "src/progression/UpgradeCarHelper.h"

#include "src/core/EventManager.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/CarBank.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UnlockCommonHelper.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo::Velorun {
namespace {

// Returns a reference so that one mapping serves both reading and writing. Handling is stored in
// weightLevel.
int& LevelOf(CarUpgradeState& state, Spec spec) {
    switch (spec) {
    case Spec::Handling: return state.weightLevel;
    case Spec::TopSpeed: return state.maxSpeedLevel;
    case Spec::Acceleration: return state.accelerationLevel;
    }
    throw std::invalid_argument("Unknown spec " + ToString(spec));
}

PlayerProfile& Profile() {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) throw std::logic_error("The player profile is not loaded");
    return *profile;
}

// Pulls a tier outside the car's range to the nearest existing one: with 3 tiers, 5 becomes 2. The
// car needs at least one tier, since std::clamp requires an upper bound that is not below the
// lower.
const CarTier& CurrentTier(const Car& car, int tier) { return car.GetTier(std::clamp(tier, 0, car.TierCount() - 1)); }

} // namespace

const Car& UpgradeCarHelper::CarOf(int carId) {
    const Car* car = CarBank::Instance().GetItemT(carId);
    if (!car) throw std::invalid_argument("Unknown car " + std::to_string(carId));
    return *car;
}

CarUpgradeState& UpgradeCarHelper::StateOf(int carId) { return Profile().CarUpgradeData().GetCarUpgradeState(carId); }

int UpgradeCarHelper::GetCarTierLevelCurrent(int carId) { return StateOf(carId).CarTier(); }
// Tiers count from 0, so a car with 3 tiers has a maximum of 2.
int UpgradeCarHelper::GetCarTierLevelMax(int carId) { return CarOf(carId).TierCount() - 1; }
bool UpgradeCarHelper::IsCarTierMax(int carId) { return GetCarTierLevelCurrent(carId) == GetCarTierLevelMax(carId); }

int UpgradeCarHelper::GetCarTierLevelNext(int carId) {
    return IsCarTierMax(carId) ? GetCarTierLevelCurrent(carId) : GetCarTierLevelCurrent(carId) + 1;
}

bool UpgradeCarHelper::IsCarUpgradable(int carId) { return CarOf(carId).TierCount() > 1; }
bool UpgradeCarHelper::IsCarFullUpgraded(int carId) { return IsCarTierMax(carId) && IsAllSpecMax(carId); }

std::array<Spec, 3> UpgradeCarHelper::GetAllSpecs() { return {Spec::Handling, Spec::TopSpeed, Spec::Acceleration}; }

const std::vector<SpecUpgradeStage>& UpgradeCarHelper::GetAllUpgradeStagesCurrent(int carId, Spec spec) {
    return CurrentTier(CarOf(carId), GetCarTierLevelCurrent(carId)).UpgradeValues(spec);
}

const std::vector<SpecUpgradeStage>& UpgradeCarHelper::GetAllUpgradeStagesMax(int carId, Spec spec) {
    const Car& car = CarOf(carId);
    return car.GetTier(car.TierCount() - 1).UpgradeValues(spec);
}

int UpgradeCarHelper::GetSpecLevelCurrent(int carId, Spec spec) { return LevelOf(StateOf(carId), spec); }
void UpgradeCarHelper::SetSpecLevelCurrent(int carId, Spec spec, int level) { LevelOf(StateOf(carId), spec) = level; }

// Stage 0 is the starting level, so 5 stages give a maximum of 4. An empty stage list gives -1,
// which makes a spec at level 0 count as maxed.
int UpgradeCarHelper::GetSpecLevelMax(int carId, Spec spec) {
    return static_cast<int>(GetAllUpgradeStagesCurrent(carId, spec).size()) - 1;
}

// Uses >= so that a stored level beyond the stage list also counts as maxed and no later stage is
// looked up for an upgrade.
bool UpgradeCarHelper::IsSpecMax(int carId, Spec spec) { return GetSpecLevelCurrent(carId, spec) >= GetSpecLevelMax(carId, spec); }

bool UpgradeCarHelper::IsAllSpecMax(int carId) {
    const auto specs = GetAllSpecs();
    return std::all_of(specs.begin(), specs.end(), [carId](Spec spec) { return IsSpecMax(carId, spec); });
}

int UpgradeCarHelper::GetSpecLevelNext(int carId, Spec spec) {
    return IsSpecMax(carId, spec) ? GetSpecLevelCurrent(carId, spec) : GetSpecLevelCurrent(carId, spec) + 1;
}

int UpgradeCarHelper::GetAllSpecLevelSumCurrent(int carId) {
    int sum = 0;
    for (Spec spec : GetAllSpecs()) sum += GetSpecLevelCurrent(carId, spec);
    return sum;
}

int UpgradeCarHelper::GetAllSpecLevelSumMax(int carId) {
    int sum = 0;
    for (Spec spec : GetAllSpecs()) sum += GetSpecLevelMax(carId, spec);
    return sum;
}

// A level without a stage makes at() throw std::out_of_range instead of reading past the list.
int UpgradeCarHelper::GetSpecValueCurrent(int carId, Spec spec) {
    return GetAllUpgradeStagesCurrent(carId, spec).at(static_cast<size_t>(GetSpecLevelCurrent(carId, spec))).Value;
}

int UpgradeCarHelper::GetSpecValueNext(int carId, Spec spec) {
    return GetAllUpgradeStagesCurrent(carId, spec).at(static_cast<size_t>(GetSpecLevelNext(carId, spec))).Value;
}

// Reads the last stage of the last tier, whatever tier the car is on now. back() needs that list
// to be non-empty.
int UpgradeCarHelper::GetSpecValueMax(int carId, Spec spec) { return GetAllUpgradeStagesMax(carId, spec).back().Value; }

// Covers the whole bank, owned or not; the result does not fall below 0.
int UpgradeCarHelper::GetSpecValueMaxForAll(Spec spec) {
    int best = 0;
    for (const Car& car : CarBank::Instance().ItemsT()) best = std::max(best, GetSpecValueMax(car.ID(), spec));
    return best;
}

int UpgradeCarHelper::GetSpecUpgradeCost(int carId, Spec spec) {
    if (IsSpecMax(carId, spec)) return MaxCost;
    // The price sits on the stage being bought, not on the one held: at level 1 this is the Cost
    // of stage 2.
    return GetAllUpgradeStagesCurrent(carId, spec).at(static_cast<size_t>(GetSpecLevelCurrent(carId, spec) + 1)).Cost;
}

// A maxed spec contributes MaxCost, so it does not lower the result; with all three maxed the
// result is MaxCost.
int UpgradeCarHelper::GetMinSpecUpgradeCost(int carId) {
    int cheapest = MaxCost;
    for (Spec spec : GetAllSpecs()) cheapest = std::min(cheapest, GetSpecUpgradeCost(carId, spec));
    return cheapest;
}

bool UpgradeCarHelper::TryUpgradeSpec(int carId, Spec spec) {
    if (IsSpecMax(carId, spec)) return false;
    const int cost = GetSpecUpgradeCost(carId, spec);
    // Payment comes before the level change, so a refused spend leaves the level as it was. A cost
    // of 0 or less skips spending.
    if (cost > 0 && !Profile().SpendCurrency(cost, ECurrencyOutcomeSource::CarUpgrade)) return false;
    const int level = GetSpecLevelCurrent(carId, spec) + 1;
    SetSpecLevelCurrent(carId, spec, level);
    Profile().Save();
    EventManager::Instance().CarSpecUpgraded.Invoke(carId, spec, level);
    return true;
}

bool UpgradeCarHelper::TryUpgradeTier(int carId) {
    if (!IsAllSpecMax(carId) || IsCarTierMax(carId)) return false;
    CarUpgradeState& state = StateOf(carId);
    state.SetCarTier(state.CarTier() + 1);
    // Levels reached in the old tier index that tier's stage lists and do not carry over to the
    // new one.
    state.Reset();
    Profile().Save();
    EventManager::Instance().CarTierLevelUpgraded.Invoke(carId, state.CarTier());
    return true;
}

// Works on a copy of the tier's prizes, so adding and erasing leave the bank's data alone. On the
// last tier a default prize is added if the tier lists no car prize and the shop still has locked
// cars.
std::vector<CarUpgradePrize> UpgradeCarHelper::GetUpgradePrizesCurrent(int carId, bool excludeBelowCurrentLevelSum) {
    std::vector<CarUpgradePrize> prizes = CurrentTier(CarOf(carId), GetCarTierLevelCurrent(carId)).UpgradePrizes;
    const auto isCar = [](const CarUpgradePrize& p) { return p.Type == CarUpgradePrize::PrizeType::Car; };
    std::vector<int> lockedShopCars;
    if (IsCarTierMax(carId) && std::none_of(prizes.begin(), prizes.end(), isCar) &&
        UnlockCommonHelper::AnyLockedCarsForShop(lockedShopCars))
        prizes.push_back(CarUpgradePrize::CarUpgradePrizeDefault());
    if (excludeBelowCurrentLevelSum) {
        const int levelSum = GetAllSpecLevelSumCurrent(carId);
        const int levelSumMax = GetAllSpecLevelSumMax(carId);
        // With a sum of 4 out of 12, prizes at StageIndex 3 and 4 go and one at 5 stays; a
        // LastStage prize goes only when the sum is 12.
        std::erase_if(prizes, [&](const CarUpgradePrize& p) {
            return p.LastStage ? levelSum == levelSumMax : levelSum >= p.StageIndex;
        });
    }
    // Only car prizes leave this method, whatever the flag, so CanClaimUpgradePrize chooses among
    // those alone.
    std::erase_if(prizes, [&](const CarUpgradePrize& p) { return !isCar(p); });
    return prizes;
}

bool UpgradeCarHelper::CanClaimUpgradePrize(int carId, std::optional<CarUpgradePrize>& prize) {
    prize.reset();
    const int levelSum = GetAllSpecLevelSumCurrent(carId);
    const int levelSumMax = GetAllSpecLevelSumMax(carId);
    // Passes false because the exclusion also removes a prize whose StageIndex equals the sum,
    // which is the very one looked for here.
    for (const CarUpgradePrize& candidate : GetUpgradePrizesCurrent(carId, false)) {
        // A stage prize matches at its exact sum only: StageIndex 4 is claimable at 4 and no
        // longer at 5, so the check has to follow each level gain. No claim is recorded here, so
        // asking again at the same sum finds the same prize. The first match wins.
        if (candidate.LastStage ? levelSum == levelSumMax : candidate.StageIndex == levelSum) {
            prize = candidate;
            return true;
        }
    }
    return false;
}

// On success prize stays filled, telling the caller what was claimed; otherwise it is empty.
bool UpgradeCarHelper::TryClaimUpgradePrize(int carId, std::optional<CarUpgradePrize>& prize) {
    if (!CanClaimUpgradePrize(carId, prize)) return false;
    ClaimUpgradePrize(*prize);
    return true;
}

void UpgradeCarHelper::ClaimUpgradePrize(const CarUpgradePrize& prize) {
    switch (prize.Type) {
    case CarUpgradePrize::PrizeType::XP: Profile().AddExperience(prize.Amount, EExperienceIncomeSource::CarUpgradeReward); return;
    case CarUpgradePrize::PrizeType::Car: return;  // the level flow offers the cars afterwards
    case CarUpgradePrize::PrizeType::BossFight: BossFightHelper::PrepareForBossLevel(); return;
    }
    throw std::invalid_argument("Unknown upgrade prize type " + std::to_string(static_cast<int>(prize.Type)));
}

// Takes the first match in bank order; carId is 0 when there is none.
bool UpgradeCarHelper::AnyUpgradableCar(int& carId) {
    carId = 0;
    const UnlockedItemData& owned = Profile().CarDatas();
    for (const Car& car : CarBank::Instance().ItemsT()) {
        // A car with a single tier is passed over even if its specs still have stages left.
        if (!owned.IsReceived(car.ID()) || car.TierCount() <= 1 || IsCarFullUpgraded(car.ID())) continue;
        carId = car.ID();
        return true;
    }
    return false;
}

} // namespace Tarvo::Velorun
