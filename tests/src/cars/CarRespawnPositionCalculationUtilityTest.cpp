/*
 * Works out where a crashed car is put back on a straight road of 500 units and compares the
 * result with distances computed by hand. BuildRoad replaces the road and its modifier areas,
 * AddCar and the obstacle list fill the same surroundings object, and Resolve runs the calculation
 * on it and returns the distance along the road. Areas, other cars and lethal obstacles are tested
 * separately. The surroundings live for a whole test, so BuildRoad has to run before Resolve, and
 * a loop has to reset the cars or obstacles of its previous case.
 */
#include "src/cars/CarRespawnPositionCalculationUtility.h"

#include "src/core/GlobalGameParameters.h"
#include "src/track/RaceTrackBlockRespawnAreaModifier.h"
#include "src/track/RaceTrackRespawnAreaLateralOffsetModifier.h"
#include "tests/src/cars/CarTestFixture.h"
#include "tests/src/cars/StubCarActor.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace CarTests {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::FloatRange;
using Tarvo::Velorun::CarRespawnPositionCalculationUtility;
using Tarvo::Velorun::GlobalGameParameters;
using Tarvo::Velorun::RaceTrackAreaModifierBase;
using Tarvo::Velorun::RaceTrackBlockRespawnAreaModifier;
using Tarvo::Velorun::RaceTrackRespawnAreaLateralOffsetModifier;
using Span = CarRespawnPositionCalculationUtility::LethalObstacleSpan;

constexpr float TrackLength = 500.0f;
// Half of this length reaches out on both sides of the resolved point: a car put at 190 covers 188
// to 192.
constexpr float CarLength = 4.0f;
// Resolve passes this id for the respawning car, so the cars placed by AddCar count as other cars.
constexpr int RespawningCarId = -12345;

struct Area {
    // Start and end are fractions of the track length, so 0.3 to 0.5 covers 150 to 250 on this
    // road.
    float start;
    float end;
    std::optional<float> lateralOffset; // none: a block-respawn area
};

class CarRespawnPositionCalculationUtilityTest : public CarTestFixture {
protected:
    // Replaces the map and points the surroundings at the new one, because their raw pointer would
    // otherwise refer to the destroyed map. Cars and obstacles already in the surroundings stay
    // there.
    void BuildRoad(const std::vector<Area>& areas) {
        std::vector<RaceTrackAreaModifierBase*> modifiers;
        auto* holder = Engine::GameObject::Create("Areas");
        for (const Area& area : areas) {
            RaceTrackAreaModifierBase* modifier = nullptr;
            if (area.lateralOffset) {
                auto* lateral = holder->AddComponent<RaceTrackRespawnAreaLateralOffsetModifier>();
                lateral->m_Parameters.lateralOffset = *area.lateralOffset;
                modifier = lateral;
            } else {
                modifier = holder->AddComponent<RaceTrackBlockRespawnAreaModifier>();
            }
            modifier->areaNormalizedRange = FloatRange(area.start, area.end);
            modifiers.push_back(modifier);
        }
        // The slices stand 5 apart and the last one closes the road, so 500 / 5 gaps need 101
        // slices.
        auto slices = TestSupport::StraightSlices(static_cast<int>(TrackLength / 5.0f) + 1, 5.0f,
                                                  Tarvo::Velorun::RoadProfile::Flat(12.0f));
        map = std::make_unique<RoadSlicesMap>(slices, modifiers);
        surroundings.roadSlicesMap = map.get();
    }

    StubCarActor* AddCar(float distance, float length) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<StubCarActor>();
        car->standingDistance = distance;
        // The length goes on the z axis because the road runs that way; it is the extent that
        // decides overlaps along the road.
        car->carBounds = Engine::Bounds(Vector3::zero(), {2.0f, 1.5f, length});
        surroundings.cars.push_back(car);
        return car;
    }

    // The distance along the road of the resolved point.
    float Resolve(float distanceTravelled, float offset, Vector3* position = nullptr) {
        Vector3 point;
        Quaternion rotation;
        CarRespawnPositionCalculationUtility::ResolveRespawnPoint(surroundings, RespawningCarId, distanceTravelled, offset,
                                                                  CarLength, point, rotation);
        if (position) *position = point;
        return point.z; // the road runs along +z from the origin
    }

    CarRespawnPositionCalculationUtility::Surroundings surroundings;
};

