/*
 * Drives the three-chest reward screen through simulated taps and checks what it hands back. Open
 * passes the reward list and two callbacks to the screen; the callbacks only append to given and
 * count finishes, and the cases read the outcome from there. A fake advertisement provider lets a
 * case decide whether an opened advertisement was watched to its end. The reward list is handed
 * over inside Open, so a case that wants a different list must change it first.
 */
#include "content/ui/UnlockChestScreenUILayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/progression/CustomizationChestReward.h"
#include "src/progression/EItemUnlockCurrencySource.h"
#include "src/progression/MoneyChestReward.h"
#include "src/screens/UnlockChestScreenUI.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/src/screens/ScreensFixture.h"
#include "tests/support/FakeAdProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::ChestOpenableItem;
using UI::UnlockChestScreenUI;

// The extra 0.05 s carries the wait just past the end of the showing animation, so that Open can
// assert the window as fully shown.
constexpr float PastShowing = UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f;

class UnlockChestScreenUITest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // A red skin whose icon is not drawn yet: the stand-in shows, in the skin's tint where tinted.
        WriteBank("Data/CarSkinsBank", "carSkins",
                  {Item(1), {{"m_ID", 4}, {"unlockSource", 2}, {"icon", "Sprites/Skins/NotDrawn"},
                             {"iconColor", {{"r", 1.0}, {"g", 0.0}, {"b", 0.0}, {"a", 1.0}}}}});
        // The layout goes into the windows layer before the controller is made, and the window is
        // then looked up through that controller. A failed assertion in SetUp makes the test
        // framework skip the case body, so cases use window without a null check.
        Content::BuildUnlockChestScreenUI(windowsLayer);
        MakeController();
        window = controller->GetWindow<UnlockChestScreenUI>();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->chests.size(), 3u);
        // Money, item, money: the change of kind lets a case watch the reward panel switch from
        // one display to the other. The 4 is the m_ID of the skin written to the bank above.
        rewards = {std::make_shared<MoneyChestReward>(50), std::make_shared<CustomizationChestReward>(EUnlockableItemType::Skin, 4),
                   std::make_shared<MoneyChestReward>(70)};
    }

    // Shows the screen for the skin 4 grand prize and the rewards, once the chests know whether
    // advertisements are ready (they ask when first shown).
    void Open(bool adsReady) {
        // Without this the optional stays empty, and WatchAdFor then fails its assertion instead
        // of reaching into nothing.
        if (adsReady) fake.emplace();
        auto parameters = std::make_shared<UnlockChestScreenUI::Parameters>();
        parameters->itemType = EUnlockableItemType::Skin;
        parameters->itemId = 4;
        parameters->rewardList = rewards;
        parameters->onRewarded = [this](std::shared_ptr<ChestReward> reward, EItemUnlockCurrencySource paid) {
            // Entries are kept in the order of the calls, so given[i] can be compared with
            // rewards[i] whichever chest was tapped.
            given.push_back({reward, paid});
        };
        parameters->onFinish = [this] { ++finishes; };
        controller->ChangeScreenUITo<UnlockChestScreenUI>(parameters, false);
        RunSeconds(PastShowing);
        ASSERT_TRUE(window->IsShowed());
    }
    // Numbers start at 1, like the cell names, while the vector starts at 0. Nothing checks the
    // range, so pass 1 to 3.
    ChestOpenableItem* Chest(int number) const { return window->chests[static_cast<size_t>(number - 1)].Get(); }
    // A null rect counts as not showing.
    static bool Showing(const Engine::RectTransform* rect) { return rect && rect->gameObject()->activeInHierarchy(); }
    // Whether the chest shows its free and its advertisement button.
    static std::pair<bool, bool> Buttons(const ChestOpenableItem* chest) {
        // Both flags depend on the parents too, so a chest that is itself hidden gives {false,
        // false}.
        return {chest->openFreeBtn->gameObject()->activeInHierarchy(), chest->openAdsBtn->gameObject()->activeInHierarchy()};
    }
    // A tap on one chest's button: its cell is named by its number.
    void TapChest(int number, const std::string& button) {
        const Engine::RectTransform* cell = Named(window, "Chest" + std::to_string(number));
        ASSERT_NE(cell, nullptr);
        // The search starts at the chest's cell because the chests use the same button names; a
        // search from the window could land on another chest.
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(FindBelow(const_cast<Engine::RectTransform*>(cell), button));
        ASSERT_NE(rect, nullptr);
        finger.Press(CentreOf(rect));
        // One frame runs with the finger down and another after its release, so the press and the
        // release are handled in separate frames.
        RunFrames(1);
        finger.Release();
        RunFrames(1);
    }
    void WatchAdFor(int number) {
        TapChest(number, "OpenAds");
        // The fake is tested first, since a case opened without advertisements has none.
        // Finish(true) reports the advertisement as watched, false as closed early.
        ASSERT_TRUE(fake && fake->ads->Finish(true)) << "no advertisement was opened for chest " << number;
    }

    struct Given {
        std::shared_ptr<ChestReward> reward;
        EItemUnlockCurrencySource paid;
    };
    UnlockChestScreenUI* window = nullptr;
    // Empty unless Open was asked for advertisements. As a member it stays in place through
    // TearDown and goes with the fixture.
    std::optional<ScopedFakeAds> fake;
    std::vector<std::shared_ptr<ChestReward>> rewards;
    std::vector<Given> given;
    int finishes = 0;
};

