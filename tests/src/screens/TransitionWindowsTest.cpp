/*
 * Runs the same checks on two windows that cover the screen while some work is done. Showing a
 * window fades the cover in, then starts the delayed operation it was given. The operation's
 * completion callback makes the cover lift. A fake operation counts its starts and completes when
 * a test says so, which lets tests overlap showings and completions in awkward orders. One extra
 * test covers the drawing order of the location window alone.
 */
#include "content/ui/LevelTransitionWindowUILayout.h"
#include "content/ui/LocationTransitionScreenUILayout.h"
#include "engine/core/Time.h"
#include "src/screens/LevelTransitionWindowUI.h"
#include "src/screens/LocationTransitionScreenUI.h"
#include "src/screens/TransitionCoverAnimation.h"
#include "tests/src/ui/UIWindowsFixture.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Tarvo::Velorun::UI {
namespace {

constexpr float PastShowing = TransitionCoverAnimation::ShowingDuration + 0.05f;
constexpr float PastHiding = TransitionCoverAnimation::HidingDuration + 0.05f;

// Work the window waits for; completes when told, or at once from inside Start.
class FakeOperation : public IDelayedOperation {
public:
    explicit FakeOperation(bool completesAtOnce = false) : atOnce(completesAtOnce) {}
    // The callback is kept before it is called, so Complete can report it again later. With atOnce
    // the report reaches the window while this function is still running.
    void Start(Action<> completionCallback) override {
        ++starts;
        completion = completionCallback;
        if (atOnce) completion();
    }
    // Needs an earlier Start, which supplies the callback. It may be called more than once, and
    // one test does so to send a stale report.
    void Complete() const { completion(); }

    int starts = 0;

private:
    bool atOnce;
    Action<> completion;
};

// Maps a window type to the function that builds its layout. The general form has no body, so a
// type without its own specialisation does not compile. A further window needs one here and an
// entry in CoverWindows.
template <class W>
struct Cover;
template <>
struct Cover<LevelTransitionWindowUI> {
    static constexpr auto Build = &Content::BuildLevelTransitionWindowUI;
};
template <>
struct Cover<LocationTransitionScreenUI> {
    static constexpr auto Build = &Content::BuildLocationTransitionScreenUI;
};

// One of the two covering windows as its layout builds it, over an earlier window of the layer.
template <class W>
class TransitionWindowsTest : public UiWindowsTest::UIWindowsFixture {
protected:
    void SetUp() override {
        UIWindowsFixture::SetUp();
        Stretched("EarlierWindow", windowsLayer);
        Cover<W>::Build(windowsLayer);
        // The earlier window is child 0, so the cover just built is child 1. Adding another window
        // before it would break this lookup.
        window = windowsLayer->GetChild(1)->gameObject()->template GetComponent<W>();
        ASSERT_NE(window, nullptr);
        window->EnsureInit();
    }
    // The caller shares the operation with the window's parameters. Keeping the returned pointer
    // keeps the fake alive after the window has let go of it.
    std::shared_ptr<FakeOperation> ShowWith(bool completesAtOnce = false) {
        auto operation = std::make_shared<FakeOperation>(completesAtOnce);
        auto parameters = std::make_shared<typename W::Parameters>();
        parameters->delayedOperation = operation;
        window->Show(parameters);
        return operation;
    }
    float Alpha() const { return AlphaOf(window); }

