/*
 * Exercises the player profile against its stored JSON: what a new profile contains, what survives
 * a save and a load, and how damaged or odd documents are repaired. Most tests put text into
 * PlayerPrefs, load it, and compare the profile in memory or the text stored afterwards. A derived
 * fixture turns the profile's events into a journal of strings, so the order of event, change and
 * save can be compared as one list. Two small data types are tested at the end without a fixture.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "src/core/EventManager.h"
#include "src/progression/PlayerProfile.h"
#include "tests/support/GameFixture.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace Tarvo::Velorun {
namespace {

using Engine::PlayerPrefs;

class PlayerProfileTest : public TestSupport::GameFixture {
protected:
    // The text has to be in PlayerPrefs before Load, which reads it from there. The returned
    // reference is good only until the current profile is replaced.
    PlayerProfile& LoadStored(const std::string& text) {
        PlayerPrefs::SetString("PlayerProfile", text);
        PlayerProfile::Load();
        return *PlayerProfile::Current();
    }
    // Reads the stored text and not the profile in memory, so a value seen here has really been
    // saved. The parser throws on text that is not JSON, so a document must have been stored
    // before the call.
    nlohmann::json StoredProfile() { return nlohmann::json::parse(PlayerPrefs::GetString("PlayerProfile")); }
};

TEST_F(PlayerProfileTest, NewProfileOwnsItemOneOfEachKindAndFourEmptyOverrideEntries) {
    PlayerProfile::Load();
    PlayerProfile& p = *PlayerProfile::Current();
    // The four kinds share one data type, so one loop holds them all to the same rule: item 1 is
    // selected, received and already viewed.
    for (UnlockedItemData* items : {&p.CarDatas(), &p.CarTireDatas(), &p.CarSkinDatas(), &p.CarNeonDatas()}) {
        EXPECT_EQ(items->SelectedId(), 1);
        EXPECT_TRUE(items->IsReceived(1));
        EXPECT_TRUE(items->IsViewed(1));
    }
    EXPECT_EQ(p.CurrencyAmount(), 0);
    EXPECT_EQ(p.ExperienceAmount(), 0);
    // ASSERT stops the test here, because the next line dereferences the value. The size check
    // below likewise guards the indexing in the loop.
    ASSERT_TRUE(p.UnlockableItemsUnlockPriorityOverridesData().unlockPriorityOverridesData);
    const auto& entries = *p.UnlockableItemsUnlockPriorityOverridesData().unlockPriorityOverridesData;
    ASSERT_EQ(entries.size(), 4u);
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(static_cast<int>(entries[kind].UnlockableItemType()), kind);
        EXPECT_TRUE(entries[kind].itemUnlockPriorityOverrides.empty());
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerProfile"));  // nothing is written before the first save
}

TEST_F(PlayerProfileTest, SavedDocumentListsEveryFieldInOrderAndLoadsBack) {
    PlayerProfile::Load();
    PlayerProfile::Current()->AddCurrency(250, ECurrencyIncomeSource::LevelCompletion);
    PlayerProfile::Current()->CarUpgradeData().GetCarUpgradeState(3).SetCarTier(2);
    PlayerProfile::Current()->Save();
    const std::vector<std::string> expectedKeys = {
        "carDatas", "carTireDatas", "carSkinDatas", "carNeonDatas", "unlockableItemsUnlockPriorityOverridesData",
        "carUpgradeData", "unlockProgress", "unlockChest", "leagueData", "bossData", "m_levelProgressLeagueData",
        "m_CurrentLevelIndex", "m_CupsAmount", "m_PlayedLevelsCount", "m_CurrencyAmount", "m_ExperienceAmount",
        "completedTutorials", "savedDataVersion"};
    // The ordered variant keeps the keys as they stand in the text. The plain json type sorts them
    // by name, which would hide a change of order.
    const auto stored = nlohmann::ordered_json::parse(PlayerPrefs::GetString("PlayerProfile"));
    std::vector<std::string> keys;
    for (const auto& item : stored.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, expectedKeys);

    // Restarting between the save and the load makes the values below come from storage and not
    // from the profile still in memory.
    Restart();
    PlayerProfile::Load();
    EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), 250);
    EXPECT_EQ(PlayerProfile::Current()->CarUpgradeData().GetCarUpgradeState(3).CarTier(), 2);
    EXPECT_TRUE(log->Contains("PlayerProfile is loaded"));
}

TEST_F(PlayerProfileTest, UnparsableDocumentIsKeptByteForByteBeforeDefaultsAreUsed) {
    // The text breaks off after a readable balance of 900. Nothing is salvaged from such a
    // document: the balance becomes 0, and the whole text is kept under a second key.
    const std::string broken = R"({"m_CurrencyAmount": 900, "carDatas": )";
    PlayerProfile& p = LoadStored(broken);
    EXPECT_EQ(p.CurrencyAmount(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerProfile.corrupt"), broken);
    // Calling front() on an empty vector is undefined, so the test must stop here if nothing was
    // logged.
    ASSERT_FALSE(log->errors.empty());
    EXPECT_NE(log->errors.front().find("PlayerProfile load error: "), std::string::npos);
    EXPECT_NE(log->errors.front().find("PlayerProfile.corrupt"), std::string::npos);
    Restart();  // the copy was written through
    EXPECT_EQ(PlayerPrefs::GetString("PlayerProfile.corrupt"), broken);
}

TEST_F(PlayerProfileTest, AFieldOfTheWrongTypeCostsThatFieldOnly) {
    PlayerProfile& p = LoadStored(R"({"m_CurrencyAmount": "lots", "m_ExperienceAmount": 40,
                                     "carDatas": {"selectedId": 2, "receivedIDs": [1, "x", 2]}})");
    EXPECT_EQ(p.CurrencyAmount(), 0);
    EXPECT_EQ(p.ExperienceAmount(), 40);
    EXPECT_EQ(p.SelectedCarID(), 2);
    EXPECT_EQ(p.CarDatas().receivedIDs, (std::vector<int>{1, 2}));
    // One error is for the balance given as text and one for the "x" in the id list. The list
    // loses only that element and keeps 1 and 2.
    EXPECT_EQ(log->errors.size(), 2u);
    // The document as a whole could be parsed, so no copy of it is set aside.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerProfile.corrupt"));
}

TEST_F(PlayerProfileTest, OlderVersionIsPatchedAndANewerOneIsKeptFirst) {
    // Version 3 is above the 0 that this profile writes. The fields it knows are still read,
    // giving a balance of 77, but the text is first copied to a key that carries its version,
    // because the next save replaces the original with a version 0 document.
    const std::string fromTheFuture = R"({"savedDataVersion": 3, "m_CurrencyAmount": 77})";
    PlayerProfile& p = LoadStored(fromTheFuture);
    EXPECT_TRUE(log->Contains("<b>Patching saved data 3 => 0</b>"));
    EXPECT_EQ(p.CurrencyAmount(), 77);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerProfile.v3"), fromTheFuture);
    p.Save();
    EXPECT_EQ(StoredProfile()["savedDataVersion"], 0);
}

TEST_F(PlayerProfileTest, CurrentVersionNeedsNoPatch) {
    LoadStored(R"({"savedDataVersion": 0})");
    EXPECT_TRUE(log->Contains("<b>Save Data Version (0) is actual, patching is not needed</b>"));
}

TEST_F(PlayerProfileTest, TutorialsShowAgainInEveryRun) {
    PlayerProfile& p = LoadStored(R"({"completedTutorials": [0]})");
    // The stored list already holds 0, yet the tutorial counts as not completed after a load. Only
    // showing it in this run marks it.
    EXPECT_FALSE(p.IsTutorialCompleted(ETutorialType::SwipeToMoveTutorial));
    p.OnTutorialShowed(ETutorialType::SwipeToMoveTutorial);
    EXPECT_TRUE(p.IsTutorialCompleted(ETutorialType::SwipeToMoveTutorial));
    // Showing a tutorial that is already in the stored list must not add it a second time.
    EXPECT_EQ(StoredProfile()["completedTutorials"], nlohmann::json::array({0}));
}

// One stored list of overrides and what should be left of it. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct OverridesCase {
    const char* name;
    const char* stored;
    std::vector<int> expectedFirstOverrideIds;  // per kind, -1 for an empty entry
};

class OverridesValidation : public PlayerProfileTest, public ::testing::WithParamInterface<OverridesCase> {};

TEST_P(OverridesValidation, LeavesExactlyOneEntryPerKindInKindOrder) {
    const OverridesCase c = GetParam();
    // The case supplies only the inner list; the closing braces end the two objects opened around
    // it.
    PlayerProfile& p = LoadStored(std::string(R"({"unlockableItemsUnlockPriorityOverridesData": {"unlockPriorityOverridesData": )") +
                                  c.stored + "}}");
    const auto& entries = *p.UnlockableItemsUnlockPriorityOverridesData().unlockPriorityOverridesData;
    ASSERT_EQ(entries.size(), 4u);
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(static_cast<int>(entries[kind].UnlockableItemType()), kind);
        const auto& overrides = entries[kind].itemUnlockPriorityOverrides;
        EXPECT_EQ(overrides.empty() ? -1 : overrides.front().ItemID(), c.expectedFirstOverrideIds[kind]) << kind;
    }
}

// In the repeated-kind case there are four entries, so a check of the count alone would accept
// them. Their kinds are 2, 2, 0 and 1: the first entry of kind 2 wins with item 7, the second with
// item 8 is dropped, and the missing kind 3 is added empty. In the unknown-kind case 9 lies
// outside 0 to 3, so its entry goes, while kind 3 keeps item 4 and kinds 0 to 2 are filled in
// empty.
INSTANTIATE_TEST_SUITE_P(
    Stored, OverridesValidation,
    ::testing::Values(
        OverridesCase{"TwoKinds", R"([{"m_UnlockableItemType": 0, "itemUnlockPriorityOverrides": [{"m_ItemID": 5, "unlockPriorityOverride": 9}]},
                                      {"m_UnlockableItemType": 1, "itemUnlockPriorityOverrides": [{"m_ItemID": 6, "unlockPriorityOverride": 2}]}])",
                      {5, 6, -1, -1}},
        OverridesCase{"RightCountButARepeatedKind", R"([{"m_UnlockableItemType": 2, "itemUnlockPriorityOverrides": [{"m_ItemID": 7}]},
                                                        {"m_UnlockableItemType": 2, "itemUnlockPriorityOverrides": [{"m_ItemID": 8}]},
                                                        {"m_UnlockableItemType": 0}, {"m_UnlockableItemType": 1}])",
                      {-1, -1, 7, -1}},
        OverridesCase{"UnknownKindDropped", R"([{"m_UnlockableItemType": 9, "itemUnlockPriorityOverrides": [{"m_ItemID": 1}]},
                                                {"m_UnlockableItemType": 3, "itemUnlockPriorityOverrides": [{"m_ItemID": 4}]}])",
                      {-1, -1, -1, 4}},
        OverridesCase{"Empty", "[]", {-1, -1, -1, -1}}),
    [](const auto& param) { return std::string(param.param.name); });

// Records each event together with the state visible at that moment. The handlers look at the
// stored text or the current profile while they run, so a journal line shows on which side of the
// change or the save its event was raised.
class ProfileEvents : public PlayerProfileTest {
protected:
    void SetUp() override {
        PlayerProfileTest::SetUp();
        PlayerProfile::Load();
        auto& events = EventManager::Instance();
        // Whether the key exists tells if a save has taken place yet. This works for the first
        // gain only, since the key stays once it is written.
        events.PlayerCurrencyIncoming.Subscribe(Action<int, int, ECurrencyIncomeSource>([this](int before, int amount, ECurrencyIncomeSource) {
            journal.push_back("income " + std::to_string(before) + "+" + std::to_string(amount) + " saved " +
                              (PlayerPrefs::HasKey("PlayerProfile") ? "yes" : "no"));
        }));
        events.PlayerCurrencyOutcoming.Subscribe(Action<int, int, ECurrencyOutcomeSource>([this](int before, int amount, ECurrencyOutcomeSource) {
            journal.push_back("outcome " + std::to_string(before) + "-" + std::to_string(amount));
        }));
        // Compares the announced balance with the stored one. They agree only if the save comes
        // before this event.
        events.PlayerCurrencyAmountChanged.Subscribe(Action<int>([this](int balance) {
            journal.push_back("balance " + std::to_string(balance) + " stored " + std::to_string(int(StoredProfile()["m_CurrencyAmount"])));
        }));
        // Reads the total from the profile during the event, so the line shows that the experience
        // has not been added yet.
        events.PlayerExperienceIncoming.Subscribe(Action<int, int, EExperienceIncomeSource>([this](int before, int amount, EExperienceIncomeSource) {
            journal.push_back("xp " + std::to_string(before) + "+" + std::to_string(amount) + " now " +
                              std::to_string(PlayerProfile::Current()->ExperienceAmount()));
        }));
        events.PlayerExperienceAmountChanged.Subscribe(Action<int>([this](int total) { journal.push_back("xp total " + std::to_string(total)); }));
    }
    std::vector<std::string> journal;
};

TEST_F(ProfileEvents, GainsAndSpendsRaiseTheirEventsAroundTheSave) {
    PlayerProfile& p = *PlayerProfile::Current();
    EXPECT_TRUE(p.AddCurrency(120, ECurrencyIncomeSource::LevelCompletion));
    EXPECT_TRUE(p.SpendCurrency(20, ECurrencyOutcomeSource::CarUpgrade));
    EXPECT_TRUE(p.AddExperience(15, EExperienceIncomeSource::CarUpgradeReward));
    // The first gain is announced while nothing is saved, then 120 is both announced and stored.
    // Spending 20 follows the same path down to 100. For experience, the profile still reads 0
    // during the first event, and the second one brings the new total of 15.
    EXPECT_EQ(journal, (std::vector<std::string>{"income 0+120 saved no", "balance 120 stored 120", "outcome 120-20",
                                                 "balance 100 stored 100", "xp 0+15 now 0", "xp total 15"}));
}

TEST_F(ProfileEvents, RefusalsChangeNothingAndRaiseNothing) {
    PlayerProfile& p = *PlayerProfile::Current();
    p.AddCurrency(99, ECurrencyIncomeSource::Chest);
    // Removes the two lines left by the gain that set up the balance, so that anything found later
    // comes from a refused call.
    journal.clear();
    // A balance of 99 is one short of the price. A spend is all or nothing, so no part of it is
    // taken.
    EXPECT_FALSE(p.SpendCurrency(100, ECurrencyOutcomeSource::CarUpgrade));
    EXPECT_FALSE(p.SpendCurrency(0, ECurrencyOutcomeSource::CarUpgrade));
    EXPECT_FALSE(p.AddCurrency(0, ECurrencyIncomeSource::Chest));
    EXPECT_FALSE(p.AddCurrency(-5, ECurrencyIncomeSource::Chest));
    EXPECT_FALSE(p.AddExperience(0, EExperienceIncomeSource::CarUpgradeReward));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(p.CurrencyAmount(), 99);
}

TEST_F(ProfileEvents, GainsStopAtTheLargestInt) {
    PlayerProfile& p = *PlayerProfile::Current();
    p.AddCurrency(INT_MAX - 10, ECurrencyIncomeSource::Chest);
    // Only 10 of the 100 still fit below INT_MAX. The gain counts as a success and the balance
    // stops at the limit; a plain signed addition would overflow, which is undefined in C++.
    EXPECT_TRUE(p.AddCurrency(100, ECurrencyIncomeSource::Chest));
    EXPECT_EQ(p.CurrencyAmount(), INT_MAX);
    p.AddExperience(INT_MAX, EExperienceIncomeSource::CarUpgradeReward);
    p.AddExperience(INT_MAX, EExperienceIncomeSource::CarUpgradeReward);
    EXPECT_EQ(p.ExperienceAmount(), INT_MAX);
}

TEST_F(PlayerProfileTest, LevelCompletionCountsAndRemembersTheLevel) {
    PlayerProfile::Load();
    PlayerProfile& p = *PlayerProfile::Current();
    p.OnLevelCompleted(4);
    // Playing level 4 again raises both counters to 2, but the history names each level once and
    // stays at one entry.
    p.OnLevelCompleted(4);
    EXPECT_EQ(p.PlayedLevelsCount(), 2);
    EXPECT_EQ(p.LevelProgressLeagueData().LevelsPlayedInLeague(), 2);
    EXPECT_EQ(p.LevelProgressLeagueData().LastPlayedLevels(), std::vector<int>{4});
    // There is no call to Save in this test: completing a level stores the profile by itself.
    EXPECT_EQ(StoredProfile()["m_PlayedLevelsCount"], 2);
}

// There is no value to compare for a leftover handler, which would run on a destroyed object. The
// test passes by getting through both calls.
TEST_F(PlayerProfileTest, AReplacedProfileLeavesNoHandlerBehind) {
    PlayerProfile::Load();
    PlayerProfile::CreateNew();  // the first profile is gone; raising must not reach it
    EventManager::Instance().AdsDisabled.Invoke();
    EventManager::Instance().AdsDisabled.Invoke();
    EXPECT_NE(PlayerProfile::Current(), nullptr);
}

// Values outside 0 to 1 are pulled to the nearer end: 1.7 becomes 1 and -0.2 becomes 0.
TEST(ProgressUnlockGameData, WritingClampsToTheBar) {
    ProgressUnlockGameData bar;
    bar.SetCurrentProgress(1.7f);
    EXPECT_FLOAT_EQ(bar.CurrentProgress(), 1.0f);
    bar.SetCurrentProgress(-0.2f);
    EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0.0f);
}

TEST(UnlockedItemData, SelectsOnlyReceivedItemsAndTracksNewOnes) {
    UnlockedItemData items;
    EXPECT_FALSE(items.TrySelect(3));
    items.Receive(3);
    items.Receive(3);
    // A new object already holds item 1, so the count is 2 with item 3, and receiving 3 twice adds
    // it once.
    EXPECT_EQ(items.ReceivedCount(), 2);
    EXPECT_TRUE(items.TrySelect(3));
    // Selecting an item does not mark it as viewed: 3 stays on the list until View is called. Item
    // 1 is not listed, as it starts out viewed.
    EXPECT_EQ(items.RecievedButNotViewedIDs(), std::vector<int>{3});
    items.View(3);
    EXPECT_FALSE(items.AnyRecievedButNotViewed());
}

} // namespace
} // namespace Tarvo::Velorun
