#include "src/cars/ObstacleAvoidanceTrajectoryBuilder.h"

#include "src/obstacles/RaceTrackObstaclesRegister.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ObstacleTests {
namespace {

using Builder = Tarvo::Velorun::ObstacleAvoidanceTrajectoryBuilder;
using Window = Builder::MovementWindow;
using Point = Tarvo::Velorun::CarMovementTrajectoryPoint;

struct Span {
    float left;
    float right;
};

std::vector<Span> Spans(const std::vector<Window>& windows) {
    std::vector<Span> spans;
    for (const Window& window : windows) spans.push_back({window.leftSideLateralOffset, window.rightSideLateralOffset});
    return spans;
}

void ExpectSpans(const std::vector<Window>& windows, const std::vector<Span>& expected, const std::string& label) {
    const std::vector<Span> spans = Spans(windows);
    ASSERT_EQ(spans.size(), expected.size()) << label;
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_NEAR(spans[i].left, expected[i].left, 1e-3f) << label << " window " << i;
        EXPECT_NEAR(spans[i].right, expected[i].right, 1e-3f) << label << " window " << i;
    }
}

TEST(MovementWindowTest, ConstructorDerivesCentreAndWidth) {
    const Window window(-1.0f, 3.0f, 10.0f, 12.0f, true);
    EXPECT_FLOAT_EQ(window.LateralOffsetCenter, 1.0f);
    EXPECT_FLOAT_EQ(window.Width, 4.0f);
    EXPECT_TRUE(window.isNearLethalObstacle);
}

