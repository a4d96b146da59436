/*
 * Holds the tunable values of rewards, shop and meta progression as one plain record. The
 * initialisers give a usable value to each scalar field, while the lists start empty, so a default
 * record does not pass Validate. DescribeFields exposes the fields by name to code that walks
 * records, such as the JSON reader and writer.
 */
#pragma once

#include "src/progression/BossSettings.h"
#include "src/progression/EBossFailMode.h"
#include "src/progression/LeagueSettings.h"
#include "src/progression/MetaMode.h"
#include "src/progression/ShopUnlockMode.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// Every number of the economy and the meta progression.
class RewardsAndProgressionData {
public:
    // The type is written with its namespace because the member has the same name and hides it
    // inside the class.
    Velorun::MetaMode MetaMode = Velorun::MetaMode::Experience;
    bool CanUnlockInGarage = false;
    int DefaultShopItemUnlockCost = 100;
    ShopUnlockMode CarUnlockMode = ShopUnlockMode::OnlyOnFinish;
    ShopUnlockMode CarTireUnlockMode = ShopUnlockMode::Currency;
    ShopUnlockMode CarSkinUnlockMode = ShopUnlockMode::Ads;
    ShopUnlockMode CarNeonUnlockMode = ShopUnlockMode::OnlyOnFinish;
    float DefaultProgressUnlockStep = 0.5f;
    float ProgressFillDuration = 1.0f;
    // Compared with the count of played levels: below it no chest is due, and exactly at it one is
    // due whatever the counter says.
    int LevelsToShowFirstChest = 2;
    // Levels to count since the last chest before the next one is due, once the first-chest level
    // has passed.
    int ChestOpenLevelCount = 6;
    // Paid by each money reward in a chest, not by the chest as a whole.
    int ChestCurrencyReward = 50;
    std::vector<LeagueSettings> Leagues;
    int UpgradeRewardedCurrency = 300;
    int ShopRewardedCurrency = 300;
    int LevelsToActivateBossMechanic = 0;
    EBossFailMode BossFailMode = EBossFailMode::WithReward;
    std::vector<BossSettings> Bosses;
    // Index 0 belongs to first place.
    std::vector<int> CurrencyRewardByPlayerPlace;

    // Passes every field by reference, so a visitor may read or overwrite it. A new field has to
    // be added here too, or visitors never see it; changing a name string changes the key they are
    // given.
    template <class F>
    void DescribeFields(F& f) {
        f("MetaMode", MetaMode);
        f("CanUnlockInGarage", CanUnlockInGarage);
        f("DefaultShopItemUnlockCost", DefaultShopItemUnlockCost);
        f("CarUnlockMode", CarUnlockMode);
        f("CarTireUnlockMode", CarTireUnlockMode);
        f("CarSkinUnlockMode", CarSkinUnlockMode);
        f("CarNeonUnlockMode", CarNeonUnlockMode);
        f("DefaultProgressUnlockStep", DefaultProgressUnlockStep);
        f("ProgressFillDuration", ProgressFillDuration);
        f("LevelsToShowFirstChest", LevelsToShowFirstChest);
        f("ChestOpenLevelCount", ChestOpenLevelCount);
        f("ChestCurrencyReward", ChestCurrencyReward);
        f("Leagues", Leagues);
        f("UpgradeRewardedCurrency", UpgradeRewardedCurrency);
        f("ShopRewardedCurrency", ShopRewardedCurrency);
        f("LevelsToActivateBossMechanic", LevelsToActivateBossMechanic);
        f("BossFailMode", BossFailMode);
        f("Bosses", Bosses);
        f("CurrencyRewardByPlayerPlace", CurrencyRewardByPlayerPlace);
    }

    // Currency for a common race by finishing place counted from 1; places past the table get its last
    // entry, and an empty table pays nothing.
    int CurrencyRewardForPlace(int place) const;
    // Problems that make the record unusable, one line each.
    std::vector<std::string> Validate() const;
};

} // namespace Tarvo::Velorun
