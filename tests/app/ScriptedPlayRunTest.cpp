// Runs the executable's scripted player over whole levels, and kills it in the middle of them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using nlohmann::json;

struct PlayRun {
    int exitCode = -1;
    std::vector<json> levels;
};

std::filesystem::path FreshDataDir(const std::string& name) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("velorun_play_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<json> ParseLines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        json parsed = json::parse(line, nullptr, false);
        if (parsed.is_object()) lines.push_back(std::move(parsed));
    }
    return lines;
}

// Starts the game headless on the data folder; after killAfter (when set) it is killed outright.
PlayRun Play(const std::filesystem::path& dataDir, int levels, int seed, std::chrono::milliseconds killAfter = {}) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::freopen("/dev/null", "w", stderr);
        const std::string levelsText = std::to_string(levels);
        const std::string seedText = std::to_string(seed);
        execl(VELORUN_EXECUTABLE, VELORUN_EXECUTABLE, "--headless", "--autoplay", "--levels", levelsText.c_str(), "--seed",
              seedText.c_str(), "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::thread killer;
    if (killAfter.count() > 0)
        killer = std::thread([pid, killAfter] {
            std::this_thread::sleep_for(killAfter);
            kill(pid, SIGKILL);
        });
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (killer.joinable()) killer.join();
    PlayRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    run.levels = ParseLines(text);
    return run;
}

// What a kill may leave: no save yet (the game had not saved anything), or a save that reads.
constexpr int NoSave = -1;
constexpr int UnreadableSave = -2;

// A number of the saved profile.
int SavedValue(const std::filesystem::path& dataDir, const char* key) {
    if (!std::filesystem::exists(dataDir / "prefs.json")) return NoSave;
    std::ifstream file(dataDir / "prefs.json");
    const json prefs = json::parse(file, nullptr, false);
    if (!prefs.is_object() || !prefs.contains("PlayerProfile")) return UnreadableSave;
    const json profile = json::parse(prefs["PlayerProfile"].get<std::string>(), nullptr, false);
    return profile.is_object() ? profile.value(key, UnreadableSave) : UnreadableSave;
}

int SavedBalance(const std::filesystem::path& dataDir) { return SavedValue(dataDir, "m_CurrencyAmount"); }

bool Shows(const json& level, const std::string& screen) {
    for (const auto& shown : level["screens"])
        if (shown == screen) return true;
    return false;
}

TEST(ScriptedPlayRun, LevelsFollowOneAnotherThroughEveryScreenWithTheRewardsInTheBalance) {
    const auto dir = FreshDataDir("loop");
    const PlayRun run = Play(dir, 4, 7);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.levels.size(), 4u);
    // What a level's line shows: the balance after its reward and what was spent between races.
    const auto balanceBefore = [](const json& level) {
        return level["balance"].get<int>() - level["reward"].get<int>() + level["spent"].get<int>();
    };
    int balance = balanceBefore(run.levels.front());
    for (const json& level : run.levels) {
        SCOPED_TRACE(level.dump());
        EXPECT_EQ(level["screens"].front(), "StartScreenUI");
        EXPECT_TRUE(Shows(level, "GameplayScreenUI"));
        EXPECT_TRUE(Shows(level, "LevelTransitionWindowUI"));
        EXPECT_GE(level["place"].get<int>(), 1);
        EXPECT_GT(level["secondsFinishToStart"].get<double>(), 0.0);
        balance += level["reward"].get<int>() - level["spent"].get<int>();
        EXPECT_EQ(level["balance"].get<int>(), balance);
    }
    EXPECT_EQ(SavedBalance(dir), balance);
}

TEST(ScriptedPlayRun, TheScreensBetweenRacesAreWalkedAndWhatTheyBuyIsPaidFor) {
    const auto dir = FreshDataDir("menus");
    const PlayRun run = Play(dir, 6, 7);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.levels.size(), 6u);
    std::set<std::string> seen;
    int spent = 0;
    for (const json& level : run.levels) {
        for (const json& screen : level["screens"]) seen.insert(screen.get<std::string>());
        spent += level["spent"].get<int>();
    }
    for (const char* screen : {"SettingsScreenUI", "RoadmapScreenUI", "GarageScreenUI", "UnlockProgressScreenUI",
                               "UnlockChestScreenUI", "UpgradeScreenUI", "NotEnoughMoneyScreenUI"})
        EXPECT_TRUE(seen.count(screen)) << screen;
    const json& last = run.levels.back();
    EXPECT_GT(last["specUpgrades"].get<int>(), 0);
    EXPECT_GT(last["chestsOpened"].get<int>(), 0);
    EXPECT_EQ(last["garageVisits"].get<int>(), 1);
    EXPECT_GT(spent, 0);
}

TEST(ScriptedPlayRun, ASeedPlaysTheSameRunAgainAlsoWhereLevelsAreDrawnAtRandom) {
    // Every league played, on the last level of one: the next league is drawn at random.
    const json leagues = {{"playedAllLeagues", true}, {"currentLeagueIndex", 1}, {"lastLeagueIndex", 4},
                          {"levelsPlayedInLeague", 3}, {"lastPlayedLevels", json::array()}};
    const json profile = {{"m_levelProgressLeagueData", leagues}, {"m_CurrentLevelIndex", 7}, {"m_PlayedLevelsCount", 60}};
    std::vector<std::vector<json>> runs;
    for (const char* name : {"repeatA", "repeatB"}) {
        const auto dir = FreshDataDir(name);
        std::ofstream(dir / "prefs.json") << json{{"PlayerProfile", profile.dump()}}.dump();
        PlayRun run = Play(dir, 2, 5);
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.levels.size(), 2u);
        for (json& level : run.levels) level.erase("rssKb");
        runs.push_back(std::move(run.levels));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(ScriptedPlayRun, AKillAtAnyMomentKeepsEveryRewardPaidBeforeIt) {
    for (const int ms : {600, 1500, 2600, 4000}) {
        SCOPED_TRACE(ms);
        const auto dir = FreshDataDir("kill" + std::to_string(ms));
        const PlayRun killed = Play(dir, 8, 3, std::chrono::milliseconds(ms));
        const int saved = SavedBalance(dir);
        ASSERT_NE(saved, UnreadableSave) << "the save did not survive the kill";
        // Killed before anything was saved (a slow start): then nothing had been earned either.
        if (saved == NoSave) {
            EXPECT_TRUE(killed.levels.empty());
        }
        // Every level reported before the kill was saved with its reward (coins spent after it may be
        // gone again, so the balance alone does not tell).
        if (!killed.levels.empty()) {
            EXPECT_GE(SavedValue(dir, "m_PlayedLevelsCount"), static_cast<int>(killed.levels.size()));
        }
        // Started again, the game goes on from what was saved: its first level pays on top of it.
        const PlayRun after = Play(dir, 1, 3);
        ASSERT_EQ(after.exitCode, 0);
        ASSERT_EQ(after.levels.size(), 1u);
        const json& first = after.levels[0];
        EXPECT_EQ(first["balance"].get<int>() - first["reward"].get<int>() + first["spent"].get<int>(), saved == NoSave ? 0 : saved);
    }
}

} // namespace
