/*
 * Checks how an animation clip turns keys and curves into values at a given time, how its length
 * follows from its content, how events are ordered, and how malformed tracks are turned down. The
 * sampling tests fill a fresh clip and hand a track, with a table of times and expected values, to
 * one shared helper. Tracks are picked by index, in the order they were added.
 */
#include "engine/animator/AnimationClip.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorValue;
using Engine::AnimatorValueType;
using Engine::Color;
using Engine::Vector3;

// The expected value carries its type along: {0.5f, true} asks for a bool, {0.5f, 5.0f} for a
// float.
struct SampleCase {
    float time;
    AnimatorValue expected;
};

// The number of channels compared follows from the expected type, so channels that type doesn't
// use are ignored. A mismatch reports its time and the remaining samples still run.
void ExpectSamples(const Engine::AnimationTrack& track, const std::vector<SampleCase>& cases) {
    for (const SampleCase& c : cases) {
        const AnimatorValue value = track.Sample(c.time);
        EXPECT_EQ(value.type, c.expected.type) << "t=" << c.time;
        for (int i = 0; i < Engine::ChannelCount(c.expected.type); ++i)
            EXPECT_NEAR(value.channels[i], c.expected.channels[i], 1e-5f) << "t=" << c.time << " channel " << i;
    }
}

TEST(AnimationClip, LinearKeysAreStraightLinesHeldBeyondTheEnds) {
    AnimationClip clip;
    ASSERT_TRUE(clip.AddKeys("", "f", {{1.0f, 10.0f}, {0.0f, 0.0f}, {3.0f, 0.0f}}));  // unsorted on purpose
    // At 2.0 the track is halfway from 10 at time 1 to 0 at time 3, hence 5. Times -1 and 9 lie
    // outside the keys and take the nearest end's value.
    ExpectSamples(clip.tracks()[0], {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 5.0f}, {1.0f, 10.0f}, {2.0f, 5.0f},
                                     {2.5f, 2.5f}, {3.0f, 0.0f}, {9.0f, 0.0f}});
}

TEST(AnimationClip, VectorAndColourKeysInterpolateEveryChannel) {
    AnimationClip clip;
    ASSERT_TRUE(clip.AddKeys("", "v", {{0.0f, Vector3(0, 10, -2)}, {2.0f, Vector3(4, 0, 2)}}));
    ASSERT_TRUE(clip.AddKeys("", "c", {{0.0f, Color(0, 0, 1, 0)}, {1.0f, Color(1, 0.5f, 0, 1)}}));
    // Time 0.5 is a quarter of the way to the key at 2, so y falls from 10 to 7.5 and z rises from
    // -2 to -1.
    ExpectSamples(clip.tracks()[0], {{0.5f, Vector3(1, 7.5f, -1)}, {1.5f, Vector3(3, 2.5f, 1)}});
    ExpectSamples(clip.tracks()[1], {{0.25f, Color(0.25f, 0.125f, 0.75f, 0.25f)}, {1.0f, Color(1, 0.5f, 0, 1)}});
}

TEST(AnimationClip, BoolKeysHoldUntilTheNextKey) {
    AnimationClip clip;
    ASSERT_TRUE(clip.AddKeys("", "b", {{0.0f, false}, {0.5f, true}, {1.0f, false}}));
    // A key takes effect at its own time: 0.49 is still false, 0.5 already true.
    ExpectSamples(clip.tracks()[0], {{0.0f, false}, {0.49f, false}, {0.5f, true}, {0.99f, true}, {1.0f, false}, {2.0f, false}});
}

TEST(AnimationClip, CurveTracksFollowTheirHermiteCurves) {
    AnimationClip clip;
    // Flat-tangent ease: h01(s) = 3s^2 - 2s^3, so a quarter of the way in it is at 0.15625, not 0.25.
    ASSERT_TRUE(clip.AddCurves("", "f", AnimatorValueType::Float, {AnimationCurve::EaseInOut(0, 0, 1, 1)}));
    ASSERT_TRUE(clip.AddCurves("", "v", AnimatorValueType::Vector3,
                               {AnimationCurve::EaseInOut(0, 0, 1, 2), AnimationCurve::Linear(0, 0, 1, 4),
                                AnimationCurve::Constant(0, 1, 7)}));
    ExpectSamples(clip.tracks()[0], {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    ExpectSamples(clip.tracks()[1], {{0.25f, Vector3(0.3125f, 1, 7)}, {1.0f, Vector3(2, 4, 7)}});
}

TEST(AnimationClip, LengthIsTheLastKeyOrEventUnlessSet) {
    AnimationClip clip;
    EXPECT_FLOAT_EQ(clip.length(), 0.0f);
    clip.AddKeys("", "f", {{0.0f, 0.0f}, {0.75f, 1.0f}});
    EXPECT_FLOAT_EQ(clip.length(), 0.75f);
    // An event after the last key stretches the clip from 0.75 to 1.25.
    clip.AddEvent(1.25f, "Late");
    EXPECT_FLOAT_EQ(clip.length(), 1.25f);
    clip.SetLength(2.0f);
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    // A negative length becomes 0; it doesn't bring back the 1.25 worked out from the content.
    clip.SetLength(-1.0f);
    EXPECT_FLOAT_EQ(clip.length(), 0.0f);
}

TEST(AnimationClip, EventsAreKeptInTimeOrderAndTiesInTheOrderAdded) {
    AnimationClip clip;
    clip.AddEvent(0.5f, "b");
    clip.AddEvent(0.1f, "a");
    clip.AddEvent(0.5f, "c");
    // The negative time is raised to 0, which still puts this event ahead of the one at 0.1.
    clip.AddEvent(-3.0f, "start");
    std::vector<std::string> names;
    for (const auto& e : clip.events()) names.push_back(e.functionName);
    EXPECT_EQ(names, (std::vector<std::string>{"start", "a", "b", "c"}));
    EXPECT_FLOAT_EQ(clip.events().front().time, 0.0f);
}

TEST(AnimationClip, MalformedTracksAreRefusedWithAnError) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        bool (*add)(AnimationClip&);
        const char* error;
    };
    const Case cases[] = {
        {"no keys", [](AnimationClip& c) { return c.AddKeys("Panel", "localScale", {}); }, "Panel.localScale has no keys"},
        {"mixed keys", [](AnimationClip& c) { return c.AddKeys("", "f", {{0.0f, 1.0f}, {1.0f, true}}); }, "mixes float and bool"},
        {"too few curves",
         [](AnimationClip& c) { return c.AddCurves("", "c", AnimatorValueType::Color, {AnimationCurve(), AnimationCurve()}); },
         "needs 4 curves, got 2"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one error covers that case alone.
        TestSupport::LogCapture log;
        AnimationClip clip("Broken");
        EXPECT_FALSE(c.add(clip)) << c.what;
        // A refused track must leave nothing behind in the clip, not even a part of it.
        EXPECT_TRUE(clip.tracks().empty()) << c.what;
        ASSERT_EQ(log.errors.size(), 1u) << c.what;
        EXPECT_NE(log.errors[0].find(c.error), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("'Broken'"), std::string::npos) << log.errors[0];
    }
}

} // namespace
