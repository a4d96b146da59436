/*
 * Runs whole races through RaceSession with the autopilot's scripted finger and inspects the
 * resulting reports. It covers a refused level name, a race driven to the finish, and two races
 * with one seed that must give the same report.
 */
#include "tests/src/level/RaceFixture.h"

#include "src/cars/PlayerCarActor.h"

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
    // The simulation has to run at least until the player finishes, with 0.1 s allowed for
    // rounding.
    EXPECT_GT(report.simulatedSeconds, player->finishSeconds - 0.1f);
}

TEST_F(RaceSessionTest, ASeededRaceRepeatsExactly) {
    // Taken by value: RunRace returns a reference into the session, which TearDown destroys.
    RaceReport first = RunRace("Skydrive_2", 11);
    // A fresh game, as a second run of the program would be.
    TearDown();
    SetUp();
    RaceReport second = RunRace("Skydrive_2", 11);
    ASSERT_TRUE(first.completed) << first.failure;
    // Real elapsed time differs from run to run, so it is zeroed before the texts are compared.
    first.wallSeconds = second.wallSeconds = 0.0;
    EXPECT_EQ(Engine::JsonRecord::ToText(first), Engine::JsonRecord::ToText(second));
}

} // namespace
