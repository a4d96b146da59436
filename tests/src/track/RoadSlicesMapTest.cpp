/*
 * Exercises the map that turns distances, fractions and world positions into interpolated road
 * slices, together with the slice maths beneath it. Tests build an array of slices, hand it to a
 * RoadSlicesMap and compare the answers with hand-worked numbers or with a slower route to the
 * same result. The isCliff flag serves as a marker: interpolation drops it, so a result that still
 * has it is a stored slice. Flags and widths are set on the array before the map is built from it.
 */
#include "src/track/RoadSlicesMap.h"

#include "src/track/RoadProfile.h"
#include "tests/src/track/RoadFixtures.h"
#include "tests/support/GameFixture.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using Tarvo::Velorun::RoadProfile;
using Tarvo::Velorun::RoadSlice;
using Tarvo::Velorun::RoadSlicePoint;
using Tarvo::Velorun::RoadSlicesMap;
using namespace TestSupport;

// The plain linear scan the bisection in EvaluateByDistance stands in for.
RoadSlice LinearEvaluate(const std::vector<RoadSlice>& slices, float d) {
    // A distance before the start matches the first pair with a negative fraction: -3 at a spacing
    // of 2 gives -1.5. The end tests below expect distance 0 for it, so the result relies on Lerp
    // clamping.
    for (size_t i = 0; i + 1 < slices.size(); ++i)
        if (slices[i + 1].distanceFromStart >= d)
            return RoadSlice::Lerp(slices[i], slices[i + 1],
                                   (d - slices[i].distanceFromStart) /
                                       (slices[i + 1].distanceFromStart - slices[i].distanceFromStart));
    // Past the last distance the stored slice is returned as it is, not an interpolated one. The
    // array must not be empty.
    return slices.back();
}

// The comparisons are exact, so the bisection has to pick the same pair of slices and the same
// fraction, not merely land close by.
void ExpectSameSlice(const RoadSlice& a, const RoadSlice& b) {
    EXPECT_EQ(a.distanceFromStart, b.distanceFromStart);
    EXPECT_EQ(a.CenterPointPosition(), b.CenterPointPosition());
    EXPECT_EQ(a.isCliff, b.isCliff);
    for (size_t i = 0; i < a.points.size(); ++i) EXPECT_EQ(a.points[i].position, b.points[i].position);
}

TEST(RoadSlicesMapTest, EmptyMapHasNoLengthAndNoGroups) {
    RoadSlicesMap map(std::make_shared<std::vector<RoadSlice>>(), {});
    EXPECT_EQ(map.TrackLength(), 0.0f);
    EXPECT_TRUE(map.RoadSlicesGroups().empty());
}

TEST(RoadSlicesMapTest, OneSliceAnswersEveryQueryWithThatSlice) {
    auto slices = StraightSlices(1, 2.0f, RoadProfile::Flat(8.0f));
    (*slices)[0].isCliff = true; // only the stored slice carries the flag, copies drop it
    RoadSlicesMap map(slices, {});
    ASSERT_EQ(map.RoadSlicesGroups().size(), 1u);
    // A single slice has no neighbour to blend with, so distances before, at and after it all give
    // the stored slice.
    for (float d : {-5.0f, 0.0f, 3.0f}) EXPECT_TRUE(map.EvaluateByDistance(d).isCliff) << d;
    for (float p : {0.0f, 0.5f, 1.0f}) EXPECT_TRUE(map.Evaluate(p).isCliff) << p;
    for (Vector3 position : {Vector3{0, 0, -4}, Vector3{1, 0, 0}, Vector3{0, 2, 6}})
        EXPECT_TRUE(map.ProjectFullScan(position).isCliff);
}