// Opens the chests in the order 2, 1, 3, which shows that rewards follow the order of opening and
// not the chest number.
TEST_F(UnlockChestScreenUITest, TheFirstChestOpenedIsFreeEachGivesTheNextRewardAndTheLastEndsTheScreenHalfASecondLater) {
    Open(true);
    for (int number : {1, 2, 3}) {
        EXPECT_TRUE(Chest(number)->gameObject()->activeInHierarchy()) << "chest " << number << " with advertisements ready";
        EXPECT_EQ(Buttons(Chest(number)), std::make_pair(true, false)) << "chest " << number;
    }
    EXPECT_FALSE(window->rewardPanel->gameObject()->activeInHierarchy());

    // The second chest first: it gets the first reward, for nothing; the others now ask for an advertisement.
    TapChest(2, "OpenFree");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].reward, rewards[0]);
    EXPECT_EQ(given[0].paid, EItemUnlockCurrencySource::SofCurrency);
    EXPECT_TRUE(Chest(2)->IsOpened());
    EXPECT_TRUE(Showing(Chest(2)->openedState.Get()));
    EXPECT_FALSE(Showing(Chest(2)->closedState.Get()));
    // The index points at the next reward to give: after one opening it is 1, so the next chest
    // must receive rewards[1].
    EXPECT_EQ(window->CurentRewardIndex(), 1);
    EXPECT_EQ(Buttons(Chest(1)), std::make_pair(false, true));
    EXPECT_EQ(Buttons(Chest(3)), std::make_pair(false, true));
    EXPECT_TRUE(window->rewardPanel->moneyRewardObj->gameObject()->activeInHierarchy());
    EXPECT_FALSE(window->rewardPanel->itemRewardObj->gameObject()->activeInHierarchy());
    EXPECT_EQ(window->rewardPanel->moneyTxt->text(), "50");

    // An advertisement closed early opens nothing.
    TapChest(1, "OpenAds");
    // The whole list is compared, which also proves that the free opening of chest 2 started no
    // advertisement.
    ASSERT_EQ(fake->ads->opened, std::vector<std::string>{"level_up_mfzs"});
    ASSERT_TRUE(fake->ads->Finish(false));
    EXPECT_FALSE(Chest(1)->IsOpened());
    EXPECT_EQ(given.size(), 1u);

    WatchAdFor(1);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1].reward, rewards[1]);
    EXPECT_EQ(given[1].paid, EItemUnlockCurrencySource::Ads);
    EXPECT_TRUE(window->rewardPanel->itemRewardObj->gameObject()->activeInHierarchy());
    EXPECT_FALSE(window->rewardPanel->moneyRewardObj->gameObject()->activeInHierarchy());
    EXPECT_EQ(window->rewardPanel->itemImg->color(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)) << "the item in its tint";

    WatchAdFor(3);
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[2].reward, rewards[2]);
    // Brackets the half-second delay: at 0.4 s nothing may have finished, at 0.55 s the finish
    // must have come, and the further second shows that it does not repeat.
    RunSeconds(0.4f);
    EXPECT_EQ(finishes, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(finishes, 1);
    RunSeconds(1.0f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(UnlockChestScreenUITest, OnlyTheGrandPrizesKindShowsItsPictureUntinted) {
    Open(true);
    ASSERT_EQ(window->typeToPrizePairs.size(), 4u);
    for (const auto& pair : window->typeToPrizePairs) {
        SCOPED_TRACE(ToString(pair.Type));
        const bool prize = pair.Type == EUnlockableItemType::Skin;
        EXPECT_EQ(pair.PrizeImg->gameObject()->activeSelf(), prize);
        if (!prize) continue;
        // White leaves the sprite's own colours. The same skin is red in the reward panel, so the
        // bank's tint must not reach this picture.
        EXPECT_EQ(pair.PrizeImg->color(), Engine::Color::white());
        EXPECT_NE(pair.PrizeImg->sprite(), nullptr) << "a stand-in for the icon that is not drawn";
        EXPECT_TRUE(log->Contains("Sprites/Skins/NotDrawn"));
    }
}

TEST_F(UnlockChestScreenUITest, WithoutAdvertisementsOnlyTheFreeChestIsThereAndLosingTheRestFinishes) {
    Open(false);
    EXPECT_TRUE(Chest(1)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Chest(2)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Chest(3)->gameObject()->activeInHierarchy());
    TapChest(1, "OpenFree");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].paid, EItemUnlockCurrencySource::SofCurrency);
    // Chests 2 and 3 are hidden here, so this button is the way out; the finish is expected right
    // after the tap, without the delay that follows the last chest.
    TapOn(window, "LoseItButton");
    EXPECT_EQ(finishes, 1);
}

