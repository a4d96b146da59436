/*
 * Checks the upgrade rules of a car: spec levels inside a tier, the prices and values of stages,
 * steps between tiers, and the prizes met on the way. Each car is described by JSON tiers written
 * to the cars bank, and UpgradeCarHelper combines that table with the levels, currency and owned
 * cars kept in the profile. Most tests therefore write the bank, set levels directly, then call
 * the helper and look at the profile or at the events raised. Levels count from zero and belong to
 * the current tier, so the same level number means something else after a tier step.
 */
#include "src/core/EventManager.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/UpgradeCarHelper.h"
#include "tests/src/progression/ProgressionFixture.h"

#include <climits>

namespace Tarvo::Velorun::Testing {
namespace {

class UpgradeCarHelperTest : public ProgressionFixture {
protected:
    void UseCars(json cars) { WriteBank("Data/CarsBank", "cars", std::move(cars)); }
    // Sets levels directly, so nothing is bought. The maximum is read from the tier the car is in
    // now, so after a tier change this has to be called again.
    void MaxAllSpecs(int carId) {
        for (Spec spec : UpgradeCarHelper::GetAllSpecs())
            UpgradeCarHelper::SetSpecLevelCurrent(carId, spec, UpgradeCarHelper::GetSpecLevelMax(carId, spec));
    }
};

TEST_F(UpgradeCarHelperTest, MaxLevelsFollowTheStageCountsOfTheCurrentTier) {
    // The counts stand for handling, top speed and acceleration stages. Level 0 is itself a stage,
    // so 4, 3 and 5 stages give top levels 3, 2 and 4, which add up to 9. Two tiers likewise give
    // a top tier level of 1.
    UseCars({CarItem(1, {Tier(4, 3, 5), Tier(2, 2, 2)})});
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelMax(1, Spec::Handling), 3);
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelMax(1, Spec::TopSpeed), 2);
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelMax(1, Spec::Acceleration), 4);
    EXPECT_EQ(UpgradeCarHelper::GetAllSpecLevelSumMax(1), 9);
    EXPECT_EQ(UpgradeCarHelper::GetCarTierLevelMax(1), 1);
    EXPECT_TRUE(UpgradeCarHelper::IsCarUpgradable(1));
    EXPECT_EQ(UpgradeCarHelper::GetSpecValueMax(1, Spec::Acceleration), 10);  // the last tier's last stage
}

TEST_F(UpgradeCarHelperTest, CostsAreThePriceOfTheNextStageAndTheLargestIntAtTheTop) {
    json car = CarItem(1, {Tier(2, 2, 2)});
    // Three prices for four stages: price i is paid to go from level i to level i + 1, so the last
    // stage has none.
    car["tiers"][0]["HandlingUpgradeValues"] = Stages(4, {30, 70, 150});
    UseCars({car});
    struct Case { int level; int cost; int next; };
    // At level 3 there is no next stage: the next level stays 3 and the cost becomes INT_MAX,
    // which no smaller balance can meet.
    for (const Case& c : {Case{0, 30, 1}, Case{1, 70, 2}, Case{2, 150, 3}, Case{3, INT_MAX, 3}}) {
        UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::Handling, c.level);
        EXPECT_EQ(UpgradeCarHelper::GetSpecUpgradeCost(1, Spec::Handling), c.cost) << "level " << c.level;
        EXPECT_EQ(UpgradeCarHelper::GetSpecLevelNext(1, Spec::Handling), c.next) << "level " << c.level;
    }
    UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::Handling, 1);
    // Handling at level 1 would cost 70, while the two specs still at level 0 cost 10 each.
    EXPECT_EQ(UpgradeCarHelper::GetMinSpecUpgradeCost(1), 10);  // the other specs' first stage
}