TEST(RoadSlicesMapTest, EvaluationAtTheEnds) {
    auto slices = StraightSlices(6, 2.0f, RoadProfile::Flat(8.0f));
    slices->front().isCliff = slices->back().isCliff = true;
    RoadSlicesMap map(slices, {});
    EXPECT_EQ(map.TrackLength(), 10.0f);
    struct Case {
        float distance;
        float expectedDistance;
        bool stored;
    };
    // At -3 and at exactly 10 the answer is blended from the first or last pair and has no flag;
    // only beyond 10 does the stored last slice come back.
    for (const Case& c : {Case{-3.0f, 0.0f, false}, Case{3.0f, 3.0f, false}, Case{10.0f, 10.0f, false},
                          Case{12.0f, 10.0f, true}}) {
        const RoadSlice slice = map.EvaluateByDistance(c.distance);
        EXPECT_FLOAT_EQ(slice.distanceFromStart, c.expectedDistance) << c.distance;
        EXPECT_FLOAT_EQ(slice.CenterPointPosition().z, c.expectedDistance) << c.distance;
        EXPECT_EQ(slice.isCliff, c.stored) << c.distance;
    }
    struct PercentCase {
        float percent;
        float expectedDistance;
        bool stored;
    };
    // By fraction the ends behave differently: 0 and 1 themselves already return the stored
    // slices. A quarter of 10 is 2.5, blended from the slices at 2 and 4.
    for (const PercentCase& c : {PercentCase{0.0f, 0.0f, true}, PercentCase{-0.5f, 0.0f, true},
                                 PercentCase{1.0f, 10.0f, true}, PercentCase{2.0f, 10.0f, true},
                                 PercentCase{0.25f, 2.5f, false}}) {
        const RoadSlice slice = map.Evaluate(c.percent);
        EXPECT_FLOAT_EQ(slice.distanceFromStart, c.expectedDistance) << c.percent;
        EXPECT_EQ(slice.isCliff, c.stored) << c.percent;
    }
}

TEST(RoadSlicesMapTest, BisectionAgreesWithLinearScanOnDenseSample) {
    auto slices = BendSlices(200, 60.0f, RoadProfile::Pipe(10.0f, 9.0f));
    RoadSlicesMap map(slices, {});
    Engine::Random random(7);
    for (int i = 0; i < 5000; ++i) {
        // The range runs 10 past either end so that the behaviour outside the road is compared
        // too.
        const float d = random.Range(-10.0f, map.TrackLength() + 10.0f);
        ExpectSameSlice(map.EvaluateByDistance(d), LinearEvaluate(*slices, d));
    }
    // A slice's own distance is the edge case of the search. The scan assigns it to the pair that
    // ends there, with fraction 1 (the first slice aside); a bisection using a strict comparison
    // would take the next pair with fraction 0.
    for (const RoadSlice& slice : *slices)
        ExpectSameSlice(map.EvaluateByDistance(slice.distanceFromStart), LinearEvaluate(*slices, slice.distanceFromStart));
}

TEST(RoadSlicesMapTest, PointByLateralOffset) {
    auto slices = StraightSlices(2, 2.0f, RoadProfile::Flat(6.0f));
    const RoadSlice& slice = (*slices)[0];
    struct Case {
        float offset;
        float expectedX;
    };
    // The road is 6 wide, so offsets clamp at 3 on either side: 7 gives 3 and -9 gives -3. The
    // returned lateralOffset is the clamped one, not the one asked for.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{1.5f, 1.5f}, Case{-2.0f, -2.0f},
                          Case{3.0f, 3.0f}, Case{7.0f, 3.0f}, Case{-9.0f, -3.0f}}) {
        EXPECT_FLOAT_EQ(slice.GetRoadSlicePointByLateralOffset(c.offset).position.x, c.expectedX) << c.offset;
        EXPECT_FLOAT_EQ(slice.GetRoadSlicePointByLateralOffset(c.offset).lateralOffset, c.expectedX) << c.offset;
    }
}

