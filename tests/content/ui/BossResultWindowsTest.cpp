/*
 * Taps through the two windows that end a boss level, the won one and the lost one without a
 * reward, and checks that impatient tapping runs their callbacks only once. The callbacks go in
 * with the window's parameters and leave a count or a list behind, which the tests compare after
 * letting time run.
 */
#include "engine/ui/Text.h"
#include "src/screens/BossLevelCompletedUI.h"
#include "src/screens/BossLevelFailedUINoReward.h"
#include "src/screens/RewardCoins.h"
#include "tests/content/ui/ResultWindowsFixture.h"

#include <string>
#include <vector>

namespace ResultWindowsTest {
namespace {

using Tarvo::Velorun::UI::BossLevelCompletedUI;
using Tarvo::Velorun::UI::RewardCoins;
using Tarvo::Velorun::UI::BossLevelFailedUINoReward;

using BossLevelCompletedUITest = ResultWindowsFixture;

TEST_F(BossLevelCompletedUITest, ContinueCountsTheRewardUpFromTheTapAndFinishesOnceASecondLater) {
    auto p = std::make_shared<BossLevelCompletedUI::Parameters>();
    // The total already includes the reward, so the currency label must start at 2500 - 500 = 2000
    // and count up to 2500.
    p->totalCurrencyWithReward = 2500;
    p->currencyReward = 500;
    int finished = 0;
    p->onFinish = [&] { ++finished; };
    ShowScreen<BossLevelCompletedUI>(p);
    auto label = [&](const std::string& name) { return Named(name)->gameObject()->GetComponent<Engine::Text>()->text(); };
    EXPECT_EQ(label("CurrencyLabel"), "2000");
    EXPECT_EQ(label("RewardLabel"), "500");

    Tap("ContinueButton");
    // The second tap must neither restart the count nor finish a second time.
    Tap("ContinueButton");
    // Timed from after both taps, while the count has been running since the first, so slightly
    // less than the full duration is left.
    const float doneAt = SecondsUntil([&] { return finished > 0; });
    // The tap itself starts the count, not the end of the press.
    EXPECT_NEAR(doneAt, RewardCoins::CoinsDuration - 0.02f, 0.05f);
    EXPECT_EQ(label("CurrencyLabel"), "2500");
    // Time enough for a second finish to show itself.
    RunSeconds(2.0f);
    EXPECT_EQ(finished, 1);
}

using BossLevelFailedUINoRewardTest = ResultWindowsFixture;

TEST_F(BossLevelFailedUINoRewardTest, EachButtonHidesTheWindowThenRunsItsActionOncePerShow) {
    struct Case {
        const char* button;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"RetryButton", {"hiding", "retry"}},
        {"CancelButton", {"hiding", "cancel"}},
    };
    for (const Case& c : cases) {
        // The framework sets up once per test, so each case rebuilds the fixture by hand to start
        // with a fresh window.
        TearDown();
        SetUp();
        std::vector<std::string> calls;
        // Declared ahead of the callbacks, which hold it by reference and read it only after
        // ShowScreen has filled it in.
        BossLevelFailedUINoReward* window = nullptr;
        auto p = std::make_shared<BossLevelFailedUINoReward::Parameters>();
        auto note = [&](const char* what) {
            return [&calls, &window, what] {
                // Noted only if the window is already going when the action runs, so the expected
                // pair proves the order: hide first, then act.
                if (!window->IsShowed()) calls.push_back("hiding");
                calls.push_back(what);
            };
        };
        p->retry = note("retry");
        p->cancel = note("cancel");
        window = ShowScreen<BossLevelFailedUINoReward>(p);
        ASSERT_TRUE(window->IsShowed());

        Tap(c.button);
        Tap(c.button);
        // A direct call gets past the buttons. In the cancel case it also shows that the other
        // action stays shut once one is chosen.
        window->Retry();
        RunSeconds(0.5f);
        EXPECT_EQ(calls, c.expected) << c.button;
        EXPECT_FALSE(window->IsActive()) << c.button;

        // Shown again, it answers again.
        calls.clear();
        ShowScreen<BossLevelFailedUINoReward>(p, true);
        Tap(c.button);
        EXPECT_EQ(calls, c.expected) << c.button << " again";
    }
}

} // namespace
} // namespace ResultWindowsTest