    W* window = nullptr;
};

using CoverWindows = ::testing::Types<LevelTransitionWindowUI, LocationTransitionScreenUI>;
TYPED_TEST_SUITE(TransitionWindowsTest, CoverWindows);

TYPED_TEST(TransitionWindowsTest, TheOperationStartsOnlyOnceTheScreenIsCoveredAndTheCoverLiftsWhenItCompletes) {
    // Members are reached through `this->` in these tests because the fixture is a template that
    // depends on the window type.
    const auto operation = this->ShowWith();
    EXPECT_EQ(this->Alpha(), 0.0f);
    this->RunSeconds(TransitionCoverAnimation::ShowingDuration - 0.05f);
    EXPECT_EQ(operation->starts, 0);
    EXPECT_LT(this->Alpha(), 1.0f);

    // Crosses the end of the fade: the previous run stopped 0.05 s before it and this one ends
    // 0.05 s after.
    this->RunSeconds(0.1f);
    EXPECT_EQ(operation->starts, 1);
    EXPECT_TRUE(this->window->IsShowed());
    EXPECT_EQ(this->Alpha(), 1.0f);
    // It stays up, however long the work takes.
    this->RunSeconds(2.0f);
    EXPECT_TRUE(this->window->IsShowed());
    EXPECT_EQ(operation->starts, 1);

    operation->Complete();
    // The window stops counting as shown at once, but stays active until the hiding animation is
    // over.
    EXPECT_FALSE(this->window->IsShowed());
    this->RunSeconds(PastHiding);
    EXPECT_FALSE(this->window->IsActive());
    EXPECT_EQ(this->Alpha(), 0.0f);
}

TYPED_TEST(TransitionWindowsTest, ACompletionReportedInsideStartStillLiftsTheCover) {
    // The window's own reference to the operation goes while the operation is still in its Start.
    std::weak_ptr<FakeOperation> operation = this->ShowWith(true);
    this->RunSeconds(PastShowing);
    EXPECT_FALSE(this->window->IsShowed());
    this->RunSeconds(PastHiding);
    EXPECT_FALSE(this->window->IsActive());
    // The returned pointer was dropped straight away, so the window's side alone kept the
    // operation alive. Expiry shows that nothing holds it after the cover has lifted.
    EXPECT_TRUE(operation.expired());
}

TYPED_TEST(TransitionWindowsTest, ASecondShowWhileHidingCoversAgainAndRunsOnlyTheNewOperation) {
    const auto first = this->ShowWith();
    this->RunSeconds(PastShowing);
    first->Complete();
    // Stops halfway through hiding, so the second Show meets a window that is still active but on
    // its way out.
    this->RunSeconds(TransitionCoverAnimation::HidingDuration / 2.0f);
    ASSERT_TRUE(this->window->IsActive());

    const auto second = this->ShowWith();
    this->RunSeconds(PastShowing);
    EXPECT_TRUE(this->window->IsActive());
    EXPECT_TRUE(this->window->IsShowed());
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(second->starts, 1);
    // The first operation reporting again does not lift the second one's cover.
    first->Complete();
    EXPECT_TRUE(this->window->IsShowed());

    second->Complete();
    this->RunSeconds(PastHiding);
    EXPECT_FALSE(this->window->IsActive());
}

TYPED_TEST(TransitionWindowsTest, AShowAgainBeforeTheOldOperationEndsWaitsForTheNewOne) {
    const auto first = this->ShowWith();
    this->RunSeconds(PastShowing);
    const auto second = this->ShowWith();
    // The first operation reports after the second Show. That late report must neither lift the
    // cover nor stop the second operation from being started.
    first->Complete();
    this->RunSeconds(PastShowing);
    EXPECT_TRUE(this->window->IsShowed());
    EXPECT_EQ(second->starts, 1);
    second->Complete();
    EXPECT_FALSE(this->window->IsShowed());
}

TYPED_TEST(TransitionWindowsTest, TheCoverMovesWhileTheGameIsPaused) {
    // With the scale at zero, scaled game time stands still, so the cover can move on unscaled
    // time only.
    Engine::Time::SetTimeScale(0.0f);
    const auto operation = this->ShowWith();
    this->RunSeconds(PastShowing);
    EXPECT_EQ(operation->starts, 1);
    operation->Complete();
    this->RunSeconds(PastHiding);
    EXPECT_FALSE(this->window->IsActive());
    // The scale is static and would carry over into later tests.
    Engine::Time::SetTimeScale(1.0f);
}

TYPED_TEST(TransitionWindowsTest, ShownWithoutAnOperationItSaysSoAndLiftsItself) {
    // Without parameters there is no completion to wait for, so the window has to hide by itself
    // and leave a line in the log.
    this->window->Show(nullptr);
    this->RunSeconds(PastShowing + PastHiding);
    EXPECT_FALSE(this->window->IsActive());
    EXPECT_TRUE(this->log->Contains("without a delayed operation"));
}

TYPED_TEST(TransitionWindowsTest, TheDotsPulseWhileTheCoverIsUpAndRestOtherwise) {
    Engine::Transform* dot = this->window->transform()->Find(TransitionCoverAnimation::DotPath(1));
    ASSERT_NE(dot, nullptr);
    // Largest and smallest scale of the dot over `seconds`.
    const auto range = [&](float seconds) {
        float low = 10.0f, high = 0.0f;
        // The cast rounds down, so the sampling does not run past the time asked for. The first
        // call below relies on that to stay inside the showing animation.
        for (int frame = 0; frame < static_cast<int>(seconds / this->frameDelta); ++frame) {
            this->RunFrames(1);
            low = std::min(low, dot->localScale().x);
            high = std::max(high, dot->localScale().x);
        }
        return std::pair{low, high};
    };
    const auto operation = this->ShowWith();
    // An exact comparison of both extremes: the dot must not move at all in any frame before the
    // cover is up.
    EXPECT_EQ(range(TransitionCoverAnimation::ShowingDuration - 0.05f),
              std::pair(TransitionCoverAnimation::DotRestScale, TransitionCoverAnimation::DotRestScale));
    this->RunSeconds(0.1f);
    // Two passes: the pulse loops.
    const auto [low, high] = range(2.0f * TransitionCoverAnimation::PulseLength);
    EXPECT_NEAR(low, TransitionCoverAnimation::DotRestScale, 0.05f);
    EXPECT_GT(high, 0.95f);
    // Moves on by half a pulse, so the next sample begins mid-pass. One full length still takes in
    // both the low and the high point.
    this->RunSeconds(TransitionCoverAnimation::PulseLength * 0.5f);
    const auto [lowAgain, highAgain] = range(TransitionCoverAnimation::PulseLength);
    EXPECT_GT(highAgain, 0.95f) << "still pulsing in a later pass";
    EXPECT_NEAR(lowAgain, TransitionCoverAnimation::DotRestScale, 0.05f);
    operation->Complete();
}

// A plain fixture for the one window whose place among its siblings is checked.
class LocationTransitionScreenUITest : public TransitionWindowsTest<LocationTransitionScreenUI> {};

TEST_F(LocationTransitionScreenUITest, IsDrawnOverEveryOtherWindowWhenShown) {
    Stretched("LaterWindow", windowsLayer);
    ASSERT_EQ(window->transform()->GetSiblingIndex(), 1);
    ShowWith();
    // Showing moved the window from index 1 to the last place, after the window added later.
    EXPECT_EQ(window->transform()->GetSiblingIndex(), 2);
}

} // namespace
} // namespace Tarvo::Velorun::UI
