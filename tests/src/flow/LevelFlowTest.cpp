/*
 * Plays the game's flow between races through its real interface: start screen, race, result, then
 * any unlock, chest, car, upgrade or boss screens, and on to the next start screen. Each test
 * tunes the progression with CommonMode or BossMode before it sets up a level, then moves on by
 * taps and waits for the screen it expects. A race is ended by raising PlayerFinished and then
 * giving the level the player's place. Outcomes are read from the live profile and, where saving
 * matters, from the preference file.
 */
#include "src/progression/BossFightHelper.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/progression/UnlockedItemData.h"
#include "tests/support/FakeAdProvider.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/screens/UpgradeScreenUI.h"
#include "tests/src/flow/LevelFlowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace FlowTests {
namespace {

using Tarvo::Velorun::BossFightHelper;
using Tarvo::Velorun::UpgradeCarHelper;

class LevelFlowTest : public LevelFlowFixture {
protected:
    // The first entry pays first place, the second entry second place, and so on. Only the named
    // keys are edited; the rest of the tuning stays as it was.
    void CommonMode(std::vector<int> rewards) {
        Progression([&](nlohmann::ordered_json& p) {
            p["MetaMode"] = 0;
            p["CurrencyRewardByPlayerPlace"] = rewards;
        });
    }
    // With 0 levels to unlock, cups and bosses count from the first race; with 3 the first race
    // still comes before the boss mechanic. The reward table is filled too, so that tests can tell
    // an ordinary payment from a boss's.
    void BossMode(int levelsToUnlock) {
        Progression([&](nlohmann::ordered_json& p) {
            p["MetaMode"] = 1;
            p["BossFailMode"] = 1;
            p["LevelsToActivateBossMechanic"] = levelsToUnlock;
            p["CurrencyRewardByPlayerPlace"] = std::vector<int>{100, 60, 30};
        });
    }
    // Whether the saved preference file lists the item among the owned ones of its kind.
    bool SavedAsOwned(Tarvo::Velorun::EUnlockableItemType type, int id) const {
        // Indexed by the enum's numeric value, so these names must stay in the order of
        // EUnlockableItemType.
        static const char* const kinds[] = {"carDatas", "carTireDatas", "carSkinDatas", "carNeonDatas"};
        std::ifstream file(dataDir / "prefs.json");
        // With exceptions turned off, a missing or broken file parses to a discarded value, which
        // is not an object, and the answer is false.
        const auto prefs = nlohmann::json::parse(file, nullptr, false);
        if (!prefs.is_object() || !prefs.contains("PlayerProfile")) return false;
        // The profile is stored as JSON text inside a string of the outer document, hence the
        // second parse.
        const auto profile = nlohmann::json::parse(prefs["PlayerProfile"].get<std::string>(), nullptr, false);
        const auto& owned = profile[kinds[static_cast<int>(type)]]["receivedIDs"];
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }
    // Every owned car at its last tier with every stat at its last level, so the chain offers no upgrade.
    static void NothingToUpgrade() {
        int carId = 0;
        // AnyUpgradableCar writes the car it found into carId. Each pass brings that car to its
        // limits so that it is no longer found, and the loop ends when no car is left.
        while (UpgradeCarHelper::AnyUpgradableCar(carId)) {
            // The tier goes first so that the stat limits below are read for the car in its last
            // tier.
            Tarvo::Velorun::PlayerProfile::Current()->CarUpgradeData().GetCarUpgradeState(carId).SetCarTier(
                UpgradeCarHelper::GetCarTierLevelMax(carId));
            for (Tarvo::Velorun::Spec spec : UpgradeCarHelper::GetAllSpecs())
                UpgradeCarHelper::SetSpecLevelCurrent(carId, spec, UpgradeCarHelper::GetSpecLevelMax(carId, spec));
        }
    }
    // Every item owned and no chest due: of the chain only the upgrades are left.
    void NothingElseOffered() {
        OwnEverything();
        // 1000 levels lie far beyond the single race that the tests using this helper play.
        Progression([](nlohmann::ordered_json& p) { p["LevelsToShowFirstChest"] = 1000; });
    }
    int LevelLoadedCount() const { return levelsLoaded; }
    bool Covered() const {
        const auto* cover = The::UIController()->GetWindow<Tarvo::Velorun::UI::LevelTransitionWindowUI>();
        // No window yet counts as not covered.
        return cover && cover->IsActive();
    }
    // Seconds from now until the transition cover comes up, at most `limit`.
    float SecondsUntilCovered(float limit = 3.0f) {
        float waited = 0.0f;
        // Goes frame by frame, so the result is exact to about 0.02 s. When no cover appears, the
        // result is about the limit, which callers must treat as a failure.
        for (; waited < limit && !Covered(); waited += 0.02f) RunFrames(1);
        return waited;
    }
    // From the start screen through the race and its result to the upgrade offer.
    Tarvo::Velorun::UI::UpgradeScreenUI* RaceToUpgradeOffer() {
        // The waits use EXPECT because ASSERT works only in functions that return void. A missed
        // screen therefore doesn't stop this helper, and the caller has to check the returned
        // pointer.
        RaceTo(2);
        EXPECT_TRUE(WaitFor("LevelCompletedUI")) << "in front: " << Front();
        Tap("NextButton");
        EXPECT_TRUE(WaitFor("UpgradeScreenUI")) << "in front: " << Front();
        return The::UIController()->GetWindow<Tarvo::Velorun::UI::UpgradeScreenUI>();
    }
    // Counts from the moment of the call, so it has to come before the first load of interest.
    void CountLoads() { The::EventManager().LevelLoaded.Subscribe([this] { ++levelsLoaded; }); }

