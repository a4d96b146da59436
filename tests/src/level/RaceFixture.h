#pragma once

#include "content/cars/CarBodies.h"
#include "content/levels/LevelPrefabs.h"
#include "src/harness/RaceSession.h"
#include "src/progression/PlayerProfile.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/json/JsonRecord.h"

#include <memory>
#include <string>

namespace RaceTests {

// Shipped levels and cars on a headless engine, one fixed step per frame, with a finger for the autopilot.
class RaceFixture : public CarTests::CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        loop->AddModule(&finger);
        // The cars race in their looks, as in the game; the player's car wears the new profile's selection.
        Tarvo::Velorun::Content::CarBodies::RegisterAll();
        Tarvo::Velorun::PlayerProfile::CreateNew();
        ASSERT_GT(Tarvo::Velorun::LevelPrefabs::RegisterAll(), 0);
    }
    void TearDown() override {
        session.reset();
        CarTestFixture::TearDown();
    }

    // Runs the race to its end (or the frame budget); the session stays for inspection.
    const Tarvo::Velorun::RaceReport& RunRace(const std::string& level, uint32_t seed, int maxFrames = 40000) {
        std::string error;
        session = Tarvo::Velorun::RaceSession::Begin({.level = level, .seed = seed}, &finger, error);
        EXPECT_NE(session, nullptr) << error;
        static const Tarvo::Velorun::RaceReport none;
        if (!session) return none;
        for (int frame = 0; frame < maxFrames && !session->IsOver(); frame += 50) RunFrames(50);
        return session->Report();
    }

    Engine::ScriptedInput finger;
    std::unique_ptr<Tarvo::Velorun::RaceSession> session;
};

} // namespace RaceTests
