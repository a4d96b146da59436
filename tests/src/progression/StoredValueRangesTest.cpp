/*
 * Covers what loading a profile does with a save that parses but holds impossible values: unknown
 * enum numbers, list entries of an unknown kind and numbers out of range. The tests pass a JSON
 * document to LoadStored, then compare the resulting profile with the error lines in the log. One
 * test also runs the unlock helpers on a repaired profile, and the last one checks that values at
 * the edge of their ranges load silently.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/UnlockChestHelper.h"
#include "src/progression/UnlockProgressHelper.h"
#include "tests/src/progression/ProgressionFixture.h"

#include <limits>

namespace Tarvo::Velorun::Testing {
namespace {

// These are plain integers because the fixture's item builders put them straight into the
// unlockSource field of the JSON.
constexpr int Progress = 1;
constexpr int Chest = 2;

// Stored values outside their ranges, as a damaged or hand-edited save holds them, are put back at load
// with one error line each; their neighbours keep what the player earned.
class StoredValueRangesTest : public ProgressionFixture {
protected:
    // The base step comes first, as it sets the resource folder and writes the standard tire bank
    // that is replaced here. Item 1 is owned from the start, so tire 2 is the only locked item for
    // Progress and tire 3 the only one for Chest.
    void SetUp() override {
        ProgressionFixture::SetUp();
        WriteBank("Data/CarTiresBank", "carTires", {Item(1), Item(2, Progress, 1), Item(3, Chest, 1)});
    }
    // The reset comes first so that the profile made during SetUp is gone before the text is
    // stored. The log is cleared just before Load, which lets tests count the lines of that load
    // alone. Do not keep the returned reference across another call, since that resets the
    // registry and loads again.
    PlayerProfile& LoadStored(const json& stored) {
        SingletonRegistry::ResetAllForTests();
        Engine::PlayerPrefs::SetString("PlayerProfile", stored.dump());
        log->errors.clear();
        PlayerProfile::Load();
        return *PlayerProfile::Current();
    }
};

TEST_F(StoredValueRangesTest, UnknownEnumValuesTakeTheDefaultAndTheUnlockHelpersRunOnThem) {
    // Known kinds run from 0 to 3, so 7 and 9 are both unknown. The other numbers are valid and
    // must survive beside them.
    PlayerProfile& p = LoadStored({{"unlockProgress", {{"ItemType", 7}, {"currentProgress", 0.5}}},
                                   {"unlockChest", {{"SinceLastOpenCounter", 5}, {"CurrentRewardType", 9}}},
                                   {"m_PlayedLevelsCount", 7}, {"m_CurrencyAmount", 321}});
    EXPECT_EQ(p.UnlockProgress().ItemType, EUnlockableItemType::Car);
    EXPECT_EQ(p.UnlockChest().CurrentRewardType, EUnlockableItemType::Car);
    EXPECT_TRUE(log->Contains("PlayerProfile: unlockProgress.ItemType 7 is not a known value; it is set to 0"));
    EXPECT_TRUE(log->Contains("PlayerProfile: unlockChest.CurrentRewardType 9 is not a known value; it is set to 0"));
    // Only the kind was reset; the progress stored in the same object stays at 0.5.
    EXPECT_FLOAT_EQ(p.UnlockProgress().CurrentProgress(), 0.5f);
    EXPECT_EQ(p.UnlockChest().SinceLastOpenCounter, 5);
    EXPECT_EQ(p.CurrencyAmount(), 321);

    // What the result chain does after a race: none of it may meet the stored numbers.
    float start = 0.0f;
    float next = 0.0f;
    // Car is the kind the repair left behind, but no car is locked in this bank set. The helper
    // has to move on to Tire, the one kind with a locked Progress item.
    EXPECT_TRUE(UnlockProgressHelper::ProceedUnlockable(p.UnlockProgress(), start, next));
    EXPECT_EQ(p.UnlockProgress().ItemType, EUnlockableItemType::Tire);
    ASSERT_TRUE(UnlockChestHelper::ProceedUnlockable(p.UnlockChest()));
    std::shared_ptr<CustomizationChestReward> item;
    // The item comes back through the last argument. Tire 3 is the only locked Chest item, so its
    // id is known whatever the order of the rewards.
    UnlockChestHelper::GetSortedRewards(false, 3, p.UnlockChest().CurrentRewardType, item);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ItemID, 3);
}

TEST_F(StoredValueRangesTest, AListEntryOfAnUnknownKindIsDroppedAndTheRestOfTheListKept) {
    // The unknown kind 9 stands first, followed by kinds 0, 1 and 2. Kind 3 is left out.
    const json overrides = json::array({{{"m_UnlockableItemType", 9}, {"itemUnlockPriorityOverrides", {{{"m_ItemID", 5}, {"unlockPriorityOverride", 1}}}}},
                                        {{"m_UnlockableItemType", 0}, {"itemUnlockPriorityOverrides", {{{"m_ItemID", 2}, {"unlockPriorityOverride", 8}}}}},
                                        {{"m_UnlockableItemType", 1}},
                                        {{"m_UnlockableItemType", 2}}});
    PlayerProfile& p = LoadStored({{"unlockableItemsUnlockPriorityOverridesData", {{"unlockPriorityOverridesData", overrides}}},
                                   {"completedTutorials", {0, 4}}});
    // The index in the message is the position in the stored list, before anything is dropped.
    EXPECT_TRUE(log->Contains("PlayerProfile: unlockableItemsUnlockPriorityOverridesData.unlockPriorityOverridesData[0]"
                              ".m_UnlockableItemType 9 is not a known value; the entry is dropped"));
    EXPECT_TRUE(log->Contains("PlayerProfile: completedTutorials[1] 4 is not a known value; the entry is dropped"));
    const auto& entries = *p.UnlockableItemsUnlockPriorityOverridesData().unlockPriorityOverridesData;
    // Dropping kind 9 leaves three stored entries, yet four are expected: loading also adds the
    // absent kind 3. The loop below checks that the position of an entry equals its kind.
    ASSERT_EQ(entries.size(), 4u);
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].UnlockableItemType(), static_cast<EUnlockableItemType>(i));
    int priority = 0;
    // The stored Car entry survives a bad entry in front of it.
    EXPECT_TRUE(entries[0].TryGetUnlockPriorityOverride(2, priority));
    EXPECT_EQ(priority, 8);
}

TEST_F(StoredValueRangesTest, NumbersOutsideTheirRangesAreBroughtBackOneLineEach) {
    // The line leaves out the common "PlayerProfile: " prefix, which is added at the check.
    struct Case { json stored; std::string line; };
    const Case cases[] = {
        {{{"unlockProgress", {{"currentProgress", 1.7}}}}, "unlockProgress.currentProgress 1.700000 is out of range; it is set to 1.000000"},
        {{{"unlockProgress", {{"currentProgress", -0.25}}}}, "unlockProgress.currentProgress -0.250000 is out of range; it is set to 0.000000"},
        {{{"m_CurrencyAmount", -50}}, "m_CurrencyAmount -50 is out of range; it is set to 0"},
        {{{"m_ExperienceAmount", -1}}, "m_ExperienceAmount -1 is out of range; it is set to 0"},
        {{{"m_PlayedLevelsCount", -3}}, "m_PlayedLevelsCount -3 is out of range; it is set to 0"},
        {{{"m_CupsAmount", -2}}, "m_CupsAmount -2 is out of range; it is set to 0"},
        {{{"unlockChest", {{"SinceLastOpenCounter", -9}}}}, "unlockChest.SinceLastOpenCounter -9 is out of range; it is set to 0"},
        {{{"bossData", {{"CupsAmount", -1}}}}, "bossData.CupsAmount -1 is out of range; it is set to 0"},
        {{{"bossData", {{"CurrentAttemptCount", -4}}}}, "bossData.CurrentAttemptCount -4 is out of range; it is set to 0"},
        {{{"m_levelProgressLeagueData", {{"levelsPlayedInLeague", -6}}}},
         "m_levelProgressLeagueData.levelsPlayedInLeague -6 is out of range; it is set to 0"},
    };
    for (const Case& c : cases) {
        json stored = c.stored;
        // Fills in good neighbours without covering the number under test, because value() returns
        // the stored one when the key exists. The case with currency -50 keeps -50 and gains
        // experience 40; the case with experience -1 keeps -1 and gains currency 321.
        stored["m_ExperienceAmount"] = stored.value("m_ExperienceAmount", 40);
        stored["m_CurrencyAmount"] = stored.value("m_CurrencyAmount", 321);
        PlayerProfile& p = LoadStored(stored);
        // Exactly one line means the good neighbours drew no complaint.
        EXPECT_EQ(log->errors.size(), 1u) << c.line;
        EXPECT_TRUE(log->Contains("PlayerProfile: " + c.line)) << c.line;
        EXPECT_GE(p.UnlockProgress().CurrentProgress(), 0.0f);
        EXPECT_LE(p.UnlockProgress().CurrentProgress(), 1.0f);
        EXPECT_GE(p.CurrencyAmount(), 0);
        EXPECT_GE(p.ExperienceAmount(), 0);
        // The case that damages the currency itself ends at 0, so the check for an untouched 321
        // applies to the others only.
        if (c.stored.contains("m_CurrencyAmount")) continue;
        EXPECT_EQ(p.CurrencyAmount(), 321) << c.line;
    }
}

TEST_F(StoredValueRangesTest, ValuesWithinTheirRangesLoadWithoutAComplaint) {
    // Kind 3 is the last known one and 1.0 is the top of the progress range, so both limits are
    // inclusive. The currency has no upper bound below the largest int.
    PlayerProfile& p = LoadStored({{"unlockProgress", {{"ItemType", 3}, {"currentProgress", 1.0}}},
                                   {"unlockChest", {{"CurrentRewardType", 2}}},
                                   {"m_CurrencyAmount", std::numeric_limits<int>::max()}, {"completedTutorials", {0}}});
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
    EXPECT_EQ(p.UnlockProgress().ItemType, EUnlockableItemType::Neon);
    EXPECT_EQ(p.UnlockChest().CurrentRewardType, EUnlockableItemType::Skin);
    EXPECT_EQ(p.CurrencyAmount(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Tarvo::Velorun::Testing