    int levelsLoaded = 0;
};

TEST_F(LevelFlowTest, TheRewardFollowsThePlaceAndPlacesPastTheTableTakeItsLastEntry) {
    CommonMode({100, 60, 30});
    SetUpOn("Skydrive_1");
    for (const auto& [place, reward] : std::vector<std::pair<int, int>>{{1, 100}, {2, 60}, {3, 30}, {6, 30}}) {
        SCOPED_TRACE(place);
        // A new level is started for each row, so that a place set in one row does not carry into
        // the next. Place 6 lies past the three entries and takes the last, 30.
        The::LevelChanger().StartCurrentLevel();
        Level::Current()->SetPlayerCarPlaceInRace(place);
        EXPECT_EQ(Level::Current()->GetPlayerCurrencyRewardAmountInCommonRace(), reward);
    }
}

TEST_F(LevelFlowTest, AFinishPaysOnceSavesBeforeTheResultAndTheChainEndsInTheNextLevelsStartScreen) {
    CommonMode({100, 60, 30});
    CountLoads();
    SetUpOn("Skydrive_1");
    OwnEverything();
    NothingToUpgrade();
    // Read after the set-up and before the race, so the difference is the race's reward alone: 60
    // for second place.
    const int before = Balance();
    const int levelBefore = The::LevelChanger().CurrentLevelIndex();
    RaceTo(2);
    // A second report of the finish pays nothing more.
    The::EventManager().PlayerFinished.Invoke();
    ASSERT_TRUE(WaitFor("LevelCompletedUI")) << "in front: " << Front();
    EXPECT_EQ(Balance(), before + 60);
    // The file must hold the reward while the result is still on screen, so closing the game there
    // would not lose it.
    EXPECT_EQ(SavedBalance(), before + 60);
    // The level index has already moved on when the result shows, before any tap.
    EXPECT_NE(The::LevelChanger().CurrentLevelIndex(), levelBefore);

    // Nothing offered and no boss: straight from the result into the transition; a double tap moves on once.
    Tap("NextButton");
    Tap("NextButton");
    EXPECT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    // Leaves time for a second transition, had the additional tap started one.
    RunSeconds(2.0f);
    // Counting began before the set-up, so this allows one load in the whole test.
    EXPECT_EQ(LevelLoadedCount(), 1);
    // The next race does not exist until its start button is tapped.
    EXPECT_EQ(Level::Current(), nullptr);
    EXPECT_EQ(Balance(), before + 60);
}

TEST_F(LevelFlowTest, AFullUnlockBarThenADueChestComeAfterTheResultAndEveryUnlockIsSavedWhenTheyClose) {
    using Tarvo::Velorun::EItemUnlockCurrencySource;
    using Tarvo::Velorun::EUnlockableItemType;
    using Tarvo::Velorun::UnlockSource;
    CommonMode({100, 60, 30});
    // A step of 1.0 fills the unlock bar in a single race and the first chest is due after one
    // level, so both screens follow the same result.
    Progression([](nlohmann::ordered_json& p) {
        p["DefaultProgressUnlockStep"] = 1.0;
        p["LevelsToShowFirstChest"] = 1;
    });
    Tarvo::Velorun::Testing::ScopedFakeAds fake;
    std::vector<std::tuple<int, EUnlockableItemType, UnlockSource, EItemUnlockCurrencySource>> received;
    // Records every item received with its source and payment; the order of the entries tells the
    // bar's item from the chest's.
    The::EventManager().ItemReceived.Subscribe([&](int id, EUnlockableItemType type, UnlockSource source, EItemUnlockCurrencySource paid) {
        received.emplace_back(id, type, source, paid);
    });
    SetUpOn("Skydrive_1");
    // Nothing to upgrade: the chain ends with the cars offer.
    FullyUpgrade(1);
    RaceTo(1);
    ASSERT_TRUE(WaitFor("LevelCompletedUI")) << "in front: " << Front();
    Tap("NextButton");

    ASSERT_TRUE(WaitFor("UnlockProgressScreenUI")) << "in front: " << Front();
    RunSeconds(1.5f);
    Tap("ContinueButton");
    Tap("ClaimButton");
    // The claim is paid by an ad, which the test ends by hand as successful before it looks for
    // the item.
    ASSERT_TRUE(fake.ads->Finish(true));
    ASSERT_EQ(received.size(), 1u);
    const auto [barItem, barKind, barSource, barPaid] = received[0];
    EXPECT_EQ(barSource, UnlockSource::Progress);
    EXPECT_EQ(barPaid, EItemUnlockCurrencySource::Ads);

    ASSERT_TRUE(WaitFor("UnlockChestScreenUI")) << "in front: " << Front();
    // The chest screen in front means that the unlock screen has closed, and by then its item must
    // be in the file. The chest's item is checked the same way once the start screen is back.
    EXPECT_TRUE(SavedAsOwned(barKind, barItem));
    // The player's first chest holds the item first.
    Tap("OpenFree");
    ASSERT_EQ(received.size(), 2u);
    const auto [chestItem, chestKind, chestSource, chestPaid] = received[1];
    EXPECT_EQ(chestSource, UnlockSource::Chest);
    // The free opening is still reported with the soft currency as its source, unlike the bar's
    // item, which was paid by an ad.
    EXPECT_EQ(chestPaid, EItemUnlockCurrencySource::SofCurrency);
    Tap("LoseItButton");
    ASSERT_TRUE(WaitFor("CarsOfferScreenUI")) << "in front: " << Front();
    Tap("SkipButton");

    ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    EXPECT_TRUE(SavedAsOwned(chestKind, chestItem));
    EXPECT_TRUE(Tarvo::Velorun::PlayerProfile::Current()->UnlockChest().OpenedBefore);
    }
TEST_F(LevelFlowTest, AnOwnedCarWithTiersToGoIsOfferedItsUpgradesAndClosingWaitsHalfASecondBeforeTheNextStep) {
    CommonMode({100, 60, 30});
    SetUpOn("Skydrive_1");
    NothingElseOffered();
    int expected = 0;
    // The car chosen here is written to expected, and the upgrade screen must offer the same one.
    ASSERT_TRUE(UpgradeCarHelper::AnyUpgradableCar(expected));
    auto* upgrade = RaceToUpgradeOffer();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->CarId(), expected);
    Tap("CloseButton");
    const float waited = SecondsUntilCovered();
    // The two bounds frame the half-second pause. If the transition never came, the helper would
    // return about 3 and the upper bound would fail.
    EXPECT_GE(waited, 0.5f);
    EXPECT_LT(waited, 1.0f);
    EXPECT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
}