TEST_F(UpgradeCarHelperTest, ValuesAreReadAtTheCurrentAndNextLevelAndAtTheTopOfTheLastTier) {
    // Stage values rise by 10 from 0, so a spec with n stages tops out at (n - 1) * 10.
    UseCars({CarItem(1, {Tier(3, 2, 2), Tier(2, 2, 4)}), CarItem(2, {Tier(5, 2, 2)})});
    struct Case { int level; int current; int next; };
    for (const Case& c : {Case{0, 0, 10}, Case{1, 10, 20}, Case{2, 20, 20}}) {
        UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::Handling, c.level);
        EXPECT_EQ(UpgradeCarHelper::GetSpecValueCurrent(1, Spec::Handling), c.current) << "level " << c.level;
        EXPECT_EQ(UpgradeCarHelper::GetSpecValueNext(1, Spec::Handling), c.next) << "level " << c.level;
    }
    // The first tier reaches 20 with its three handling stages, but the maximum comes from the
    // last tier, whose two stages end at 10.
    EXPECT_EQ(UpgradeCarHelper::GetSpecValueMax(1, Spec::Handling), 10);
    EXPECT_EQ(UpgradeCarHelper::GetSpecValueMax(1, Spec::Acceleration), 30);
    // The best over the whole bank: car 2 has five handling stages and gives 40, while
    // acceleration peaks at 30 in the last tier of car 1.
    EXPECT_EQ(UpgradeCarHelper::GetSpecValueMaxForAll(Spec::Handling), 40);
    EXPECT_EQ(UpgradeCarHelper::GetSpecValueMaxForAll(Spec::Acceleration), 30);
}

TEST_F(UpgradeCarHelperTest, BuyingASpecSpendsItsCostRaisesTheLevelAndTellsListeners) {
    UseCars({CarItem(1, {Tier(3, 2, 2)})});
    Profile().AddCurrency(25, ECurrencyIncomeSource::LevelCompletion);
    std::vector<int> levels;
    auto& event = EventManager::Instance().CarSpecUpgraded;
    // Kept in a named variable because the same object is needed to unsubscribe. It captures the
    // local levels by reference, so it must be removed before the test returns.
    const Action<int, Spec, int> listener([&](int car, Spec spec, int level) {
        EXPECT_EQ(car, 1);
        EXPECT_EQ(spec, Spec::Handling);
        levels.push_back(level);
    });
    event.Subscribe(listener);
    EXPECT_TRUE(UpgradeCarHelper::TryUpgradeSpec(1, Spec::Handling));   // 10
    EXPECT_FALSE(UpgradeCarHelper::TryUpgradeSpec(1, Spec::Handling));  // 20 > 15 left
    event.Unsubscribe(listener);
    EXPECT_EQ(Profile().CurrencyAmount(), 15);
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelCurrent(1, Spec::Handling), 1);
    // One entry for two attempts: the refused purchase raises no event.
    EXPECT_EQ(levels, std::vector<int>{1});
}

TEST_F(UpgradeCarHelperTest, ASpecAtItsTopIsRefusedWithoutTouchingTheBalance) {
    UseCars({CarItem(1, {Tier(2, 2, 2)})});
    Profile().AddCurrency(100, ECurrencyIncomeSource::LevelCompletion);
    // With two stages, level 1 is already the top. The balance of 100 would cover an ordinary
    // stage, so the refusal comes from the level.
    UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::TopSpeed, 1);
    EXPECT_FALSE(UpgradeCarHelper::TryUpgradeSpec(1, Spec::TopSpeed));
    EXPECT_EQ(Profile().CurrencyAmount(), 100);
}

TEST_F(UpgradeCarHelperTest, AFreeStageIsTakenWithoutSpending) {
    json car = CarItem(1, {Tier(2, 2, 2)});
    // A zero and a negative price are both accepted with an empty balance, and the -5 is not paid
    // out as income: the balance is still 0 after both steps.
    car["tiers"][0]["MaxSpeedUpgradeValues"] = Stages(3, {0, -5});
    UseCars({car});
    EXPECT_TRUE(UpgradeCarHelper::TryUpgradeSpec(1, Spec::TopSpeed));
    EXPECT_TRUE(UpgradeCarHelper::TryUpgradeSpec(1, Spec::TopSpeed));
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelCurrent(1, Spec::TopSpeed), 2);
    EXPECT_EQ(Profile().CurrencyAmount(), 0);
}

