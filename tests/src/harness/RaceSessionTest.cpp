/*
 * Runs races through RaceSession and checks what comes out: the refusal of an unknown level, the
 * player's result, the parts each car races with, and the repeatability of a seed. Two tests let
 * RunRace play the race and judge its report. The test of the car bodies begins a session itself
 * and steps a few frames, because it needs the cars while they are still in the race.
 */
#include "tests/src/level/RaceFixture.h"

#include "src/cars/CarBody.h"
#include "src/cars/CarTrigger.h"
#include "src/cars/PlayerCarActor.h"
#include "src/race/GameUtils.h"
#include "src/cars/CarObstacleBounds.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

using RaceTests::RaceFixture;
using Tarvo::Velorun::RaceReport;
using Tarvo::Velorun::RaceSession;

using RaceSessionTest = RaceFixture;

TEST_F(RaceSessionTest, AnUnknownLevelIsRefusedWithItsName) {
    std::string error;
    EXPECT_EQ(RaceSession::Begin({.level = "../Nowhere"}, &finger, error), nullptr);
    EXPECT_NE(error.find("'../Nowhere'"), std::string::npos) << error;
}

TEST_F(RaceSessionTest, TheAutopilotDrivesThePlayerAcrossTheFinish) {
    const RaceReport& report = RunRace("Railway_1", 7);
    ASSERT_TRUE(report.completed) << report.failure;
    const auto* player = report.Player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->finished);
    EXPECT_GT(player->finishSeconds, 10.0f);
    EXPECT_EQ(player->respawnOverlaps, 0);
    // The simulation has to cover the player's whole drive; the report may fall short of the
    // finish time by less than 0.1 s.
    EXPECT_GT(report.simulatedSeconds, player->finishSeconds - 0.1f);
}

// A dressed car meets obstacles and other cars through its body's parts alone: one contact volume and one
// obstacle bounds, both the body's, so nothing is reported twice.
TEST_F(RaceSessionTest, EveryCarRacesInItsBodyWithTheBodysContactParts) {
    std::string error;
    session = RaceSession::Begin({.level = "Railway_1", .seed = 3}, &finger, error);
    ASSERT_NE(session, nullptr) << error;
    RunFrames(5);
    const auto cars = Tarvo::Velorun::GameUtils::GetAllCarsInRace();
    ASSERT_EQ(cars.size(), 6u);
    for (Tarvo::Velorun::CarActor* car : cars) {
        SCOPED_TRACE(car->gameObject()->name());
        const auto bodies = car->gameObject()->GetComponentsInChildren<Tarvo::Velorun::CarBody>();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(car->gameObject()->GetComponentsInChildren<Tarvo::Velorun::CarTrigger>().size(), 1u);
        EXPECT_EQ(car->gameObject()->GetComponentsInChildren<Tarvo::Velorun::CarObstacleBounds>().size(), 1u);
        // A count of one does not prove that the car uses that part, so the pointers are compared
        // too, and the trigger must lead back to the same car.
        EXPECT_EQ(car->ContactVolume(), bodies.front()->Trigger);
        EXPECT_EQ(car->ObstacleBounds(), bodies.front()->CarObstacleBounds);
        EXPECT_EQ(car->ContactVolume()->carActor(), car);
        EXPECT_GT(car->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>().size(), 4u);
    }
}

TEST_F(RaceSessionTest, ASeededRaceRepeatsExactly) {
    // Kept by value, since the fixture is torn down and set up again before the comparison and a
    // field is overwritten below.
    RaceReport first = RunRace("Skydrive_2", 11);
    // A fresh game, as a second run of the program would be.
    TearDown();
    SetUp();
    RaceReport second = RunRace("Skydrive_2", 11);
    ASSERT_TRUE(first.completed) << first.failure;
    // Wall time depends on the machine and not on the seed, so it is made equal in both; whatever
    // else the text holds must match character for character.
    first.wallSeconds = second.wallSeconds = 0.0;
    EXPECT_EQ(Engine::JsonRecord::ToText(first), Engine::JsonRecord::ToText(second));
}

} // namespace
