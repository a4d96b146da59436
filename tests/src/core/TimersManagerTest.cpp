/*
 * Drives the timers manager by hand, passing time steps straight to its update instead of running
 * frames. Callbacks append to a list that the tests compare after each step. Pausing, stopping,
 * resetting and the reuse of finished timers are covered, along with timers added from inside a
 * callback.
 */
#include "src/core/TimersManager.h"
#include "src/core/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo {
namespace {

class TimersManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonRegistry::ResetAllForTests(); }
    // Callbacks capture the fixture, so the manager is reset while the fixture still exists.
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    static void Advance(float delta) { TimersManager::Instance().UpdateObject(delta); }

    std::vector<std::string> fired;
};

TEST_F(TimersManagerTest, AddedTimersFireWhenTheirTimeIsUp) {
    TimersManager::AddTimer(0.5f, [this] { fired.push_back("short"); });
    TimersManager::AddTimer(1.0f, [this] { fired.push_back("long"); });
    Advance(0.5f);
    EXPECT_EQ(fired, std::vector<std::string>{"short"});
    Advance(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"short", "long"}));
    // The manager stays in the update loop even with no timer left, ready for the next one.
    EXPECT_FALSE(TimersManager::Instance().CanBeRemovedFromUpdate());
}

TEST_F(TimersManagerTest, WhilePausedTimersDoNotAdvance) {
    TimersManager::AddTimer(1.0f, [this] { fired.push_back("timer"); });
    Advance(0.6f);
    TimersManager::TogglePauseState(true);
    Advance(5.0f);
    EXPECT_TRUE(fired.empty());
    TimersManager::TogglePauseState(false);
    // The 5 s passed while paused do not count: 0.6 + 0.3 is 0.9, still short of 1.0, and the next
    // 0.1 completes it.
    Advance(0.3f);
    EXPECT_TRUE(fired.empty());
    Advance(0.1f);
    EXPECT_EQ(fired, std::vector<std::string>{"timer"});
}

TEST_F(TimersManagerTest, TheStopHandlerStopsThatTimerOnly) {
    const Action<> stop = TimersManager::AddTimerAndReturnStopHandler(0.5f, [this] { fired.push_back("stopped"); });
    TimersManager::AddTimer(0.5f, [this] { fired.push_back("kept"); });
    // Both timers have the same duration, so only the handler can account for the difference in
    // the result.
    stop();
    Advance(1.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"kept"});
}

TEST_F(TimersManagerTest, StopAllAndResetStopEveryTimer) {
    TimersManager::AddTimer(0.5f, [this] { fired.push_back("a"); });
    TimersManager::StopAllTimers();
    Advance(1.0f);
    TimersManager::AddTimer(0.5f, [this] { fired.push_back("b"); });
    TimersManager::TogglePauseState(true);
    // Called while paused. Timer c fires afterwards without an explicit resume, so the reset lifts
    // the pause as well as dropping b.
    TimersManager::Reset();
    Advance(1.0f);
    EXPECT_TRUE(fired.empty());
    TimersManager::AddTimer(0.5f, [this] { fired.push_back("c"); });
    Advance(1.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"c"});
}

TEST_F(TimersManagerTest, AFiredTimerIsHandedOutAgain) {
    const Action<> stopFirst = TimersManager::AddTimerAndReturnStopHandler(0.1f, [this] { fired.push_back("first"); });
    Advance(0.1f);
    const Action<> stopSecond = TimersManager::AddTimerAndReturnStopHandler(0.1f, [this] { fired.push_back("second"); });
    // Equal handlers show that the second call received the same timer object, freed when the
    // first one fired.
    EXPECT_TRUE(stopFirst == stopSecond);
    // The handler belongs to the timer, not to the call: the old one now stops the second call.
    stopFirst();
    Advance(0.1f);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
}

TEST_F(TimersManagerTest, TimersStartedDuringTheWalkAreReachedInIt) {
    TimersManager::AddTimer(0.0f, [this] {
        fired.push_back("first");
        // The first timer is free again and is reused; the second one is new and starts behind.
        TimersManager::AddTimer(5.0f, [] {});
        TimersManager::AddTimer(0.0f, [this] { fired.push_back("added"); });
    });
    // Sits second in the list, so the timer added by the callback lands third, ahead of the walk.
    // The walk must therefore cope with a list that grows under it, and it reaches the new timer
    // within the same 0.1 s step.
    TimersManager::AddTimer(5.0f, [] {});
    Advance(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "added"}));
}

} // namespace
} // namespace Tarvo
