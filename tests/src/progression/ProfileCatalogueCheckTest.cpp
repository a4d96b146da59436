/*
 * Loads stored profiles against small catalogues of cars and skins and checks how the two are
 * reconciled. The check runs as part of loading the profile, so the tests store a document, load
 * it, and look at the corrected fields and the messages logged. Unknown ids are dropped and levels
 * out of range are clamped, but a catalogue that could not be read must not cost the player
 * anything.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/ProfileCatalogueCheck.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

class ProfileCatalogueCheckTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // Car 1 has two tiers and car 2 has one; skin ids skip 2. The numbers of a tier are counts
        // of levels, so a count of 2 allows levels 0 and 1.
        WriteBank("Data/CarsBank", "cars", {CarItem(1, {Tier(3, 3, 3), Tier(2, 4, 2)}), CarItem(2, {Tier(2, 2, 2)})});
        WriteBank("Data/CarSkinsBank", "carSkins", {Item(1), Item(3)});
    }
    PlayerProfile& LoadStored(const json& stored) {
        SingletonRegistry::ResetAllForTests();
        Engine::PlayerPrefs::SetString("PlayerProfile", stored.dump());
        // Cleared just before the load, so the log holds only what the load reports. The test that
        // expects no errors relies on this.
        log->errors.clear();
        PlayerProfile::Load();
        return *PlayerProfile::Current();
    }
};

TEST_F(ProfileCatalogueCheckTest, UnknownIdsAreDroppedAndASelectionMustBeOwned) {
    PlayerProfile& p = LoadStored({{"carDatas", {{"selectedId", 9}, {"receivedIDs", {1, 9, 2}}, {"viewedIDs", {1, 9}}}},
                                   {"carSkinDatas", {{"selectedId", 3}, {"receivedIDs", {4, 3}}}},
                                   {"m_CurrencyAmount", 321}, {"m_PlayedLevelsCount", 12}});
    EXPECT_EQ(p.CarDatas().receivedIDs, (std::vector<int>{1, 2}));
    EXPECT_EQ(p.CarDatas().viewedIDs, std::vector<int>{1});
    // Car 9 is neither known nor owned, so the selection falls back to 1. Skin 3 is owned and
    // stays selected, although skin 4 is dropped from the same list.
    EXPECT_EQ(p.CarDatas().SelectedId(), 1);
    EXPECT_EQ(p.CarSkinDatas().receivedIDs, std::vector<int>{3});
    EXPECT_EQ(p.CarSkinDatas().SelectedId(), 3);
    EXPECT_EQ(p.CurrencyAmount(), 321);
    EXPECT_EQ(p.PlayedLevelsCount(), 12);
    EXPECT_TRUE(log->Contains("Profile: dropped unknown Car id 9"));
    EXPECT_TRUE(log->Contains("Profile: dropped unknown Skin id 4"));
    EXPECT_TRUE(log->Contains("Profile: selected Car 9 is not owned; selecting 1"));
}

TEST_F(ProfileCatalogueCheckTest, TiersAndSpecLevelsAreClampedToTheCatalogue) {
    PlayerProfile& p = LoadStored({{"carUpgradeData", {{"carUpgradeStates", {
        {{"carId", 1}, {"carTier", 5}, {"weightLevel", 3}, {"maxSpeedLevel", 2}, {"accelerationLevel", -1}},
        {{"carId", 2}, {"carTier", 0}, {"weightLevel", 1}},
        {{"carId", 8}, {"carTier", 1}}}}}},
        {"m_levelProgressLeagueData", {{"currentLeagueIndex", 7}}}, {"bossData", {{"CurrentBossIndex", -2}}}});
    const auto& states = p.CarUpgradeData().carUpgradeStates;
    ASSERT_EQ(states.size(), 2u);
    // The tier is clamped first, from 5 to 1, the last tier of car 1. Its counts then limit the
    // levels: weight 3 becomes 1, as the tier has two weight levels. Under tier 0, with three, it
    // would have become 2.
    EXPECT_EQ(states[0].CarTier(), 1);
    EXPECT_EQ(states[0].WeightLevel(), 1);
    EXPECT_EQ(states[0].MaxSpeedLevel(), 2);
    EXPECT_EQ(states[0].AccelerationLevel(), 0);
    EXPECT_EQ(states[1].WeightLevel(), 1);
    EXPECT_EQ(p.LevelProgressLeagueData().CurrentLeagueIndex(), 2);
    EXPECT_EQ(p.BossData().CurrentBossIndex, 0);
    EXPECT_TRUE(log->Contains("Profile: tier of car 1 5 clamped to 1"));
    EXPECT_TRUE(log->Contains("Profile: dropped the upgrade state of unknown car 8"));
}

TEST_F(ProfileCatalogueCheckTest, AProfileThatFitsTheCatalogueIsLeftAlone) {
    LoadStored({{"carDatas", {{"selectedId", 2}, {"receivedIDs", {1, 2}}, {"viewedIDs", {1}}}}});
    // Loading has already run the check once. A result of false from this second pass means that
    // nothing had to be changed.
    EXPECT_FALSE(ProfileCatalogueCheck::Apply(*PlayerProfile::Current()));
    EXPECT_TRUE(log->errors.empty());
    EXPECT_EQ(PlayerProfile::Current()->SelectedCarID(), 2);
}

TEST_F(ProfileCatalogueCheckTest, ACatalogueThatFailedToLoadDropsNothing) {
    // Without the bank every skin id would look unknown, and dropping them would empty the
    // player's collection. So even id 4, which the full catalogue lacks, is kept.
    std::filesystem::remove(root / "Data/CarSkinsBank.json");
    PlayerProfile& p = LoadStored({{"carSkinDatas", {{"selectedId", 3}, {"receivedIDs", {1, 3, 4}}}}});
    EXPECT_EQ(p.CarSkinDatas().receivedIDs, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(p.CarSkinDatas().SelectedId(), 3);
    EXPECT_TRUE(log->Contains("CarSkinsBank"));  // the missing document itself is reported
}

} // namespace
} // namespace Tarvo::Velorun::Testing