TEST_F(LevelFlowTest, TheUpgradeThatFinishesTheCarClosesTheOfferAndTheChainGoesOnAtOnce) {
    CommonMode({100, 60, 30});
    SetUpOn("Skydrive_1");
    NothingElseOffered();
    int carId = 0;
    ASSERT_TRUE(UpgradeCarHelper::AnyUpgradableCar(carId));
    // One acceleration level short of the end of the last tier, with coins for it.
    Tarvo::Velorun::PlayerProfile::Current()->CarUpgradeData().GetCarUpgradeState(carId).SetCarTier(
        UpgradeCarHelper::GetCarTierLevelMax(carId));
    for (Tarvo::Velorun::Spec spec : UpgradeCarHelper::GetAllSpecs())
        UpgradeCarHelper::SetSpecLevelCurrent(carId, spec, UpgradeCarHelper::GetSpecLevelMax(carId, spec));
    // Takes one level back from a car that is otherwise complete, so a single tap buys its last
    // upgrade.
    UpgradeCarHelper::SetSpecLevelCurrent(carId, Tarvo::Velorun::Spec::Acceleration,
                                          UpgradeCarHelper::GetSpecLevelMax(carId, Tarvo::Velorun::Spec::Acceleration) - 1);
    Tarvo::Velorun::PlayerProfile::Current()->AddCurrency(1000000, Tarvo::Velorun::ECurrencyIncomeSource::LevelCompletion);
    ASSERT_NE(RaceToUpgradeOffer(), nullptr);
    Tap("UpgradeAcceleration");
    EXPECT_TRUE(UpgradeCarHelper::IsCarFullUpgraded(carId));
    // Less than the half second that follows a tap on the close button, which tells the two ways
    // out of the offer apart.
    EXPECT_LT(SecondsUntilCovered(), 0.5f);
    EXPECT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
}