TEST(RoadSlicesMapTest, PipeSectionRisesToTheEdges) {
    const RoadProfile pipe = RoadProfile::Pipe(10.0f, 6.0f);
    auto slices = StraightSlices(3, 2.0f, pipe);
    RoadSlicesMap map(slices, {});
    const RoadSlice& slice = (*slices)[1];
    EXPECT_NEAR(slice.Height(), pipe.points[0].y, 1e-4f);
    EXPECT_GT(slice.Height(), 2.0f);
    // Exactly on a point gives that point, normal included.
    const RoadSlicePoint onPoint = slice.GetRoadSlicePointByLateralOffset(pipe.points[1].lateralOffset);
    EXPECT_NEAR(onPoint.position.y, pipe.points[1].y, 1e-5f);
    EXPECT_NEAR(onPoint.normal.x, pipe.points[1].normalX, 1e-5f);
    // Between points the surface is the chord, the normal in between.
    const float between = (pipe.points[5].lateralOffset + pipe.points[6].lateralOffset) * 0.5f;
    // The slices share one section and one frame, so the distance does not alter the shape and
    // only the offset matters.
    const RoadSlicePoint mid = map.EvaluateRoadSlicePoint(2.0f, between);
    EXPECT_NEAR(mid.position.y, (pipe.points[5].y + pipe.points[6].y) * 0.5f, 1e-4f);
    // normalX falls from point 5 to point 6. Returning either point's normal unblended would fail
    // one of these two checks.
    EXPECT_LT(mid.normal.x, pipe.points[5].normalX);
    EXPECT_GT(mid.normal.x, pipe.points[6].normalX);
}

TEST(RoadSlicesMapTest, ProjectionOnStraightRoad) {
    auto slices = StraightSlices(11, 2.0f, RoadProfile::Flat(8.0f));
    slices->front().isCliff = slices->back().isCliff = true;
    RoadSlicesMap map(slices, {});
    struct Case {
        Vector3 position;
        float expectedDistance;
        bool stored;
    };
    // The edge is at 4, so x = -6.9 is 2.9 beyond it. Positions before the start or past the end
    // give the stored end slice, at 0 or 20, instead of an extrapolated distance.
    for (const Case& c : {Case{{1.0f, 0.5f, 5.3f}, 5.3f, false}, Case{{-6.9f, 9.0f, 7.5f}, 7.5f, false},
                          Case{{0.0f, 0.0f, -3.0f}, 0.0f, true}, Case{{0.0f, 0.0f, 25.0f}, 20.0f, true},
                          Case{{0.0f, 0.0f, 4.0f}, 4.0f, false}}) {
        const RoadSlice slice = map.ProjectFullScan(c.position);
        EXPECT_NEAR(slice.distanceFromStart, c.expectedDistance, 1e-4f) << c.position.z;
        EXPECT_EQ(slice.isCliff, c.stored) << c.position.z;
    }
}

TEST(RoadSlicesMapTest, StopTestAllowsThreeUnitsBeyondTheEdge) {
    // Two parallel roads 20 apart sideways: a point 3 beyond the first road's edge stops on it, 3.1 beyond
    // does not, and then the nearest centre (on the second road, later in the array) wins.
    const RoadProfile profile = RoadProfile::Flat(8.0f);
    auto slices = std::make_shared<std::vector<RoadSlice>>();
    for (int i = 0; i < 6; ++i)
        slices->push_back(profile.MakeSlice({0, 0, 2.0f * i}, Vector3::forward(), Vector3::up(), 2.0f * i));
    // The second road runs back along x = 13.5 with distances 12 to 22, while the first has 0 to
    // 10, so the distance alone tells which road answered.
    for (int i = 0; i < 6; ++i)
        slices->push_back(profile.MakeSlice({13.5f, 0, 10.0f - 2.0f * i}, Vector3::back(), Vector3::up(),
                                            12.0f + 2.0f * i));
    RoadSlicesMap map(slices, {});
    // x = 7 is nearer to the second centre line, 6.5 against 7, so an answer below 10 shows that
    // the scan stopped on the first road before comparing centres.
    EXPECT_LT(map.ProjectFullScan({7.0f, 0.0f, 5.0f}).distanceFromStart, 10.0f);
    EXPECT_GT(map.ProjectFullScan({7.1f, 0.0f, 5.0f}).distanceFromStart, 12.0f);
}

TEST(RoadSlicesMapTest, PositionLevelWithASliceResolvesAgainstThePreviousOne) {
    auto slices = StraightSlices(4, 2.0f, RoadProfile::Flat(8.0f));
    RoadSlicesMap map(slices, {});
    // Off the road sideways so the scan does not stop; the nearest centre is slice 2 at local z = 0.
    const RoadSlice slice = map.ProjectFullScan({20.0f, 0.0f, 4.0f});
    // The pairs on both sides of slice 2 meet here: the pair of slices 1 and 2 at fraction 1 also
    // gives distance 4.
    EXPECT_FLOAT_EQ(slice.distanceFromStart, 4.0f);
}