TEST_F(UnlockChestScreenUITest, LosingTheRestWhileTheLastChestsDelayRunsFinishesOnce) {
    Open(true);
    TapChest(1, "OpenFree");
    WatchAdFor(2);
    WatchAdFor(3);
    // Stops 0.1 s into the half-second delay, while the automatic finish is still pending. The
    // first tap must finish at once, and neither the second tap nor the end of the delay may add
    // another.
    RunSeconds(0.1f);
    TapOn(window, "LoseItButton");
    TapOn(window, "LoseItButton");
    EXPECT_EQ(finishes, 1);
    RunSeconds(1.0f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(UnlockChestScreenUITest, AnOpenedChestShowsNoOpenButtonAndOpensNoMore) {
    Open(true);
    TapChest(2, "OpenFree");
    EXPECT_EQ(Buttons(Chest(2)), std::make_pair(false, false));
    // Opening another chest switches every chest to advertisements, the opened one included.
    WatchAdFor(1);
    EXPECT_EQ(Buttons(Chest(2)), std::make_pair(false, false));
    EXPECT_EQ(Buttons(Chest(1)), std::make_pair(false, false));
    EXPECT_EQ(Buttons(Chest(3)), std::make_pair(false, true));
    // A late report for an opened chest gives nothing.
    Chest(2)->OpenChest(false);
    // Called directly because an opened chest has no button left to tap. Both argument values are
    // tried, and neither the reward count nor the index may move past 2.
    Chest(1)->OpenChest(true);
    EXPECT_EQ(given.size(), 2u);
    EXPECT_EQ(window->CurentRewardIndex(), 2);
}

TEST_F(UnlockChestScreenUITest, AChestBeyondTheRewardListOpensEmptyAndTheScreenStillFinishes) {
    // Two rewards for three chests: the openings use indexes 0 and 1, and the third asks for index
    // 2, which is the number in the expected log line.
    rewards.resize(2);
    Open(true);
    TapChest(1, "OpenFree");
    WatchAdFor(2);
    WatchAdFor(3);
    EXPECT_EQ(given.size(), 2u);
    EXPECT_TRUE(Chest(3)->IsOpened());
    EXPECT_TRUE(log->Contains("no reward 2 in a list of 2"));
    EXPECT_FALSE(window->rewardPanel->moneyRewardObj->gameObject()->activeInHierarchy());
    EXPECT_FALSE(window->rewardPanel->itemRewardObj->gameObject()->activeInHierarchy());
    RunSeconds(0.6f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(UnlockChestScreenUITest, TheAdvertisementOfferIsPresentedOnceAShowingAtTheFirstOpening) {
    std::vector<EAdPlacementType> presented;
    // Subscribed before Open, so that an offer raised by merely showing the screen would be
    // recorded and fail the emptiness check below.
    The::EventManager().RewardedAdOfferPresented.Subscribe([&](EAdPlacementType p) { presented.push_back(p); });
    Open(true);
    EXPECT_TRUE(presented.empty());
    TapChest(3, "OpenFree");
    WatchAdFor(1);
    EXPECT_EQ(presented, std::vector<EAdPlacementType>{EAdPlacementType::Chests});
}

} // namespace
} // namespace Tarvo::Velorun::Testing
