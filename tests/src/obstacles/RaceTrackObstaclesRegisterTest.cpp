/*
 * Places boxes on a test road and checks how the shared register tracks them and answers distance,
 * type and ignore-list queries. An obstacle joins only after frames have run, so tests place
 * obstacles, call RunFrames(2) and then read road positions or query. The register returns
 * pointers to the placed bounds, which lets results be compared by identity. A car is covered too,
 * since its bounds sit in the same register as ordinary obstacles.
 */
#include "src/obstacles/RaceTrackObstaclesRegister.h"

#include "src/cars/PlayerCarActor.h"
#include "src/core/The.h"
#include "src/cars/CarObstacleBounds.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ObstacleTests {
namespace {

using Tarvo::Velorun::EObstaclesRequestFlags;
using Tarvo::Velorun::RaceTrackObstaclesRegister;

class RaceTrackObstaclesRegisterTest : public ObstacleTestFixture {
protected:
    RaceTrackObstaclesRegister& Register() { return Tarvo::The::RaceTrackObstaclesRegister(); }
};

// Joining and leaving are not symmetric. Enabling takes effect only after frames have run, while
// disabling or destroying removes the obstacle at once, so the register holds no pointer to a
// destroyed one. Enabling again needs the same wait as the first time.
TEST_F(RaceTrackObstaclesRegisterTest, ObstacleEntersOneFrameAfterEnableAndLeavesOnDisable) {
    ObstacleBounds* obstacle = PlaceObstacle({});
    EXPECT_TRUE(Register().AllObstacles().empty());
    RunFrames(2);
    ASSERT_EQ(Register().AllObstacles().size(), 1u);
    obstacle->SetEnabled(false);
    EXPECT_TRUE(Register().AllObstacles().empty());
    obstacle->SetEnabled(true);
    RunFrames(2);
    ASSERT_EQ(Register().AllObstacles().size(), 1u);
    Engine::World::DestroyImmediate(obstacle->gameObject());
    EXPECT_TRUE(Register().AllObstacles().empty());
}

TEST_F(RaceTrackObstaclesRegisterTest, FlatBoxStillFindsTheRoadBelow) {
    // A box of zero height, raised 0.5 above the road, has no thickness to overlap the surface but
    // must still be matched to it. Its sides follow from lateral 1 and width 2: 1 - 1 = 0 and 1 +
    // 1 = 2.
    ObstacleBounds* flat = PlaceObstacle({.distance = 30.0f, .lateral = 1.0f, .size = {2.0f, 0.0f, 1.0f}, .height = 0.5f});
    RunFrames(2);
    EXPECT_TRUE(flat->IsOnRoad());
    EXPECT_NEAR(flat->LeftSideLateraloffset(), 0.0f, 1e-3f);
    EXPECT_NEAR(flat->RightSideLateralOffset(), 2.0f, 1e-3f);
}

TEST_F(RaceTrackObstaclesRegisterTest, StandingObstacleHasRoadDistanceAndLateralSpan) {
    // The lateral span is the centre plus and minus half the width: 2 - 1 = 1 on the left and 2 +
    // 1 = 3 on the right.
    ObstacleBounds* obstacle = PlaceObstacle({.distance = 42.0f, .lateral = 2.0f, .size = {2.0f, 1.0f, 1.0f}});
    RunFrames(2);
    EXPECT_NEAR(obstacle->DistanceFromRaceTrackStart(), 42.0f, 1e-3f);
    EXPECT_TRUE(obstacle->IsOnRoad());
    EXPECT_NEAR(obstacle->LeftSideLateraloffset(), 1.0f, 1e-3f);
    EXPECT_NEAR(obstacle->RightSideLateralOffset(), 3.0f, 1e-3f);
}

TEST_F(RaceTrackObstaclesRegisterTest, AheadMeansStrictlyBeyondTheObjectAndUpToTheRange) {
    ObstacleBounds* obstacle = PlaceObstacle({.distance = 35.0f});
    RunFrames(2);
    // The measured distance is used instead of the requested 35, so that a small placement error
    // cannot tip the exact boundary cases below.
    const float d = obstacle->DistanceFromRaceTrackStart();
    struct Case {
        const char* name;
        float objectDistance;
        float range;
        bool ahead;
    };
    // The interval is open at the object and closed at the far end. With d at 35, an object at 20
    // with range 15 reaches exactly 35 and finds the obstacle; 0.01 less ends at 34.99 and misses
    // it. An object standing at 35 itself finds nothing.
    const std::vector<Case> cases{
        {"at the object", d, 15.0f, false},
        {"at the range limit", 20.0f, d - 20.0f, true},
        {"just beyond the range", 20.0f, d - 20.0f - 0.01f, false},
        {"behind the object", d + 5.0f, 15.0f, false},
        {"well inside the range", d - 5.0f, 15.0f, true},
    };
    for (const Case& c : cases) {
        std::array<ObstacleBounds*, 2> buffer{};
        const int count = Register().GetNextObstaclesInFrontOfObjectNonAlloc(c.objectDistance, c.range, buffer, EObstaclesRequestFlags::All);
        EXPECT_EQ(count, c.ahead ? 1 : 0) << c.name;
        // The buffer starts out null for each case, so this also shows that a query without a hit
        // leaves the slot untouched or null.
        EXPECT_EQ(buffer[0], c.ahead ? obstacle : nullptr) << c.name;
    }
}

TEST_F(RaceTrackObstaclesRegisterTest, SmallBufferKeepsTheNearestInDistanceOrder) {
    std::vector<ObstacleBounds*> placed;
    // Placed out of order on purpose: indices 3, 1 and 4 are the boxes at 30, 40 and 50 m. Filling
    // the buffer with the first three found would give 70, 40 and 60 instead.
    for (float distance : {70.0f, 40.0f, 60.0f, 30.0f, 50.0f}) placed.push_back(PlaceObstacle({.distance = distance}));
    RunFrames(2);
    std::array<ObstacleBounds*, 3> buffer{};
    // The query covers 10 to 110 m and so reaches all five boxes; only the buffer's three slots
    // limit the count.
    const int count = Register().GetNextObstaclesInFrontOfObjectNonAlloc(10.0f, 100.0f, buffer, EObstaclesRequestFlags::All);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(buffer[0], placed[3]);
    EXPECT_EQ(buffer[1], placed[1]);
    EXPECT_EQ(buffer[2], placed[4]);
}

TEST_F(RaceTrackObstaclesRegisterTest, FlagsAndIgnoreListSelectObstacles) {
    ObstacleBounds* lethal = PlaceObstacle({.distance = 30.0f, .lethal = true});
    ObstacleBounds* soft = PlaceObstacle({.distance = 40.0f, .lethal = false});
    RunFrames(2);
    struct Case {
        EObstaclesRequestFlags flags;
        std::vector<int> ignore;
        std::vector<ObstacleBounds*> expected;
    };
    // Lethality flags select first-hand, and the ignore list takes out single obstacles by
    // instance ID. None selects nothing even though both boxes are in range, and a flag whose only
    // match is ignored also gives an empty result.
    const std::vector<Case> cases{
        {EObstaclesRequestFlags::None, {}, {}},
        {EObstaclesRequestFlags::Lethal, {}, {lethal}},
        {EObstaclesRequestFlags::NonLethal, {}, {soft}},
        {EObstaclesRequestFlags::All, {}, {lethal, soft}},
        {EObstaclesRequestFlags::All, {lethal->GetInstanceID()}, {soft}},
        {EObstaclesRequestFlags::NonLethal, {soft->GetInstanceID()}, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Four slots for two obstacles, so the count is decided by the filters and not by the room
        // in the buffer.
        std::array<ObstacleBounds*, 4> buffer{};
        const int count = Register().GetNextObstaclesInFrontOfObjectNonAlloc(0.0f, 100.0f, buffer, cases[i].flags, cases[i].ignore);
        // A wrong count ends the test here, because the loop below would otherwise read past the
        // end of the expected list.
        ASSERT_EQ(count, static_cast<int>(cases[i].expected.size())) << "case " << i;
        for (int k = 0; k < count; ++k) EXPECT_EQ(buffer[static_cast<size_t>(k)], cases[i].expected[static_cast<size_t>(k)]) << "case " << i;
    }
}

TEST_F(RaceTrackObstaclesRegisterTest, EmptyBufferGetsNothing) {
    PlaceObstacle({});
    RunFrames(2);
    // A buffer without slots is a valid argument: the result is the number of obstacles stored,
    // hence 0, not the number in range.
    EXPECT_EQ(Register().GetNextObstaclesInFrontOfObjectNonAlloc(0.0f, 100.0f, {}, EObstaclesRequestFlags::All), 0);
}

TEST_F(RaceTrackObstaclesRegisterTest, ObstaclesOffTheRoadAreNeverAhead) {
    // Beside the road, and mounted upside down above it.
    ObstacleBounds* beside = PlaceObstacle({.distance = 30.0f, .lateral = 12.0f});
    // The half turn about z points the box's underside away from the road, and height 6 lifts it
    // above. Both boxes, at 30 and 35 m, lie inside the queried 25 to 45 m, so only their being
    // off the road keeps them out.
    ObstacleBounds* hanging = PlaceObstacle({.distance = 35.0f, .rotation = Engine::Quaternion::Euler(0.0f, 0.0f, 180.0f), .height = 6.0f});
    RunFrames(2);
    EXPECT_FALSE(beside->IsOnRoad());
    EXPECT_FALSE(hanging->IsOnRoad());
    std::array<ObstacleBounds*, 4> buffer{};
    EXPECT_EQ(Register().GetNextObstaclesInFrontOfObjectNonAlloc(25.0f, 20.0f, buffer, EObstaclesRequestFlags::All), 0);
}

TEST_F(RaceTrackObstaclesRegisterTest, AllOfTypeSortsByDistanceWhenAsked) {
    ObstacleBounds* far = PlaceObstacle({.distance = 80.0f});
    ObstacleBounds* soft = PlaceObstacle({.distance = 60.0f, .lethal = false});
    ObstacleBounds* near = PlaceObstacle({.distance = 20.0f});
    RunFrames(2);
    // Without sorting, the result keeps the order of placement, here 80, 60, 20 m. Sorting gives
    // 20, 60, 80, and the type filter works together with it. Boxes placed without a lethal
    // setting count as lethal.
    EXPECT_EQ(Register().GetAllObstacleBoundsOfType(EObstaclesRequestFlags::All, false), (std::vector<ObstacleBounds*>{far, soft, near}));
    EXPECT_EQ(Register().GetAllObstacleBoundsOfType(EObstaclesRequestFlags::All, true), (std::vector<ObstacleBounds*>{near, soft, far}));
    EXPECT_EQ(Register().GetAllObstacleBoundsOfType(EObstaclesRequestFlags::Lethal, true), (std::vector<ObstacleBounds*>{near, far}));
}

TEST_F(RaceTrackObstaclesRegisterTest, ExtentAlongTheRoadFollowsThePosedBox) {
    struct Case {
        ObstaclePose pose;
        float extent;
    };
    // The extent is half the box's length measured along the road. A length of 4 gives 2; a
    // quarter turn puts the 1 m side along the road and gives 0.5. Scale counts only with
    // applyScale and acts on the box's own axes before the turn: width 3 times 2 is 6, turned
    // along the road it gives 3.
    const std::vector<Case> cases{
        {{.size = {1.0f, 1.0f, 4.0f}}, 2.0f},
        {{.size = {1.0f, 1.0f, 4.0f}, .rotation = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)}, 0.5f},
        {{.size = {1.0f, 1.0f, 4.0f}, .scale = {1.0f, 1.0f, 2.0f}, .applyScale = true}, 4.0f},
        {{.size = {1.0f, 1.0f, 4.0f}, .scale = {1.0f, 1.0f, 2.0f}, .applyScale = false}, 2.0f},
        {{.size = {3.0f, 1.0f, 1.0f}, .rotation = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f), .scale = {2.0f, 1.0f, 1.0f},
          .applyScale = true},
         3.0f},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        ObstacleBounds* obstacle = PlaceObstacle(cases[i].pose);
        RunFrames(2);
        EXPECT_NEAR(obstacle->ExtentAlongRoad(), cases[i].extent, 1e-3f) << "case " << i;
        // Takes the box out of the register before the next pose is placed.
        obstacle->SetEnabled(false);
    }
}