TEST_F(UpgradeCarHelperTest, TierStepsNeedEverySpecAtItsTopAndStopAtTheLastTier) {
    UseCars({CarItem(1, {Tier(2, 2, 2), Tier(3, 3, 3)})});
    UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::Handling, 1);
    UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::TopSpeed, 1);
    // Acceleration is still at level 0 of 1, and one unfinished spec is enough to block the step.
    EXPECT_FALSE(UpgradeCarHelper::TryUpgradeTier(1));
    UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::Acceleration, 1);
    int raisedTier = -1;
    const Action<int, int> listener([&](int, int tier) { raisedTier = tier; });
    EventManager::Instance().CarTierLevelUpgraded.Subscribe(listener);
    EXPECT_TRUE(UpgradeCarHelper::TryUpgradeTier(1));
    EventManager::Instance().CarTierLevelUpgraded.Unsubscribe(listener);
    EXPECT_EQ(raisedTier, 1);
    // A tier step puts the spec levels back to 0, so the new tier is climbed from its first stage.
    EXPECT_EQ(UpgradeCarHelper::GetAllSpecLevelSumCurrent(1), 0);
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelMax(1, Spec::Handling), 2);  // the new tier's table
    MaxAllSpecs(1);
    EXPECT_TRUE(UpgradeCarHelper::IsCarFullUpgraded(1));
    // Every spec is at its top again, so the refusal comes from the missing third tier. The next
    // tier level likewise stays at 1.
    EXPECT_FALSE(UpgradeCarHelper::TryUpgradeTier(1));
    EXPECT_EQ(UpgradeCarHelper::GetCarTierLevelNext(1), 1);
}

TEST_F(UpgradeCarHelperTest, PrizesAreClaimedAtTheirLevelTotalOrAtTheEndOfTheTier) {
    // Three stages for each spec: level totals 0..6. Type 1 is Car, 0 is XP.
    UseCars({CarItem(1, {Tier(3, 3, 3, {Prize(0, false, 2), Prize(1, false, 2), Prize(1, true, 1)}), Tier(2, 2, 2)})});
    struct Case { int handling, speed, acceleration; bool claimable; bool lastStage; };
    // At total 1 nothing is due, although the last-stage prize carries stage 1: its flag counts,
    // not its number. At total 2 the car is given even though an XP prize for the same stage is
    // listed first. Total 5 is one short of the end, and total 6 = 2 + 2 + 2 releases the
    // last-stage prize.
    const Case cases[] = {{1, 0, 0, false, false}, {1, 1, 0, true, false}, {2, 1, 0, false, false},
                          {2, 2, 1, false, false}, {2, 2, 2, true, true}};
    for (const Case& c : cases) {
        UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::Handling, c.handling);
        UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::TopSpeed, c.speed);
        UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::Acceleration, c.acceleration);
        std::optional<CarUpgradePrize> prize;
        const int sum = c.handling + c.speed + c.acceleration;
        ASSERT_EQ(UpgradeCarHelper::CanClaimUpgradePrize(1, prize), c.claimable) << "level total " << sum;
        // Without a claimable prize there is nothing to read, so the dereferences below must not
        // be reached.
        if (!c.claimable) continue;
        EXPECT_EQ(prize->Type, CarUpgradePrize::PrizeType::Car) << "level total " << sum;
        EXPECT_EQ(prize->LastStage, c.lastStage) << "level total " << sum;
    }
}

TEST_F(UpgradeCarHelperTest, UpcomingPrizesLeaveOutReachedOnesAndEveryKindButCars) {
    UseCars({CarItem(1, {Tier(3, 3, 3, {Prize(1, false, 1), Prize(2, false, 3), Prize(1, false, 4), Prize(1, true, 1)}),
                         Tier(2, 2, 2)})});
    // The level total is now 2. The car prize at stage 1 is behind it, stage 4 is ahead, and the
    // last-stage prize remains because the tier is unfinished. Type 2 is absent from both lists.
    UpgradeCarHelper::SetSpecLevelCurrent(1, Spec::Handling, 2);
    const auto all = UpgradeCarHelper::GetUpgradePrizesCurrent(1, false);
    ASSERT_EQ(all.size(), 3u);
    const auto upcoming = UpgradeCarHelper::GetUpgradePrizesCurrent(1, true);
    ASSERT_EQ(upcoming.size(), 2u);
    EXPECT_EQ(upcoming[0].StageIndex, 4);
    EXPECT_TRUE(upcoming[1].LastStage);
}