TEST(MovementWindowTest, CutoutRemovesTheIntervalFromTheWindow) {
    struct Case {
        const char* name;
        float left, right;
        bool kept;
        std::vector<Span> pieces;
    };
    const std::vector<Case> cases{
        {"disjoint on the right", 5.0f, 6.0f, true, {{-5.0f, 5.0f}}},
        {"disjoint on the left", -7.0f, -5.0f, true, {{-5.0f, 5.0f}}},
        {"covering", -6.0f, 6.0f, false, {}},
        {"exactly covering", -5.0f, 5.0f, false, {}},
        {"inside splits", -1.0f, 1.0f, true, {{-5.0f, -1.0f}, {1.0f, 5.0f}}},
        {"over the left edge", -6.0f, 0.0f, true, {{0.0f, 5.0f}}},
        {"over the right edge", 0.0f, 6.0f, true, {{-5.0f, 0.0f}}},
        {"meeting the left edge", -5.0f, 0.0f, true, {{0.0f, 5.0f}}},
        {"meeting the right edge", 0.0f, 5.0f, true, {{-5.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        Window window(-5.0f, 5.0f, 10.0f, 12.0f, true);
        std::vector<Window> pieces;
        EXPECT_EQ(window.CutoutIntersectionWithArea(c.left, c.right, 11.0f, 14.0f, pieces), c.kept) << c.name;
        ExpectSpans(pieces, c.pieces, c.name);
    }
}

TEST(MovementWindowTest, CutoutPiecesSpanBothStretchesAndKeepTheLethalFlag) {
    Window window(-5.0f, 5.0f, 10.0f, 12.0f, true);
    std::vector<Window> pieces;
    ASSERT_TRUE(window.CutoutIntersectionWithArea(-1.0f, 1.0f, 11.0f, 14.0f, pieces));
    for (const Window& piece : pieces) {
        EXPECT_FLOAT_EQ(piece.frontPointDistanceFromStart, 10.0f);
        EXPECT_FLOAT_EQ(piece.backPointDistanceFromStart, 14.0f);
        EXPECT_TRUE(piece.isNearLethalObstacle);
    }
}

TEST(MovementWindowTest, IntersectionWithAreaAlongTheRoad) {
    const Window window(-5.0f, 5.0f, 10.0f, 20.0f, false);
    struct Case {
        float front, back;
        bool intersects;
    };
    const std::vector<Case> cases{{21.0f, 25.0f, false}, {5.0f, 9.0f, false}, {5.0f, 12.0f, true}, {18.0f, 25.0f, true},
                                  {12.0f, 14.0f, true},  {5.0f, 25.0f, true}, {20.0f, 22.0f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(window.IsIntersectsWithArea((c.front + c.back) * 0.5f, c.front, c.back), c.intersects)
            << c.front << ".." << c.back;
}

TEST(TrajectorySmoothingTest, MergesPointsCloseAlongTheRoadOrBehind) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        std::vector<Point> expected;
    };
    const std::vector<Case> cases{
        {"exactly 2 apart merge", {{10.0f, 0.0f, false}, {12.0f, 2.0f, true}}, {{11.0f, 1.0f, true}}},
        {"more than 2 apart stay", {{10.0f, 0.0f, false}, {12.5f, 2.0f, false}}, {{10.0f, 0.0f, false}, {12.5f, 2.0f, false}}},
        {"behind its predecessor merges", {{10.0f, 0.0f, false}, {6.0f, 2.0f, false}}, {{8.0f, 1.0f, false}}},
        {"merges repeat from the start",
         {{10.0f, 0.0f, false}, {11.0f, 2.0f, false}, {20.0f, 4.0f, false}, {21.0f, 6.0f, false}},
         {{10.5f, 1.0f, false}, {20.5f, 5.0f, false}}},
        {"a single point stays", {{10.0f, 0.0f, false}}, {{10.0f, 0.0f, false}}},
    };
    for (const Case& c : cases) {
        std::vector<Point> points = c.points;
        Builder::SmoothMovementTrajectory(points);
        ASSERT_EQ(points.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].distanceFromStart, c.expected[i].distanceFromStart) << c.name;
            EXPECT_FLOAT_EQ(points[i].lateralOffset, c.expected[i].lateralOffset) << c.name;
            EXPECT_EQ(points[i].isNearLethalObstacle, c.expected[i].isNearLethalObstacle) << c.name;
        }
    }
}

TEST(WindowSelectionTest, ContainingWindowWinsElseTheNearestEdge) {
    const std::vector<Window> group{{-5.0f, -2.0f, 10.0f, 12.0f, true}, {0.0f, 1.0f, 10.0f, 12.0f, true}, {3.0f, 5.0f, 10.0f, 12.0f, true}};
    struct Case {
        float offset;
        float chosenLeft;
    };
    const std::vector<Case> cases{{0.5f, 0.0f}, {1.0f, 0.0f}, {-5.0f, -5.0f}, {-1.5f, -5.0f}, {2.0f, 0.0f}, {2.5f, 3.0f}, {9.0f, 3.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Builder::SelectMovementWindowFromGroup(group, c.offset).leftSideLateralOffset, c.chosenLeft) << c.offset;
}

TEST(TrajectoryFromWindowsTest, CarOffsetInsideACandidateWindowPicksItOverAWiderOne) {
    const std::vector<Window> windows{{-5.0f, -1.0f, 20.0f, 24.0f, true}, {1.0f, 2.5f, 20.0f, 24.0f, true}};
    const Engine::Bounds car(Engine::Vector3::zero(), {1.0f, 1.0f, 4.0f});
    std::vector<Point> points;
    Builder::BuildMovementTrajectoryFromWindows(windows, 1.5f, car, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[0].distanceFromStart, 19.0f);
    EXPECT_FLOAT_EQ(points[1].distanceFromStart, 25.0f);
    EXPECT_FLOAT_EQ(points[0].lateralOffset, 1.75f);
    EXPECT_FLOAT_EQ(points[1].lateralOffset, 1.75f);
    EXPECT_TRUE(points[0].isNearLethalObstacle);
}

TEST(TrajectoryFromWindowsTest, OnlyWindowWideEnoughForTheCarIsChosen) {
    // The car sits in the narrow lane, but it does not fit there.
    const std::vector<Window> windows{{-5.0f, -1.0f, 20.0f, 24.0f, false}, {1.0f, 1.5f, 20.0f, 24.0f, false}};
    const Engine::Bounds car(Engine::Vector3::zero(), {1.0f, 1.0f, 4.0f});
    std::vector<Point> points;
    Builder::BuildMovementTrajectoryFromWindows(windows, 1.2f, car, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[0].lateralOffset, -3.0f);
}

TEST(TrajectoryFromWindowsTest, SeparateStretchesEachGetTwoPointsFollowingTheRunningOffset) {
    const std::vector<Window> windows{{-5.0f, -1.0f, 20.0f, 24.0f, true},
                                      {1.0f, 5.0f, 20.0f, 24.0f, true},
                                      {-5.0f, -2.0f, 40.0f, 44.0f, true},
                                      {2.0f, 5.0f, 40.0f, 44.0f, true}};
    const Engine::Bounds car(Engine::Vector3::zero(), {1.0f, 1.0f, 4.0f});
    std::vector<Point> points;
    Builder::BuildMovementTrajectoryFromWindows(windows, 4.0f, car, points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].lateralOffset, 3.0f);
    EXPECT_FLOAT_EQ(points[2].lateralOffset, 3.5f);
    EXPECT_FLOAT_EQ(points[2].distanceFromStart, 39.0f);
    EXPECT_FLOAT_EQ(points[3].distanceFromStart, 45.0f);
}

class TrajectoryBuilderOnRoadTest : public ObstacleTestFixture {
protected:
    std::vector<Window> WindowsOf(const std::vector<ObstacleBounds*>& obstacles) {
        std::vector<Window> windows{{-1.0f, 1.0f, 0.0f, 1.0f, false}};  // left over from an earlier plan
        Builder::BuildMovementWindowsFromObstaclesBuffer(obstacles, static_cast<int>(obstacles.size()), windows);
        return windows;
    }
    // The trajectory list is reused between plans, so it starts with stale points that must go.
    std::vector<Point> Plan(int ownBoundsID, float lateral, float distance, float speed, bool expectTrajectory) {
        std::vector<Point> points{{1.0f, 1.0f, true}};
        EXPECT_EQ(Builder::BuildTrajectoryAroundObstacles(ownBoundsID, lateral, distance, speed, car, points), expectTrajectory);
        EXPECT_EQ(points.empty(), !expectTrajectory);
        return points;
    }
    const Engine::Bounds car{Engine::Vector3::zero(), {1.0f, 1.0f, 4.0f}};
};

TEST_F(TrajectoryBuilderOnRoadTest, NoObstaclesGiveNoTrajectory) {
    PlaceObstacle({.distance = 10.0f});
    RunFrames(2);
    // The only obstacle is behind the car.
    Plan(0, 0.0f, 50.0f, 100.0f, false);
}

TEST_F(TrajectoryBuilderOnRoadTest, ObstacleCoveringTheRoadGivesNoWindowAndNoTrajectory) {
    ObstacleBounds* wall = PlaceObstacle({.distance = 30.0f, .size = {RoadWidth, 1.0f, 1.0f}});
    RunFrames(2);
    EXPECT_TRUE(WindowsOf({wall}).empty());
    Plan(0, 0.0f, 10.0f, 100.0f, false);
}

TEST_F(TrajectoryBuilderOnRoadTest, LaneOfHalfAUnitIsAWindowNarrowerIsNot) {
    struct Case {
        float laneWidth;
        size_t windows;
    };
    for (const Case& c : std::vector<Case>{{0.5f, 1u}, {0.49f, 0u}, {2.0f, 1u}}) {
        const float obstacleWidth = RoadWidth - c.laneWidth;
        ObstacleBounds* obstacle = PlaceObstacle({.distance = 30.0f, .lateral = (RoadWidth - obstacleWidth) * 0.5f, .size = {obstacleWidth, 1.0f, 1.0f}});
        RunFrames(2);
        EXPECT_EQ(WindowsOf({obstacle}).size(), c.windows) << c.laneWidth;
        obstacle->SetEnabled(false);
    }
}

TEST_F(TrajectoryBuilderOnRoadTest, LanesBesideAnObstacleSpanItsPosedExtentAlongTheRoad) {
    ObstacleBounds* obstacle =
        PlaceObstacle({.distance = 30.0f, .size = {4.0f, 1.0f, 1.0f}, .rotation = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)});
    RunFrames(2);
    const std::vector<Window> windows = WindowsOf({obstacle});
    // The lateral span comes from the box's local sides, which the turn lines up along the road.
    ExpectSpans(windows, {{-5.0f, 0.0f}, {0.0f, 5.0f}}, "turned box");
    EXPECT_NEAR(windows[0].frontPointDistanceFromStart, 28.0f, 1e-3f);
    EXPECT_NEAR(windows[0].backPointDistanceFromStart, 32.0f, 1e-3f);
}

