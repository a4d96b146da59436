/*
 * Checks that the IRegisterableExtensions helpers use an item's registered flag to keep adding and
 * removing balanced. CountingUpdater counts the calls that get through to the updater, while
 * RecordingUpdatable logs its updates. The overloads taking an EUpdateLayer reach their updater
 * through UpdateLayersManager.
 */
#include "src/core/IRegisterableExtensions.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdateLoop.h"
#include "tests/src/core/TestUpdatables.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo {
namespace {

using Testing::CountingUpdater;
using Testing::RecordingUpdatable;

class IRegisterableExtensionsTest : public ::testing::Test {
protected:
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    std::vector<RecordingUpdatable::Entry> log;
    RecordingUpdatable item{"item", log};
    CountingUpdater updater;
};

TEST_F(IRegisterableExtensionsTest, AddsOnceWhileRegistered) {
    IRegisterableExtensions::AddToUpdate(&item, updater);
    IRegisterableExtensions::AddToUpdate(&item, updater);
    EXPECT_TRUE(item.IsRegistered());
    EXPECT_EQ(updater.adds, 1);
}

TEST_F(IRegisterableExtensionsTest, RemovesOnlyWhatIsRegistered) {
    // The item was never added, so the updater is not even asked to remove it.
    IRegisterableExtensions::RemoveFromUpdate(&item, updater);
    EXPECT_EQ(updater.removes, 0);
    IRegisterableExtensions::AddToUpdate(&item, updater);
    IRegisterableExtensions::RemoveFromUpdate(&item, updater);
    IRegisterableExtensions::RemoveFromUpdate(&item, updater);
    EXPECT_FALSE(item.IsRegistered());
    EXPECT_EQ(updater.removes, 1);
}

TEST_F(IRegisterableExtensionsTest, LayerOverloadsUseTheLayersUpdater) {
    UpdateLoop root;
    // The layer overloads are given no updater, so the manager has to exist before they are used.
    UpdateLayersManager::Create(root);
    IRegisterableExtensions::AddToUpdate(&item, EUpdateLayer::Physics);
    root.RunPhysics(0.02f);
    IRegisterableExtensions::RemoveFromUpdate(&item, EUpdateLayer::Physics);
    // The item has left the layer, so this second physics run adds no entry to the log.
    root.RunPhysics(0.02f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(item.IsRegistered());
}

} // namespace
} // namespace Tarvo