TEST(RoadSlicesMapTest, ProjectionOnBendFollowsTheArc) {
    const float radius = 30.0f;
    auto slices = BendSlices(40, radius, RoadProfile::Flat(8.0f));
    RoadSlicesMap map(slices, {});
    // The 40 slices are 90 / 39, about 2.31 degrees, apart, so each of these angles falls between
    // two slices and needs interpolation.
    for (float angleDeg : {10.0f, 33.0f, 61.0f, 85.0f}) {
        const float angle = angleDeg * std::numbers::pi_v<float> / 180.0f;
        for (float offset : {-3.0f, 0.0f, 2.5f}) {
            // The bend turns right around (30, 0, 0), so an offset to the right brings the point
            // closer to that centre: 2.5 gives r = 27.5.
            const float r = radius - offset;
            const Vector3 position{radius - r * std::cos(angle), 1.0f, r * std::sin(angle)};
            const RoadSlice slice = map.ProjectFullScan(position);
            // Off the centre line the distance ahead of a slice is measured along its straight forward.
            EXPECT_NEAR(slice.distanceFromStart, radius * angle, 0.15f) << angleDeg << " " << offset;
            // The inverse matrix takes the position into the slice's own frame, where x is the
            // lateral offset and y the height above the road. Both values put in above must come
            // back.
            EXPECT_NEAR(slice.TRSMatrixInverse().MultiplyPoint3x4(position).x, offset, 0.02f);
            EXPECT_NEAR(slice.TRSMatrixInverse().MultiplyPoint3x4(position).y, 1.0f, 1e-3f);
        }
    }
}

TEST(RoadSlicesMapTest, HeightDifferenceFollowsTheSlopeEitherWay) {
    const RoadProfile profile = RoadProfile::Flat(8.0f);
    auto slices = std::make_shared<std::vector<RoadSlice>>();
    const Vector3 forward = Vector3{0.0f, 1.0f, 10.0f}.normalized();
    // The order of operands matters: forward (0, 1, 10) crossed with right gives (0, 10, -1),
    // which points up. Swapped, the road would face down.
    const Vector3 up = Vector3::Cross(forward, Vector3::right());
    for (int i = 0; i < 11; ++i)
        slices->push_back(profile.MakeSlice(forward * (2.0f * i), forward, up, 2.0f * i));
    RoadSlicesMap map(slices, {});
    const RoadSlice a = map.EvaluateByDistance(3.0f);
    const RoadSlice b = map.EvaluateByDistance(15.0f);
    // In a slice's own frame a straight slope does not rise at all.
    EXPECT_NEAR(map.GetHeightDiffBetweenRoadSlices(a, b), 0.0f, 1e-4f);
    // Swapping the arguments must not even flip the sign.
    EXPECT_EQ(map.GetHeightDiffBetweenRoadSlices(a, b), map.GetHeightDiffBetweenRoadSlices(b, a));
}

TEST(RoadSlicesMapTest, HeightDifferenceAddsEachStepsRise) {
    // Level frames on rising centre points: every step rises 0.2 in the frame of the slice before it.
    auto slices = std::make_shared<std::vector<RoadSlice>>();
    const RoadProfile profile = RoadProfile::Flat(8.0f);
    for (int i = 0; i < 10; ++i)
        slices->push_back(profile.MakeSlice({0.0f, 0.2f * i, 2.0f * i}, Vector3::forward(), Vector3::up(), 2.0f * i));
    RoadSlicesMap map(slices, {});
    EXPECT_NEAR(map.GetHeightDiffBetweenRoadSlices((*slices)[0], (*slices)[9]), 1.8f, 1e-4f);
    // The later slice comes first here, yet the answer is positive: seven steps of 0.2 counted
    // from slice 2 to slice 9.
    EXPECT_NEAR(map.GetHeightDiffBetweenRoadSlices((*slices)[9], (*slices)[2]), 1.4f, 1e-4f);
    const RoadSlice between = map.EvaluateByDistance(5.0f);
    // Distance 5 is midway between the slices at 4 and 6, so two whole steps of 0.2 and half a
    // step of 0.1 make 0.5.
    EXPECT_NEAR(map.GetHeightDiffBetweenRoadSlices((*slices)[0], between), 0.5f, 1e-4f);
}