// A car brings its own bounds, linked back to it and not lethal. Its road distance must equal the
// car's own figure, so that two measures of one position cannot drift apart.
TEST_F(RaceTrackObstaclesRegisterTest, CarIsANonLethalObstacleAtItsOwnDistance) {
    Tarvo::Velorun::PlayerCarActor* car = PlacePlayerCar(*map, 50.0f, 2.0f);
    ASSERT_NE(car, nullptr);
    Tarvo::Velorun::CarObstacleBounds* bounds = car->ObstacleBounds();
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->Car(), car);
    EXPECT_FALSE(bounds->IsLethal());
    EXPECT_EQ(bounds->Bounds(), car->CarBounds());
    RunFrames(2);
    EXPECT_FLOAT_EQ(bounds->DistanceFromRaceTrackStart(), car->DistanceFromStart());
    std::array<ObstacleBounds*, 2> buffer{};
    // The car at 50 m lies within 30 to 70 m and is found like any other obstacle. Passing its
    // bounds' instance ID leaves it out, which is how a query can skip one particular car.
    EXPECT_EQ(Register().GetNextObstaclesInFrontOfObjectNonAlloc(30.0f, 40.0f, buffer, EObstaclesRequestFlags::NonLethal), 1);
    EXPECT_EQ(buffer[0], bounds);
    EXPECT_EQ(Register().GetNextObstaclesInFrontOfObjectNonAlloc(30.0f, 40.0f, buffer, EObstaclesRequestFlags::NonLethal,
                                                                 {bounds->GetInstanceID()}),
              0);
}

} // namespace
} // namespace ObstacleTests
