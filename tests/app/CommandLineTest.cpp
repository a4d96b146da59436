/*
 * Checks Velorun::ParseCommandLine from a list of arguments to the fields of its result. An
 * accepted list gives a result that tests true; a refused one gives an empty result and a message
 * in the error string. The lists hold no program name, so their first element is already a flag.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// --levels and --save-loop are refused beside --race, so they have tests of their own below.
TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    const auto line = Velorun::ParseCommandLine(
        {"--headless", "--frames", "300", "--data-dir", "/tmp/d", "--seed", "7", "--width", "720", "--height", "1280", "--debug-menu",
         "--race", "Railway_1", "--autoplay", "--first-person", "--screenshot", "/tmp/s.png", "--language", "en",
         "--record-audio", "/tmp/mix.wav"},
        error);
    // Stops the test on a refusal, because the checks that follow dereference the result.
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->frames, 300);
    EXPECT_EQ(line->dataDir, "/tmp/d");
    EXPECT_EQ(line->seed, 7u);
    EXPECT_EQ(line->width, 720);
    EXPECT_EQ(line->height, 1280);
    EXPECT_TRUE(line->debugMenu);
    EXPECT_EQ(line->race, "Railway_1");
    EXPECT_TRUE(line->autoplay);
    EXPECT_TRUE(line->firstPerson);
    EXPECT_EQ(line->screenshot, "/tmp/s.png");
    EXPECT_EQ(line->language, "en");
    EXPECT_EQ(line->recordAudio, "/tmp/mix.wav");
}

TEST(CommandLine, ReadsScriptedPlay) {
    std::string error;
    const auto line = Velorun::ParseCommandLine({"--autoplay", "--levels", "60", "--screenshots", "/tmp/shots"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->levels, 60);
    EXPECT_EQ(line->screenshotsDir, "/tmp/shots");
}

TEST(CommandLine, ReadsTheSaveLoop) {
    std::string error;
    const auto line = Velorun::ParseCommandLine({"--headless", "--save-loop", "0", "--data-dir", "/tmp/d"}, error);
    ASSERT_TRUE(line) << error;
    // Zero is accepted here, though --levels refuses it, and it stays distinct from the default of
    // -1.
    EXPECT_EQ(line->saveLoop, 0);
}

TEST(CommandLine, DefaultsAreAWindowedRunWithoutLimits) {
    std::string error;
    const auto line = Velorun::ParseCommandLine({}, error);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->headless);
    // Negative values for --frames and --save-loop are refused in the next test, which leaves -1
    // free to mean that the flag was not given.
    EXPECT_EQ(line->frames, -1);
    EXPECT_FALSE(line->debugMenu);
    EXPECT_FALSE(line->firstPerson);
    EXPECT_EQ(line->saveLoop, -1);
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
    // "1x" fails because a number must use up its whole text. --screenshot with a path fails only
    // for standing alone: the first test accepts it among other flags.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seed", "1x"}, {"--width", "0"}, {"--fast"}, {"--data-dir"}, {"--race"}, {"--screenshot"}, {"--screenshot", "/tmp/s.png"}, {"--language"}, {"--language", "fr"},
        // Scripted play needs the autopilot, plays the game itself (no --race), and photographs only in a window.
        {"--levels", "0", "--autoplay"}, {"--levels", "3"}, {"--levels", "3", "--autoplay", "--race", "Railway_1"},
        {"--screenshots", "/tmp/shots"}, {"--levels", "3", "--autoplay", "--headless", "--screenshots", "/tmp/shots"},
        // The save loop replaces playing.
        {"--save-loop"}, {"--save-loop", "-1"}, {"--save-loop", "5", "--race", "Railway_1"},
        {"--save-loop", "5", "--levels", "3", "--autoplay"},
        // Only a headless run mixes where it can be recorded.
        {"--record-audio"}, {"--record-audio", "/tmp/mix.wav"}};
    for (const auto& args : bad) {
        // A fresh string for each list, so a message left by the one before cannot satisfy the
        // check on error.
        std::string error;
        EXPECT_FALSE(Velorun::ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
