/*
 * Checks how cars are arranged in rows on the start grid: which cars share a row, how much road
 * the grid needs, and where each car ends up. MakeCars creates stub cars of given sizes and also
 * keeps them in the placed list, in the same order. The length and pairing tests pass its return
 * value on, while the SetupCars tests use the placed list to read the recorded positions
 * afterwards.
 */
#include "src/race/CarsOnTrackStartPlacingUtility.h"

#include "tests/src/cars/CarTestFixture.h"
#include "tests/src/cars/StubCarActor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tarvo::Velorun::CarActor;
using Tarvo::Velorun::CarsOnTrackStartPlacingUtility;

// Remembers where it was placed instead of driving there.
class PlacedStubCar : public CarTests::StubCarActor {
public:
    Engine::Vector3 placedPosition;
    bool placed = false;
    // Does not call the base Setup, so a test sees the requested position itself. The flag tells a
    // car placed at the origin from one that was never placed.
    void Setup(const Engine::Vector3& position, const Engine::Quaternion&, const Tarvo::Velorun::RoadSlicesMap*) override {
        placedPosition = position;
        placed = true;
    }
};

struct CarSize {
    float width;
    float length;
};

class CarsOnTrackStartPlacingUtilityTest : public CarTests::CarTestFixture {
protected:
    std::vector<CarActor*> MakeCars(const std::vector<CarSize>& sizes) {
        std::vector<CarActor*> cars;
        for (const CarSize& size : sizes) {
            auto* car = Engine::GameObject::Create("Car")->AddComponent<PlacedStubCar>();
            // Width runs along x and length along z, the same axes the position checks use.
            car->carBounds.SetSize({size.width, 1.0f, size.length});
            placed.push_back(car);
            cars.push_back(car);
        }
        return cars;
    }

    std::vector<PlacedStubCar*> placed;
};

// Defaults: 2 cars a row, 5 m between rows.
struct LengthCase {
    std::vector<CarSize> cars;
    float trackWidth;
    float expected;
};

class SpawnAreaLengthTest : public CarsOnTrackStartPlacingUtilityTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(SpawnAreaLengthTest, AddsTheLongestCarOfEveryRowAndSpacingBetweenRows) {
    EXPECT_FLOAT_EQ(CarsOnTrackStartPlacingUtility::CalculateRequiredLengthOfSpawnArea(MakeCars(GetParam().cars), GetParam().trackWidth),
                    GetParam().expected);
}

// Five cars make rows of 2, 2 and 1, so the length is 4 + 5 + 4 + 5 + 4 = 22. A row with lengths 4
// and 6 takes 6, and an empty list needs no road at all.
INSTANTIATE_TEST_SUITE_P(StartGrid, SpawnAreaLengthTest,
                         ::testing::Values(LengthCase{{}, 8.0f, 0.0f}, LengthCase{{{2, 4}}, 8.0f, 4.0f},
                                           LengthCase{{{2, 4}, {2, 6}}, 8.0f, 6.0f},
                                           LengthCase{{{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}}, 8.0f, 22.0f},
                                           // The wide car counts alone and again with the next car.
                                           LengthCase{{{2, 4}, {5, 6}, {2, 4}}, 8.0f, 4 + 5 + 6 + 5 + 6.0f}));

struct PairCase {
    std::vector<CarSize> cars;
    float trackWidth;
    int first;
    size_t expectedCount;
};

class CarsInPairTest : public CarsOnTrackStartPlacingUtilityTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(CarsInPairTest, TakesCarsThatFitSideBySide) {
    std::vector<CarActor*> row;
    CarsOnTrackStartPlacingUtility::GetCarsInPair(MakeCars(GetParam().cars), GetParam().trackWidth, GetParam().first, row);
    ASSERT_EQ(row.size(), GetParam().expectedCount);
    // Compares the pointers, so the row must hold the very cars that start at the given index, in
    // list order.
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i], placed[GetParam().first + i]);
}

// Starting at index 2 of three cars leaves one for the row. Two cars of 5 m would need 10 m, so
// one stands alone. A car of 10 m exceeds the 8 m track and is still taken, so a row is not left
// empty. Two cars of 4 m fill the width exactly and still share it.
INSTANTIATE_TEST_SUITE_P(StartGrid, CarsInPairTest,
                         ::testing::Values(PairCase{{{2, 4}, {2, 4}, {2, 4}}, 8.0f, 0, 2}, PairCase{{{2, 4}, {2, 4}, {2, 4}}, 8.0f, 2, 1},
                                           PairCase{{{5, 4}, {5, 4}}, 8.0f, 0, 1}, PairCase{{{10, 4}, {2, 4}}, 8.0f, 0, 1},
                                           PairCase{{{4, 4}, {4, 4}}, 8.0f, 0, 2}));

// A 10 m wide road gives a usable width of 8 m.
TEST_F(CarsOnTrackStartPlacingUtilityTest, FiveCarsStandInRowsOfTwoTwoAndOneWithTheLastOnTheCentreLine) {
    const auto& road = BuildStraightRoad(100.0f, 10.0f);
    MakeCars({{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}});
    // The list is built anew from iterators because a vector of stub pointers does not convert to
    // a vector of CarActor pointers.
    CarsOnTrackStartPlacingUtility::SetupCars({placed.begin(), placed.end()}, road, 0.5f);
    // The front row stands 20 m before the start line at 50 m; each row is 4 m long with 5 m between.
    const std::vector<Engine::Vector3> expected{{-2, 0, 30}, {2, 0, 30}, {-2, 0, 21}, {2, 0, 21}, {0, 0, 12}};
    // The rows follow at 30, 30 - 4 - 5 = 21 and 21 - 4 - 5 = 12. A pair stands at -2 and 2 across
    // the road, and the single car at 0.
    for (size_t i = 0; i < placed.size(); ++i) {
        ASSERT_TRUE(placed[i]->placed);
        EXPECT_NEAR(placed[i]->placedPosition.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(placed[i]->placedPosition.z, expected[i].z, 1e-4f) << i;
    }
}

TEST_F(CarsOnTrackStartPlacingUtilityTest, WithTooLittleRoadBehindTheStartTheGridEndsAtTheTrackBeginning) {
    const auto& road = BuildStraightRoad(100.0f, 10.0f);
    MakeCars({{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}});
    CarsOnTrackStartPlacingUtility::SetupCars({placed.begin(), placed.end()}, road, 0.1f);
    // The start line is at 10 m, and 20 m before it would be off the road. The grid is 22 m long,
    // so its front goes to 22. The last row is then at 22 - 9 - 9 = 4, and its 4 m car reaches
    // back to 0.
    EXPECT_NEAR(placed[0]->placedPosition.z, 22.0f, 1e-4f);
    EXPECT_NEAR(placed[4]->placedPosition.z, 4.0f, 1e-4f);
}

TEST_F(CarsOnTrackStartPlacingUtilityTest, WithoutALevelNothingIsPlaced) {
    MakeCars({{2, 4}});
    // This call names no road or start point. With no level to take them from, it has to log an
    // error and leave the cars alone.
    CarsOnTrackStartPlacingUtility::SetupCars({placed.begin(), placed.end()});
    EXPECT_FALSE(placed[0]->placed);
    EXPECT_FALSE(log->errors.empty());
}

} // namespace