TEST_F(LevelFlowTest, BeforeTheBossMechanicUnlocksAWinEarnsNoCupAndTheResultHidesBossProgress) {
    BossMode(3);
    SetUpOn("Skydrive_1");
    RaceTo(1);
    ASSERT_TRUE(WaitFor("LevelCompletedUI")) << "in front: " << Front();
    EXPECT_EQ(BossFightHelper::CurrentCupsCount(), 0);
    auto* controller = The::UIController();
    // Named finds only objects active in the hierarchy, so null also covers a panel that exists
    // but is hidden.
    EXPECT_EQ(Named(controller->CurrentUI()->transform(), "BossProgress"), nullptr);
}

TEST_F(LevelFlowTest, OnceUnlockedWinsEarnCupsAndTheLastCupMakesTheBossDueAfterTheResult) {
    BossMode(0);
    SetUpOn("Skydrive_1");
    // Clearing the offers once is enough for all the races below: after each result but the last,
    // the chain leads straight to the start screen that RaceTo waits for.
    OwnEverything();
    NothingToUpgrade();
    // Taken from the helper so that the number of races follows the tuning.
    const int cups = BossFightHelper::MaxCupsCount();
    for (int win = 1; win <= cups; ++win) {
        SCOPED_TRACE(win);
        RaceTo(1);
        ASSERT_TRUE(WaitFor("LevelCompletedUI")) << "in front: " << Front();
        EXPECT_EQ(BossFightHelper::CurrentCupsCount(), win);
        Tap("NextButton");
        // After the last cup the boss is due, so only the earlier wins are checked here.
        if (win < cups) {
            EXPECT_FALSE(BossFightHelper::IsBossLevel());
        }
    }
    ASSERT_TRUE(WaitFor("BossUnlockScreenUI")) << "in front: " << Front();
    EXPECT_TRUE(BossFightHelper::IsBossLevel());
    Tap("ContinueButton");
    // The boss arrives, then its start screen shows.
    ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    const Tarvo::Velorun::LevelConfig* coming = Tarvo::Velorun::LevelSetupUtility::ComingLevel();
    ASSERT_NE(coming, nullptr);
    EXPECT_TRUE(coming->bossLevel);
}

