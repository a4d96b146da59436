/*
 * Fills the disk while the profile keeps changing, then frees it and checks that the next save
 * carries everything. The balance in memory is compared with the one in the preferences file at
 * each stage.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/PlayerProfile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/GameFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Tarvo::Velorun {
namespace {

class ProfileSaveFailure : public TestSupport::GameFixture {
protected:
    // The balance in prefs.json as a restarted game would find it.
    int BalanceOnDisk() const {
        // The profile is stored as a string inside the preferences document, so it takes a second
        // parse to reach its fields.
        std::ifstream file(dataDir / "prefs.json");
        const auto prefs = nlohmann::json::parse(file);
        return nlohmann::json::parse(prefs.at("PlayerProfile").get<std::string>()).at("m_CurrencyAmount").get<int>();
    }
};

TEST_F(ProfileSaveFailure, TheGameGoesOnThroughAFullDiskAndSavesEverythingOnceThereIsRoom) {
    PlayerProfile::Load();
    PlayerProfile& profile = *PlayerProfile::Current();
    ASSERT_TRUE(profile.AddCurrency(100, ECurrencyIncomeSource::LevelCompletion));
    {
        TestSupport::FullDisk disk;
        EXPECT_TRUE(profile.AddCurrency(50, ECurrencyIncomeSource::LevelCompletion));
        EXPECT_TRUE(profile.AddCurrency(50, ECurrencyIncomeSource::Chest));
        EXPECT_TRUE(profile.SpendCurrency(30, ECurrencyOutcomeSource::CarUpgrade));
        // 100 + 50 + 50 - 30 = 170 in memory, while the file keeps the last saved 100. Three saves
        // fail, but only one error is logged.
        EXPECT_EQ(profile.CurrencyAmount(), 170);
        EXPECT_EQ(log->errors.size(), 1u) << ::testing::PrintToString(log->errors);
        EXPECT_EQ(BalanceOnDisk(), 100);
    }
    // A save writes the whole profile, so this gain of 5 brings the file from 100 straight to 175.
    EXPECT_TRUE(profile.AddCurrency(5, ECurrencyIncomeSource::LevelCompletion));
    EXPECT_EQ(BalanceOnDisk(), 175);

    Restart();
    PlayerProfile::Load();
    EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), 175);
    EXPECT_EQ(log->errors.size(), 1u);
}

} // namespace
} // namespace Tarvo::Velorun
