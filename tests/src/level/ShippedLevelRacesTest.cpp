#include "tests/src/level/RaceFixture.h"

#include "src/core/GlobalGameParameters.h"
#include "src/level/LevelsConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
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

// The most obstacle crashes all bots of a level may have over the three seeds of this test together.
// Each is the count the bots had here when it was set, times 1.5 rounded up, plus 2: room for a change
// that moves a bot a little, none for bots that stop steering around obstacles (their crashes rise
// several times over). When bots or a level change on purpose, look at the counts this test reports
// (and at the race reports) and set the level's ceiling again by the same rule.
const std::map<std::string, int>& BotObstacleCrashCeilings() {
    static const std::map<std::string, int> ceilings{
        {"Boss_Chen", 2}, {"Boss_ElDiablo", 2}, {"Boss_Furiosa", 5}, {"Boss_LilSian", 2}, {"Boss_Manuel", 2},
        {"Boss_Marcus", 2}, {"Boss_MinJun", 2}, {"Boss_Pepe", 4}, {"Candy_1", 14}, {"Candy_2", 4}, {"Candy_3", 7},
        {"Candy_4", 2}, {"Dock_1", 2}, {"Dock_2", 8}, {"Dock_3", 13}, {"Dock_4", 4}, {"Lawn_1", 5}, {"Lawn_2", 2},
        {"Lawn_3", 11}, {"Lawn_4", 2}, {"Railway_1", 11}, {"Railway_2", 16}, {"Railway_3", 16}, {"Railway_4", 16},
        {"Skydrive_1", 4}, {"Skydrive_2", 13}, {"Skydrive_3", 2}, {"Skydrive_4", 4}, {"Space_1", 2}, {"Space_2", 10},
        {"Space_3", 2}, {"Space_4", 5}, {"Vibes_1", 7}, {"Vibes_2", 2}, {"Vibes_3", 4}, {"Vibes_4", 2},
        {"Waterslides_1", 17}, {"Waterslides_2", 4}, {"Waterslides_3", 2}, {"Waterslides_4", 10}, {"Xtreme_1", 4},
        {"Xtreme_2", 10}, {"Xtreme_3", 2}, {"Xtreme_4", 10}
    };
    return ceilings;
}

// Places run 1..N, each once, and a car across the line earlier never has the worse place.
void ExpectPlacesFollowFinishTimes(const RaceReport& report) {
    std::vector<const Tarvo::Velorun::CarRaceStats*> byPlace;
    for (const auto& car : report.cars) byPlace.push_back(&car);
    std::sort(byPlace.begin(), byPlace.end(), [](const auto* a, const auto* b) { return a->place < b->place; });
    for (size_t i = 0; i < byPlace.size(); ++i) {
        EXPECT_EQ(byPlace[i]->place, static_cast<int>(i) + 1) << byPlace[i]->name;
        if (i > 0) {
            EXPECT_LE(byPlace[i - 1]->finishSeconds, byPlace[i]->finishSeconds)
                << byPlace[i]->name << " crossed the line before " << byPlace[i - 1]->name << " but has the worse place";
        }
    }
}

class ShippedLevelRaces : public RaceTests::RaceFixture, public ::testing::WithParamInterface<std::string> {};

// Every car finishes in its place, no body goes to NaN (the race would fail), nobody stays off the road
// longer than the crash detector allows, no respawn lands inside a car or an obstacle, and the bots steer
// around obstacles about as well as they do now.
TEST_P(ShippedLevelRaces, EveryCarFinishesCleanlyOnThreeSeeds) {
    const float offRoadLimit = Tarvo::Velorun::GlobalGameParameters::Instance().CarOffTrackStateDetectionTime + 0.1f;
    const auto ceiling = BotObstacleCrashCeilings().find(GetParam());
    ASSERT_NE(ceiling, BotObstacleCrashCeilings().end()) << "no crash ceiling for this level";
    int botCrashes = 0;
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RaceReport report = RunRace(GetParam(), seed);
        ASSERT_TRUE(report.completed) << report.failure;
        for (const auto& car : report.cars) {
            EXPECT_TRUE(car.finished) << car.name;
            EXPECT_LE(car.longestSecondsOffRoad, offRoadLimit) << car.name;
            EXPECT_EQ(car.respawnOverlaps, 0) << car.name;
            if (!car.isPlayer) botCrashes += car.obstacleCrashes;
        }
        ExpectPlacesFollowFinishTimes(report);
        TearDown();
        SetUp();
    }
    EXPECT_LE(botCrashes, ceiling->second) << "obstacle crashes of the bots over the three seeds";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ShippedLevelRaces, ::testing::ValuesIn(ShippedLevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& level) { return level.param; });

} // namespace
