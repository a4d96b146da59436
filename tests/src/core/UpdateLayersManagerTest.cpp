/*
 * Drives a root UpdateLoop by hand and reads from a shared log which update layers were reached,
 * in what order and with which delta. A manager made by Create(root) hangs its layers on that
 * root, so an item added to a layer moves only when the root's run calls are made. The manager is
 * process-wide state, which is why the singleton registry is reset around each test. The enum
 * extension helpers find the manager through the same state and need Create to have run first.
 */
#include "src/core/UpdateLayersManager.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/core/UpdateLoop.h"
#include "tests/src/core/TestUpdatables.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo {
namespace {

using Testing::RecordingUpdatable;
using Entry = RecordingUpdatable::Entry;

class UpdateLayersManagerTest : public ::testing::Test {
protected:
    // Without a reset, Create would hand back the manager of an earlier test, still tied to that
    // test's destroyed root.
    void SetUp() override { SingletonRegistry::ResetAllForTests(); }
    // TearDown runs before the fixture's members are destroyed, so the manager is dropped while
    // its root still exists.
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    UpdateLoop root;
    std::vector<Entry> log;
};

TEST_F(UpdateLayersManagerTest, EachLayerIsDrivenByItsUpdateType) {
    UpdateLayersManager& manager = UpdateLayersManager::Create(root);
    std::vector<std::unique_ptr<RecordingUpdatable>> items;
    // Added in reverse so the log order shows the root's order, not the registration order.
    for (auto it = kAllUpdateLayers.rbegin(); it != kAllUpdateLayers.rend(); ++it) {
        // The manager gets raw pointers; holding the items by unique_ptr keeps their addresses
        // fixed while the vector grows. Each item is named by its layer's number.
        items.push_back(std::make_unique<RecordingUpdatable>(std::to_string(static_cast<int>(*it)), log));
        manager.AddToLayer(items.back().get(), *it);
    }
    root.RunPhysics(0.02f);
    // The first delta, 0.5, must reach layers 0 to 5 and the second, 1.0, only layer 7. The four
    // deltas all differ, so a mixed-up one shows in the log.
    root.RunRegular(0.5f, 1.0f);
    root.RunLateUpdate(0.25f);
    EXPECT_EQ(log, (std::vector<Entry>{{"6", 0.02f},
                                       {"0", 0.5f},
                                       {"1", 0.5f},
                                       {"2", 0.5f},
                                       {"3", 0.5f},
                                       {"4", 0.5f},
                                       {"5", 0.5f},
                                       {"7", 1.0f},
                                       {"8", 0.25f}}));
}

TEST_F(UpdateLayersManagerTest, UpdateTypesOfTheLayers) {
    const std::vector<std::pair<EUpdateLayer, EUpdateType>> rows{
        {EUpdateLayer::Common, EUpdateType::Regular},       {EUpdateLayer::Gameplay, EUpdateType::Regular},
        {EUpdateLayer::Input, EUpdateType::Regular},        {EUpdateLayer::Effects, EUpdateType::Regular},
        {EUpdateLayer::Animations, EUpdateType::Regular},   {EUpdateLayer::Sounds, EUpdateType::Regular},
        {EUpdateLayer::Physics, EUpdateType::Physics},      {EUpdateLayer::UnscaledTime, EUpdateType::UnscaledTime},
        {EUpdateLayer::LateUpdate, EUpdateType::LateUpdate},
    };
    // The number is streamed so that a failing row can be told from the others.
    for (const auto& [layer, type] : rows) EXPECT_EQ(UpdateTypeOf(layer), type) << static_cast<int>(layer);
}

TEST_F(UpdateLayersManagerTest, ASecondCreateReturnsTheFirstManagerAndIgnoresItsRoot) {
    EXPECT_EQ(UpdateLayersManager::Instance(), nullptr);
    UpdateLayersManager& first = UpdateLayersManager::Create(root);
    UpdateLoop otherRoot;
    EXPECT_EQ(&UpdateLayersManager::Create(otherRoot), &first);
    EXPECT_EQ(UpdateLayersManager::Instance(), &first);
    RecordingUpdatable item("item", log);
    first.AddToLayer(&item, EUpdateLayer::Common);
    // The second root was ignored, so running it must leave the log empty; only the first root
    // drives the item.
    otherRoot.RunRegular(0.1f, 0.1f);
    EXPECT_TRUE(log.empty());
    root.RunRegular(0.1f, 0.1f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(UpdateLayersManagerTest, PausesResumesAndClearsOneLayer) {
    UpdateLayersManager& manager = UpdateLayersManager::Create(root);
    RecordingUpdatable common("common", log);
    RecordingUpdatable gameplay("gameplay", log);
    manager.AddToLayer(&common, EUpdateLayer::Common);
    manager.AddToLayer(&gameplay, EUpdateLayer::Gameplay);

    // Pausing holds back one layer only: gameplay still logs in the same frame.
    manager.PauseLayer(EUpdateLayer::Common);
    root.RunRegular(0.1f, 0.1f);
    EXPECT_EQ(log, (std::vector<Entry>{{"gameplay", 0.1f}}));

    manager.ResumeLayer(EUpdateLayer::Common);
    // Clearing drops the items for good, while a resumed layer still has its own: common logs
    // again without being added a second time.
    manager.ClearLayer(EUpdateLayer::Gameplay);
    log.clear();
    root.RunRegular(0.1f, 0.1f);
    EXPECT_EQ(log, (std::vector<Entry>{{"common", 0.1f}}));

    manager.RemoveFromLayer(&common, EUpdateLayer::Common);
    log.clear();
    root.RunRegular(0.1f, 0.1f);
    EXPECT_TRUE(log.empty());
}

TEST_F(UpdateLayersManagerTest, AnUnknownLayerIsAProgrammingError) {
    UpdateLayersManager& manager = UpdateLayersManager::Create(root);
    // The layers are numbered 0 to 8, so 9 is the first value past the end.
    EXPECT_THROW(manager.GetUpdaterForLayer(static_cast<EUpdateLayer>(9)), std::out_of_range);
}

TEST_F(UpdateLayersManagerTest, TheRegistryResetForgetsTheManager) {
    UpdateLayersManager::Create(root);
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(UpdateLayersManager::Instance(), nullptr);
}

TEST_F(UpdateLayersManagerTest, EnumExtensionsGoThroughTheManager) {
    UpdateLayersManager& manager = UpdateLayersManager::Create(root);
    // Comparing addresses shows that the helper returns the manager's own updater, not a copy.
    EXPECT_EQ(&UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Sounds), &manager.GetUpdaterForLayer(EUpdateLayer::Sounds));
    RecordingUpdatable item("item", log);
    UpdateLayerEnumExtensions::AddToUpdate(EUpdateLayer::LateUpdate, &item);
    root.RunLateUpdate(0.3f);
    UpdateLayerEnumExtensions::RemoveFromUpdate(EUpdateLayer::LateUpdate, &item);
    // This run comes after the removal, so the single log entry checks both the add and the
    // remove.
    root.RunLateUpdate(0.3f);
    EXPECT_EQ(log, (std::vector<Entry>{{"item", 0.3f}}));
}

TEST_F(UpdateLayersManagerTest, EnumExtensionsBeforeCreateAreAProgrammingError) {
    // SetUp has emptied the registry and nothing called Create, so there is no manager to ask.
    EXPECT_THROW(UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Common), std::logic_error);
}

} // namespace
} // namespace Tarvo
