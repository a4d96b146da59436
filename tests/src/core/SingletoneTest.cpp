#include "src/core/Singletone.h"
#include "src/core/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo {
namespace {

class CountedService : public Singletone<CountedService> {
public:
    CountedService() { ++constructed; }
    ~CountedService() { ++destroyed; }
    static inline int constructed = 0;
    static inline int destroyed = 0;
    int value = 0;
};

class SingletoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        CountedService::constructed = 0;
        CountedService::destroyed = 0;
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};

TEST_F(SingletoneTest, CreatesOneInstanceOnFirstUse) {
    EXPECT_FALSE(CountedService::IsInstanceExists());
    CountedService::Instance().value = 4;
    EXPECT_TRUE(CountedService::IsInstanceExists());
    EXPECT_EQ(&CountedService::EnsureInstanceCreated(), &CountedService::Instance());
    EXPECT_EQ(CountedService::Instance().value, 4);
    EXPECT_EQ(CountedService::constructed, 1);
}

TEST_F(SingletoneTest, TheRegistryResetDropsTheInstanceAndTheNextUseMakesAFreshOne) {
    CountedService::Instance().value = 4;
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(CountedService::destroyed, 1);
    EXPECT_FALSE(CountedService::IsInstanceExists());
    EXPECT_EQ(CountedService::Instance().value, 0);
    EXPECT_EQ(CountedService::constructed, 2);
}

TEST(SingletonRegistry, RunsResetsNewestFirstAndForgetsThem) {
    SingletonRegistry::ResetAllForTests();
    std::vector<std::string> order;
    SingletonRegistry::RegisterReset([&order] { order.push_back("first"); });
    SingletonRegistry::RegisterReset([&order] { order.push_back("second"); });
    SingletonRegistry::ResetAllForTests();
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST(SingletonRegistry, AResetThatRegistersAgainIsKeptForTheNextRound) {
    SingletonRegistry::ResetAllForTests();
    int runs = 0;
    SingletonRegistry::RegisterReset([&runs] {
        ++runs;
        SingletonRegistry::RegisterReset([&runs] { ++runs; });
    });
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(runs, 1);
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace Tarvo