TEST_F(TrajectoryBuilderOnRoadTest, LaterObstaclesCutTheWindowsOfNearerOnes) {
    struct Case {
        const char* name;
        float lateral;
        float width;
        std::vector<Span> expected;
    };
    // The first obstacle covers [-5, -2] and leaves the lane [-2, 5].
    const std::vector<Case> cases{
        {"inside splits the lane", 1.5f, 1.0f, {{-2.0f, 1.0f}, {2.0f, 5.0f}}},
        {"covering removes the lane", 1.5f, 8.0f, {}},
        {"meeting the lane's edge keeps the rest", -1.0f, 2.0f, {{0.0f, 5.0f}}},
    };
    for (const Case& c : cases) {
        ObstacleBounds* first = PlaceObstacle({.distance = 30.0f, .lateral = -3.5f, .size = {3.0f, 1.0f, 2.0f}});
        ObstacleBounds* second = PlaceObstacle({.distance = 30.5f, .lateral = c.lateral, .size = {c.width, 1.0f, 2.0f}});
        RunFrames(2);
        ExpectSpans(WindowsOf({first, second}), c.expected, c.name);
        first->SetEnabled(false);
        second->SetEnabled(false);
    }
}

TEST_F(TrajectoryBuilderOnRoadTest, SteersThroughTheFreeLaneAroundALethalObstacle) {
    PlaceObstacle({.distance = 30.0f, .lateral = -1.0f, .size = {8.0f, 1.0f, 2.0f}});
    RunFrames(2);
    const std::vector<Point> points = Plan(0, -2.0f, 10.0f, 100.0f, true);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].lateralOffset, 4.0f, 1e-3f);
    EXPECT_NEAR(points[0].distanceFromStart, 28.0f, 1e-3f);
    EXPECT_NEAR(points[1].distanceFromStart, 32.0f, 1e-3f);
    EXPECT_TRUE(points[0].isNearLethalObstacle);
}

