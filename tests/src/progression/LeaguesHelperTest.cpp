/*
 * Checks how leagues are unlocked, played through and drawn at random. Tests write a league table
 * and a level list, then change the profile's experience or league progress and read the outcome
 * through LeaguesHelper. The meta mode decides the rules: in mode 0 experience opens leagues one
 * by one, in mode 1 all of them are open from the start. Cases that need a different league table
 * first reset the resources, singletons and profile, since these hold on to what was loaded.
 */
#include "src/core/EventManager.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/ProgressionRandom.h"
#include "tests/src/progression/ProgressionFixture.h"

#include <limits>
#include <set>

namespace Tarvo::Velorun::Testing {
namespace {

class LeaguesHelperTest : public ProgressionFixture {
protected:
    // `count` leagues with one level each; league costs 10, 50, 120 and then 100 apart.
    void UseLeagues(int count, int metaMode) {
        json leagues = json::array();
        std::vector<League> levels;
        for (int i = 0; i < count; ++i) {
            // League i stands at index i, so the two can be used alike here. The formula gives 0,
            // 10, 50, 120, 220 and so on.
            leagues.push_back({{"League", i}, {"Cost", i == 0 ? 0 : i == 1 ? 10 : i == 2 ? 50 : 120 + 100 * (i - 3)}});
            levels.push_back(static_cast<League>(i));
        }
        WriteParameters({{"MetaMode", metaMode}, {"Leagues", leagues}});
        UseLevels(levels);
    }
    // Sets the counter directly. One level is enough because UseLeagues() gives each league a
    // single level.
    void FinishCurrentLeague() { Profile().LevelProgressLeagueData().levelsPlayedInLeague = 1; }
    // Takes as many steps as there are leagues, so the last step leaves the final league and comes
    // back to index 0.
    void PlayAllLeaguesOnce() {
        for (int i = 0; i < LeaguesHelper::LeaguesCount(); ++i) {
            FinishCurrentLeague();
            LeaguesHelper::SetNextLeagueIndex();
        }
    }
};

TEST_F(LeaguesHelperTest, AGainPastSeveralThresholdsUnlocksOneLeagueAndTheNextGainTheNext) {
    WriteParameters({{"Leagues", {{{"League", 0}, {"Cost", 0}}, {{"League", 1}, {"Cost", 10}},
                                  {{"League", 2}, {"Cost", 50}}, {{"League", 3}, {"Cost", 120}}}}});
    UseLevels({League::Skydrive, League::Vibes, League::Waterslides, League::Xtreme});
    std::vector<int> unlocked;
    // Kept in a variable because the same action is needed to unsubscribe. It refers to a local
    // list, so it must be taken off before the test ends.
    const Action<int> listener([&](int index) { unlocked.push_back(index); });
    EventManager::Instance().LeagueUnlocked.Subscribe(listener);
    // 130 passes the costs 10, 50 and 120 at once, but one gain opens only one league. The next
    // gain of a single point then opens league 2, whose cost was already met.
    Profile().AddExperience(130, EExperienceIncomeSource::CarUpgradeReward);
    EXPECT_EQ(unlocked, std::vector<int>{1});
    EXPECT_EQ(LeaguesHelper::CurrentLeagueIndex(), 1);  // the new league is played at once
    EXPECT_EQ(Profile().CurrentLevelIndex(), 1);
    Profile().AddExperience(1, EExperienceIncomeSource::CarUpgradeReward);
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2}));
    EventManager::Instance().LeagueUnlocked.Unsubscribe(listener);
    // League 3 costs 120 and the experience is now 131, so it can be unlocked, but it waits for a
    // further gain.
    EXPECT_TRUE(LeaguesHelper::CanUnlockNext());
    EXPECT_EQ(LeaguesHelper::NextUnlockCost(), 120);
    EXPECT_TRUE(LeaguesHelper::AnyNotViewedLeague());
    LeaguesHelper::TryViewNew();
    EXPECT_FALSE(LeaguesHelper::AnyNotViewedLeague());
}

