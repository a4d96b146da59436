/*
 * Completes levels through the level changer and checks which index comes next. A won race is
 * recorded in the profile's league data, and the next choice depends on that record: the current
 * league, how many levels were played in it and in what order. Tests set this state first, then
 * complete a level or ask for a choice. The others cover cases with nothing suitable to choose,
 * such as a league or a boss without levels.
 */
#include "src/core/The.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/ProgressionRandom.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

class LevelChangerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        WriteParameters({{"MetaMode", 1}});
    }
    LevelChanger& Changer() { return The::LevelChanger(); }
    // Wins the current level and returns the index chosen next. Calls chain, since each one
    // completes the level that the previous one chose.
    int CompleteAndChoose() {
        Changer().OnLevelCompleted(true);
        return Changer().CurrentLevelIndex();
    }
};

const League S = League::Skydrive;
const League V = League::Vibes;
const League W = League::Waterslides;
const League N = League::None;

TEST_F(LevelChangerTest, NotPlayedLevelsComeFirstThenTheOnePlayedLongestAgo) {
    // League Vibes holds levels 4, 7 and 9; its visit started with level 7.
    UseLevels({S, S, S, S, V, S, S, V, S, V});
    Profile().LevelProgressLeagueData().SetLeague(1);
    // Completing 7 and then 4 leaves only 9 unplayed. Once 9 is recorded too, the history runs 7,
    // 4, 9 and its oldest entry, 7, is due again.
    Profile().SetCurrentLevelIndex(7);
    EXPECT_EQ(CompleteAndChoose(), 4);
    EXPECT_EQ(CompleteAndChoose(), 9);
    Profile().OnLevelCompleted(9);
    Profile().LevelProgressLeagueData().levelsPlayedInLeague = 0;  // as if the league were not finished yet
    Changer().SetupNextLevelIndex();
    EXPECT_EQ(Changer().CurrentLevelIndex(), 7);
}

TEST_F(LevelChangerTest, AFinishedLeagueMovesOnAndTheNewVisitStartsAtItsLowestLevel) {
    UseLevels({S, V, S, V});
    Profile().SetCurrentLevelIndex(0);
    // Skydrive holds levels 0 and 2. Completing 2 makes two plays for two levels, which ends the
    // visit, so the next choice is 1, the lower of the Vibes levels 1 and 3.
    EXPECT_EQ(CompleteAndChoose(), 2);
    EXPECT_EQ(CompleteAndChoose(), 1);
    EXPECT_EQ(LeaguesHelper::CurrentLeagueIndex(), 1);
    EXPECT_TRUE(Profile().LevelProgressLeagueData().LastPlayedLevels().empty());
}

TEST_F(LevelChangerTest, AFailedRaceKeepsTheChoice) {
    UseLevels({S, S});
    Changer().OnLevelCompleted(false);
    EXPECT_EQ(Changer().CurrentLevelIndex(), 0);
    EXPECT_EQ(Profile().PlayedLevelsCount(), 0);
}

TEST_F(LevelChangerTest, ALeagueWithoutLevelsGetsARandomLevelAndTheLeagueAdvances) {
    Engine::Random random(5);
    ProgressionRandom::Set(&random);
    UseLevels({S, W, W});  // no level for Vibes
    Profile().SetCurrentLevelIndex(0);
    // One play finishes Skydrive's single level and moves the league from 0 to 1; as Vibes has no
    // level, the league goes on to 2.
    Changer().OnLevelCompleted(true);
    EXPECT_TRUE(log->Contains("No levels in league [Vibes]. Random level will be picked"));
    // Only the range is checked, so the test does not depend on which number the seed yields.
    EXPECT_GE(Changer().CurrentLevelIndex(), 0);
    EXPECT_LT(Changer().CurrentLevelIndex(), 3);
    EXPECT_EQ(LeaguesHelper::CurrentLeagueIndex(), 2);
}

TEST_F(LevelChangerTest, AStoredIndexOutsideTheListIsReplacedOnce) {
    UseLevels({S, V, S});
    Profile().SetCurrentLevelIndex(17);
    Changer().EnsureInited();
    EXPECT_EQ(Changer().CurrentLevelIndex(), 0);
    Changer().SetCurrentLevelIndex(-3);
    Changer().EnsureInited();
    EXPECT_EQ(Changer().CurrentLevelIndex(), -3);  // only the first use in a run checks
}

// A start without a usable level list must not spend the player's league visit choosing from nothing.
TEST_F(LevelChangerTest, AnEmptyLevelListLeavesTheStoredProgressAlone) {
    UseLevels({});
    Profile().LevelProgressLeagueData().SetLeague(1);
    // Gives the visit a history and a count, so that a reset would show in the checks below.
    Profile().LevelProgressLeagueData().OnLevelFinished(4);
    Profile().SetCurrentLevelIndex(4);
    Changer().EnsureInited();
    EXPECT_EQ(LeaguesHelper::CurrentLeagueIndex(), 1);
    EXPECT_EQ(Profile().LevelProgressLeagueData().LastPlayedLevels(), std::vector<int>{4});
    EXPECT_EQ(Profile().LevelProgressLeagueData().LevelsPlayedInLeague(), 1);
    EXPECT_EQ(Changer().CurrentLevelIndex(), 4);
    EXPECT_EQ(Changer().GetCurrentLevelConfig(), nullptr);
    EXPECT_TRUE(log->Contains("The level list is empty: no level is chosen"));
}

TEST_F(LevelChangerTest, TheDueBossGetsItsOwnLevelsAndWithoutOneACommonLevel) {
    // Bosses in order: ElDiablo (index 0), Chen (index 1).
    UseLevels({S, N, S, N, N}, {EBoss::Chen, EBoss::ElDiablo, EBoss::ElDiablo});
    BossFightHelper::PrepareForBossLevel();
    EXPECT_EQ(Changer().CurrentLevelIndex(), 3);
    EXPECT_EQ(BossFightHelper::GetLevelIndexForBoss(EBoss::ElDiablo), 3);
    // With 3 in the history, the boss's other level, 4, comes next.
    Profile().LevelProgressLeagueData().OnLevelFinished(3);
    Changer().SetupBossLevelIndex();
    EXPECT_EQ(Changer().CurrentLevelIndex(), 4);

    Engine::Resources::UnloadAll();
    UseLevels({S, S, N}, {EBoss::Chen});
    Profile().LevelProgressLeagueData().SetLeague(0);
    Changer().SetupBossLevelIndex();
    EXPECT_TRUE(log->Contains("No levels for boss [ElDiablo]. Random level will be picked"));
    // Index 0 is a Skydrive level; index 2 belongs to Chen and must not stand in for another boss.
    EXPECT_EQ(Changer().CurrentLevelIndex(), 0);
    EXPECT_EQ(BossFightHelper::GetLevelIndexForBoss(EBoss::Furiosa), 0);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
