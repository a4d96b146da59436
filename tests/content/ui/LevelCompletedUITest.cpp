/*
 * Plays the level-completed window in game time, without reading pixels: a test shows it with
 * made-up results, taps NextButton and watches labels, cup cells and flying icons until the finish
 * callback runs. The sequence checked is the press, the coin flight, then a cup flight if the race
 * was won while bosses are active. Result builds the parameters and its callback counts into
 * finished, while CupsShown reads the window member, so a test has to store the window before
 * calling it.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/StringFormat.h"
#include "src/localization/LocalizedText.h"
#include "src/progression/BossFightHelper.h"
#include "src/screens/RewardCoins.h"
#include "src/screens/LevelCompletedUI.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "src/widgets/ButtonDefaultClickAnimation.h"
#include "src/widgets/PlayerCupPanel.h"
#include "tests/content/ui/ResultWindowsFixture.h"

#include <string>

namespace ResultWindowsTest {
namespace {

using Tarvo::Velorun::BossFightHelper;
using Tarvo::Velorun::UI::ButtonDefaultClickAnimation;
using Tarvo::Velorun::UI::LevelCompletedUI;
using Tarvo::Velorun::UI::RewardCoins;
using Tarvo::Velorun::UI::ProgressStickItem;

constexpr float Press = ButtonDefaultClickAnimation::Duration;
constexpr float Slack = 0.05f;

class LevelCompletedUITest : public ResultWindowsFixture {
protected:
    // Tests also call this by hand between cases. The reference screen size comes back each time,
    // so a test that wants another one has to set it after this call.
    void TearDown() override {
        ResultWindowsFixture::TearDown();
        Engine::Screen::SetSize(1080, 1920);
    }
    std::shared_ptr<LevelCompletedUI::Parameters> Result(int place, bool bossActive, int cups, int reward) {
        auto p = std::make_shared<LevelCompletedUI::Parameters>();
        p->placeInRace = place;
        p->bossActive = bossActive;
        p->bossCupCount = cups;
        // The total already includes the reward, so the label starts at 1000 and ends at 1000 plus
        // the reward.
        p->totalCurrencyWithReward = 1000 + reward;
        p->currencyReward = reward;
        p->currencyAdsMultiplier = 3;
        p->onFinish = [this] { ++finished; };
        return p;
    }
    std::string Label(const std::string& name) const { return Named(name)->gameObject()->GetComponent<Engine::Text>()->text(); }
    int CupsShown() const {
        int filled = 0;
        // A cell counts only when it is both active and filled; a spawned cell that is switched
        // off is ignored.
        for (const auto& cell : window->bossProgress->stickBar->SpawnedItems())
            filled += cell->gameObject()->activeSelf() && cell->CurrentState() == ProgressStickItem::State::Fill;
        return filled;
    }
    int FlyingIcons(const std::string& layer) const {
        int flying = 0;
        Engine::Transform* flights = Named(layer);
        // Counts enabled images, not children, so an icon that is present but switched off is not
        // flying.
        for (int i = 0; i < flights->childCount(); ++i)
            flying += flights->GetChild(i)->gameObject()->GetComponent<Engine::Image>()->enabled();
        return flying;
    }

    LevelCompletedUI* window = nullptr;
    int finished = 0;
};

TEST_F(LevelCompletedUITest, AWinnerWithBossesSeesTheBarOneCupShortUntilTheCupArrivesAboutTwoSecondsAfterThePress) {
    window = ShowScreen<LevelCompletedUI>(Result(1, true, 2, 100));
    EXPECT_EQ(Label("CurrencyLabel"), "1000") << "the amount before the reward";
    EXPECT_EQ(Label("RewardLabel"),
              Tarvo::FormatIndexed(Tarvo::Localization::LocalizedText("level_completed_reward", "Reward: {0}").GetLocalizedText(), {"100"}));
    EXPECT_EQ(Label("RewardMultiplier"), "x3");
    EXPECT_EQ(Label("PlaceLabel"), "1 st");
    EXPECT_TRUE(window->bossProgress->gameObject()->activeSelf());
    // A cup count of 2 includes the one just won, so the bar opens with 1.
    EXPECT_EQ(CupsShown(), 1);

    Tap("NextButton");
    EXPECT_EQ(FlyingIcons("CoinFlights"), 0) << "the coins wait for the press to end";
    const float coinsAt = SecondsUntil([&] { return FlyingIcons("CoinFlights") > 0; });
    EXPECT_NEAR(coinsAt, Press, Slack);
    EXPECT_EQ(FlyingIcons("CoinFlights"), RewardCoins::CoinsFlown);
    // Each wait starts where the last one ended, so these are lengths of stages, not times since
    // the tap.
    const float cupAt = SecondsUntil([&] { return FlyingIcons("CupFlights") > 0; });
    EXPECT_NEAR(cupAt, RewardCoins::CoinsDuration, Slack);
    EXPECT_EQ(Label("CurrencyLabel"), "1100");
    EXPECT_EQ(CupsShown(), 1);
    const float doneAt = SecondsUntil([&] { return finished > 0; });
    EXPECT_NEAR(doneAt, LevelCompletedUI::CupDuration, Slack);
    EXPECT_EQ(CupsShown(), 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(controller->CurrentUI(), window) << "the window does not hide itself";
}

TEST_F(LevelCompletedUITest, WithoutACupToFlyTheSequenceEndsAboutOneSecondAfterThePress) {
    struct Case {
        const char* what;
        int place;
        bool bossActive;
        bool barShown;
        int cupsShown;
    };
    // The held-back cup goes by the place alone: a count of 2 shows 1 for the winner even while
    // bosses are locked and the bar is hidden, and 2 for the other places.
    const Case cases[] = {
        {"second place", 2, true, true, 2},
        {"a winner while bosses are locked", 1, false, false, 1},
        {"last place", 6, false, false, 2},
    };
    for (const Case& c : cases) {
        // A fresh scene per case. The fixture object stays the same, so finished keeps its count
        // and is cleared by hand.
        TearDown();
        SetUp();
        finished = 0;
        window = ShowScreen<LevelCompletedUI>(Result(c.place, c.bossActive, 2, 60));
        EXPECT_EQ(window->bossProgress->gameObject()->activeSelf(), c.barShown) << c.what;
        Tap("NextButton");
        const float doneAt = SecondsUntil([&] { return finished > 0; });
        // One wait spans two stages, hence twice the slack.
        EXPECT_NEAR(doneAt, Press + RewardCoins::CoinsDuration, 2 * Slack) << c.what;
        EXPECT_EQ(FlyingIcons("CupFlights"), 0) << c.what;
        EXPECT_EQ(CupsShown(), c.cupsShown) << c.what;
        EXPECT_EQ(Label("CurrencyLabel"), "1060") << c.what;
    }
}

TEST_F(LevelCompletedUITest, APlaceWithoutItsOwnCupUsesTheFallbackEntry) {
    window = ShowScreen<LevelCompletedUI>(Result(7, false, 0, 10));
    EXPECT_EQ(Label("PlaceLabel"), "7 th");
    // The fallback is the last entry of CupSetups.
    EXPECT_EQ(window->playerCup->cupImg->color(), window->playerCup->CupSetups.back().CupColor);
}

TEST_F(LevelCompletedUITest, ARewardOfNothingStillFliesFifteenCoinsAndWaits) {
    window = ShowScreen<LevelCompletedUI>(Result(3, false, 0, 0));
    Tap("NextButton");
    SecondsUntil([&] { return FlyingIcons("CoinFlights") > 0; });
    EXPECT_EQ(FlyingIcons("CoinFlights"), RewardCoins::CoinsFlown);
    // This stops 0.1 seconds before the coin stage ends; the next wait of 0.15 reaches 0.05 past
    // it, so the finish has to fall between the two checks.
    RunSeconds(RewardCoins::CoinsDuration - 2 * Slack);
    EXPECT_EQ(finished, 0);
    RunSeconds(3 * Slack);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Label("CurrencyLabel"), "1000");
}

TEST_F(LevelCompletedUITest, TheFinishRunsOncePerShowWhateverIsTapped) {
    window = ShowScreen<LevelCompletedUI>(Result(2, true, 1, 50));
    Tap("NextButton");
    Tap("NextButton");  // during the press: input is already off
    RunSeconds(Press + 0.1f);
    // A direct call goes past the button and its switched-off input, so here Finish itself has to
    // refuse a second run.
    window->Finish();  // after the sequence began
    RunSeconds(3.0f);
    Tap("NextButton");
    RunSeconds(3.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Label("CurrencyLabel"), "1050") << "counted once";

    // A new show takes a new press.
    window = ShowScreen<LevelCompletedUI>(Result(2, true, 1, 50), true);
    RunSeconds(0.3f);
    Tap("NextButton");
    RunSeconds(3.0f);
    EXPECT_EQ(finished, 2);
}

TEST_F(LevelCompletedUITest, EverythingStaysOnScreenWithTheButtonInTheLowerThirdOnEveryShape) {
    struct Case {
        const char* shape;
        int width, height;
    };
    const Case cases[] = {{"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"3:4", 1536, 2048}};
    for (const Case& c : cases) {
        TearDown();
        // The size must be set between the two calls: TearDown would put the reference size back,
        // and SetUp should already find the new one.
        Engine::Screen::SetSize(c.width, c.height);
        SetUp();
        window = ShowScreen<LevelCompletedUI>(Result(1, true, 1, 10));
        for (const char* name : {"NextButton", "RewardLabel", "CurrencyPill", "Cup", "PlaceLabel", "BossProgress"}) {
            Engine::Vector3 corners[4];
            Named(name)->GetWorldCorners(corners);
            EXPECT_GE(corners[0].x, 0.0f) << c.shape << " " << name;
            EXPECT_GE(corners[0].y, 0.0f) << c.shape << " " << name;
            EXPECT_LE(corners[2].x, static_cast<float>(c.width)) << c.shape << " " << name;
            EXPECT_LE(corners[2].y, static_cast<float>(c.height)) << c.shape << " " << name;
            if (std::string(name) == "NextButton") {
                // The limits are 640, 780 and about 683 pixels for the three shapes.
                EXPECT_LT(corners[2].y, c.height / 3.0f) << c.shape;
            }
        }
    }
}

} // namespace
} // namespace ResultWindowsTest
