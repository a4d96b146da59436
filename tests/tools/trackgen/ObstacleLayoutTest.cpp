/*
 * Checks the obstacle rules first on the kinds each league may use, then on the levels as shipped.
 * The second check reads the level files and tests each obstacle, except crossing gates, against
 * its league's kinds, the cleared start, the respawn-blocking areas and the neighbours that share
 * its stretch of road. A hazard count gathered along the way is compared between tiers once all
 * levels are done.
 */
#include "tools/trackgen/ObstacleLayout.h"

#include "content/obstacles/ObstaclePrefabs.h"
#include "src/level/LevelChecks.h"
#include "src/level/LevelDocumentReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

namespace {

using Tarvo::Velorun::League;
using Tarvo::Velorun::LevelChecks;
using Tarvo::Velorun::LevelDocument;
using Tarvo::Velorun::ObstacleLayout;

std::vector<LevelDocument> ShippedLevels() {
    std::vector<LevelDocument> documents;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VELORUN_SOURCE_RESOURCES) / "LevelPrefabs")) {
        LevelDocument document;
        std::vector<std::string> errors;
        // A level that fails to read is left out and its errors are dropped, so the caller has to
        // check how many came back.
        if (Tarvo::Velorun::LevelDocumentReader::ReadFile(entry.path().string(), document, errors)) documents.push_back(std::move(document));
    }
    return documents;
}

TEST(ObstacleLayoutTest, LaterLeaguesAddHarderKinds) {
    struct Case {
        League league;
        std::set<std::string> kinds;
    };
    const std::set<std::string> early{"Barrier", "Cone", "CrateStack"};
    std::set<std::string> middle = early;
    middle.insert({"PopUpWall", "Dropper"});
    std::set<std::string> late = middle;
    late.insert({"Sweeper", "Blinker", "Spinner"});
    for (const Case& c : {Case{League::Skydrive, early}, Case{League::Waterslides, early}, Case{League::Xtreme, middle},
                          Case{League::Dock, middle}, Case{League::Space, late}, Case{League::Railway, late}}) {
        const std::vector<std::string> kinds = ObstacleLayout::KindsFor(c.league);
        // Compared as sets, so the order of the kinds does not matter.
        EXPECT_EQ(std::set<std::string>(kinds.begin(), kinds.end()), c.kinds) << static_cast<int>(c.league);
        for (const std::string& kind : kinds) EXPECT_TRUE(Tarvo::Velorun::ObstaclePrefabs::IsKnownKind(kind)) << kind;
    }
}

// Half the width across the road each kind can cover, over its whole motion.
float HalfFootprint(const LevelDocument::Obstacle& obstacle, float roadWidth) {
    // A new kind needs an entry here: at() throws for one that is missing.
    static const std::map<std::string, float> halfWidths = {
        {"Barrier", 1.1f}, {"Cone", 0.4f},    {"CrateStack", 1.05f}, {"PopUpWall", 1.55f},         {"Dropper", 1.4f},
        {"Blinker", 1.9f}, {"Spinner", 1.6f}, {"LevelCrossingGate", 2.4f}};
    // The sweep grows with the road, so this width cannot be a constant: half the swept share of
    // the road, plus 0.9 for the sweeper itself.
    if (obstacle.kind == "Sweeper")
        return roadWidth * Tarvo::Velorun::ObstaclePrefabs::SweepWidthFraction * 0.5f + 0.9f;
    return halfWidths.at(obstacle.kind);
}

TEST(ObstacleLayoutTest, ShippedLevelsKeepALaneFreeAndTheirKindsToTheirLeague) {
    const std::vector<LevelDocument> levels = ShippedLevels();
    // Without enough levels the loop below would pass having checked little or nothing.
    ASSERT_GE(levels.size(), 44u);
    std::map<int, int> hazardsPerTier;
    for (const LevelDocument& level : levels) {
        SCOPED_TRACE(level.name);
        // The last slice's distance serves as the track length, which turns the stored fractions
        // (start point, area bounds) into distances.
        const float length = level.roadSlices.back().distanceFromStart;
        const float start = level.normalizedTrackStartPoint * length;
        const float width = level.profiles.front().width;
        const std::vector<std::string> allowed = ObstacleLayout::KindsFor(level.league);
        for (const LevelDocument::Obstacle& obstacle : level.obstacles) {
            // Gates are exempt from the rules themselves, but still narrow the road for their
            // neighbours in the footprint loop below.
            if (obstacle.kind == "LevelCrossingGate") continue;
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), obstacle.kind), allowed.end()) << obstacle.kind;
            // The start is stored as a track fraction, a few centimetres off once read back.
            EXPECT_GE(obstacle.distance, start + ObstacleLayout::ClearAfterStart - 0.1f) << obstacle.kind;
            for (const LevelDocument::AreaModifier& area : level.raceTrackAreaModifiers)
                if (area.type == LevelDocument::BlockRespawnType) {
                    EXPECT_FALSE(area.start * length <= obstacle.distance && obstacle.distance <= area.end * length)
                        << obstacle.kind << " at " << obstacle.distance;
                }
            if (obstacle.kind != "Barrier" && obstacle.kind != "Cone" && obstacle.kind != "CrateStack")
                ++hazardsPerTier[ObstacleLayout::Tier(level.league)];
            // The widest gap left across the road by every obstacle near this one.
            std::vector<std::pair<float, float>> blocked;
            // The obstacle is its own neighbour at distance 0, so its own footprint counts too.
            for (const LevelDocument::Obstacle& other : level.obstacles)
                if (std::fabs(other.distance - obstacle.distance) <= LevelChecks::ObstacleGroupLength) {
                    const float half = HalfFootprint(other, width);
                    blocked.push_back({other.lateralOffset - half, other.lateralOffset + half});
                }
            // Ordered by left edge, so one pass from left to right finds the gaps.
            std::sort(blocked.begin(), blocked.end());
            // On a road 10 wide with -3..-1 and -2..1 blocked, the gaps are 2, then -1 (an
            // overlap), then 4 on the right, so the widest is 4.
            float freeFrom = -width * 0.5f, widest = 0.0f;
            for (const auto& [left, right] : blocked) {
                widest = std::max(widest, left - freeFrom);
                // The maximum matters when a wide footprint contains a later, narrower one: the
                // free edge must not move back left.
                freeFrom = std::max(freeFrom, right);
            }
            widest = std::max(widest, width * 0.5f - freeFrom);
            EXPECT_GE(widest, LevelChecks::FreeLaneWidth) << obstacle.kind << " at " << obstacle.distance;
        }
    }
    // A tier that was never counted reads as 0 here, since operator[] creates the entry.
    EXPECT_EQ(hazardsPerTier[0], 0);
    EXPECT_GT(hazardsPerTier[1], 0);
    EXPECT_GT(hazardsPerTier[2], hazardsPerTier[1]);
}

} // namespace
