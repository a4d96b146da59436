/*
 * Follows single windows through showing and hiding: the pose and alpha, when touches are
 * accepted, which animator state runs and which callbacks are logged. Windows are made by the
 * shared fixture and driven directly, without a controller. Time moves only through RunSeconds, so
 * checks placed before it see what Show or Hide did within the call itself. The last test does the
 * same with a window that has no animation and changes state at once.
 */
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/src/ui/UIWindowsFixture.h"

namespace UiWindowsTest {
namespace {

using Tarvo::Velorun::UI::UIWindowDefaultAnimation;

class UIAnimatedWindowTest : public UIWindowsFixture {};

TEST_F(UIAnimatedWindowTest, ShowPlaysTheDefaultGrowAndFadeAndTakesTouchesOnlyOnceShown) {
    auto* window = AddWindow<StartWindow>("Start");
    window->Show(std::make_shared<TestParameters>("first"));

    // The first pose is there before any frame runs.
    EXPECT_TRUE(window->IsActive());
    EXPECT_FALSE(window->IsShowed());
    EXPECT_NEAR(window->transform()->localScale().x, UIWindowDefaultAnimation::ShowingStartScale, 1e-5f);
    EXPECT_NEAR(AlphaOf(window), 0.0f, 1e-5f);
    EXPECT_FALSE(TakesTouches(window));
    EXPECT_EQ(window->animator()->currentStateName(), "Showing");

    RunSeconds(UIWindowDefaultAnimation::ShowingDuration * 0.5f);
    EXPECT_FALSE(window->IsShowed());
    EXPECT_FALSE(TakesTouches(window));
    // Out-back overshoots past the end scale before settling.
    EXPECT_GT(window->transform()->localScale().x, 0.97f);

    // Together with the first half this ends 0.02 s past the duration, so the final pose and the
    // shown state must have been reached.
    RunSeconds(UIWindowDefaultAnimation::ShowingDuration * 0.5f + 0.02f);
    EXPECT_TRUE(window->IsShowed());
    EXPECT_TRUE(TakesTouches(window));
    EXPECT_NEAR(window->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(AlphaOf(window), 1.0f, 1e-5f);
    // The trigger moved the animator on to its idle state.
    EXPECT_EQ(window->animator()->currentStateName(), "Idle");
    // Init comes before the parameters are applied, and the shown report only after the animation.
    // A null parameter object leaves out the apply entry, as the later tests show.
    EXPECT_EQ(calls, (CallLog{"Start:init", "Start:apply first", "Start:showed"}));
}

TEST_F(UIAnimatedWindowTest, HideStopsTouchesAtOnceAndDeactivatesWhenTheHidingEnds) {
    auto* window = AddWindow<StartWindow>("Start");
    window->Show(nullptr);
    RunSeconds(0.4f);
    ASSERT_TRUE(TakesTouches(window));

    int hiddenCalls = 0;
    window->Hide([&] { ++hiddenCalls; });
    // Touches and the shown state go within the call, while the object stays active for the fade.
    EXPECT_FALSE(TakesTouches(window));
    EXPECT_FALSE(window->IsShowed());
    EXPECT_TRUE(window->IsActive());

    // Stops 0.05 s before the end, when the window must still be active and the callback not yet
    // run.
    RunSeconds(UIWindowDefaultAnimation::HidingDuration - 0.05f);
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(hiddenCalls, 0);
    EXPECT_LT(AlphaOf(window), 1.0f);

    // Brings the total to 0.02 s past the hiding duration.
    RunSeconds(0.07f);
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_NEAR(window->transform()->localScale().x, UIWindowDefaultAnimation::HidingEndScale, 1e-5f);
    // More time after the end must not run the callback again.
    RunSeconds(0.5f);
    EXPECT_EQ(hiddenCalls, 1);
}

TEST_F(UIAnimatedWindowTest, ASecondHideCallbackReplacesTheFirst) {
    auto* window = AddWindow<StartWindow>("Start");
    window->Show(nullptr);
    RunSeconds(0.4f);
    std::vector<std::string> ran;
    window->Hide([&] { ran.push_back("first"); });
    RunSeconds(0.05f);
    // Called while the first hide is still running. There is room for one callback, so the newer
    // one takes the place of the first and only it runs.
    window->Hide([&] { ran.push_back("second"); });
    RunSeconds(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

TEST_F(UIAnimatedWindowTest, HideDuringTheShowSwitchesStraightToHidingAndNeverReportsShown) {
    auto* window = AddWindow<StartWindow>("Start");
    window->Show(nullptr);
    RunSeconds(0.1f);
    window->Hide();
    EXPECT_EQ(window->animator()->currentStateName(), "Hiding");
    RunSeconds(0.5f);
    EXPECT_FALSE(window->IsActive());
    // Neither an apply nor a showed entry: the parameters were null, and the hide came before the
    // show had finished.
    EXPECT_EQ(calls, (CallLog{"Start:init", "Start:hidden"}));
}

TEST_F(UIAnimatedWindowTest, ShowingAgainWhileShowingKeepsTheAnimationRunning) {
    auto* window = AddWindow<StartWindow>("Start");
    window->Show(nullptr);
    RunSeconds(0.2f);
    const float timeBefore = window->animator()->currentStateTime();
    window->Show(nullptr);
    EXPECT_FLOAT_EQ(window->animator()->currentStateTime(), timeBefore);
    // Counted from the first Show, 0.35 s have passed; a restart by the second Show would leave
    // only 0.15 s of animation.
    RunSeconds(0.15f);
    EXPECT_TRUE(window->IsShowed());
}

TEST_F(UIAnimatedWindowTest, EnsureInitRunsInitInternalOnceAndKeepsTheWindowsOwnAnimator) {
    auto* window = AddWindow<StartWindow>("Start");
    // Added before the first EnsureInit, so initialisation has an animator to find and must keep
    // it.
    auto* own = window->gameObject()->AddComponent<Engine::Animator>();
    window->EnsureInit();
    window->EnsureInit();
    window->Show(nullptr);
    EXPECT_EQ(window->animator(), own);
    EXPECT_EQ(calls, (CallLog{"Start:init"}));
}

TEST_F(UIAnimatedWindowTest, WindowInputSwitchesTheRaycaster) {
    auto* window = AddWindow<StartWindow>("Start");
    window->Show(nullptr);
    RunSeconds(0.4f);
    window->DisableWindowInput();
    EXPECT_FALSE(window->raycaster()->enabled());
    window->EnableWindowInput();
    EXPECT_TRUE(window->raycaster()->enabled());
}

TEST_F(UIAnimatedWindowTest, PlainWindowShowsAndHidesAtOnce) {
    auto* window = AddWindow<PlainWindow>("Plain");
    window->Show(nullptr);
    EXPECT_TRUE(window->IsShowed());
    int hidden = 0;
    // No frame runs in this test, so the callback has to come from inside Hide.
    window->Hide([&] { ++hidden; });
    EXPECT_FALSE(window->IsShowed());
    EXPECT_EQ(hidden, 1);
}

} // namespace
} // namespace UiWindowsTest
