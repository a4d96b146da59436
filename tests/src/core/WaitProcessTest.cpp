/*
 * Checks a process that polls a condition on each update of its updater and calls back once when
 * it holds. Start adds it to the updater; completion, Stop or destruction takes it out again.
 */
#include "src/core/WaitProcess.h"
#include "src/core/SimpleUpdater.h"
#include "tests/src/core/TestUpdatables.h"

#include <gtest/gtest.h>

namespace Tarvo {
namespace {

class WaitProcessTest : public ::testing::Test {
protected:
    SimpleUpdater layer;
    bool ready = false;
    int completed = 0;
};

TEST_F(WaitProcessTest, CompletesOnceWhenTheConditionHoldsAndLeavesTheUpdater) {
    WaitProcess wait;
    wait.Start([this] { return ready; }, [this] { ++completed; }, layer);
    EXPECT_TRUE(layer.Contains(&wait));
    layer.UpdateObject(0.1f);
    EXPECT_EQ(completed, 0);
    ready = true;
    layer.UpdateObject(0.1f);
    // One more update after completion shows that the callback is not repeated.
    layer.UpdateObject(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(layer.Contains(&wait));
    EXPECT_FALSE(wait.CanBeRemovedFromUpdate());
}

TEST_F(WaitProcessTest, StopCancelsTheWait) {
    WaitProcess wait;
    wait.Start([this] { return ready; }, [this] { ++completed; }, layer);
    wait.Stop();
    // The condition turns true only after Stop, so a process still registered would complete here.
    ready = true;
    layer.UpdateObject(0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(layer.Contains(&wait));
}

TEST_F(WaitProcessTest, StopBeforeStartTouchesNoUpdater) {
    Testing::CountingUpdater updater;
    {
        WaitProcess wait;
        wait.Stop();
    }
    WaitProcess started;
    started.Start([] { return false; }, [] {}, updater);
    started.Stop();
    // Read before started is destroyed, so the one removal comes from Stop.
    EXPECT_EQ(updater.adds, 1);
    EXPECT_EQ(updater.removes, 1);
}

TEST_F(WaitProcessTest, ADestroyedProcessLeavesItsUpdater) {
    const IUpdatable* address = nullptr;
    {
        WaitProcess wait;
        wait.Start([] { return false; }, [] {}, layer);
        address = &wait;
    }
    // The object is gone; its address serves only as a key and must not be dereferenced.
    EXPECT_FALSE(layer.Contains(address));
}

} // namespace
} // namespace Tarvo
