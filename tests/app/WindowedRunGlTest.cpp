#include "app/CommandLine.h"
#include "app/GameSession.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "src/core/SingletonRegistry.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// Without a usable level list there is nothing to race, but neither a window nor a headless start may
// fall over: each runs its frames, says what is wrong and exits.
TEST(WindowedRun, AMissingOrEmptyLevelListIsReportedAndTheGameKeepsRunning) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("velorun_nolevels_" + std::to_string(::getpid()));
    const std::filesystem::path shipped = Engine::Resources::Root();
    struct Case { const char* levelList; bool headless; const char* error; };
    const Case cases[] = {
        {nullptr, false, "Resource 'LevelConfigs/RELEASE_LevelsConfig' not found"},
        {nullptr, true, "Resource 'LevelConfigs/RELEASE_LevelsConfig' not found"},
        {R"({"m_LevelConfigs": []})", false, "No level to set up: the level list is empty or unreadable"},
        {R"({"m_LevelConfigs": []})", true, "No level to set up: the level list is empty or unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.levelList ? "empty" : "missing") + (c.headless ? ", headless" : ", windowed"));
        std::filesystem::remove_all(dir);
        const auto root = dir / "resources";
        std::filesystem::create_directories(root / "LevelConfigs");
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "LevelConfigs") std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
        if (c.levelList) std::ofstream(root / "LevelConfigs" / "RELEASE_LevelsConfig.json") << c.levelList;
        Engine::Resources::SetRoot(root);
        Velorun::CommandLine line;
        line.headless = c.headless;
        line.frames = 60;
        line.dataDir = (dir / "data").string();
        int exitCode = -1;
        {
            TestSupport::LogCapture log;
            exitCode = Velorun::RunGame(line);
            EXPECT_TRUE(log.Contains(c.error));
        }
        EXPECT_EQ(exitCode, 0);
        Engine::Resources::UnloadAll();
        Tarvo::SingletonRegistry::ResetAllForTests();
        Engine::PlayerPrefs::ResetForTests();
    }
    Engine::Resources::SetRoot(shipped);
    std::filesystem::remove_all(dir);
}

} // namespace
