/*
 * Feeds FrontScreenWatch made-up frames of screen name, racing flag and time, and checks its two
 * answers: Seconds, the time since the screen or the racing flag last changed, and the result of
 * Observe, which is true only when the screen differs from the one before. Time is passed in as a
 * number, so the tests do not wait.
 */
#include "app/FrontScreenWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Velorun::FrontScreenWatch;

struct Sight {
    std::string screen;
    bool racing;
    float now;
};

struct WatchCase {
    const char* name;
    std::vector<Sight> sights;
    float secondsAtLast;
};

// Each case feeds the frames it names and reads the clock at the last one.
const std::vector<WatchCase> kCases = {
    {"a screen with no race counts from its arrival",
     {{"StartScreenUI", false, 1.0f}, {"StartScreenUI", false, 20.0f}},
     19.0f},
    {"a new screen starts the clock again", {{"StartScreenUI", false, 1.0f}, {"LevelCompletedUI", false, 40.0f}}, 0.0f},
    {"a race counts from its start, not from the screen's arrival",
     {{"GameplayScreenUI", false, 2.0f}, {"GameplayScreenUI", true, 5.0f}, {"GameplayScreenUI", true, 45.0f}},
     40.0f},
    // A race longer than the stuck time must not leave its screen stuck the frame the player finishes.
    {"the screen a long race ran under counts from the finish",
     {{"GameplayScreenUI", true, 85.0f}, {"GameplayScreenUI", true, 121.5f}, {"GameplayScreenUI", false, 121.52f},
      {"GameplayScreenUI", false, 123.0f}},
     123.0f - 121.52f},
};

TEST(FrontScreenWatch, TheClockCountsFromTheLastChangeOfScreenOrRace) {
    for (const WatchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FrontScreenWatch watch;
        for (const Sight& sight : c.sights) watch.Observe(sight.screen, sight.racing, sight.now);
        // A change in the last frame itself gives 0, as in the second case. The tolerance takes up
        // float rounding in differences such as 123.0 - 121.52.
        EXPECT_NEAR(watch.Seconds(c.sights.back().now), c.secondsAtLast, 1e-4f);
    }
}

TEST(FrontScreenWatch, OnlyADifferentScreenCountsAsNew) {
    FrontScreenWatch watch;
    EXPECT_TRUE(watch.Observe("GameplayScreenUI", false, 0.0f));
    // A race starting or ending restarts the clock, yet the screen is the same, so Observe returns
    // false.
    EXPECT_FALSE(watch.Observe("GameplayScreenUI", true, 1.0f));
    EXPECT_FALSE(watch.Observe("GameplayScreenUI", false, 2.0f));
    EXPECT_TRUE(watch.Observe("LevelCompletedUI", false, 3.0f));
}

} // namespace
