/*
 * Exercises a walker that advances along markers by step lengths and returns an interpolated
 * position and rotation. Move keeps state, so each call goes on from where the last one stopped,
 * while Lerp works on a const path and takes a fraction of the whole length. Reset puts a finished
 * path back to its start.
 */
#include "src/track/MovementByDirectedPath.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::Velorun::DirectedPoint;
using Tarvo::Velorun::MovementByDirectedPath;

// Three markers: 10 along z, then 5 along x, turning 90 degrees on the way.
MovementByDirectedPath MakePath() {
    return MovementByDirectedPath({{{0, 0, 0}, Quaternion::identity()},
                                   {{0, 0, 10}, Quaternion::Euler(0, 90, 0)},
                                   {{5, 0, 10}, Quaternion::Euler(0, 90, 0)}});
}

TEST(MovementByDirectedPathTest, LengthAndResetState) {
    MovementByDirectedPath path = MakePath();
    EXPECT_FLOAT_EQ(path.GetPathLength(), 15.0f);
    // Three markers make two legs, 10 and 5, which sum to the 15 above.
    ASSERT_EQ(path.cachedDistancesBetweenPoints.size(), 2u);
    EXPECT_EQ(path.currentPointIndex, 0);
    EXPECT_EQ(path.nextPointIndex, 1);
    EXPECT_FALSE(path.PathIsCompleted);
}

TEST(MovementByDirectedPathTest, MovingInterpolatesPositionAndRotation) {
    MovementByDirectedPath path = MakePath();
    const DirectedPoint half = path.Move(5.0f);
    EXPECT_NEAR(half.position.z, 5.0f, 1e-5f);
    // Half of the first leg is half of the turn from 0 to 90 degrees.
    EXPECT_NEAR(half.rotation.eulerAngles().y, 45.0f, 1e-3f);
    // Steps add up: 5 + 7 = 12 uses up the leg of 10 and leaves 2 on the next one.
    const DirectedPoint crossed = path.Move(7.0f);
    EXPECT_NEAR(crossed.position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(crossed.position.z, 10.0f, 1e-5f);
    EXPECT_EQ(path.currentPointIndex, 1);
    EXPECT_NEAR(path.NormalizedDistanceTraveled(), 12.0f / 15.0f, 1e-6f);
}

TEST(MovementByDirectedPathTest, StepExactlyToMarkerStopsOnItWithoutAdvancing) {
    MovementByDirectedPath path = MakePath();
    const DirectedPoint onMarker = path.Move(10.0f);
    EXPECT_NEAR(onMarker.position.z, 10.0f, 1e-5f);
    // Landing exactly on a marker does not advance the pair; that takes a step beyond it.
    EXPECT_EQ(path.currentPointIndex, 0);
    EXPECT_EQ(path.nextPointIndex, 1);
}

TEST(MovementByDirectedPathTest, OvershootCompletesAndKeepsReturningLastMarker) {
    MovementByDirectedPath path = MakePath();
    // The step of 20 overruns the 15 units, and the later steps must change nothing on the
    // completed path.
    for (float step : {20.0f, 1.0f, 3.0f}) {
        const DirectedPoint point = path.Move(step);
        EXPECT_EQ(point.position, (Vector3{5, 0, 10}));
        EXPECT_TRUE(path.PathIsCompleted);
        EXPECT_EQ(path.currentPointIndex, 2);
    }
    EXPECT_FLOAT_EQ(path.NormalizedDistanceTraveled(), 1.0f);
    path.Reset();
    EXPECT_FALSE(path.PathIsCompleted);
    EXPECT_EQ(path.currentPositionOnPath, Vector3::zero());
}

TEST(MovementByDirectedPathTest, LerpByFraction) {
    const MovementByDirectedPath path = MakePath();
    struct Case {
        float t;
        Vector3 expected;
    };
    // Half of 15 is 7.5, still on the first leg; 0.8 gives 12, which is 2 into the second.
    // Fractions outside 0 to 1 clamp to the end markers.
    for (const Case& c : {Case{0.0f, {0, 0, 0}}, Case{-1.0f, {0, 0, 0}}, Case{0.5f, {0, 0, 7.5f}},
                          Case{0.8f, {2, 0, 10}}, Case{1.0f, {5, 0, 10}}, Case{2.0f, {5, 0, 10}}}) {
        const Vector3 p = path.Lerp(c.t).position;
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.t;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.t;
    }
}

} // namespace
