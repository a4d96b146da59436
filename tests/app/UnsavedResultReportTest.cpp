// Runs the executable on a data folder it cannot save into: the game plays on, says so once, and its
// reports tell that the result is not on disk.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct GameRun {
    int exitCode = -1;
    std::vector<json> lines; // the JSON lines of standard output
    std::string log;         // standard error
};

GameRun RunGame(const fs::path& dataDir, const std::string& arguments) {
    const fs::path logFile = dataDir.string() + ".log";
    const std::string command = std::string(VELORUN_EXECUTABLE) + " --headless --autoplay --seed 1 --data-dir " + dataDir.string() + " " +
                                arguments + " 2>" + logFile.string();
    GameRun run;
    std::FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return run;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    const int status = ::pclose(out);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (json parsed = json::parse(line, nullptr, false); parsed.is_object()) run.lines.push_back(std::move(parsed));
    std::ifstream logIn(logFile);
    run.log.assign(std::istreambuf_iterator<char>(logIn), {});
    fs::remove(logFile);
    return run;
}

long CountLines(const std::string& log, const std::string& text) {
    std::istringstream in(log);
    long count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
    return count;
}

class UnsavedResultReport : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = fs::path(::testing::TempDir()) / ("velorun_unsaved_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override { fs::remove_all(dataDir); }

    // A folder where the game writes its new preference file: every save fails.
    void BlockSaving() const {
        fs::create_directory(dataDir / "prefs.json.tmp");
        std::ofstream(dataDir / "prefs.json.tmp" / "blocker") << "x";
    }
    void AllowSaving() const { fs::remove_all(dataDir / "prefs.json.tmp"); }

    // One error line for the whole run, however many saves failed, and the report says why.
    void ExpectUnsaved(const GameRun& run, const json& report) const {
        EXPECT_EQ(CountLines(run.log, "the next save tries again"), 1) << run.log;
        EXPECT_EQ(report.value("saved", true), false);
        EXPECT_NE(report.value("saveError", "").find((dataDir / "prefs.json.tmp").string()), std::string::npos);
        EXPECT_FALSE(fs::exists(dataDir / "prefs.json"));
    }

    fs::path dataDir;
};

TEST_F(UnsavedResultReport, ARaceWhoseResultCannotBeSavedStillFinishesAndItsReportSaysSo) {
    BlockSaving();
    const GameRun blocked = RunGame(dataDir, "--race Lawn_1");
    ASSERT_EQ(blocked.exitCode, 0) << blocked.log;
    ASSERT_EQ(blocked.lines.size(), 1u) << blocked.log;
    EXPECT_TRUE(blocked.lines[0].value("completed", false));
    ExpectUnsaved(blocked, blocked.lines[0]);

    // A report of a race that was saved carries neither field.
    AllowSaving();
    const GameRun saved = RunGame(dataDir, "--race Lawn_1 --frames 300");
    ASSERT_EQ(saved.lines.size(), 1u) << saved.log;
    EXPECT_FALSE(saved.lines[0].contains("saved"));
    EXPECT_FALSE(saved.lines[0].contains("saveError"));
}

TEST_F(UnsavedResultReport, ScriptedPlaySaysOfEachLevelThatItsResultIsNotSaved) {
    BlockSaving();
    const GameRun blocked = RunGame(dataDir, "--levels 1");
    ASSERT_EQ(blocked.exitCode, 0) << blocked.log;
    ASSERT_EQ(blocked.lines.size(), 1u) << blocked.log;
    EXPECT_GT(blocked.lines[0].value("reward", 0), 0);
    ExpectUnsaved(blocked, blocked.lines[0]);
}

} // namespace
