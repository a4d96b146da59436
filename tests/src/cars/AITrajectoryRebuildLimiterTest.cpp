#include "src/cars/AITrajectoryRebuildLimiter.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::Velorun::AITrajectoryRebuildLimiter;

// One frame: every listed agent asks once, then the after-frame reset runs.
std::vector<bool> Frame(AITrajectoryRebuildLimiter& limiter, const std::vector<int>& agents) {
    std::vector<bool> granted;
    for (int id : agents) {
        limiter.RequestRebuildsLimitReset();
        granted.push_back(limiter.IsTrajectoryCanBeRebuilded(id));
    }
    limiter.UpdateObject(0.02f);
    return granted;
}

TEST(AITrajectoryRebuildLimiterTest, ThirdRebuildInAFrameIsRefusedAndGrantedNextFrame) {
    AITrajectoryRebuildLimiter limiter;
    for (int i = 0; i < 3; ++i) limiter.OnAgentAdded();
    EXPECT_EQ(Frame(limiter, {1, 2, 3}), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Frame(limiter, {1, 2, 3}), (std::vector<bool>{false, false, true}));
    // Everyone has had a turn: a new cycle starts.
    EXPECT_EQ(Frame(limiter, {1, 2, 3}), (std::vector<bool>{true, true, false}));
}

TEST(AITrajectoryRebuildLimiterTest, RemovedAgentDoesNotHoldTheCycleOpen) {
    AITrajectoryRebuildLimiter limiter;
    for (int i = 0; i < 3; ++i) limiter.OnAgentAdded();
    EXPECT_EQ(Frame(limiter, {1, 2}), (std::vector<bool>{true, true}));
    limiter.OnAgentRemoved(3);
    EXPECT_EQ(limiter.AIAgentsCount, 2);
    // The cycle of the two that are left is complete: it restarts after this frame.
    EXPECT_EQ(Frame(limiter, {1, 2}), (std::vector<bool>{false, false}));
    EXPECT_EQ(Frame(limiter, {1, 2}), (std::vector<bool>{true, true}));
}

TEST(AITrajectoryRebuildLimiterTest, AgentCountNeverGoesBelowZero) {
    AITrajectoryRebuildLimiter limiter;
    limiter.OnAgentRemoved(7);
    EXPECT_EQ(limiter.AIAgentsCount, 0);
    EXPECT_EQ(Frame(limiter, {7}), (std::vector<bool>{true}));
    EXPECT_EQ(Frame(limiter, {7}), (std::vector<bool>{true}));
}

} // namespace