TEST_F(TrajectoryBuilderOnRoadTest, OtherCarsArePlannedAroundWithoutTheCarsOwnBounds) {
    ObstacleBounds* own = PlaceObstacle({.distance = 20.0f, .lateral = 3.0f, .size = {2.0f, 1.0f, 4.0f}, .lethal = false});
    PlaceObstacle({.distance = 26.0f, .lateral = -2.0f, .size = {6.0f, 1.0f, 4.0f}, .lethal = false});
    RunFrames(2);
    const std::vector<Point> points = Plan(own->GetInstanceID(), 3.0f, 20.0f, 100.0f, true);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].lateralOffset, 3.0f, 1e-3f);
    EXPECT_FALSE(points[0].isNearLethalObstacle);
}

TEST_F(TrajectoryBuilderOnRoadTest, OtherCarsAreAddedOnlyWellBeforeTheFirstLethalObstacle) {
    struct Case {
        float otherCarDistance;
        size_t points;
    };
    // At top speed the planner looks at least 70 ahead; the lethal stretch starts at 79.5 and other cars
    // closer than 15 to it are left out.
    for (const Case& c : std::vector<Case>{{30.0f, 4u}, {70.0f, 2u}}) {
        ObstacleBounds* lethal = PlaceObstacle({.distance = 80.0f, .lateral = -3.0f, .size = {4.0f, 1.0f, 1.0f}});
        ObstacleBounds* other = PlaceObstacle({.distance = c.otherCarDistance, .lateral = 3.0f, .size = {4.0f, 1.0f, 1.0f}, .lethal = false});
        RunFrames(2);
        const std::vector<Point> points = Plan(0, 0.0f, 10.0f, 200.0f, true);
        ASSERT_EQ(points.size(), c.points) << c.otherCarDistance;
        EXPECT_EQ(points.front().isNearLethalObstacle, c.points == 2u) << c.otherCarDistance;
        EXPECT_TRUE(points.back().isNearLethalObstacle) << c.otherCarDistance;
        lethal->SetEnabled(false);
        other->SetEnabled(false);
    }
}

} // namespace
} // namespace ObstacleTests