TEST_F(UpgradeCarHelperTest, TheLastTierOffersANewCarWhileAShopCarIsLocked) {
    UseCars({CarItem(1, {Tier(2, 2, 2, {Prize(0, true, 1)})}), CarItem(2, {Tier(2, 2, 2)}, 0)});
    MaxAllSpecs(1);
    std::optional<CarUpgradePrize> prize;
    ASSERT_TRUE(UpgradeCarHelper::TryClaimUpgradePrize(1, prize));
    // The result is the default car prize and not the XP prize written in the tier table, because
    // car 2 is still locked.
    EXPECT_EQ(*prize, CarUpgradePrize::CarUpgradePrizeDefault());
    EXPECT_EQ(Profile().ExperienceAmount(), 0);  // the XP prize is never handed out here

    // Once car 2 is owned there is no car left to offer. The optional still holds the earlier
    // prize here, so the call has to clear it.
    Profile().CarDatas().Receive(2);
    EXPECT_FALSE(UpgradeCarHelper::CanClaimUpgradePrize(1, prize));
    EXPECT_FALSE(prize.has_value());
}

TEST_F(UpgradeCarHelperTest, ClaimingPrizesGivesExperienceOrPreparesTheBossRace) {
    WriteParameters({{"MetaMode", 1}});
    UseLevels({League::Skydrive, League::None}, {EBoss::ElDiablo});
    UpgradeCarHelper::ClaimUpgradePrize({CarUpgradePrize::PrizeType::XP, 7, false, 1});
    EXPECT_EQ(Profile().ExperienceAmount(), 7);
    UpgradeCarHelper::ClaimUpgradePrize({CarUpgradePrize::PrizeType::BossFight, 1, false, 1});
    EXPECT_TRUE(BossFightHelper::IsBossLevel());
    EXPECT_EQ(Profile().CurrentLevelIndex(), 1);
    // 9 is not a known prize type, and the cast forces it through to reach the rejecting branch.
    EXPECT_THROW(UpgradeCarHelper::ClaimUpgradePrize({static_cast<CarUpgradePrize::PrizeType>(9), 1, false, 1}),
                 std::invalid_argument);
}

TEST_F(UpgradeCarHelperTest, AnyUpgradableCarFindsTheFirstOwnedCarWithTiersToGoEvenWithIdZero) {
    UseCars({CarItem(1, {Tier(2, 2, 2)}), CarItem(0, {Tier(2, 2, 2), Tier(2, 2, 2)}), CarItem(3, {Tier(2, 2, 2), Tier(2, 2, 2)})});
    int carId = -1;
    EXPECT_FALSE(UpgradeCarHelper::AnyUpgradableCar(carId));  // car 1 has a single tier
    // 0 is what the output holds on failure, yet it is also the id of a real car. Callers must go
    // by the returned bool, not by the id.
    EXPECT_EQ(carId, 0);
    // Car 3 is received first, yet car 0 is found first, so the order of receiving does not
    // decide.
    Profile().CarDatas().Receive(3);
    Profile().CarDatas().Receive(0);
    ASSERT_TRUE(UpgradeCarHelper::AnyUpgradableCar(carId));
    EXPECT_EQ(carId, 0);
    UpgradeCarHelper::GetAllSpecs();
    // The tier is set before the specs because their maximum levels are read from it. Car 0 then
    // stands at the top of its last tier and the search moves on to car 3.
    Profile().CarUpgradeData().GetCarUpgradeState(0).SetCarTier(1);
    MaxAllSpecs(0);
    ASSERT_TRUE(UpgradeCarHelper::AnyUpgradableCar(carId));
    EXPECT_EQ(carId, 3);
}

TEST_F(UpgradeCarHelperTest, AnUnknownCarOrSpecIsAProgrammingError) {
    EXPECT_THROW(UpgradeCarHelper::GetCarTierLevelMax(42), std::invalid_argument);
    EXPECT_TRUE(log->Contains("Can't find Car with ID: <b>42</b>"));
    // 5 lies outside the known specs; the cast is there to reach the check.
    EXPECT_THROW(UpgradeCarHelper::GetSpecLevelCurrent(1, static_cast<Spec>(5)), std::invalid_argument);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
