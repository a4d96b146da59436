#include "tests/src/level/RaceFixture.h"

#include "src/core/GlobalGameParameters.h"
#include "src/level/LevelsConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <string>
#include <vector>

namespace {

using Tarvo::Velorun::RaceReport;

// Read straight from the file: the suite's names are made before main, when nothing may be cached yet.
std::vector<std::string> ShippedLevelNames() {
    std::ifstream file(std::string(VELORUN_SOURCE_RESOURCES) + "/" + Tarvo::Velorun::LevelsConfig::ResourcePath + ".json");
    const auto list = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> names;
    if (list.is_discarded()) return names;
    for (const auto& config : list.value("m_LevelConfigs", nlohmann::json::array())) names.push_back(config.value("levelPrefabName", ""));
    return names;
}

class ShippedLevelRaces : public RaceTests::RaceFixture, public ::testing::WithParamInterface<std::string> {};

// Every car finishes, no body goes to NaN (the race would fail), nobody stays off the road longer than
// the crash detector allows, and no respawn lands inside a car or an obstacle.
TEST_P(ShippedLevelRaces, EveryCarFinishesCleanlyOnThreeSeeds) {
    const float offRoadLimit = Tarvo::Velorun::GlobalGameParameters::Instance().CarOffTrackStateDetectionTime + 0.1f;
    for (uint32_t seed : {1u, 2u, 3u}) {
        const RaceReport report = RunRace(GetParam(), seed);
        ASSERT_TRUE(report.completed) << "seed " << seed << ": " << report.failure;
        for (const auto& car : report.cars) {
            EXPECT_TRUE(car.finished) << car.name << " seed " << seed;
            EXPECT_LE(car.longestSecondsOffRoad, offRoadLimit) << car.name << " seed " << seed;
            EXPECT_EQ(car.respawnOverlaps, 0) << car.name << " seed " << seed;
        }
        TearDown();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ShippedLevelRaces, ::testing::ValuesIn(ShippedLevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& level) { return level.param; });

} // namespace
