/*
 * Checks the plain pool without an engine: objects come from a factory, and a request returns the
 * first one that reports itself usable or makes another. Tests mark objects as taken through their
 * busy flag, because a request by itself does not reserve anything. The made counter shows when
 * the factory really ran.
 */
#include "src/core/ObjectsPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarvo {
namespace {

class PooledThing : public IPoolObject {
public:
    void Init() override { ++initCalls; }
    bool CanBeUsed() const override { return !busy; }

    bool busy = false;
    int initCalls = 0;
};

class ObjectsPoolTest : public ::testing::Test {
protected:
    // Declared first: the pool's factory counts into it while the pool is built.
    int made = 0;
    // The factory captures this and runs twice during construction, so made starts each test at 2.
    ObjectsPool<PooledThing> pool{2, [this] {
                                      ++made;
                                      return std::make_unique<PooledThing>();
                                  }};
};

TEST_F(ObjectsPoolTest, HandsOutTheFirstFreeObjectAndGrowsWhenAllAreBusy) {
    ASSERT_EQ(pool.ObjectsList().size(), 2u);
    PooledThing* first = pool.ObjectsList()[0];
    PooledThing* second = pool.ObjectsList()[1];
    EXPECT_EQ(first->initCalls, 1);
    EXPECT_EQ(pool.GetObjectFromPool(), first);
    first->busy = true;
    EXPECT_EQ(pool.GetObjectFromPool(), second);
    second->busy = true;
    PooledThing* third = pool.GetObjectFromPool();
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(third->initCalls, 1);
    EXPECT_EQ(pool.ObjectsList(), (std::vector<PooledThing*>{first, second, third}));
    first->busy = false;
    // The third object is free as well, but list order decides, so the oldest free one returns and
    // made stays at 3.
    EXPECT_EQ(pool.GetObjectFromPool(), first);
    EXPECT_EQ(made, 3);
}

TEST_F(ObjectsPoolTest, AnObjectLeftFreeIsHandedOutAgain) {
    EXPECT_EQ(pool.GetObjectFromPool(), pool.GetObjectFromPool());
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectsPoolTest, AfterClearTheNextRequestCreatesANewObject) {
    PooledThing* old = pool.GetObjectFromPool();
    pool.Clear();
    EXPECT_TRUE(pool.ObjectsList().empty());
    PooledThing* fresh = pool.GetObjectFromPool();
    // The old object is still alive, so its address cannot have been reused and the comparison is
    // meaningful.
    EXPECT_NE(fresh, old);
    // Two objects from construction plus one made because the cleared list had nothing to offer.
    EXPECT_EQ(made, 3);
    // Forgotten objects are not destroyed: someone may still be using them.
    old->busy = true;
    EXPECT_EQ(pool.ObjectsList(), std::vector<PooledThing*>{fresh});
}

TEST_F(ObjectsPoolTest, ExecuteOnAllVisitsEveryObjectInOrder) {
    // Grows the pool directly, without a request, even though both existing objects are free.
    pool.CreateNewObject();
    std::vector<PooledThing*> visited;
    pool.ExecuteOnAll([&visited](PooledThing* thing) { visited.push_back(thing); });
    EXPECT_EQ(visited, pool.ObjectsList());
    EXPECT_EQ(visited.size(), 3u);
}

} // namespace
} // namespace Tarvo