TEST_F(LevelFlowTest, ASecondPlaceInABossRaceCountsAnAttemptPaysNothingAndRetryRacesTheSameBoss) {
    BossMode(0);
    // Makes a boss race current without earning the cups first. The level index is read after this
    // call because the call may change it.
    BossFightHelper::PrepareForBossLevel();
    const int bossLevel = The::LevelChanger().CurrentLevelIndex();
    SetUpOn(The::LevelChanger().LevelList().GetLevelName(bossLevel));
    // The boss arrives first; the start screen follows.
    ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    const int before = Balance();
    Tap("StartArea");
    // The countdown plays before the race.
    RunSeconds(1.0f);
    // One second after the tap the countdown is in front and no level exists; three more seconds
    // see it through.
    EXPECT_EQ(Front(), "CountdownScreenUI");
    EXPECT_EQ(Level::Current(), nullptr);
    RunSeconds(3.0f);
    ASSERT_NE(Level::Current(), nullptr);
    // RaceTo can't be used for a boss: it expects the level half a second after the tap, while the
    // countdown still runs.
    The::EventManager().PlayerFinished.Invoke();
    Level::Current()->SetPlayerCarPlaceInRace(2);
    ASSERT_TRUE(WaitFor("BossLevelFailedUINoReward")) << "in front: " << Front();
    EXPECT_EQ(BossFightHelper::CurrentAttemptCount(), 1);
    // The reward table would give 60 for second place, but a lost boss race pays nothing.
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(The::LevelChanger().CurrentLevelIndex(), bossLevel);
    Tap("RetryButton");
    ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    EXPECT_EQ(The::LevelChanger().CurrentLevelIndex(), bossLevel);
    EXPECT_TRUE(BossFightHelper::IsBossLevel());
}

TEST_F(LevelFlowTest, CancellingALostBossRaceSkipsTheBossAndKeepsTheTrack) {
    BossMode(0);
    BossFightHelper::PrepareForBossLevel();
    const int bossLevel = The::LevelChanger().CurrentLevelIndex();
    const int boss = BossFightHelper::CurrentBossIndex();
    SetUpOn(The::LevelChanger().LevelList().GetLevelName(bossLevel));
    ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    Tap("StartArea");
    // Covers the whole countdown, after which the level exists.
    RunSeconds(4.0f);
    ASSERT_NE(Level::Current(), nullptr);
    The::EventManager().PlayerFinished.Invoke();
    Level::Current()->SetPlayerCarPlaceInRace(2);
    ASSERT_TRUE(WaitFor("BossLevelFailedUINoReward")) << "in front: " << Front();
    Tap("CancelButton");
    ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    EXPECT_FALSE(BossFightHelper::IsBossLevel());
    // Giving up moves on to the next boss just as a win does, but the track index stays, so the
    // same track comes next as an ordinary race.
    EXPECT_EQ(BossFightHelper::CurrentBossIndex(), boss + 1);
    EXPECT_EQ(The::LevelChanger().CurrentLevelIndex(), bossLevel);
}

TEST_F(LevelFlowTest, WinningABossRacePaysTheBossRewardAndMovesToTheNextBoss) {
    BossMode(0);
    BossFightHelper::PrepareForBossLevel();
    const int boss = BossFightHelper::CurrentBossIndex();
    // Read before the race, since a win moves the boss index on and the helper could then answer
    // for the next boss.
    const int reward = BossFightHelper::CurrencyReward();
    SetUpOn(The::LevelChanger().LevelList().GetLevelName(The::LevelChanger().CurrentLevelIndex()));
    ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    const int before = Balance();
    Tap("StartArea");
    RunSeconds(4.0f);
    ASSERT_NE(Level::Current(), nullptr);
    The::EventManager().PlayerFinished.Invoke();
    Level::Current()->SetPlayerCarPlaceInRace(1);
    ASSERT_TRUE(WaitFor("BossLevelCompletedUI")) << "in front: " << Front();
    // The boss's own reward is paid, not the 100 that the table holds for first place.
    EXPECT_EQ(Balance(), before + reward);
    EXPECT_EQ(SavedBalance(), before + reward);
    EXPECT_EQ(BossFightHelper::CurrentBossIndex(), boss + 1);
    // The cups start again from zero, so the next boss has to be earned and the coming level is an
    // ordinary one.
    EXPECT_EQ(BossFightHelper::CurrentCupsCount(), 0);
    Tap("ContinueButton");
    ASSERT_TRUE(WaitFor("StartScreenUI")) << "in front: " << Front();
    EXPECT_FALSE(Tarvo::Velorun::LevelSetupUtility::ComingLevel()->bossLevel);
}

} // namespace
} // namespace FlowTests
