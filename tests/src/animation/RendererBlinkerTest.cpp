/*
 * Checks how a blinker switches a MeshRenderer on and off over simulated frames of 0.02 s. Each
 * test builds a lamp through Blinker(), starts the blinking, runs frames and reads the renderer's
 * enabled flag between them. The phase times are multiples of the frame, so 0.1 s is five frames
 * and 0.3 s is fifteen.
 */
#include "src/animation/RendererBlinker.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace AnimationTests {
namespace {

using Tarvo::Animations::RendererBlinker;

class RendererBlinkerTest : public ObstacleTests::ObstacleTestFixture {
protected:
    RendererBlinker* Blinker(float on, float off) {
        auto* lamp = Engine::GameObject::Create("Lamp");
        renderer = lamp->AddComponent<Engine::MeshRenderer>();
        auto* blinker = lamp->AddComponent<RendererBlinker>();
        blinker->rendererComponent = renderer;
        blinker->activityTime = on;
        blinker->inactivityTime = off;
        return blinker;
    }
    // The renderer's state after each of the frames (0.02 s each).
    std::vector<bool> Trace(int frames) {
        std::vector<bool> states;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            states.push_back(renderer->enabled());
        }
        return states;
    }
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(RendererBlinkerTest, EqualTimesToggleAtASteadyRate) {
    RendererBlinker* blinker = Blinker(0.1f, 0.1f);
    blinker->StartBlinking();
    const std::vector<bool> states = Trace(40);
    std::vector<int> toggles;
    for (size_t i = 1; i < states.size(); ++i)
        if (states[i] != states[i - 1]) toggles.push_back(static_cast<int>(i));
    // Without enough toggles the loop below would compare nothing and still pass; 40 frames at
    // five a phase leave room for about eight.
    ASSERT_GE(toggles.size(), 6u);
    for (size_t i = 1; i < toggles.size(); ++i) EXPECT_EQ(toggles[i] - toggles[i - 1], 5);
}

TEST_F(RendererBlinkerTest, UnequalTimesKeepEachPhase) {
    RendererBlinker* blinker = Blinker(0.1f, 0.3f);
    blinker->StartBlinking();
    RunFrames(6);
    EXPECT_FALSE(renderer->enabled());
    // 6 + 14 frames make 0.40 s, the sum of 0.1 s on and 0.3 s off, so the renderer is still off
    // here and comes on within the next two frames.
    RunFrames(14);
    EXPECT_FALSE(renderer->enabled());
    RunFrames(2);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(RendererBlinkerTest, StartingWhileBlinkingDoesNotResetTheTimer) {
    RendererBlinker* blinker = Blinker(0.1f, 0.1f);
    blinker->StartBlinking();
    RunFrames(3);
    const float timer = blinker->Timer();
    EXPECT_GT(timer, 0.0f);
    blinker->StartBlinking();
    EXPECT_FLOAT_EQ(blinker->Timer(), timer);
    // Six frames in total are 0.12 s, past the 0.1 s phase. Had the second start reset the timer,
    // just 0.06 s would have counted and the renderer would still be on.
    RunFrames(3);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(RendererBlinkerTest, StopKeepsTheStateAndDisablingStopsOnlyWhenAsked) {
    for (bool stopOnDisable : {true, false}) {
        SCOPED_TRACE(stopOnDisable);
        RendererBlinker* blinker = Blinker(0.1f, 0.1f);
        blinker->stopOnDisable = stopOnDisable;
        blinker->StartBlinking();
        RunFrames(6);
        EXPECT_FALSE(renderer->enabled());
        blinker->SetEnabled(false);
        EXPECT_EQ(blinker->IsBlinking(), !stopOnDisable);
        blinker->Stop();
        RunFrames(20);
        EXPECT_FALSE(renderer->enabled());
    }
}

} // namespace
} // namespace AnimationTests