TEST(RoadSlicesMapTest, GroupsShareOneSliceAndCoverTheRoad) {
    auto slices = StraightSlices(141, 1.0f, RoadProfile::Flat(8.0f));
    RoadSlicesMap map(slices, {});
    const auto& groups = map.RoadSlicesGroups();
    // Each group spans 70 steps and begins on the slice where the previous one ended, so no
    // stretch of road falls between two groups. Slice 140 ends the second group and also starts a
    // third that holds nothing else.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].firstRoadSliceIndex, 0);
    EXPECT_EQ(groups[0].lastRoadSliceIndex, 70);
    EXPECT_EQ(groups[1].firstRoadSliceIndex, 70);
    EXPECT_EQ(groups[1].lastRoadSliceIndex, 140);
    EXPECT_EQ(groups[2].firstRoadSliceIndex, 140);
    EXPECT_EQ(groups[2].lastRoadSliceIndex, 140);
    // The boxes reach 10 beyond the road: half the width of 8 plus 10 gives 14 sideways, and the
    // flat road at y = 0 gives 10 up and down.
    EXPECT_FLOAT_EQ(groups[0].bounds.min().x, -14.0f);
    EXPECT_FLOAT_EQ(groups[0].bounds.max().y, 10.0f);
    EXPECT_FLOAT_EQ(groups[0].bounds.min().y, -10.0f);
    Tarvo::Velorun::RoadSlice unused;
    // A height of 50 is above the box top at 10, so no group takes the position and the call
    // returns false.
    EXPECT_FALSE(map.TryProjectUsingRoadSlicesGroups({0.0f, 50.0f, 10.0f}, unused));
}

class RoadSlicesMapProjectTest : public TestSupport::GameFixture {};

TEST_F(RoadSlicesMapProjectTest, ProjectUsesGroupsAndFallsBackToFullScan) {
    auto slices = BendSlices(300, 120.0f, RoadProfile::Flat(10.0f));
    RoadSlicesMap map(slices, {});
    // After 5 units on a radius of 120 the centre line has moved about 0.1 sideways, so this
    // position is just above the middle of the road.
    EXPECT_NEAR(map.Project({0.1f, 1.0f, 5.0f}).distanceFromStart, 5.0f, 0.02f);
    // This position is hundreds of units from the road, where Project has to give the same answer
    // as the full scan.
    EXPECT_EQ(map.Project({-500.0f, 0.0f, 0.0f}).distanceFromStart,
              map.ProjectFullScan({-500.0f, 0.0f, 0.0f}).distanceFromStart);
}

} // namespace

namespace {

TEST(RoadSliceLerpTest, SharedNormalShortcutGivesThePlainInterpolation) {
    using namespace Tarvo::Velorun;
    // A flat section has one normal for all its points, while a pipe's normals change from point
    // to point. A Lerp that reuses a single blended normal is right for the first and wrong for
    // the second, so both are tried.
    for (const RoadProfile& profile : {RoadProfile::Flat(8.0f), RoadProfile::Pipe(9.0f, 6.0f)}) {
        // The tilt makes the two slices' normals differ; with equal normals a wrong fraction would
        // go unnoticed.
        const Engine::Vector3 up = Engine::Vector3{0.1f, 1.0f, 0.0f}.normalized();
        const RoadSlice a = profile.MakeSlice({0, 0, 0}, Engine::Vector3::forward(), Engine::Vector3::up(), 0.0f);
        const RoadSlice b = profile.MakeSlice({0, 0, 2}, Engine::Vector3::forward(), up, 2.0f);
        for (float t : {0.0f, 0.3f, 1.0f}) {
            const RoadSlice slice = RoadSlice::Lerp(a, b, t);
            for (size_t i = 0; i < slice.points.size(); ++i) {
                const RoadSlicePoint plain = RoadSlicePoint::Lerp(a.points[i], b.points[i], t);
                EXPECT_EQ(slice.points[i].position, plain.position);
                EXPECT_EQ(slice.points[i].normal, plain.normal);
                EXPECT_EQ(slice.points[i].lateralOffset, plain.lateralOffset);
            }
        }
    }
}

} // namespace