struct AreaCase {
    const char* name;
    std::vector<Area> areas;
    float distanceTravelled;
    float offset;
    float expectedDistance;
    float expectedLateral;
};

TEST_F(CarRespawnPositionCalculationUtilityTest, HonoursTheRespawnAreasAndStaysInsideTheRoad) {
    const float clearance = CarRespawnPositionCalculationUtility::ObjectLengthModifierOnRespawn * CarLength;
    // The rollback comes before the clamp: 600 - 10 = 590 is cut to 500, where the other order
    // would give 490. A point in a blocked area of 150 to 250 moves behind its start if the crash
    // was at 200, but past its end if the crash was at 260. Where that side has no road left, the
    // other side is used. The start of an area belongs to it, and the lateral offset is the one
    // valid at the final point, not at the first one.
    const std::vector<AreaCase> cases = {
        {"no areas", {}, 200.0f, 10.0f, 190.0f, 0.0f},
        {"rollback before the start", {}, 5.0f, 10.0f, 0.0f, 0.0f},
        {"crash beyond the road end", {}, 600.0f, 10.0f, TrackLength, 0.0f},
        {"blocked at the road end, crash beyond it", {{0.9f, 1.0f, {}}}, 600.0f, 10.0f, 450.0f - clearance, 0.0f},
        {"blocked, crash inside", {{0.3f, 0.5f, {}}}, 200.0f, 10.0f, 150.0f - clearance, 0.0f},
        {"blocked, crash past its end", {{0.3f, 0.5f, {}}}, 260.0f, 20.0f, 250.0f + clearance, 0.0f},
        {"point exactly on the area start", {{0.38f, 0.5f, {}}}, 200.0f, 10.0f, 190.0f - clearance, 0.0f},
        {"blocked at the road start", {{0.0f, 0.1f, {}}}, 20.0f, 10.0f, 50.0f + clearance, 0.0f},
        {"blocked at the road end", {{0.9f, 1.0f, {}}}, 500.0f, 10.0f, 450.0f - clearance, 0.0f},
        {"lateral area", {{0.3f, 0.5f, 2.5f}}, 200.0f, 10.0f, 190.0f, 2.5f},
        {"block wins over lateral", {{0.3f, 0.5f, 2.5f}, {0.35f, 0.42f, {}}}, 200.0f, 10.0f, 175.0f - clearance, 2.5f},
        {"lateral outside the block", {{0.3f, 0.5f, {}}, {0.0f, 0.2f, -3.0f}}, 200.0f, 10.0f, 150.0f - clearance, 0.0f},
    };
    for (const AreaCase& c : cases) {
        BuildRoad(c.areas);
        Vector3 position;
        const float distance = Resolve(c.distanceTravelled, c.offset, &position);
        EXPECT_NEAR(distance, c.expectedDistance, 0.01f) << c.name;
        EXPECT_NEAR(position.x, c.expectedLateral, 0.01f) << c.name;
    }
}

TEST_F(CarRespawnPositionCalculationUtilityTest, AWholyBlockedRoadEndsWithAnErrorAndAPointOnTheRoad) {
    // The second road is covered by two areas that meet at 250, so leaving one block leads
    // straight into the other. The search still has to end.
    const std::vector<std::vector<Area>> roads = {{{0.0f, 1.0f, {}}}, {{0.0f, 0.5f, {}}, {0.5f, 1.0f, {}}}};
    for (const auto& areas : roads) {
        BuildRoad(areas);
        // Errors pile up in the log over the whole test, so they are cleared to tie the check
        // below to this road.
        log->errors.clear();
        const float distance = Resolve(300.0f, 10.0f);
        EXPECT_GE(distance, 0.0f);
        EXPECT_LE(distance, TrackLength);
        EXPECT_FALSE(log->errors.empty());
    }
}

struct CarCase {
    const char* name;
    float otherDistance;
    float otherLength;
    float distanceTravelled;
    float offset;
    float expectedDistance;
};

