#include "src/progression/BossFightHelper.h"
#include "src/screens/LevelTransitionWindowUI.h"
#include "tests/src/flow/LevelFlowFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace FlowTests {
namespace {

using Tarvo::Velorun::BossFightHelper;

class LevelFlowTest : public LevelFlowFixture {
protected:
    void CommonMode(std::vector<int> rewards) {
        Progression([&](nlohmann::ordered_json& p) {
            p["MetaMode"] = 0;
            p["CurrencyRewardByPlayerPlace"] = rewards;
        });
    }
    void BossMode(int levelsToUnlock) {
        Progression([&](nlohmann::ordered_json& p) {
            p["MetaMode"] = 1;
            p["BossFailMode"] = 1;
            p["LevelsToActivateBossMechanic"] = levelsToUnlock;
            p["CurrencyRewardByPlayerPlace"] = std::vector<int>{100, 60, 30};
        });
    }
    int LevelLoadedCount() const { return levelsLoaded; }
    void CountLoads() { The::EventManager().LevelLoaded.Subscribe([this] { ++levelsLoaded; }); }

    int levelsLoaded = 0;
};

TEST_F(LevelFlowTest, TheRewardFollowsThePlaceAndPlacesPastTheTableTakeItsLastEntry) {
    CommonMode({100, 60, 30});
    SetUpOn("Skydrive_1");
    for (const auto& [place, reward] : std::vector<std::pair<int, int>>{{1, 100}, {2, 60}, {3, 30}, {6, 30}}) {
        SCOPED_TRACE(place);
        The::LevelChanger().StartCurrentLevel();
        Level::Current()->SetPlayerCarPlaceInRace(place);
        EXPECT_EQ(Level::Current()->GetPlayerCurrencyRewardAmountInCommonRace(), reward);
    }
}

TEST_F(LevelFlowTest, AFinishPaysOnceSavesBeforeTheResultAndTheChainEndsInTheNextLevelsStartScreen) {
    CommonMode({100, 60, 30});
    CountLoads();
    SetUpOn("Skydrive_1");
    const int before = Balance();
    const int levelBefore = The::LevelChanger().CurrentLevelIndex();
    RaceTo(2);
    // A second report of the finish pays nothing more.
    The::EventManager().PlayerFinished.Invoke();
    RunSeconds(2.0f);
    EXPECT_EQ(Front(), "LevelCompletedUI");
    EXPECT_EQ(Balance(), before + 60);
    EXPECT_EQ(SavedBalance(), before + 60);
    EXPECT_NE(The::LevelChanger().CurrentLevelIndex(), levelBefore);

    // Nothing offered and no boss: straight from the result into the transition; a double tap moves on once.
    Tap("NextButton");
    Tap("NextButton");
    RunSeconds(4.0f);
    EXPECT_EQ(LevelLoadedCount(), 1);
    EXPECT_EQ(Level::Current(), nullptr);
    EXPECT_EQ(Front(), "StartScreenUI");
    EXPECT_EQ(Balance(), before + 60);
}

TEST_F(LevelFlowTest, BeforeTheBossMechanicUnlocksAWinEarnsNoCupAndTheResultHidesBossProgress) {
    BossMode(3);
    SetUpOn("Skydrive_1");
    RaceTo(1);
    EXPECT_EQ(Front(), "LevelCompletedUI");
    EXPECT_EQ(BossFightHelper::CurrentCupsCount(), 0);
    auto* controller = The::UIController();
    EXPECT_EQ(Named(controller->CurrentUI()->transform(), "BossProgress"), nullptr);
}

TEST_F(LevelFlowTest, OnceUnlockedWinsEarnCupsAndTheLastCupMakesTheBossDueAfterTheResult) {
    BossMode(0);
    SetUpOn("Skydrive_1");
    const int cups = BossFightHelper::MaxCupsCount();
    for (int win = 1; win <= cups; ++win) {
        SCOPED_TRACE(win);
        RaceTo(1);
        EXPECT_EQ(BossFightHelper::CurrentCupsCount(), win);
        ASSERT_EQ(Front(), "LevelCompletedUI");
        Tap("NextButton");
        RunSeconds(3.0f);
        if (win < cups) {
            ASSERT_EQ(Front(), "StartScreenUI");
            EXPECT_FALSE(BossFightHelper::IsBossLevel());
        }
    }
    ASSERT_EQ(Front(), "BossUnlockScreenUI");
    EXPECT_TRUE(BossFightHelper::IsBossLevel());
    Tap("ContinueButton");
    RunSeconds(4.0f);
    const Tarvo::Velorun::LevelConfig* coming = Tarvo::Velorun::LevelSetupUtility::ComingLevel();
    ASSERT_NE(coming, nullptr);
    EXPECT_TRUE(coming->bossLevel);
}

TEST_F(LevelFlowTest, ASecondPlaceInABossRaceCountsAnAttemptPaysNothingAndRetryRacesTheSameBoss) {
    BossMode(0);
    BossFightHelper::PrepareForBossLevel();
    const int bossLevel = The::LevelChanger().CurrentLevelIndex();
    SetUpOn(The::LevelChanger().LevelList().GetLevelName(bossLevel));
    // The boss arrives first; the start screen follows.
    RunSeconds(6.0f);
    ASSERT_EQ(Front(), "StartScreenUI");
    const int before = Balance();
    Tap("StartArea");
    // The countdown plays before the race.
    RunSeconds(1.0f);
    EXPECT_EQ(Front(), "CountdownScreenUI");
    EXPECT_EQ(Level::Current(), nullptr);
    RunSeconds(3.0f);
    ASSERT_NE(Level::Current(), nullptr);
    The::EventManager().PlayerFinished.Invoke();
    Level::Current()->SetPlayerCarPlaceInRace(2);
    RunSeconds(2.5f);
    EXPECT_EQ(Front(), "BossLevelFailedUINoReward");
    EXPECT_EQ(BossFightHelper::CurrentAttemptCount(), 1);
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(The::LevelChanger().CurrentLevelIndex(), bossLevel);
    Tap("RetryButton");
    RunSeconds(4.0f);
    EXPECT_EQ(The::LevelChanger().CurrentLevelIndex(), bossLevel);
    EXPECT_TRUE(BossFightHelper::IsBossLevel());
}

TEST_F(LevelFlowTest, CancellingALostBossRaceSkipsTheBossAndKeepsTheTrack) {
    BossMode(0);
    BossFightHelper::PrepareForBossLevel();
    const int bossLevel = The::LevelChanger().CurrentLevelIndex();
    const int boss = BossFightHelper::CurrentBossIndex();
    SetUpOn(The::LevelChanger().LevelList().GetLevelName(bossLevel));
    RunSeconds(6.0f);
    Tap("StartArea");
    RunSeconds(4.0f);
    ASSERT_NE(Level::Current(), nullptr);
    The::EventManager().PlayerFinished.Invoke();
    Level::Current()->SetPlayerCarPlaceInRace(3);
    RunSeconds(2.5f);
    ASSERT_EQ(Front(), "BossLevelFailedUINoReward");
    Tap("CancelButton");
    RunSeconds(4.0f);
    EXPECT_FALSE(BossFightHelper::IsBossLevel());
    EXPECT_EQ(BossFightHelper::CurrentBossIndex(), boss + 1);
    EXPECT_EQ(The::LevelChanger().CurrentLevelIndex(), bossLevel);
    EXPECT_EQ(Front(), "StartScreenUI");
}

TEST_F(LevelFlowTest, WinningABossRacePaysTheBossRewardAndMovesToTheNextBoss) {
    BossMode(0);
    BossFightHelper::PrepareForBossLevel();
    const int boss = BossFightHelper::CurrentBossIndex();
    const int reward = BossFightHelper::CurrencyReward();
    SetUpOn(The::LevelChanger().LevelList().GetLevelName(The::LevelChanger().CurrentLevelIndex()));
    RunSeconds(6.0f);
    const int before = Balance();
    Tap("StartArea");
    RunSeconds(4.0f);
    ASSERT_NE(Level::Current(), nullptr);
    The::EventManager().PlayerFinished.Invoke();
    Level::Current()->SetPlayerCarPlaceInRace(1);
    RunSeconds(2.5f);
    EXPECT_EQ(Front(), "BossLevelCompletedUI");
    EXPECT_EQ(Balance(), before + reward);
    EXPECT_EQ(SavedBalance(), before + reward);
    EXPECT_EQ(BossFightHelper::CurrentBossIndex(), boss + 1);
    EXPECT_EQ(BossFightHelper::CurrentCupsCount(), 0);
    Tap("ContinueButton");
    RunSeconds(5.0f);
    EXPECT_EQ(Front(), "StartScreenUI");
    EXPECT_FALSE(Tarvo::Velorun::LevelSetupUtility::ComingLevel()->bossLevel);
}

} // namespace
} // namespace FlowTests
