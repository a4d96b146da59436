/*
 * Loads the real catalogue and economy documents through the global accessors and checks that they
 * agree with each other: ids, tiers and prizes within the cars, rewards against the size of the
 * race field, bosses and leagues against their banks. No test here writes a document of its own,
 * so the limits below are demands on the data. Loading problems show up as error lines in the
 * fixture's log, which two of the tests require to be empty.
 */
#include "engine/resources/Resources.h"
#include "src/core/The.h"
#include "src/level/BotsNumberOnLevelCalculationUtility.h"
#include "src/level/LevelsConfig.h"
#include "src/progression/BossBank.h"
#include "src/progression/CarBank.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/progression/LeagueIconsBank.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <set>

namespace Tarvo::Velorun {
namespace {

// The catalogue and economy documents the game ships.
class ShippedProgressionDataTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Drops documents loaded earlier in the process, so that they are read afresh under this
        // fixture.
        Engine::Resources::UnloadAll();
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        GameFixture::TearDown();
    }
};

// Works for any bank whose ItemsT() yields items with an ID(). Inserting an id a second time
// reports false, so a repeated id is named in the failure, and the size check counts distinct ids
// only.
template <class Bank>
void ExpectUniqueIdsWithItemOne(const Bank& bank, size_t atLeast) {
    std::set<int> ids;
    for (const auto& item : bank.ItemsT()) EXPECT_TRUE(ids.insert(item.ID()).second) << "repeated id " << item.ID();
    EXPECT_GE(ids.size(), atLeast);
    EXPECT_TRUE(ids.count(1)) << "every bank holds item 1, which a new profile owns";
}

TEST_F(ShippedProgressionDataTest, EveryDocumentLoadsWithoutAnErrorLine) {
    // The results are ignored: the calls are made for the loading they cause and the error lines
    // it may leave.
    The::CarsBank();
    The::CarTiresBank();
    The::CarSkinsBank();
    The::CarNeonsBank();
    The::BossBank();
    The::LeagueIconsBank();
    The::RewardsAndProgressionParameters();
    // The message part is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(ShippedProgressionDataTest, TheCatalogueHasEnoughOfEveryKind) {
    ExpectUniqueIdsWithItemOne(The::CarsBank(), 6);
    ExpectUniqueIdsWithItemOne(The::CarSkinsBank(), 8);
    ExpectUniqueIdsWithItemOne(The::CarTiresBank(), 6);
    ExpectUniqueIdsWithItemOne(The::CarNeonsBank(), 6);
    EXPECT_EQ(The::CarNeonsBank().GetItemT(1)->neonName, "No Light");
    EXPECT_TRUE(The::CarNeonsBank().GetItemT(1)->neonPrefab.empty());
    for (const Car& car : The::CarsBank().ItemsT()) {
        EXPECT_GE(car.TierCount(), 2) << car.carName;
        EXPECT_LE(car.TierCount(), 4) << car.carName;
        // Compared with the base tier after the loop, by the last speed value of each, that is,
        // fully upgraded. Tiers in between are not compared.
        const CarTier& last = car.GetTier(car.TierCount() - 1);
        for (const CarTier& tier : car.Tiers()) {
            EXPECT_GE(tier.maxUpgradeStageIndex(), 3) << car.carName;
            for (const CarUpgradePrize& prize : tier.UpgradePrizes) {
                EXPECT_GE(static_cast<int>(prize.Type), 0);
                EXPECT_LE(static_cast<int>(prize.Type), 2);
                // The stage index is checked only for prizes not flagged LastStage; one past the
                // tier's final stage could not be reached by upgrading.
                if (!prize.LastStage) {
                    EXPECT_LE(prize.StageIndex, tier.maxUpgradeStageIndex()) << car.carName;
                }
            }
        }
        // Later tiers are faster.
        EXPECT_GT(last.MaxSpeedUpgradeValues.back().Value, car.BaseTier().MaxSpeedUpgradeValues.back().Value) << car.carName;
    }
}

TEST_F(ShippedProgressionDataTest, EveryBossAndLeagueTheEconomyNamesHasItsData) {
    const RewardsAndProgressionData& data = The::RewardsAndProgressionParameters();
    EXPECT_EQ(data.MetaMode, MetaMode::Boss);
    // Each place of the largest field has its own reward, and no entry is out of reach.
    size_t largestField = 0;
    // The field is the bots plus the player, so a level with 5 bots has 6 places. The largest
    // field over all levels decides how long the reward table must be.
    for (const LevelConfig& level : LevelsConfig::Instance().LevelConfigs()) {
        const int bots = BotsNumberOnLevelCalculationUtility::GetBotsNumberOnLevel(level);
        largestField = std::max(largestField, static_cast<size_t>(bots) + 1);
    }
    // With a shorter table the last places would share the final entry; with a longer one the tail
    // would never be paid.
    EXPECT_EQ(data.CurrencyRewardByPlayerPlace.size(), largestField);
    // Ascending order read from the back means rewards never rise towards the later places. Equal
    // neighbours pass.
    EXPECT_TRUE(std::is_sorted(data.CurrencyRewardByPlayerPlace.rbegin(), data.CurrencyRewardByPlayerPlace.rend()));
    ASSERT_EQ(data.Bosses.size(), 8u);
    std::set<EBoss> bossTypes;
    for (const BossSettings& boss : data.Bosses) {
        bossTypes.insert(boss.Type);
        const BossParameters* parameters = The::BossBank().GetBoss(boss.Type);
        // Has to be an assertion that ends the test, because the pointer is dereferenced right
        // below.
        ASSERT_NE(parameters, nullptr) << ToString(boss.Type);
        EXPECT_FALSE(parameters->Name.empty());
        EXPECT_GT(boss.CupCount, 0);
        EXPECT_GT(boss.CurrencyReward, 0);
    }
    // The list has eight entries, so eight distinct types prove that no boss is listed twice.
    EXPECT_EQ(bossTypes.size(), 8u);
    ASSERT_FALSE(data.Leagues.empty());
    for (size_t i = 0; i < data.Leagues.size(); ++i) {
        EXPECT_NE(The::LeagueIconsBank().GetLeagueIcon(data.Leagues[i].League), nullptr) << data.Leagues[i].Name();
        // The first league has no predecessor. From the second on, each must cost strictly more
        // than the one before it.
        if (i > 0) {
            EXPECT_GT(data.Leagues[i].Cost, data.Leagues[i - 1].Cost) << "road-map order";
        }
    }
    EXPECT_TRUE(log->errors.empty());
}

} // namespace
} // namespace Tarvo::Velorun
