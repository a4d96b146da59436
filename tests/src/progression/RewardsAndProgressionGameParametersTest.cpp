/*
 * Checks how the reward and league record is read from its JSON document, how a finishing place is
 * turned into a reward, and how the record is exported and imported at run time. The fixture
 * writes a standard document before each test. A test that needs different content writes its own
 * before it first asks for the record, since that request is what loads it.
 */
#include "src/core/The.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

class RewardsAndProgressionGameParametersTest : public ProgressionFixture {};

TEST_F(RewardsAndProgressionGameParametersTest, RaceRewardsFollowThePlaceAndRepeatTheLastEntry) {
    const RewardsAndProgressionData& data = The::RewardsAndProgressionParameters();
    struct Case { int place; int reward; };
    // Places count from 1 and the table is [100, 60, 40], so place 2 reads index 1 and gives 60.
    // Place 6 is past the end and gets the last entry, 40; place 0 is before the start and gets
    // the first, 100.
    for (const Case& c : {Case{1, 100}, Case{2, 60}, Case{3, 40}, Case{6, 40}, Case{0, 100}})
        EXPECT_EQ(data.CurrencyRewardForPlace(c.place), c.reward) << "place " << c.place;
}

TEST_F(RewardsAndProgressionGameParametersTest, AnEmptyRewardTableIsReportedOnLoadAndPaysNothing) {
    WriteParameters({{"CurrencyRewardByPlayerPlace", json::array()}});
    const RewardsAndProgressionData& data = RewardsAndProgressionGameParameters::InstanceData();
    EXPECT_TRUE(log->Contains("CurrencyRewardByPlayerPlace is empty"));
    EXPECT_EQ(data.CurrencyRewardForPlace(1), 0);
}

TEST_F(RewardsAndProgressionGameParametersTest, AbsentFieldsKeepTheirDefaults) {
    // This replaces the whole document, so what it leaves out, including the Cost of its one
    // league, can only come from defaults.
    Write("Parameters/RewardsAndProgressionParameters", {{"CurrencyRewardByPlayerPlace", {5}}, {"Leagues", {{{"League", 3}}}}});
    const RewardsAndProgressionData& data = RewardsAndProgressionGameParameters::InstanceData();
    // Expected values come from a default-constructed record, so changing a default does not break
    // this test.
    const RewardsAndProgressionData defaults;
    EXPECT_EQ(data.MetaMode, defaults.MetaMode);
    EXPECT_FLOAT_EQ(data.DefaultProgressUnlockStep, defaults.DefaultProgressUnlockStep);
    EXPECT_EQ(data.LevelsToShowFirstChest, defaults.LevelsToShowFirstChest);
    EXPECT_EQ(data.ChestOpenLevelCount, defaults.ChestOpenLevelCount);
    EXPECT_EQ(data.ChestCurrencyReward, defaults.ChestCurrencyReward);
    EXPECT_EQ(data.CarSkinUnlockMode, defaults.CarSkinUnlockMode);
    EXPECT_EQ(data.CurrencyRewardForPlace(1), 5);
    ASSERT_EQ(data.Leagues.size(), 1u);
    EXPECT_EQ(data.Leagues[0].Cost, LeagueSettings().Cost);
    EXPECT_EQ(data.Leagues[0].Name(), "Xtreme");
}

TEST_F(RewardsAndProgressionGameParametersTest, TheRecordRoundTripsAndBadImportsChangeNothing) {
    RewardsAndProgressionGameParameters& parameters = RewardsAndProgressionGameParameters::Instance();
    json document = json::parse(parameters.ExportToJson());
    // The ordered parser keeps keys in the order of the text, while plain json sorts them, so only
    // this parse can show that MetaMode is written first.
    ASSERT_EQ(nlohmann::ordered_json::parse(parameters.ExportToJson()).begin().key(), "MetaMode");
    EXPECT_EQ(document["CurrencyRewardByPlayerPlace"], json({100, 60, 40}));
    document["ChestCurrencyReward"] = 75;
    parameters.ImportFromJson(document.dump());
    EXPECT_EQ(parameters.Data().ChestCurrencyReward, 75);
    EXPECT_EQ(json::parse(parameters.ExportToJson()), document);

    // The three texts are blank, of a wrong value type, and valid JSON with an empty reward table.
    // The record still holds 75 and three rewards from the good import, so a half-applied import
    // would show.
    for (const std::string& bad : {std::string("   "), std::string("{\"ChestCurrencyReward\": \"many\"}"),
                                   std::string("{\"CurrencyRewardByPlayerPlace\": []}")}) {
        // Cleared on each round so that an error from the previous text cannot satisfy the check.
        log->errors.clear();
        parameters.ImportFromJson(bad);
        EXPECT_FALSE(log->errors.empty()) << bad;
        EXPECT_EQ(parameters.Data().ChestCurrencyReward, 75) << bad;
        EXPECT_EQ(parameters.Data().CurrencyRewardByPlayerPlace.size(), 3u) << bad;
    }
    parameters.ImportFromJson("   ");
    EXPECT_TRUE(log->Contains("Json is empty!"));
}

} // namespace
} // namespace Tarvo::Velorun::Testing