namespace {

TEST(RoadSliceLerpTest, PointAndWidthShortcutsMatchTheWholeSlice) {
    using namespace Tarvo::Velorun;
    const Engine::Vector3 tilted = Engine::Vector3{0.2f, 1.0f, 0.1f}.normalized();
    for (const RoadProfile& profile : {RoadProfile::Flat(8.0f), RoadProfile::Pipe(9.0f, 6.0f)}) {
        RoadSlice a = profile.MakeSlice({0, 0, 0}, Engine::Vector3::forward(), Engine::Vector3::up(), 0.0f);
        RoadSlice b = profile.MakeSlice({0.5f, 0.3f, 2}, Engine::Vector3{0.1f, 0.0f, 1.0f}.normalized(), tilted, 2.0f);
        // Both slices come from one profile and would have equal widths, so LerpWidth could ignore
        // t and still pass. Only the stored width changes here, not the points.
        b.width = a.width * 1.5f;
        // Fractions below 0 and above 1 check that the shortcuts treat them as the full Lerp does.
        for (float t : {-0.5f, 0.0f, 0.3f, 0.75f, 1.0f, 1.5f}) {
            const RoadSlice slice = RoadSlice::Lerp(a, b, t);
            EXPECT_EQ(RoadSlice::LerpWidth(a, b, t), slice.width) << t;
            // Offsets of 20 lie far beyond the flat road's edge at 4, so clamping to the edge is
            // compared as well as blending between points.
            for (float offset : {-20.0f, -4.5f, -1.2f, 0.0f, 0.7f, 3.9f, 6.0f, 20.0f}) {
                const RoadSlicePoint expected = slice.GetRoadSlicePointByLateralOffset(offset);
                // The expected point comes from blending the whole slice and then looking up the
                // offset. The shortcut gets both slices and the offset in one call and has to
                // match it exactly.
                const RoadSlicePoint shortcut = RoadSlice::LerpPointByLateralOffset(a, b, t, offset);
                EXPECT_EQ(shortcut.position, expected.position) << t << " " << offset;
                EXPECT_EQ(shortcut.normal, expected.normal) << t << " " << offset;
                EXPECT_EQ(shortcut.lateralOffset, expected.lateralOffset) << t << " " << offset;
            }
        }
    }
}

TEST(RoadSlicesMapTest, WidthAndPointByDistanceMatchTheEvaluatedSlice) {
    auto slices = BendSlices(40, 30.0f, RoadProfile::Pipe(10.0f, 9.0f));
    // Adding 0 to 1 in steps of 0.25, repeating every five slices, gives neighbours different
    // widths. Choosing the wrong pair of slices then shows up in the width.
    for (size_t i = 0; i < slices->size(); ++i) (*slices)[i].width += 0.25f * static_cast<float>(i % 5);
    RoadSlicesMap map(slices, {});
    Engine::Random random(11);
    for (int i = 0; i < 500; ++i) {
        // Samples up to 5 past either end also compare the out-of-range distances.
        const float d = random.Range(-5.0f, map.TrackLength() + 5.0f);
        const float offset = random.Range(-8.0f, 8.0f);
        const RoadSlice slice = map.EvaluateByDistance(d);
        EXPECT_EQ(map.EvaluateWidthByDistance(d), slice.width) << d;
        const RoadSlicePoint point = map.EvaluateRoadSlicePoint(d, offset);
        EXPECT_EQ(point.position, slice.GetRoadSlicePointByLateralOffset(offset).position) << d << " " << offset;
        EXPECT_EQ(point.normal, slice.GetRoadSlicePointByLateralOffset(offset).normal) << d << " " << offset;
    }
    // With no slices there is nothing to blend, and the width is 0.
    EXPECT_EQ(RoadSlicesMap(std::make_shared<std::vector<RoadSlice>>(), {}).EvaluateWidthByDistance(3.0f), 0.0f);
}

} // namespace
