/*
 * Compares a loaded profile with the item banks and the parameter record and edits it in place.
 * Apply checks the four kinds of owned items first, then the car upgrade states, then the league
 * and boss indices, and joins the flags of these checks into its result. A bank or parameter list
 * that is empty skips its check, so a failed load cannot strip the player of what is stored.
 * Nothing here saves the profile; that is left to the caller.
 */
#include "src/progression/ProfileCatalogueCheck.h"

#include "engine/core/Debug.h"
#include "src/progression/CarBank.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UnlockItemTypeExtensions.h"

#include <algorithm>
#include <string>

namespace Tarvo::Velorun {
namespace {

bool InBank(const IDataBank& bank, int id) {
    const auto items = bank.Items();
    return std::any_of(items.begin(), items.end(), [id](const IDataBankItem* item) { return item->ID() == id; });
}

// Logs in a pass of its own before erasing, so each dropped entry, repeated ids included, gets an
// error line. The order of the ids that stay is unchanged.
bool DropUnknown(std::vector<int>& ids, const IDataBank& bank, const std::string& what) {
    const auto unknown = [&](int id) { return !InBank(bank, id); };
    bool mended = false;
    for (int id : ids)
        if (unknown(id)) {
            Engine::Debug::LogError("Profile: dropped unknown " + what + " id " + std::to_string(id));
            mended = true;
        }
    std::erase_if(ids, unknown);
    return mended;
}

bool CheckItems(UnlockedItemData& items, EUnlockableItemType type) {
    const IDataBank& bank = *UnlockItemTypeExtensions::GetDataBank(type);
    // A bank that failed to load (already reported) says nothing about what the player owns.
    if (bank.Items().empty()) return false;
    const std::string what = ToString(type);
    bool mended = DropUnknown(items.receivedIDs, bank, what);
    DropUnknown(items.viewedIDs, bank, what + " (viewed)");
    const auto all = bank.Items();
    // Has to follow the drop above: if no known id is left, the player gets the bank's first item,
    // which also gives the selection below something to fall back on.
    if (items.receivedIDs.empty() && !all.empty()) items.receivedIDs.push_back(all.front()->ID());
    // Tested against the list as already mended. With a bank of 1 and 7, owned ids 7 and 99 and 99
    // selected, 99 is dropped above and the selection moves to 7.
    if (!items.IsReceived(items.selectedId) && !items.receivedIDs.empty()) {
        Engine::Debug::LogError("Profile: selected " + what + " " + std::to_string(items.selectedId) +
                                " is not owned; selecting " + std::to_string(items.receivedIDs.front()));
        items.selectedId = items.receivedIDs.front();
        mended = true;
    }
    return mended;
}

// Limits value to low..high, both included, and returns true only when it changed, so a value
// already in range logs nothing.
bool Clamp(int& value, int low, int high, const std::string& what) {
    if (high < low) return false;  // nothing valid to clamp to; the bank has reported its own problem
    const int clamped = std::clamp(value, low, high);
    if (clamped == value) return false;
    Engine::Debug::LogError("Profile: " + what + " " + std::to_string(value) + " clamped to " + std::to_string(clamped));
    value = clamped;
    return true;
}

bool CheckUpgrades(CarUpgradeGameData& upgrades) {
    const CarBank& bank = CarBank::Instance();
    if (bank.ItemsT().empty()) return false;
    bool mended = false;
    // Unknown cars must go before the loop below, which dereferences the bank's entry for every
    // state that is left.
    std::erase_if(upgrades.carUpgradeStates, [&](const CarUpgradeState& state) {
        if (bank.Contains(state.carId)) return false;
        Engine::Debug::LogError("Profile: dropped the upgrade state of unknown car " + std::to_string(state.carId));
        mended = true;
        return true;
    });
    for (CarUpgradeState& state : upgrades.carUpgradeStates) {
        const Car& car = *bank.GetItemT(state.carId);
        // Without tiers there is no valid tier index and no table to limit the levels, so the
        // state stays as stored.
        if (car.TierCount() == 0) continue;
        const std::string of = " of car " + std::to_string(state.carId);
        // The tier is clamped before the levels because GetTier needs a valid index and the level
        // limits come from that tier's tables.
        mended |= Clamp(state.carTier, 0, car.TierCount() - 1, "tier" + of);
        const CarTier& tier = car.GetTier(state.carTier);
        // Highest valid level index: 5 values allow levels 0 to 4. An empty table gives -1, which
        // Clamp takes as no valid range and leaves the level alone. The cast comes before the
        // subtraction because an unsigned size of 0 would wrap around.
        const auto maxOf = [&](Spec spec) { return static_cast<int>(tier.UpgradeValues(spec).size()) - 1; };
        mended |= Clamp(state.weightLevel, 0, maxOf(Spec::Handling), "Handling level" + of);
        mended |= Clamp(state.maxSpeedLevel, 0, maxOf(Spec::TopSpeed), "TopSpeed level" + of);
        mended |= Clamp(state.accelerationLevel, 0, maxOf(Spec::Acceleration), "Acceleration level" + of);
    }
    return mended;
}

} // namespace

bool ProfileCatalogueCheck::Apply(PlayerProfile& profile) {
    bool mended = CheckItems(profile.CarDatas(), EUnlockableItemType::Car);
    // The |= form still runs the check when mended is already true; a short-circuiting || would
    // skip the remaining checks after the first finding.
    mended |= CheckItems(profile.CarTireDatas(), EUnlockableItemType::Tire);
    mended |= CheckItems(profile.CarSkinDatas(), EUnlockableItemType::Skin);
    mended |= CheckItems(profile.CarNeonDatas(), EUnlockableItemType::Neon);
    mended |= CheckUpgrades(profile.CarUpgradeData());

    const RewardsAndProgressionData& parameters = RewardsAndProgressionGameParameters::InstanceData();
    if (!parameters.Leagues.empty()) {
        // Four leagues give a last index of 3, so a stored index of 6 becomes 3 and -1 becomes 0.
        const int lastLeague = static_cast<int>(parameters.Leagues.size()) - 1;
        LevelProgressLeagueGameData& leagues = profile.LevelProgressLeagueData();
        mended |= Clamp(leagues.currentLeagueIndex, 0, lastLeague, "current league index");
        mended |= Clamp(leagues.lastLeagueIndex, 0, lastLeague, "last league index");
        mended |= Clamp(profile.LeagueData().MaxUnlockedLeagueIndex, 0, lastLeague, "highest unlocked league index");
        mended |= Clamp(profile.LeagueData().MaxViewedLeagueIndex, 0, lastLeague, "highest viewed league index");
    }
    if (!parameters.Bosses.empty())
        mended |= Clamp(profile.BossData().CurrentBossIndex, 0, static_cast<int>(parameters.Bosses.size()) - 1, "boss index");
    return mended;
}

} // namespace Tarvo::Velorun