TEST_F(LeaguesHelperTest, FinishingTheOnlyUnlockedLeagueStaysInItWithCountersReset) {
    UseLeagues(3, 0);
    Profile().LevelProgressLeagueData().OnLevelFinished(0);
    ASSERT_TRUE(LeaguesHelper::IsCurrentLeagueFinished());
    // Only league 0 is open without experience, so the next league is the same one. Its counters
    // must still start over, or it would count as finished at once, and replaying it must not pass
    // for having played all leagues.
    EXPECT_EQ(LeaguesHelper::SetNextLeagueIndex(), 0);
    EXPECT_EQ(Profile().LevelProgressLeagueData().LevelsPlayedInLeague(), 0);
    EXPECT_TRUE(Profile().LevelProgressLeagueData().LastPlayedLevels().empty());
    EXPECT_FALSE(Profile().LevelProgressLeagueData().PlayedAllLeagues());
}

TEST_F(LeaguesHelperTest, AfterTheLastLeagueTheNextIsDrawnFromTheOthers) {
    UseLeagues(9, 2);
    PlayAllLeaguesOnce();
    EXPECT_TRUE(Profile().LevelProgressLeagueData().PlayedAllLeagues());
    EXPECT_EQ(LeaguesHelper::CurrentLeagueIndex(), 0);
    std::set<int> drawn;
    // One draw proves little, so 60 seeds are tried. The set must hold all seven leagues other
    // than the last one, 8, and the current one, 0.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Engine::Random random(seed);
        ProgressionRandom::Set(&random);
        Profile().LevelProgressLeagueData().SetLeague(8);
        Profile().LevelProgressLeagueData().SetLeague(0);  // last 8, current 0
        drawn.insert(LeaguesHelper::SetRandomLeagueIndex());
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(LeaguesHelperTest, ARandomLeagueIsValidEvenWithoutCandidates) {
    struct Case { int leagues; int current; int last; std::set<int> allowed; };
    // The current league is repeated only when there is no other. With two leagues the other one
    // is taken even if it was played last, as in {2, 1, 0}, which must give 0. With three, the
    // allowed sets rule out only the current league in {3, 1, 0} and {3, 0, 1}.
    const Case cases[] = {{1, 0, 0, {0}}, {2, 0, 0, {1}}, {2, 1, 0, {0}}, {3, 1, 0, {0, 2}}, {3, 0, 1, {1, 2}}};
    for (const Case& c : cases) {
        // Each case has its own number of leagues. Old resources and singletons go first, then a
        // new profile is made, and only then is the new league table written.
        Engine::Resources::UnloadAll();
        SingletonRegistry::ResetAllForTests();
        PlayerProfile::CreateNew();
        UseLeagues(c.leagues, 1);
        Profile().LevelProgressLeagueData().SetLeague(c.last);
        Profile().LevelProgressLeagueData().SetLeague(c.current);
        const int chosen = LeaguesHelper::SetRandomLeagueIndex();
        EXPECT_TRUE(c.allowed.count(chosen)) << c.leagues << " leagues, current " << c.current << ": " << chosen;
    }
}

TEST_F(LeaguesHelperTest, OnlyTheExperienceModeLocksLeagues) {
    UseLeagues(3, 1);
    Profile().AddExperience(1000, EExperienceIncomeSource::CarUpgradeReward);
    // All three leagues are open, so the highest index is 2, while the stored value stays 0:
    // outside the experience mode it is not consulted. With nothing left to unlock, the cost is
    // NoCost.
    EXPECT_EQ(LeaguesHelper::MaxUnlockedLeagueIndex(), 2);
    EXPECT_FALSE(LeaguesHelper::AnyUnlockable());
    EXPECT_EQ(LeaguesHelper::NextUnlockCost(), LeaguesHelper::NoCost);
    EXPECT_FALSE(LeaguesHelper::TryUnlockNext());
    EXPECT_EQ(Profile().LeagueData().MaxUnlockedLeagueIndex, 0);
}

// Experience saturated at the largest int equals the "nothing left" cost: with every league open no
// gain may unlock anything, in either mode.
TEST_F(LeaguesHelperTest, SaturatedExperienceUnlocksNothingOnceEveryLeagueIsOpen) {
    struct Case { int metaMode; int storedMaxUnlocked; const char* name; };
    // Both rows mean that every league is open, but for different reasons: in mode 0 the stored
    // index 2 is the last of three, in mode 1 the stored index does not matter.
    const Case cases[] = {{0, 2, "Experience"}, {1, 0, "Boss"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Resources::UnloadAll();
        SingletonRegistry::ResetAllForTests();
        PlayerProfile::CreateNew();
        UseLeagues(3, c.metaMode);
        Profile().LeagueData().MaxUnlockedLeagueIndex = c.storedMaxUnlocked;
        // Starts in the middle league, so that an unwanted unlock, which would switch leagues,
        // shows in the final check.
        Profile().LevelProgressLeagueData().SetLeague(1);
        // Five below the limit: the first gain of 10 would overflow and must stop at the largest
        // int. The second gain starts from the limit itself and must still be accepted.
        Profile().m_ExperienceAmount = std::numeric_limits<int>::max() - 5;
        int raised = 0;
        const Action<int> listener([&](int) { ++raised; });
        EventManager::Instance().LeagueUnlocked.Subscribe(listener);
        EXPECT_TRUE(Profile().AddExperience(10, EExperienceIncomeSource::CarUpgradeReward));
        EXPECT_TRUE(Profile().AddExperience(10, EExperienceIncomeSource::CarUpgradeReward));
        EventManager::Instance().LeagueUnlocked.Unsubscribe(listener);
        EXPECT_EQ(Profile().ExperienceAmount(), std::numeric_limits<int>::max());
        EXPECT_FALSE(LeaguesHelper::CanUnlockNext());
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(Profile().LeagueData().MaxUnlockedLeagueIndex, c.storedMaxUnlocked);
        EXPECT_EQ(LeaguesHelper::CurrentLeagueIndex(), 1);
    }
}

TEST_F(LeaguesHelperTest, LeaguesReportTheirLevelsNeighboursAndIcons) {
    // The table holds leagues 4 and 6 at indices 0 and 1, so mixing up an index with a league's
    // value would show.
    WriteParameters({{"Leagues", {{{"League", 4}, {"Cost", 0}}, {{"League", 6}, {"Cost", 10}}}}});
    // League 6 appears twice with different icons, and the first entry must win.
    Write("Data/LeagueIconsBank", {{"Leagues", {{{"League", 6}, {"IconBig", "Big6"}, {"IconSmall", "Small6"}},
                                                {{"League", 6}, {"IconBig", "Other"}, {"IconSmall", "Other"}}}}});
    // Lawn has one level and Space two, though they are not adjacent. The level without a league
    // counts for neither.
    UseLevels({League::Space, League::Lawn, League::Space, League::None});
    EXPECT_EQ(LeaguesHelper::GetLevelCount(0), 1);
    EXPECT_EQ(LeaguesHelper::GetLevelCount(1), 2);
    EXPECT_EQ(LeaguesHelper::CurrentLeague(), League::Lawn);
    EXPECT_EQ(LeaguesHelper::NextLeague(), League::Space);
    LeaguesHelper::SetNextLeagueIndex();  // locked in the experience mode: back to the first
    EXPECT_EQ(LeaguesHelper::CurrentLeagueIndex(), 0);
    EXPECT_EQ(LeaguesHelper::GetIcon(League::Space), "Big6");
    EXPECT_EQ(LeaguesHelper::GetIconSmall(League::Space), "Small6");
    EXPECT_EQ(LeaguesHelper::GetIcon(League::Lawn), "");
    EXPECT_TRUE(log->Contains("No icons for league Lawn"));
}

} // namespace
} // namespace Tarvo::Velorun::Testing
