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

// The obstacle crashes all bots of a level had over the three seeds of this test when it was last set.
// A level may have up to twice as many, plus 3: room for a change that moves a bot a little, none for
// bots that stop steering around obstacles (their crashes rise several times over). When bots, levels or
// the random sequence change on purpose, set the counts again from what this test reports.
const std::map<std::string, int>& MeasuredBotObstacleCrashes() {
    static const std::map<std::string, int> counts{
        {"Boss_Chen", 0}, {"Boss_ElDiablo", 0}, {"Boss_Furiosa", 2}, {"Boss_LilSian", 1}, {"Boss_Manuel", 0},
        {"Boss_Marcus", 0}, {"Boss_MinJun", 0}, {"Boss_Pepe", 3}, {"Candy_1", 5}, {"Candy_2", 1}, {"Candy_3", 3},
        {"Candy_4", 0}, {"Dock_1", 0}, {"Dock_2", 5}, {"Dock_3", 4}, {"Dock_4", 3}, {"Lawn_1", 5}, {"Lawn_2", 0},
        {"Lawn_3", 6}, {"Lawn_4", 0}, {"Railway_1", 6}, {"Railway_2", 10}, {"Railway_3", 8}, {"Railway_4", 6},
        {"Skydrive_1", 1}, {"Skydrive_2", 6}, {"Skydrive_3", 0}, {"Skydrive_4", 0}, {"Space_1", 0}, {"Space_2", 5},
        {"Space_3", 0}, {"Space_4", 0}, {"Vibes_1", 3}, {"Vibes_2", 0}, {"Vibes_3", 1}, {"Vibes_4", 0},
        {"Waterslides_1", 18}, {"Waterslides_2", 0}, {"Waterslides_3", 1}, {"Waterslides_4", 4}, {"Xtreme_1", 2},
        {"Xtreme_2", 10}, {"Xtreme_3", 0}, {"Xtreme_4", 5}
    };
    return counts;
}

int BotObstacleCrashCeiling(int measured) { return 2 * measured + 3; }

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
    const auto measured = MeasuredBotObstacleCrashes().find(GetParam());
    ASSERT_NE(measured, MeasuredBotObstacleCrashes().end()) << "no measured crash count for this level";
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
    EXPECT_LE(botCrashes, BotObstacleCrashCeiling(measured->second)) << "obstacle crashes of the bots over the three seeds";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ShippedLevelRaces, ::testing::ValuesIn(ShippedLevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& level) { return level.param; });

} // namespace
