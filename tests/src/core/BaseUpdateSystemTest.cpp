#include "src/core/SimpleUpdater.h"
#include "tests/src/core/TestUpdatables.h"

#include <gtest/gtest.h>

#include <functional>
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

// What b does during its update in the first pass, and who runs in that pass and the next. Whatever b
// does to the list, nobody else loses or repeats a turn.
struct RegistrationDuringAPass {
    const char* what;
    std::function<void(SimpleUpdater&, RecordingUpdatable& a, RecordingUpdatable& b, RecordingUpdatable& c)> duringB;
    std::vector<std::string> firstPass;
    std::vector<std::string> secondPass;
};

TEST(BaseUpdateSystemPassTest, RegistrationChangesDuringAPassLeaveTheOtherEntriesTheirTurns) {
    const std::vector<RegistrationDuringAPass> cases = {
        {"removes an earlier entry", [](SimpleUpdater& l, auto& a, auto&, auto&) { l.RemoveFromUpdate(&a); },
         {"a", "b", "c"}, {"b", "c"}},
        {"removes itself", [](SimpleUpdater& l, auto&, auto& b, auto&) { l.RemoveFromUpdate(&b); },
         {"a", "b", "c"}, {"a", "c"}},
        {"removes a later entry", [](SimpleUpdater& l, auto&, auto&, auto& c) { l.RemoveFromUpdate(&c); },
         {"a", "b"}, {"a", "b"}},
        {"removes an earlier entry and puts it back",
         [](SimpleUpdater& l, auto& a, auto&, auto&) { l.RemoveFromUpdate(&a); l.AddToUpdate(&a); },
         {"a", "b", "c"}, {"b", "c", "a"}},
        {"removes itself and comes back",
         [](SimpleUpdater& l, auto&, auto& b, auto&) { l.RemoveFromUpdate(&b); l.AddToUpdate(&b); },
         {"a", "b", "c"}, {"a", "c", "b"}},
        {"removes a later entry and puts it back",
         [](SimpleUpdater& l, auto&, auto&, auto& c) { l.RemoveFromUpdate(&c); l.AddToUpdate(&c); },
         {"a", "b", "c"}, {"a", "b", "c"}},
        {"re-adds an entry still registered", [](SimpleUpdater& l, auto& a, auto&, auto&) { l.AddToUpdate(&a); },
         {"a", "b", "c"}, {"a", "b", "c"}},
        {"clears the layer and registers a later entry again",
         [](SimpleUpdater& l, auto&, auto&, auto& c) { l.Clear(); l.AddToUpdate(&c); }, {"a", "b", "c"}, {"c"}},
        {"clears the layer and comes back", [](SimpleUpdater& l, auto&, auto& b, auto&) { l.Clear(); l.AddToUpdate(&b); },
         {"a", "b"}, {"b"}},
    };
    for (const RegistrationDuringAPass& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<Entry> passLog;
        RecordingUpdatable a{"a", passLog};
        RecordingUpdatable b{"b", passLog};
        RecordingUpdatable c{"c", passLog};
        SimpleUpdater passLayer;
        for (RecordingUpdatable* entry : {&a, &b, &c}) passLayer.AddToUpdate(entry);
        bool done = false;
        b.onUpdate = [&] {
            if (done) return;
            done = true;
            test.duringB(passLayer, a, b, c);
        };
        const auto passNames = [&] {
            std::vector<std::string> names;
            for (const Entry& entry : passLog) names.push_back(entry.name);
            passLog.clear();
            return names;
        };
        passLayer.UpdateObject(0.1f);
        EXPECT_EQ(passNames(), test.firstPass);
        passLayer.UpdateObject(0.1f);
        EXPECT_EQ(passNames(), test.secondPass);
    }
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
    // The pass is over all the same: registering again afterwards works as between any two passes.
    a.onUpdate = nullptr;
    layer.RemoveFromUpdate(&a);
    layer.AddToUpdate(&a);
    log.clear();
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(BaseUpdateSystemTest, RemovingAnUnknownObjectDoesNothing) {
    layer.AddToUpdate(&a);
    layer.RemoveFromUpdate(&b);
    layer.UpdateObject(0.1f);
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
}

} // namespace
} // namespace Tarvo
