/*
 * Checks CallActionDelayed, which puts a timer on an updater and runs a callback once enough of
 * that updater's time has passed. The returned timer may be ignored, or kept to stop the call
 * early. Pausing the layer holds the call back, and clearing it cancels the call. Timers stay
 * alive without help from the caller until a later CallActionDelayed frees those that have left
 * their layer.
 */
#include "src/core/IUpdaterExtensions.h"
#include "src/core/SimpleUpdater.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdateLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo {
namespace {

class IUpdaterExtensionsTest : public ::testing::Test {
protected:
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    SimpleUpdater layer;
    int fired = 0;
};

TEST_F(IUpdaterExtensionsTest, FiresOnceAfterTheDelayOfTheLayersTime) {
    const std::shared_ptr<BaseTimer> timer = IUpdaterExtensions::CallActionDelayed(layer, 1.0f, [this] { ++fired; });
    EXPECT_TRUE(timer->IsActive());
    layer.UpdateObject(0.6f);
    EXPECT_EQ(fired, 0);
    // The layer's time is now 0.6 + 0.6 = 1.2, past the delay of 1. The third update shows that
    // the callback does not repeat.
    layer.UpdateObject(0.6f);
    EXPECT_EQ(fired, 1);
    layer.UpdateObject(0.6f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(layer.Contains(timer.get()));
}

TEST_F(IUpdaterExtensionsTest, ADelayedCallOnAClearedLayerNeverFires) {
    UpdateLoop root;
    UpdateLayersManager& manager = UpdateLayersManager::Create(root);
    IUpdaterExtensions::CallActionDelayed(manager.GetUpdaterForLayer(EUpdateLayer::Gameplay), 0.5f, [this] { ++fired; });
    root.RunRegular(0.3f, 0.3f);
    // The timer has run 0.3 of its 0.5 seconds. The two updates that follow would have taken it to
    // 0.9.
    manager.ClearLayer(EUpdateLayer::Gameplay);
    root.RunRegular(0.3f, 0.3f);
    root.RunRegular(0.3f, 0.3f);
    EXPECT_EQ(fired, 0);
}

TEST_F(IUpdaterExtensionsTest, StoppingTheReturnedTimerCancelsTheCall) {
    const std::shared_ptr<BaseTimer> timer = IUpdaterExtensions::CallActionDelayed(layer, 0.5f, [this] { ++fired; });
    layer.UpdateObject(0.3f);
    timer->Stop();
    layer.UpdateObject(0.3f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(layer.Contains(timer.get()));
}

TEST_F(IUpdaterExtensionsTest, APausedLayerHoldsTheCall) {
    IUpdaterExtensions::CallActionDelayed(layer, 0.5f, [this] { ++fired; });
    layer.Pause();
    // A full second passes while paused and none of it counts: after Resume the call still needs
    // the whole 0.5.
    layer.UpdateObject(1.0f);
    EXPECT_EQ(fired, 0);
    layer.Resume();
    layer.UpdateObject(0.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(IUpdaterExtensionsTest, TimersThatLeftTheirLayerAreFreedByALaterCall) {
    // Weak pointers watch the timers without keeping them alive. One will fire, one is removed by
    // hand and one still has most of its 5 seconds to wait.
    std::weak_ptr<BaseTimer> fires = IUpdaterExtensions::CallActionDelayed(layer, 0.1f, [] {});
    std::weak_ptr<BaseTimer> removed = IUpdaterExtensions::CallActionDelayed(layer, 5.0f, [] {});
    std::weak_ptr<BaseTimer> waiting = IUpdaterExtensions::CallActionDelayed(layer, 5.0f, [] {});
    layer.RemoveFromUpdate(removed.lock().get());
    layer.UpdateObject(0.2f);
    layer.UpdateObject(0.2f);
    // Firing and leaving the layer does not free the timer yet; the next CallActionDelayed does.
    EXPECT_FALSE(fires.expired());
    IUpdaterExtensions::CallActionDelayed(layer, 1.0f, [] {});
    EXPECT_TRUE(fires.expired());
    EXPECT_TRUE(removed.expired());
    EXPECT_FALSE(waiting.expired());
}

TEST_F(IUpdaterExtensionsTest, AKeptTimerOutlivesItsLayer) {
    const std::shared_ptr<BaseTimer> kept = IUpdaterExtensions::CallActionDelayed(layer, 0.1f, [this] { ++fired; });
    layer.UpdateObject(0.2f);
    layer.UpdateObject(0.2f);
    // This call lets go of timers that have left the layer. The caller's shared pointer keeps this
    // one valid, so Stop can still be called on it.
    IUpdaterExtensions::CallActionDelayed(layer, 1.0f, [] {});
    kept->Stop();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(kept->IsActive());
}

TEST_F(IUpdaterExtensionsTest, ACallbackMayLeaveItsLayerAndChainAnotherCall) {
    IUpdaterExtensions::CallActionDelayed(layer, 0.1f, [this] {
        ++fired;
        layer.Clear();
        // Registered during the pass, the chained call is advanced in it already.
        IUpdaterExtensions::CallActionDelayed(layer, 0.15f, [this] { ++fired; });
    });
    // The first callback fires at 0.1, and the chained timer then takes the same 0.1 from its
    // 0.15. The next update brings it to 0.2 and it fires; had it started only then, 0.1 would not
    // be enough.
    layer.UpdateObject(0.1f);
    EXPECT_EQ(fired, 1);
    layer.UpdateObject(0.1f);
    EXPECT_EQ(fired, 2);
}

} // namespace
} // namespace Tarvo
