#include "src/core/SimpleUpdater.h"
#include "tests/src/core/TestUpdatables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo {
namespace {

using Testing::RecordingUpdatable;
using Entry = RecordingUpdatable::Entry;

class BaseUpdateSystemTest : public ::testing::Test {
protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : log) names.push_back(entry.name);
        return names;
    }

    std::vector<Entry> log;
    RecordingUpdatable a{"a", log};
    RecordingUpdatable b{"b", log};
    RecordingUpdatable c{"c", log};
    SimpleUpdater layer;
};

TEST_F(BaseUpdateSystemTest, UpdatesInRegistrationOrderWithTheDelta) {
    layer.AddToUpdate(&b);
    layer.AddToUpdate(&a);
    layer.UpdateObject(0.25f);
    EXPECT_EQ(log, (std::vector<Entry>{{"b", 0.25f}, {"a", 0.25f}}));
    EXPECT_FALSE(layer.CanBeRemovedFromUpdate());
}

TEST_F(BaseUpdateSystemTest, AnObjectRegisteredTwiceIsUpdatedOncePerPass) {
    layer.AddToUpdate(&a);
    layer.AddToUpdate(&a);
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
}

TEST_F(BaseUpdateSystemTest, AnEntryAskingForRemovalIsDroppedAndTheOneBehindStillRuns) {
    layer.AddToUpdate(&a);
    layer.AddToUpdate(&b);
    layer.AddToUpdate(&c);
    layer.UpdateObject(0.1f);
    b.removable = true;
    log.clear();
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(layer.Contains(&b));
    b.removable = false;
    log.clear();
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(BaseUpdateSystemTest, NullEntriesArePrunedSilently) {
    layer.AddToUpdate(nullptr);
    layer.AddToUpdate(&a);
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
    EXPECT_FALSE(layer.Contains(nullptr));
}

TEST_F(BaseUpdateSystemTest, APausedLayerNeitherUpdatesNorPrunes) {
    layer.AddToUpdate(&a);
    layer.AddToUpdate(&b);
    a.removable = true;
    layer.Pause();
    EXPECT_TRUE(layer.IsPaused());
    layer.UpdateObject(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(layer.Contains(&a));
    a.removable = false;
    layer.Resume();
    EXPECT_FALSE(layer.IsPaused());
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(BaseUpdateSystemTest, AnObjectAddedDuringAPassRunsInThatPass) {
    layer.AddToUpdate(&a);
    a.onUpdate = [this] { layer.AddToUpdate(&b); };
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(BaseUpdateSystemTest, RemovingAnEarlierEntryDuringAPassSkipsTheOneThatMovesIn) {
    layer.AddToUpdate(&a);
    layer.AddToUpdate(&b);
    layer.AddToUpdate(&c);
    b.onUpdate = [this] { layer.RemoveFromUpdate(&a); };
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
    log.clear();
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(BaseUpdateSystemTest, ClearingDuringAPassEndsIt) {
    layer.AddToUpdate(&a);
    layer.AddToUpdate(&b);
    a.onUpdate = [this] { layer.Clear(); };
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
    EXPECT_FALSE(layer.Contains(&b));
}

TEST_F(BaseUpdateSystemTest, AThrowingEntryStopsThePass) {
    layer.AddToUpdate(&a);
    layer.AddToUpdate(&b);
    a.onUpdate = [] { throw std::runtime_error("update failed"); };
    EXPECT_THROW(layer.UpdateObject(0.1f), std::runtime_error);
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
    EXPECT_TRUE(layer.Contains(&b));
}

TEST_F(BaseUpdateSystemTest, RemovingAnUnknownObjectDoesNothing) {
    layer.AddToUpdate(&a);
    layer.RemoveFromUpdate(&b);
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
}

} // namespace
} // namespace Tarvo
