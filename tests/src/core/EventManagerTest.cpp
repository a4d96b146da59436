/*
 * Checks the lifetime of the EventManager singleton and that its events carry their arguments to
 * subscribers. The manager comes into being on the first Instance call and goes with
 * SingletonRegistry::ResetAllForTests, which takes its subscriptions along. The fixture resets
 * after each test so that no handler capturing a test's locals outlives them.
 */
#include "src/core/EventManager.h"
#include "src/core/SingletonRegistry.h"
#include "src/progression/EItemUnlockCurrencySource.h"
#include "src/progression/EUnlockableItemType.h"
#include "src/progression/UnlockSource.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace Tarvo {
namespace {

using Velorun::EItemUnlockCurrencySource;
using Velorun::EUnlockableItemType;
using Velorun::UnlockSource;

class EventManagerTest : public ::testing::Test {
protected:
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};

TEST_F(EventManagerTest, IsCreatedOnFirstUseAndKeptUntilReset) {
    EventManager& first = EventManager::Instance();
    EXPECT_EQ(&EventManager::Instance(), &first);
    int raised = 0;
    first.LevelCompleted.Subscribe([&raised] { ++raised; });
    SingletonRegistry::ResetAllForTests();
    EXPECT_FALSE(EventManager::IsInstanceExists());
    // This call creates a new manager with no subscribers, so the handler given to the first one
    // stays silent and raised remains 0.
    EventManager::Instance().LevelCompleted.Invoke();
    EXPECT_EQ(raised, 0);
}

TEST_F(EventManagerTest, DeliversTheArgumentsOfItsEvents) {
    EventManager& events = EventManager::Instance();
    std::vector<std::tuple<int, EUnlockableItemType, UnlockSource, EItemUnlockCurrencySource>> items;
    events.ItemReceived.Subscribe([&items](int id, EUnlockableItemType type, UnlockSource source, EItemUnlockCurrencySource paid) {
        items.emplace_back(id, type, source, paid);
    });
    std::vector<Velorun::CarActor*> deadCars;
    events.CarDead.Subscribe([&deadCars](Velorun::CarActor* car) { deadCars.push_back(car); });

    events.ItemReceived.Invoke(12, EUnlockableItemType::Skin, UnlockSource::Chest, EItemUnlockCurrencySource::Ads);
    // Nobody listens to ItemLost; the single entry expected in items shows that it does not reach
    // the ItemReceived handler.
    events.ItemLost.Invoke(3, EUnlockableItemType::Car, UnlockSource::Progress, EItemUnlockCurrencySource::Ads);
    // A null car is delivered like any other argument, so a handler is still called.
    events.CarDead.Invoke(nullptr);

    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], std::make_tuple(12, EUnlockableItemType::Skin, UnlockSource::Chest, EItemUnlockCurrencySource::Ads));
    EXPECT_EQ(deadCars, std::vector<Velorun::CarActor*>{nullptr});
}

} // namespace
} // namespace Tarvo
