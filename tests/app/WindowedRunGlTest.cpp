#include "app/CommandLine.h"
#include "app/GameSession.h"

#include "engine/prefs/PlayerPrefs.h"
#include "src/core/SingletonRegistry.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The whole windowed game in an offscreen window, stopped by its frame budget: before the race has begun
// and during it. Either way the run exits 0, says the race was cut short, keeps the picture it was asked
// for and, in the checked build, leaves nothing leaked behind once the process ends.
TEST(WindowedRun, ARaceCutShortByTheFrameBudgetExitsCleanly) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("velorun_windowed_" + std::to_string(::getpid()));
    for (int frames : {1, 40}) {
        std::filesystem::remove_all(dir);
        Velorun::CommandLine line;
        line.race = "Railway_1";
        line.frames = frames;
        line.dataDir = dir.string();
        line.screenshot = (dir / "frame.png").string();
        int exitCode = -1;
        {
            TestSupport::LogCapture log;
            exitCode = Velorun::RunGame(line);
            EXPECT_TRUE(log.Contains("Race cut short")) << frames << " frames";
            EXPECT_TRUE(log.errors.empty()) << frames << " frames: " << log.errors.front();
        }
        EXPECT_EQ(exitCode, 0) << frames << " frames";
        EXPECT_TRUE(std::filesystem::exists(dir / "frame.png")) << frames << " frames";
        Tarvo::SingletonRegistry::ResetAllForTests();
        Engine::PlayerPrefs::ResetForTests();
    }
    std::filesystem::remove_all(dir);
}

} // namespace
