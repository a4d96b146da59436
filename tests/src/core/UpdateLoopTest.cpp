/*
 * Checks how UpdateLoop hands a frame to its groups of systems and how pausing it interacts with
 * the engine's global time scale. The fixture registers five recorders on one log, and RunFrame
 * makes the three calls of a frame.
 */
#include "src/core/UpdateLoop.h"
#include "engine/core/Time.h"
#include "tests/src/core/TestUpdatables.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo {
namespace {

using Testing::RecordingUpdatable;
using Entry = RecordingUpdatable::Entry;

class UpdateLoopTest : public ::testing::Test {
protected:
    // The unscaled system is registered between the two regular ones, so the expected log proves
    // that the group, not the registration order, decides when it runs.
    void SetUp() override {
        Engine::Time::Reset();
        loop.AddRegularUpdateSystem(&regular1);
        loop.AddUnscaledTimeSystem(&unscaled);
        loop.AddRegularUpdateSystem(&regular2);
        loop.AddPhysicsSystem(&physics);
        loop.AddLateUpdateSystem(&late);
    }
    void TearDown() override { Engine::Time::Reset(); }

    void RunFrame() {
        loop.RunPhysics(0.02f);
        loop.RunRegular(0.5f, 1.0f);
        loop.RunLateUpdate(0.5f);
    }

    std::vector<Entry> log;
    RecordingUpdatable regular1{"regular1", log};
    RecordingUpdatable regular2{"regular2", log};
    RecordingUpdatable unscaled{"unscaled", log};
    RecordingUpdatable physics{"physics", log};
    RecordingUpdatable late{"late", log};
    // Declared last and so destroyed first, while the systems it points to still exist.
    UpdateLoop loop;
};

TEST_F(UpdateLoopTest, DrivesEachGroupWithItsDeltaInOrder) {
    RunFrame();
    EXPECT_EQ(log, (std::vector<Entry>{
                       {"physics", 0.02f}, {"regular1", 0.5f}, {"regular2", 0.5f}, {"unscaled", 1.0f}, {"late", 0.5f}}));
}

TEST_F(UpdateLoopTest, APausedLoopRunsNothing) {
    loop.Pause();
    EXPECT_TRUE(loop.IsPaused());
    RunFrame();
    EXPECT_TRUE(log.empty());
    loop.Resume();
    EXPECT_FALSE(loop.IsPaused());
    RunFrame();
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(UpdateLoopTest, PauseKeepsTheTimeScaleAndResumeRestoresTheSavedOne) {
    Engine::Time::SetTimeScale(0.75f);
    loop.Pause();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.75f);
    Engine::Time::SetTimeScale(0.0f);
    // A second Pause must not save the 0 set just before; Resume still restores 0.75 from the
    // first one.
    loop.Pause();
    loop.Resume();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.75f);
}

TEST_F(UpdateLoopTest, ResumeWithoutPauseLeavesTheTimeScale) {
    Engine::Time::SetTimeScale(0.3f);
    loop.Resume();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.3f);
}

} // namespace
} // namespace Tarvo
