/*
 * Writes small car banks as JSON, loads them through CarBank::Instance() and checks lookups,
 * derived tier figures, load-time reports and the exchange of upgrade tables. The bank reads its
 * data when first asked for, so a test writes the file before touching Instance(). Bad input is
 * mostly judged by the log, because the bank reports it and carries on.
 */
#include "src/progression/CarBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarUpgradeParameters.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

class CarBankTest : public ProgressionFixture {};

TEST_F(CarBankTest, LookupsTakeTheFirstMatchAndReportMissingIds) {
    // Two cars share ID 2, so the lookup has to settle on one: the first in file order.
    json first = CarItem(2, {Tier(2, 2, 2)});
    first["carName"] = "First";
    json second = CarItem(2, {Tier(2, 2, 2)});
    second["carName"] = "Second";
    WriteBank("Data/CarsBank", "cars", {CarItem(1, {Tier(2, 2, 2), Tier(3, 3, 3)}), first, second});
    const CarBank& bank = CarBank::Instance();
    ASSERT_NE(bank.GetItemT(2), nullptr);
    EXPECT_EQ(bank.GetItemT(2)->carName, "First");
    EXPECT_EQ(bank.GetItem(2), bank.GetItemT(2));
    EXPECT_EQ(bank.GetItemT(9), nullptr);
    EXPECT_TRUE(log->Contains("Can't find Car with ID: <b>9</b>"));
    // Compares addresses: the tier handed out is the one stored in the bank, not a copy.
    EXPECT_EQ(bank.GetCarTier(1, 1), &bank.GetItemT(1)->GetTier(1));
    EXPECT_EQ(bank.GetCarTier(9, 0), nullptr);
    // One base tier per car, the duplicate ID included. Counting every tier would give 4.
    EXPECT_EQ(bank.BaseCarTiers().size(), 3u);
    EXPECT_EQ(CarSkinsBank::Instance().GetItemT(5), nullptr);
    EXPECT_TRUE(log->Contains("Can't find CarSkin with ID: <b>5</b>"));
}

TEST_F(CarBankTest, DerivedTierFiguresCountStepsAndEveryStageCost) {
    WriteBank("Data/CarsBank", "cars", {CarItem(1, {Tier(4, 3, 5)})});
    const CarTier& tier = CarBank::Instance().GetItemT(1)->BaseTier();
    // The first stage of a table is the starting state and counts as no step: (4 - 1) + (3 - 1) +
    // (5 - 1) = 9.
    EXPECT_EQ(tier.maxUpgradeStageIndex(), 9);
    // The step costs rise by 10 in each table and start anew in the next, so the sum is 60 + 30 +
    // 100 = 190.
    EXPECT_EQ(tier.upgradeTotalCost(), (10 + 20 + 30) + (10 + 20) + (10 + 20 + 30 + 40));
    EXPECT_EQ(tier.CarBodyPath(), "CarBody/Body");
}

TEST_F(CarBankTest, ACarWithoutTiersOrAStageListWithoutStagesIsReportedOnLoad) {
    json broken = Tier(2, 2, 2);
    broken["MaxSpeedUpgradeValues"] = json::array();
    WriteBank("Data/CarsBank", "cars", {CarItem(1, json::array()), CarItem(2, {broken})});
    // Called only to make the bank load, which is when the data is checked.
    CarBank::Instance();
    EXPECT_TRUE(log->Contains("a car needs at least one tier"));
    EXPECT_TRUE(log->Contains("no stage for TopSpeed"));
}

TEST_F(CarBankTest, UpgradeTablesRoundTripThroughTheInterchangeDocument) {
    WriteBank("Data/CarsBank", "cars", {CarItem(1, {Tier(2, 3, 4, {Prize(1, true, 1)})}), CarItem(5, {Tier(2, 2, 2), Tier(3, 2, 2)})});
    CarBank& bank = CarBank::Instance();
    const std::string exported = bank.ExportToJson();
    const auto document = json::parse(exported);
    ASSERT_EQ(document["Cars"].size(), 2u);
    EXPECT_EQ(document["Cars"][1]["Id"], 5);
    EXPECT_EQ(document["Cars"][1]["Tiers"].size(), 2u);
    EXPECT_EQ(document["Cars"][0]["Tiers"][0]["UpgradePrizes"][0]["Type"], 1);

    json changed = document;
    changed["Cars"][0]["Tiers"][0]["HandlingUpgradeValues"][1]["Cost"] = 999;
    bank.ImportFromJson(changed.dump());
    EXPECT_EQ(bank.GetItemT(1)->BaseTier().HandlingUpgradeValues[1].Cost, 999);
    // Compares parsed documents, so text layout plays no part. Equality of the whole shows that
    // the import changed the one cost and left the other values alone.
    EXPECT_EQ(json::parse(bank.ExportToJson()), changed);
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(CarBankTest, ImportReportsBlankTextUnknownCarsAndWrongTierCounts) {
    WriteBank("Data/CarsBank", "cars", {CarItem(1, {Tier(2, 2, 2), Tier(2, 2, 2)})});
    CarBank& bank = CarBank::Instance();
    // Text made up only of white space is treated as empty and reported before any parsing.
    bank.ImportFromJson("  \n");
    EXPECT_TRUE(log->Contains("Json is empty!"));

    CarUpgradeParameters document;
    // Car 7 is missing from the bank and is skipped with a report; the import still goes on to car
    // 1.
    document.Cars.push_back({7, {}});
    CarUpgradeParameters::Tier tier;
    // Only the handling table is filled. The tier's other tables stay empty in the document, and
    // the bank must keep its old stages for them, since a table without stages is not valid.
    tier.HandlingUpgradeValues = {{0, 0}, {5, 55}};
    document.Cars.push_back({1, {tier}});
    bank.ImportFromJson(Engine::JsonRecord::ToText(document));
    EXPECT_TRUE(log->Contains("Не существует машины с ID [7]"));
    EXPECT_TRUE(log->Contains("Неправильноe количество тиров в данных о машине [name: Car1 id: 1]! Должно быть [2] вместо [1]"));
    EXPECT_EQ(bank.GetItemT(1)->GetTier(0).HandlingUpgradeValues[1].Cost, 55);  // the given tier is still taken
    // The document holds one tier for a car with two, so the second tier keeps its old cost of 10.
    EXPECT_EQ(bank.GetItemT(1)->GetTier(1).HandlingUpgradeValues[1].Cost, 10);
    EXPECT_EQ(bank.GetItemT(1)->GetTier(0).MaxSpeedUpgradeValues.size(), 2u);  // an empty table is not taken
    EXPECT_TRUE(log->Contains("Car 1 tier 0: no stage for TopSpeed, the old table is kept"));
}

} // namespace
} // namespace Tarvo::Velorun::Testing
