#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <vector>

namespace {

using Engine::ScrollRect;
using Engine::Vector2;

// A 400 x 400 vertical scroll view in the middle of a reference-size screen, holding 400 x 1200 of content
// hung from its top: the content can travel 800 up. Frames last 0.01 s.
class ScrollRectTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loop->AddModule(&finger);
        loop->AddModule(&ui);
        Engine::Canvas* canvas = MakeCanvas();
        canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
        Engine::RectTransform* view = MakeRect(canvas->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
        view->gameObject()->AddComponent<Engine::Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect(view, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 1200});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }
    float Y() const { return content->anchoredPosition().y; }
    // Presses in the middle and moves up by `step` pixels a frame for `frames` frames; keeps holding.
    void DragUp(float step, int frames) {
        Vector2 at{540, 960};
        finger.Press(at);
        RunFrames(1);
        for (int i = 0; i < frames; ++i) {
            at.y += step;
            finger.MoveTo(at);
            RunFrames(1);
        }
    }

    Engine::ScriptedInput finger;
    Engine::UIModule ui;
    ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ReleasedContentCarriesOnSlowingDownAndStops) {
    DragUp(20, 10);
    // The drag began on the first move past the 10 px threshold and the content followed from there.
    EXPECT_NEAR(Y(), 200 - 20, 0.01f);
    finger.Release();
    std::vector<float> positions{Y()};
    for (int i = 0; i < 500; ++i) {
        RunFrames(1);
        positions.push_back(Y());
    }
    EXPECT_GT(positions[1], positions[0]);
    for (size_t i = 2; i < positions.size(); ++i) {
        const float step = positions[i] - positions[i - 1];
        EXPECT_LE(step, positions[i - 1] - positions[i - 2] + 1e-3f) << "frame " << i;
        EXPECT_GE(step, 0.0f) << "frame " << i;
    }
    // About 2000 px/s at release, losing all but 13.5% a second: it glides some hundreds of pixels and rests.
    EXPECT_GT(positions.back(), 500.0f);
    EXPECT_LE(positions.back(), 800.0f + 0.5f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, PulledPastTheEndItLagsBehindThenSpringsBack) {
    DragUp(-20, 10);
    // 190 px past the top shows as a rubber band pull of much less.
    EXPECT_LT(Y(), -40.0f);
    EXPECT_GT(Y(), -100.0f);
    finger.Release();
    RunFrames(1);
    const float firstBack = Y();
    RunFrames(60);
    EXPECT_GT(firstBack, -100.0f);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    RunFrames(100);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    const float resting = Y();
    RunFrames(10);
    EXPECT_EQ(Y(), resting);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsRange) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    DragUp(-20, 10);
    EXPECT_EQ(Y(), 0.0f);
    finger.Release();
    RunFrames(20);
    EXPECT_EQ(Y(), 0.0f);
}

TEST_F(ScrollRectTest, SettingThePositionOrTouchingStopsTheGlide) {
    struct Case {
        const char* what;
        bool touch;
    };
    for (const Case c : {Case{"set from code", false}, Case{"touched", true}}) {
        TearDown();
        SetUp();
        DragUp(20, 10);
        finger.Release();
        RunFrames(5);
        ASSERT_NE(scroll->velocity(), Vector2::zero()) << c.what;
        if (c.touch) {
            finger.Press({540, 960});
        } else {
            scroll->SetVerticalNormalizedPosition(0.5f);
            EXPECT_NEAR(Y(), 400.0f, 0.01f) << c.what;
        }
        RunFrames(1);
        const float held = Y();
        RunFrames(20);
        EXPECT_EQ(Y(), held) << c.what;
        EXPECT_EQ(scroll->velocity(), Vector2::zero()) << c.what;
        finger.Release();
        RunFrames(1);
    }
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    struct Case {
        float y, normalized;
    };
    for (const Case c : {Case{0, 1}, Case{800, 0}, Case{400, 0.5f}, Case{200, 0.75f}}) {
        content->SetAnchoredPosition({0, c.y});
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
}

TEST_F(ScrollRectTest, AStaticCanvasAllocatesNothingPerFrame) {
    auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(10);
    for (int i = 0; i < 10; ++i) MakeRect(content, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100})->gameObject()->AddComponent<Engine::Image>();
    RunFrames(3);
    TestSupport::AllocationCounter allocations;
    RunFrames(100);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