TEST_F(CarRespawnPositionCalculationUtilityTest, NeverOverlapsAnotherCarOverTheWholeLength) {
    const float spacing = GlobalGameParameters::Instance().ExtraSpacingBetweenCarsOnRespawn;
    const float h = CarLength * 0.5f;
    // Expected distances put the two cars bumper to bumper plus the spacing. With a spacing of 1,
    // a car of length 4 at 190 gives 190 - 1 - 2 - 2 = 185. In the last case that sum would be 3 -
    // 5 = -2, before the road starts, so the point goes ahead of the car instead, to 3 + 5 = 8.
    const std::vector<CarCase> cases = {
        {"car at the point", 190.0f, 4.0f, 200.0f, 10.0f, 190.0f - spacing - 2.0f - h},
        {"only the front overlaps", 194.0f, 4.0f, 200.0f, 10.0f, 194.0f - spacing - 2.0f - h},
        {"only the tail overlaps", 186.0f, 4.0f, 200.0f, 10.0f, 186.0f - spacing - 2.0f - h},
        {"long car", 195.0f, 12.0f, 200.0f, 10.0f, 195.0f - spacing - 6.0f - h},
        {"clear ahead", 196.0f, 4.0f, 200.0f, 10.0f, 190.0f},
        {"clear behind", 184.0f, 4.0f, 200.0f, 10.0f, 190.0f},
        {"car at the road start", 3.0f, 4.0f, 10.0f, 10.0f, 3.0f + spacing + 2.0f + h},
    };
    for (const CarCase& c : cases) {
        BuildRoad({});
        surroundings.cars.clear();
        AddCar(c.otherDistance, c.otherLength);
        const float distance = Resolve(c.distanceTravelled, c.offset);
        EXPECT_NEAR(distance, c.expectedDistance, 0.01f) << c.name;
        const float reach = spacing + c.otherLength * 0.5f;
        // Two spans overlap when each begins before the other ends. The expected points leave
        // exactly the spacing, so the spans touch, and the 0.001 keeps rounding from turning that
        // into an overlap.
        EXPECT_FALSE(distance - h < c.otherDistance + reach - 0.001f && distance + h > c.otherDistance - reach + 0.001f)
            << c.name;
    }
}

TEST_F(CarRespawnPositionCalculationUtilityTest, StepsBehindAQueueOfCarsAndIgnoresItself) {
    BuildRoad({});
    StubCarActor* self = AddCar(200.0f, CarLength);
    AddCar(190.0f, 4.0f);
    AddCar(183.0f, 4.0f);
    Vector3 point;
    Quaternion rotation;
    // Called directly, since the respawning car is in the list here and has to be named by its own
    // id, which Resolve cannot pass.
    CarRespawnPositionCalculationUtility::ResolveRespawnPoint(surroundings, self->InstanceID(), 200.0f, 10.0f, CarLength,
                                                              point, rotation);
    // 190 overlaps the first car, 185 the second; behind the second it is 183 - 3 - 2.
    EXPECT_NEAR(point.z, 178.0f, 0.01f);
}

struct ObstacleCase {
    const char* name;
    // The first number of a span is its centre along the road and the second is half its length,
    // so {190, 1} covers 189 to 191.
    std::vector<Span> obstacles;
    float distanceTravelled;
    float expectedDistance;
};

TEST_F(CarRespawnPositionCalculationUtilityTest, KeepsClearOfLethalObstaclesOverTheWholeLength) {
    const float spacing = GlobalGameParameters::Instance().ExtraSpacingFromObstaclesOnRespawn;
    const float h = CarLength * 0.5f;
    // The small obstacle lies between the two ends of the car, at 188 and 192, so checking the
    // ends alone could miss it. The one just ahead begins exactly one spacing beyond 192, which
    // still counts as clear. With two in a row the result has to lie behind the farther one, at
    // 180 - spacing - 1 - 2.
    const std::vector<ObstacleCase> cases = {
        {"obstacle at the point", {{190.0f, 1.0f}}, 200.0f, 190.0f - spacing - 1.0f - h},
        {"small obstacle near the middle", {{190.0f, 0.2f}}, 200.0f, 190.0f - spacing - 0.2f - h},
        {"obstacle just ahead of the front", {{192.0f + spacing + 1.0f, 1.0f}}, 200.0f, 190.0f},
        {"crashed at an obstacle ahead of the point", {{201.0f, 2.0f}}, 200.0f, 190.0f},
        {"two obstacles in a row", {{180.0f, 1.0f}, {190.0f, 1.0f}}, 200.0f, 180.0f - spacing - 1.0f - h},
        {"obstacle behind", {{170.0f, 1.0f}}, 200.0f, 190.0f},
    };
    for (const ObstacleCase& c : cases) {
        BuildRoad({});
        surroundings.lethalObstacles = c.obstacles;
        EXPECT_NEAR(Resolve(c.distanceTravelled, 10.0f), c.expectedDistance, 0.01f) << c.name;
    }
}

} // namespace
} // namespace CarTests
