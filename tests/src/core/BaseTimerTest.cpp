#include "src/core/BaseTimer.h"
#include "engine/core/Time.h"
#include "src/core/SimpleUpdater.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo {
namespace {

class BaseTimerTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Time::Reset(); }

    int fired = 0;
};

TEST_F(BaseTimerTest, FiresOnTheUpdateThatReachesTheDurationWithoutCarryingTheSurplus) {
    BaseTimer timer(1.0f, true, [this] { ++fired; }, false);
    EXPECT_FALSE(timer.Update(0.6f));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer.Update(0.6f));
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), -0.2f);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_TRUE(timer.Update(0.6f));
    EXPECT_EQ(fired, 1);
}

TEST_F(BaseTimerTest, AZeroDurationFiresOnTheFirstUpdate) {
    BaseTimer timer(0.0f, true, [this] { ++fired; }, false);
    EXPECT_TRUE(timer.Update(0.0f));
    EXPECT_EQ(fired, 1);
}

TEST_F(BaseTimerTest, ADefaultTimerIsIdle) {
    BaseTimer timer;
    EXPECT_FALSE(timer.IsActive());
    EXPECT_TRUE(timer.CanBeUsed());
    EXPECT_TRUE(timer.CanBeRemovedFromUpdate());
    EXPECT_FLOAT_EQ(timer.GetTime(), 0.0f);
    EXPECT_TRUE(timer.Update(1.0f));
}

TEST_F(BaseTimerTest, AnUnstartedTimerDoesNotCount) {
    BaseTimer timer(1.0f, false, [this] { ++fired; }, false);
    EXPECT_TRUE(timer.Update(2.0f));
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 1.0f);
}

TEST_F(BaseTimerTest, StopAndResumeContinueFromTheElapsedTimeAndStartRestarts) {
    BaseTimer timer(1.0f, true, [this] { ++fired; }, false);
    timer.Update(0.4f);
    timer.Stop();
    EXPECT_FALSE(timer.IsActive());
    EXPECT_TRUE(timer.CanBeUsed());
    timer.Update(0.4f);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.4f);
    timer.Resume();
    EXPECT_FALSE(timer.CanBeRemovedFromUpdate());
    timer.Update(0.4f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.2f);
    timer.Start();
    EXPECT_FLOAT_EQ(timer.Progress(), 0.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 1.0f);
    timer.Start(2.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 2.0f);
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(BaseTimerTest, StartWithACallbackReplacesItAndAddCallbackAppends) {
    std::vector<std::string> calls;
    BaseTimer timer(1.0f, true, [&calls] { calls.push_back("old"); }, false);
    timer.Start(0.5f, [&calls] { calls.push_back("new"); });
    timer.AddCallback([&calls] { calls.push_back("added"); });
    timer.Update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "added"}));
}

TEST_F(BaseTimerTest, ACallbackThatRestartsTheTimerKeepsItInItsLayer) {
    BaseTimer timer;
    timer.Start(0.5f, [this, &timer] {
        ++fired;
        timer.Start();
    });
    SimpleUpdater layer;
    layer.AddToUpdate(&timer);
    layer.UpdateObject(0.5f);
    EXPECT_TRUE(timer.IsActive());
    layer.UpdateObject(0.5f);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(layer.Contains(&timer));
}

TEST_F(BaseTimerTest, UpdateReportsARestartAsNotFinished) {
    BaseTimer timer;
    timer.Start(0.5f, [&timer] { timer.Start(); });
    EXPECT_FALSE(timer.Update(0.5f));
}

TEST_F(BaseTimerTest, AThrowingCallbackLeavesTheTimerStopped) {
    BaseTimer timer(0.1f, true, [] { throw std::runtime_error("callback failed"); }, false);
    EXPECT_THROW(timer.Update(0.1f), std::runtime_error);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(BaseTimerTest, TheParameterlessUpdateTakesTheFrameDeltaOfItsKind) {
    struct Row {
        bool unscaled;
        float expectedElapsed;
    };
    for (const Row row : {Row{false, 0.05f}, Row{true, 0.1f}}) {
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(0.5f);
        Engine::Time::BeginFrame(0.1f);
        BaseTimer timer(1.0f, true, nullptr, row.unscaled);
        timer.Update();
        EXPECT_FLOAT_EQ(1.0f - timer.TimeLeft(), row.expectedElapsed) << row.unscaled;
    }
}

} // namespace
} // namespace Tarvo
