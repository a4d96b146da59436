/*
 * Writes a level list document and reads it back through the level changer's list view, checking
 * the league, name and boss of each entry. It also covers the document being absent.
 */
#include "src/progression/LevelChanger.h"
#include "tests/src/progression/ProgressionFixture.h"

namespace Tarvo::Velorun::Testing {
namespace {

class LevelListForSelection : public ProgressionFixture {};

TEST_F(LevelListForSelection, TheReleaseLevelListIsReadForLeaguesAndBosses) {
    // Each record leaves out some fields, so the checks also fix what an absent one reads as: no
    // boss flag means a common level, and no league means None.
    Write("LevelConfigs/RELEASE_LevelsConfig",
          {{"m_LevelConfigs", {{{"league", 1}, {"levelPrefabName", "Vibes_1"}, {"fogEnabled", true}},
                               {{"bossLevel", true}, {"boss", 3}, {"levelPrefabName", "Boss_Marcus"}},
                               {{"isTutorialLevel", true}}}}});
    const LevelListView& levels = LevelChanger::Instance().LevelList();
    ASSERT_EQ(levels.LevelsCount(), 3);
    EXPECT_EQ(levels.GetLeague(0), League::Vibes);
    EXPECT_EQ(levels.GetLevelName(0), "Vibes_1");
    EXPECT_FALSE(levels.IsBossLevel(0));
    EXPECT_TRUE(levels.IsBossLevel(1));
    EXPECT_EQ(levels.GetBoss(1), EBoss::Marcus);
    EXPECT_EQ(levels.GetLeague(1), League::None);  // boss levels belong to no league unless given one
    EXPECT_EQ(levels.GetLeague(2), League::None);
    EXPECT_TRUE(log->errors.empty());
}

// A missing document is not fatal: the list counts 0 levels, and the log names the document that
// was wanted.
TEST_F(LevelListForSelection, AMissingLevelListIsReportedAndReadsAsEmpty) {
    EXPECT_EQ(LevelChanger::Instance().LevelList().LevelsCount(), 0);
    EXPECT_TRUE(log->Contains("RELEASE_LevelsConfig"));
}

} // namespace
} // namespace Tarvo::Velorun::Testing
