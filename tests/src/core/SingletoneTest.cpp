/*
 * Checks lazily created singletons, the registry that resets them between tests, and the slot that
 * holds an instance and registers its reset. The registry is global, so tests begin by emptying
 * it; otherwise leftovers would disturb the counts. Constructor and destructor counters show when
 * instances are made and dropped, and journals show in which order. The later tests cover slots
 * being refilled, emptied, and reached again from a destructor while the reset is running.
 */
#include "src/core/Singletone.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/SingletonSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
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
        // Must come before the counters are zeroed: dropping a leftover instance runs its
        // destructor and would raise destroyed.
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
    // Several accesses, one registration: the reset is tied to creating the instance, not to using
    // it.
    EXPECT_EQ(SingletonRegistry::PendingResetCount(), 1u);
}

TEST_F(SingletoneTest, TheRegistryResetDropsTheInstanceAndTheNextUseMakesAFreshOne) {
    CountedService::Instance().value = 4;
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(CountedService::destroyed, 1);
    EXPECT_FALSE(CountedService::IsInstanceExists());
    // The 4 stored earlier went with the old instance, so a default 0 shows this is a new one.
    EXPECT_EQ(CountedService::Instance().value, 0);
    EXPECT_EQ(CountedService::constructed, 2);
}

TEST(SingletonRegistry, RunsResetsNewestFirstAndForgetsThem) {
    SingletonRegistry::ResetAllForTests();
    std::vector<std::string> order;
    SingletonRegistry::RegisterReset([&order] { order.push_back("first"); });
    SingletonRegistry::RegisterReset([&order] { order.push_back("second"); });
    SingletonRegistry::ResetAllForTests();
    // The second round finds nothing registered, so order keeps its two entries.
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST(SingletonRegistry, AResetThatRegistersAgainIsKeptForTheNextRound) {
    SingletonRegistry::ResetAllForTests();
    int runs = 0;
    SingletonRegistry::RegisterReset([&runs] {
        ++runs;
        // Added while the registry is running its resets. It must wait for the next round, or runs
        // would already be 2 after the first. It does not register again, so nothing pointing at
        // the local counter remains after round two.
        SingletonRegistry::RegisterReset([&runs] { ++runs; });
    });
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(runs, 1);
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(runs, 2);
}

// One instance's life in a slot, step by step, and what the registry holds afterwards.
enum class Step { Use, Replace, Empty, Reset };

// Counts its constructions and destructions, and writes its name to the journal when destroyed if
// it was given one.
struct Tracked {
    explicit Tracked(std::vector<std::string>* journalToFill = nullptr, std::string ownName = {})
        : journal(journalToFill), name(std::move(ownName)) {
        ++constructed;
    }
    ~Tracked() {
        ++destroyed;
        if (journal) journal->push_back(name);
    }
    static inline int constructed = 0;
    static inline int destroyed = 0;
    std::vector<std::string>* journal;
    std::string name;
};

// A sequence of steps and the totals expected after the last one; filled tells whether the slot
// still holds an instance.
struct SlotLifeCase {
    const char* name;
    std::vector<Step> steps;
    size_t pendingResets;
    int constructed;
    int destroyed;
    bool filled;
};

TEST(SingletonSlot, RegistersOneResetPerLifeOfItsInstance) {
    // For example, Use, Empty, Use makes two instances and destroys the first, yet leaves one
    // pending reset, because emptying the slot by hand keeps its registration and the refill
    // relies on it.
    const SlotLifeCase cases[] = {
        {"the first use registers one reset", {Step::Use}, 1, 1, 0, true},
        {"a second use registers nothing more", {Step::Use, Step::Use}, 1, 1, 0, true},
        {"a replacement registers nothing more", {Step::Use, Step::Replace}, 1, 2, 1, true},
        {"emptying and filling again keeps one reset", {Step::Use, Step::Empty, Step::Use}, 1, 2, 1, true},
        {"an empty slot registers nothing", {Step::Empty}, 0, 0, 0, false},
        {"the reset drops the instance and its registration", {Step::Use, Step::Reset}, 0, 1, 1, false},
        {"a use after the reset registers again", {Step::Use, Step::Reset, Step::Use}, 1, 2, 1, true},
        {"an emptied slot's reset is harmless", {Step::Use, Step::Empty, Step::Reset}, 0, 1, 1, false},
    };
    // All cases share this slot, so each starts with a registry reset that empties whatever the
    // case before left in it.
    static SingletonSlot<std::unique_ptr<Tracked>> slot;
    for (const SlotLifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::ResetAllForTests();
        Tracked::constructed = 0;
        Tracked::destroyed = 0;
        for (Step step : c.steps) {
            switch (step) {
            case Step::Use:
                // Mirrors lazy creation: a use fills an empty slot and leaves a full one alone,
                // while Replace overwrites regardless.
                if (!slot) slot.Set(std::make_unique<Tracked>());
                break;
            case Step::Replace: slot.Set(std::make_unique<Tracked>()); break;
            case Step::Empty: slot.Set(nullptr); break;
            case Step::Reset: SingletonRegistry::ResetAllForTests(); break;
            }
        }
        EXPECT_EQ(SingletonRegistry::PendingResetCount(), c.pendingResets);
        EXPECT_EQ(Tracked::constructed, c.constructed);
        EXPECT_EQ(Tracked::destroyed, c.destroyed);
        EXPECT_EQ(static_cast<bool>(slot), c.filled);
    }
    SingletonRegistry::ResetAllForTests();
}

TEST(SingletonSlot, TheResetDropsInstancesNewestFirstAndKeepsTheFirstFillsPlace) {
    SingletonRegistry::ResetAllForTests();
    static SingletonSlot<std::unique_ptr<Tracked>> older, newer;
    std::vector<std::string> journal;
    older.Set(std::make_unique<Tracked>(&journal, "older"));
    newer.Set(std::make_unique<Tracked>(&journal, "newer"));
    // Refilled after the newer slot, yet still reset where it first registered.
    older.Set(std::make_unique<Tracked>(&journal, "older again"));
    // Replacing the first instance already wrote "older"; that entry is removed so that just the
    // reset's own order is compared.
    journal.clear();
    // Also needed before the test ends: the static slots outlive the local journal that their
    // instances write to on destruction.
    SingletonRegistry::ResetAllForTests();
    // Newest registration goes first. The refill of older did not register again, so it keeps its
    // place behind newer.
    EXPECT_EQ(journal, (std::vector<std::string>{"newer", "older again"}));
    EXPECT_FALSE(older);
    EXPECT_FALSE(newer);
}

// A destructor that reaches its own slot during the reset finds it empty, and a refill there is kept
// for the next round.
struct Reentrant {
    ~Reentrant();
    static inline SingletonSlot<std::unique_ptr<Reentrant>> slot;
    static inline bool sawEmptySlot = false;
    static inline bool refill = false;
};
Reentrant::~Reentrant() {
    // Reads the slot while this object is being destroyed, which shows whether the slot let go of
    // it beforehand.
    sawEmptySlot = !slot;
    // The flag is cleared before the refill, so the replacement's own destructor will not refill
    // again and the next round can leave the slot empty.
    if (std::exchange(refill, false)) slot.Set(std::make_unique<Reentrant>());
}

TEST(SingletonSlot, ADestructorSeesItsSlotEmptyAndARefillRegistersForTheNextRound) {
    SingletonRegistry::ResetAllForTests();
    Reentrant::slot.Set(std::make_unique<Reentrant>());
    Reentrant::refill = true;
    SingletonRegistry::ResetAllForTests();
    EXPECT_TRUE(Reentrant::sawEmptySlot);
    EXPECT_TRUE(Reentrant::slot);
    // The registration made during the reset survives that round instead of being wiped with the
    // old ones.
    EXPECT_EQ(SingletonRegistry::PendingResetCount(), 1u);
    SingletonRegistry::ResetAllForTests();
    EXPECT_FALSE(Reentrant::slot);
}

} // namespace
} // namespace Tarvo
