/*
 * Checks that projecting a position through the road's slice groups gives exactly the slice that
 * the full scan gives, on generated roads of three leagues. Random positions are taken beside the
 * road and far above or below it. The near ones must be answered by the groups, the far ones by
 * none of them.
 */
#include "tools/trackgen/TrackGenerator.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using namespace Tarvo::Velorun;

// Returns null when generation fails, so the caller has to check before building a map.
std::shared_ptr<std::vector<RoadSlice>> GeneratedRoad(League league, float length) {
    LevelDocument document;
    std::vector<std::string> problems;
    if (!TrackGenerator::Generate(TrackTheme::ForLeague(league), 3, length, "Road", document, problems)) return nullptr;
    return std::make_shared<std::vector<RoadSlice>>(document.MakeRoadSlices());
}

TEST(RoadProjectionAgreementTest, GroupedAndFullProjectionAgreeNearAndFarFromTheRoad) {
    for (League league : {League::Xtreme, League::Waterslides, League::Space}) {
        auto slices = GeneratedRoad(league, 1500.0f);
        ASSERT_TRUE(slices);
        const RoadSlicesMap map(slices, {});
        // The fixed seed makes a failing index i point at the same sample on the next run.
        Engine::Random random(11);
        int grouped = 0;
        for (int i = 0; i < 3000; ++i) {
            const RoadSlice on = map.EvaluateByDistance(random.Range(0.0f, map.TrackLength()));
            // Near: on or just above the road, up to 3 beyond its edges. Far: well away from every group box.
            const bool near = i % 3 != 0;
            const Vector3 position =
                near ? on.CenterPointPosition() + on.right * random.Range(-on.width * 0.5f - 3.0f, on.width * 0.5f + 3.0f) +
                           on.Normal() * random.Range(-0.5f, 6.0f)
                     : on.CenterPointPosition() + Vector3{0.0f, random.value() < 0.5f ? 400.0f : -400.0f, 0.0f};
            const RoadSlice full = map.ProjectFullScan(position);
            RoadSlice fromGroups;
            if (map.TryProjectUsingRoadSlicesGroups(position, fromGroups)) {
                ++grouped;
                // Equality is exact, since grouping may change how a slice is found but not the
                // result.
                EXPECT_EQ(fromGroups.distanceFromStart, full.distanceFromStart) << i;
                EXPECT_EQ(fromGroups.CenterPointPosition(), full.CenterPointPosition()) << i;
            } else {
                EXPECT_FALSE(near) << "a point by the road is inside some group box";
            }
            if (near) {
                // Off the centre line of a bend the projection need not return the sampled
                // distance, hence the tolerance of one road width.
                EXPECT_NEAR(full.distanceFromStart, on.distanceFromStart, on.width) << i;
            }
        }
        // i % 3 is 0 for 1000 of the 3000 samples, so 2000 means that no far point was grouped.
        EXPECT_EQ(grouped, 2000);
    }
}

} // namespace
