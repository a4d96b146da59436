/*
 * Checks the PlayerPrefs store from the outside: values go in through its static calls, and the
 * tests then read the JSON files it leaves or put damaged ones in their place and load again. The
 * fixture gives each test a temporary folder, and its listener collects error messages, so a test
 * can demand silence or one exact complaint. Reload is the hinge of most tests, since it drops the
 * memory and leaves only what is on disk. The last test kills a forked child in the middle of its
 * saves to show that the files on disk stay loadable.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Debug;
using Engine::Json;
using Engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "velorun_prefs_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The echo setting is global, so the old value is kept for TearDown to put back.
        echo = Debug::ConsoleEcho();
        Debug::SetConsoleEcho(false);
        // Only errors are collected; messages of other types cannot upset the counts.
        listener = Debug::AddListener([this](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
        Reload();
    }

    void TearDown() override {
        // The listener captures this, so it must be gone before the fixture is destroyed.
        Debug::RemoveListener(listener);
        Debug::SetConsoleEcho(echo);
        PlayerPrefs::ResetForTests();
        fs::remove_all(dir);
    }

    // What a restarted process would see.
    void Reload() {
        // The reset has to come first, because it also drops the folder that the next line sets.
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetDataDirectory(dir.string());
    }

    fs::path File(const std::string& name) const { return dir / name; }

    // A missing file reads as an empty string, the same as an empty one.
    std::string ReadText(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }

    Json ReadJson(const std::string& name) const { return Json::parse(ReadText(name)); }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void SaveValue(int value) {
        PlayerPrefs::SetInt("v", value);
        ASSERT_TRUE(PlayerPrefs::Save());
    }

    fs::path dir;
    std::vector<std::string> errors;
    int listener = 0;
    bool echo = true;
};

// A key holds one value of one kind. Reading it as the other kind gives the default, and setting
// the other kind replaces the value, so "coins" stops being an int once "many" is stored.
TEST_F(PlayerPrefsTest, IntsAndStringsAreKeptApart) {
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "");
    EXPECT_EQ(PlayerPrefs::GetString("name", "none"), "none");

    PlayerPrefs::SetInt("coins", 250);
    PlayerPrefs::SetString("name", "Mia");
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
    EXPECT_EQ(PlayerPrefs::GetString("coins", "x"), "x");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);

    PlayerPrefs::SetString("coins", "many");
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("coins"), "many");

    PlayerPrefs::DeleteKey("coins");
    PlayerPrefs::DeleteKey("missing");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    PlayerPrefs::SetInt("level", -12);
    PlayerPrefs::SetString("name", "Mia");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 1);
    EXPECT_EQ(ReadJson("prefs.json"), Json::parse(R"({"level": -12, "name": "Mia"})"));

    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -12);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, ValuesOfOtherKindsAreKeptButReadAsDefault) {
    // 2.5 is no integer and 5000000000 is above 2147483647, the largest 32-bit int, so GetInt must
    // give the default rather than round or wrap.
    WriteText("prefs.json", R"({"level": 3, "ratio": 2.5, "flags": [1, 2], "nested": {"x": true}, "big": 5000000000})");
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ratio", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("big", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("flags", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("nested"));

    PlayerPrefs::SetInt("level", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Comparing the dumped text also pins the key order: the changed "level" keeps its place and
    // the unreadable values come through untouched.
    EXPECT_EQ(ReadJson("prefs.json").dump(), R"({"level":4,"ratio":2.5,"flags":[1,2],"nested":{"x":true},"big":5000000000})");
}

TEST_F(PlayerPrefsTest, BackupHoldsThePreviousSave) {
    SaveValue(1);
    // The first save has no earlier file to keep, so there is no backup until the second.
    EXPECT_FALSE(fs::exists(File("prefs.json.bak")));
    SaveValue(2);
    EXPECT_EQ(ReadJson("prefs.json"), Json::parse(R"({"v": 2})"));
    EXPECT_EQ(ReadJson("prefs.json.bak"), Json::parse(R"({"v": 1})"));
    SaveValue(3);
    EXPECT_EQ(ReadJson("prefs.json.bak"), Json::parse(R"({"v": 2})"));
    EXPECT_FALSE(fs::exists(File("prefs.json.tmp")));
    EXPECT_FALSE(fs::exists(File("prefs.json.bak.tmp")));
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    SaveValue(1);
    // The file is removed as a probe: if a save wrote anything, it would appear again. Setting "v"
    // to the 1 it already holds and deleting an absent key must not count as changes, so the file
    // stays away until 2 is set.
    fs::remove(File("prefs.json"));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("v", 1);
    PlayerPrefs::DeleteKey("missing");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(File("prefs.json")));
    SaveValue(2);
    EXPECT_EQ(ReadJson("prefs.json"), Json::parse(R"({"v": 2})"));
}

// The parameter is the text put into the main file; the backup is left good.
class PlayerPrefsCorruptFile : public PlayerPrefsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayerPrefsCorruptFile, FallsBackToTheBackupAndKeepsIt) {
    // After these two saves the main file holds 2 and the backup 1, so falling back costs exactly
    // the newest save.
    SaveValue(1);
    SaveValue(2);
    const std::string corrupt = GetParam();
    WriteText("prefs.json", corrupt);

    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
    ASSERT_EQ(errors.size(), 1u);
    // The reason between the brackets varies with the damage, so only the text around it is
    // compared.
    const std::string prefix = "Preference file " + File("prefs.json").string() + " is corrupt (";
    const std::string suffix = "); using backup " + File("prefs.json.bak").string();
    EXPECT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(suffix)) << errors[0];
    // The damaged text is set aside under another name, so the later saves do not destroy it.
    EXPECT_EQ(ReadText("prefs.json.corrupt"), corrupt);

    // The restored store is written back without changes, and the good backup stays.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadJson("prefs.json"), Json::parse(R"({"v": 1})"));
    EXPECT_EQ(ReadJson("prefs.json.bak"), Json::parse(R"({"v": 1})"));
    // The main file now holds the restored 1, so this save makes that the backup. The corrupt text
    // must never get there.
    SaveValue(5);
    EXPECT_EQ(ReadJson("prefs.json.bak"), Json::parse(R"({"v": 1})"));
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 5);
    EXPECT_EQ(errors.size(), 1u);
}

// Damage is more than broken syntax: an empty file counts, and so do [1, 2] and "text", which are
// valid JSON but have no object at the root. A number such as 1e400 spoils the whole file even
// when it sits deep inside or under a key that no one reads.
INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PlayerPrefsCorruptFile,
                         ::testing::Values(R"({"v": )", "", "[1, 2]", R"("text")", "\x01\x02garbage",
                                           // Numbers beyond double range are refused by the parser, not read as inf.
                                           R"({"Junk": 1e400})", "-1e400{", R"({"v": 3, "deep": {"list": [-1e400]}})"));

// Whatever makes the main file unreadable makes the backup unreadable too: empty preferences, one line.
class PlayerPrefsBothFilesBad : public PlayerPrefsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayerPrefsBothFilesBad, StartsEmptyWithOneErrorLine) {
    WriteText("prefs.json", GetParam());
    WriteText("prefs.json.bak", GetParam());
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("v"));
    ASSERT_EQ(errors.size(), 1u);
    // The single line has to name both files, so the backup's failure is looked for inside the
    // same message.
    EXPECT_NE(errors[0].find(" and backup " + File("prefs.json.bak").string() + " is corrupt ("), std::string::npos) << errors[0];
    EXPECT_TRUE(errors[0].ends_with("; starting with empty preferences")) << errors[0];
    EXPECT_EQ(ReadText("prefs.json.corrupt"), GetParam());

    // Starting empty is not a lasting fault: one save makes a good main file, and the next load
    // adds no error.
    SaveValue(4);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 4);
    EXPECT_EQ(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PlayerPrefsBothFilesBad,
                         ::testing::Values(R"({"Junk": 1e400})", "-1e400{", R"({"v": 1e400})", "{broken"));

// Keys the game does not own are someone else's: a save writes them back as they were read.
TEST_F(PlayerPrefsTest, ForeignKeysSurviveASaveUnchanged) {
    // The values sit where a careless round trip would show: the ends of the double and 64-bit
    // integer ranges, escapes, nulls, empty containers and deep nesting. 18446744073709551615, for
    // one, fits neither a signed 64-bit integer nor a double exactly.
    const std::string foreign = R"({
        "Other.Tool": {"nested": [1, -2, 3.25, null, true, {"deep": [[[]]]}], "empty": {}},
        "Text": "quotes \" and \\ and \u00e9 and \u4e2d and \ud83d\ude97",
        "Large": 1.7976931348623157e308, "Tiny": 5e-324, "Negative": -9223372036854775808,
        "Unsigned": 18446744073709551615, "Fraction": 0.1, "Empty": "", "Null": null, "List": []
    })";
    WriteText("prefs.json", foreign);
    Reload();
    PlayerPrefs::SetInt("v", 7);
    PlayerPrefs::SetString("s", "mine");
    ASSERT_TRUE(PlayerPrefs::Save());

    // The expected store is built from the same text plus the two keys set above, so any other
    // difference is a fault of the save.
    Json expected = Json::parse(foreign);
    expected["v"] = 7;
    expected["s"] = "mine";
    const Json written = ReadJson("prefs.json");
    EXPECT_EQ(written, expected);
    // Each value keeps its kind too: a float that happens to be whole does not become an integer.
    const Json read = Json::parse(foreign);
    for (const auto& [key, value] : read.items()) EXPECT_EQ(written[key].type(), value.type()) << key;

    Reload();
    // Deleting one of the game's own keys must leave the foreign ones alone on the following save
    // as well.
    PlayerPrefs::DeleteKey("s");
    ASSERT_TRUE(PlayerPrefs::Save());
    expected.erase("s");
    EXPECT_EQ(ReadJson("prefs.json"), expected);
    // The message is built only if the expectation fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A backup without a main file means that something was lost, so it is used and reported. With
// neither file present, as in FirstRunStartsEmptyWithoutErrors, nothing is logged.
TEST_F(PlayerPrefsTest, MissingFileWithABackupUsesTheBackup) {
    SaveValue(1);
    SaveValue(2);
    fs::remove(File("prefs.json"));
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
    EXPECT_EQ(errors, std::vector<std::string>{"Preference file " + File("prefs.json").string() +
                                               " is missing; using backup " + File("prefs.json.bak").string()});
}

TEST_F(PlayerPrefsTest, BothFilesCorruptStartsEmpty) {
    // The two files are bad in different ways, one in its syntax and one by having an array at the
    // root, and still share one error line.
    WriteText("prefs.json", "{broken");
    WriteText("prefs.json.bak", "[]");
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("v"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(" and backup " + File("prefs.json.bak").string() + " is corrupt ("), std::string::npos);
    EXPECT_TRUE(errors[0].ends_with("; starting with empty preferences")) << errors[0];

    SaveValue(4);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 4);
}

TEST_F(PlayerPrefsTest, FirstRunStartsEmptyWithoutErrors) {
    EXPECT_FALSE(PlayerPrefs::HasKey("v"));
    // There is nothing to write, and that counts as success.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, LeftoverTempFileIsIgnored) {
    SaveValue(1);
    // The text is cut off, as if a save had stopped halfway. Loading must neither read it nor
    // complain, and the next save must get past it and leave no temporary file.
    WriteText("prefs.json.tmp", R"({"v": 99)");
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
    SaveValue(2);
    EXPECT_FALSE(fs::exists(File("prefs.json.tmp")));
    EXPECT_EQ(ReadJson("prefs.json"), Json::parse(R"({"v": 2})"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheOldFileAndTheChanges) {
    SaveValue(1);
    // A folder in the way of the temporary file makes the write fail.
    fs::create_directory(File("prefs.json.tmp"));
    // With a file inside, the folder can be neither opened for writing nor cleared by a plain
    // remove.
    WriteText("prefs.json.tmp/blocker", "x");
    PlayerPrefs::SetInt("v", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(File("prefs.json.tmp").string()), std::string::npos) << errors[0];
    // The write fails at the temporary file, before the main file is touched.
    EXPECT_EQ(ReadJson("prefs.json"), Json::parse(R"({"v": 1})"));

    fs::remove_all(File("prefs.json.tmp"));
    // No value is set in between, so this passes only if the failed save left the change marked as
    // unsaved.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadJson("prefs.json"), Json::parse(R"({"v": 2})"));
}

TEST_F(PlayerPrefsTest, SaveCreatesAMissingDataFolder) {
    // Two levels are missing here, and the save has to create both.
    PlayerPrefs::SetDataDirectory((dir / "nested" / "data").string());
    SaveValue(6);
    EXPECT_EQ(ReadJson("nested/data/prefs.json"), Json::parse(R"({"v": 6})"));
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderLoadsItsStore) {
    SaveValue(1);
    const fs::path other = dir / "other";
    fs::create_directory(other);
    PlayerPrefs::SetDataDirectory(other.string());
    EXPECT_EQ(PlayerPrefs::DataDirectory(), other.string());
    // The value from the first folder must not leak into the second, which has no files yet.
    EXPECT_FALSE(PlayerPrefs::HasKey("v"));
    PlayerPrefs::SetDataDirectory(dir.string());
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
}

TEST_F(PlayerPrefsTest, DefaultDataFolderIsTheUserFolder) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    // With the folder forgotten, DataDirectory has to work out the default from the environment.
    // The variable is put back before the expectations run, as it belongs to the whole process.
    PlayerPrefs::ResetForTests();
    const fs::path folder = PlayerPrefs::DataDirectory();
    if (previous) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    // Both sides are resolved first, so a symbolic link in the temporary path makes no difference.
    EXPECT_EQ(fs::weakly_canonical(folder), fs::weakly_canonical(dir / "Tarvo" / "Velorun"));
    EXPECT_TRUE(fs::is_directory(folder));
}

// Gives 1 to 40 copies of one letter, fixed by n, so the parent can work out what the child must
// have stored. For n = 45 the length is 45 % 40 + 1 = 6 and the letter is 'a' + 19, which makes
// "tttttt".
std::string ValueFor(int n) { return std::string(static_cast<std::size_t>(n % 40 + 1), static_cast<char>('a' + n % 26)); }

// The child saves a growing store as fast as it can and reports each finished save. The parent
// times one save, then kills the child at a different point of a later save each round. Every state
// left behind must load cleanly.
TEST_F(PlayerPrefsTest, KillDuringSaveLeavesAValidStore) {
    PlayerPrefs::SetInt("count", 0);
    ASSERT_TRUE(PlayerPrefs::Save());
    constexpr int rounds = 12;
    int reached = 0;
    for (int round = 0; round < rounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        // The child starts with a copy of the parent's store, which matches the disk because each
        // round ends in a Reload.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            // This loop has no exit of its own: the child ends by the kill, or by _exit, which
            // keeps it from running on into the parent's half of the test.
            for (int n = PlayerPrefs::GetInt("count") + 1;; ++n) {
                PlayerPrefs::SetInt("count", n);
                PlayerPrefs::SetString("key" + std::to_string(n), ValueFor(n));
                const char result = PlayerPrefs::Save() ? 's' : 'f';
                // The byte is sent after Save has returned, so each byte the parent reads stands
                // for one finished save.
                if (::write(pipeEnds[1], &result, 1) != 1) ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        // The first read also waits for the child to get going, so only the gap between the two
        // bytes is timed. With the parent's write end closed, a child that dies early makes read
        // return 0 instead of blocking.
        char results[2] = {};
        const bool first = ::read(pipeEnds[0], &results[0], 1) == 1;
        const auto start = std::chrono::steady_clock::now();
        const bool second = first && ::read(pipeEnds[0], &results[1], 1) == 1;
        const auto saveTime = std::chrono::steady_clock::now() - start;
        // The delay grows by a twelfth of a save each round. If a save takes 6 ms, round 0 kills
        // at once, round 3 after 1.5 ms and round 11 after 5.5 ms.
        std::this_thread::sleep_for(saveTime * round / rounds);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        // The results are checked only now, with the child dead and reaped, so a failed ASSERT
        // leaves no process behind.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(second);
        ASSERT_EQ(std::string(results, 2), "ss");

        Reload();
        const int count = PlayerPrefs::GetInt("count", -1);
        // The child counted on from reached and reported two saves, so both must be on disk; later
        // saves may have finished as well.
        ASSERT_GE(count, reached + 2);
        // Each step adds one key beside "count" itself, so a count of 2 means three entries.
        EXPECT_EQ(ReadJson("prefs.json").size(), static_cast<std::size_t>(count) + 1);
        for (int n = 1; n <= count; ++n) ASSERT_EQ(PlayerPrefs::GetString("key" + std::to_string(n)), ValueFor(n));
        reached = count;
    }
    // Falling back to the backup would log an error, so a kill must not even cost the main file.
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
