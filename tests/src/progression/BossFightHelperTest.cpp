/*
 * Checks the boss cycle kept in the player's profile: wins earn cups, enough cups make the boss
 * race ready, and completing it clears the cups and moves on to the next boss. BossFightHelper is
 * called through static functions, so its state lives in the profile that the fixture sets up, and
 * the order of calls within a test matters.
 */
#include "src/progression/BossBank.h"
#include "src/progression/BossFightHelper.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

class BossFightHelperTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        WriteParameters({{"MetaMode", 1}, {"LevelsToActivateBossMechanic", 2}});
        // The bank lists type 1 before type 0, while the levels below name El Diablo first. The
        // two orders differ so that a lookup by position would return the wrong boss.
        Write("Data/BossBank", {{"Bosses", {{{"Type", 1}, {"Name", "Chen"}}, {{"Type", 0}, {"Name", "El Diablo"}}}}});
        UseLevels({League::Skydrive, League::None, League::None}, {EBoss::ElDiablo, EBoss::Chen});
    }
};

TEST_F(BossFightHelperTest, WinsEarnCupsUpToTheBossCount) {
    struct Race { int place; int cups; bool ready; };
    // Cups carry over from row to row. Places 2 and 5 neither add nor take away a cup, place 0
    // earns one just as place 1 does, and a win after the third cup adds nothing.
    const Race races[] = {{1, 1, false}, {2, 1, false}, {5, 1, false}, {1, 2, false}, {0, 3, true}, {1, 3, true}};
    for (const Race& race : races) {
        BossFightHelper::OnCommonLevelCompleted(race.place);
        EXPECT_EQ(BossFightHelper::CurrentCupsCount(), race.cups) << "place " << race.place;
        EXPECT_EQ(BossFightHelper::IsReadyToBoss(), race.ready) << "place " << race.place;
    }
}

TEST_F(BossFightHelperTest, TheMechanicStartsAfterTheGivenNumberOfLevels) {
    EXPECT_FALSE(BossFightHelper::IsBossesMechanicsUnlocked());
    Profile().OnLevelCompleted(0);
    Profile().OnLevelCompleted(0);
    EXPECT_TRUE(BossFightHelper::IsBossesMechanicsUnlocked());
}

TEST_F(BossFightHelperTest, PreparingSetsUpTheBossRaceAndCompletingMovesToTheNextBossWrappingAtTheEnd) {
    BossFightHelper::OnCommonLevelCompleted(1);
    BossFightHelper::CountBossAttempt();
    BossFightHelper::PrepareForBossLevel();
    EXPECT_TRUE(BossFightHelper::IsBossLevel());
    // One attempt was counted before, so the zero shows that preparing the race resets the
    // attempts.
    EXPECT_EQ(BossFightHelper::CurrentAttemptCount(), 0);
    EXPECT_EQ(Profile().CurrentLevelIndex(), 1);
    EXPECT_EQ(BossFightHelper::CurrencyReward(), 500);
    ASSERT_NE(BossFightHelper::CurrentBoss(), nullptr);
    EXPECT_EQ(BossFightHelper::CurrentBoss()->Name, "El Diablo");  // by type, not by bank position
    EXPECT_EQ(BossFightHelper::GetBossParameters(0)->Name, "Chen");

    BossFightHelper::CompleteBossLevel();
    EXPECT_FALSE(BossFightHelper::IsBossLevel());
    EXPECT_EQ(BossFightHelper::CurrentCupsCount(), 0);
    EXPECT_EQ(BossFightHelper::CurrentBossIndex(), 1);
    // The limit belongs to the current boss: the second needs two cups where the first needed
    // three.
    EXPECT_EQ(BossFightHelper::MaxCupsCount(), 2);
    // Completing once more moves from index 1, the last of two bosses, back to 0.
    BossFightHelper::CompleteBossLevel();
    EXPECT_EQ(BossFightHelper::CurrentBossIndex(), 0);
}

TEST_F(BossFightHelperTest, BossProgressIsSavedWithTheProfile) {
    BossFightHelper::OnCommonLevelCompleted(1);
    BossFightHelper::PrepareForBossLevel();
    // The test makes no save call of its own, so the progress must already be stored when the game
    // restarts.
    Restart();
    PlayerProfile::Load();
    EXPECT_TRUE(BossFightHelper::IsBossLevel());
    EXPECT_EQ(BossFightHelper::CurrentCupsCount(), 1);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
