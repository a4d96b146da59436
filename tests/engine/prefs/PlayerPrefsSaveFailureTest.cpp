/*
 * Makes saves fail and checks what PlayerPrefs keeps, writes and logs meanwhile. PlayerPrefs is
 * static state, so the fixture gives each test its own temporary folder and a reset store, then
 * captures the log that the tests count lines in. Faults come from a FullDisk object, lifted or
 * left to end with its scope, or from a plain file put where the folder was. A stretch of failures
 * should log one error, leave the files at the last good save and keep the unsaved values for the
 * next attempt.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/json/Json.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Engine::PlayerPrefs;

class PlayerPrefsSaveFailure : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "velorun_prefs_fail_XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real path only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Reload();
        log = std::make_unique<TestSupport::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        PlayerPrefs::ResetForTests();
        fs::remove_all(dir);
    }

    // ResetForTests also forgets the folder, so the folder has to be set after it. Values that
    // were not saved are lost here.
    void Reload() {
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetDataDirectory(dir.string());
    }

    // Reads the file itself rather than the store in memory; -1 means that the file has no "v".
    int Stored(const std::string& name) const {
        std::ifstream in(dir / name);
        return Json::parse(in).value("v", -1);
    }

    long Count(const std::string& text) const {
        return std::count_if(log->lines.begin(), log->lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    static constexpr const char* TriesAgain = "the next save tries again";
    static constexpr const char* SavedAgain = "Preferences are saved again to ";

    fs::path dir;
    std::unique_ptr<TestSupport::LogCapture> log;
};

TEST_F(PlayerPrefsSaveFailure, AStretchOfFailedSavesIsReportedOnceAndSoIsItsEnd) {
    PlayerPrefs::SetInt("v", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("v", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    TestSupport::FullDisk disk;
    for (int value = 3; value <= 6; ++value) {
        // Four saves fail, for 3 to 6, yet each new value stays readable from memory.
        PlayerPrefs::SetInt("v", value);
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetInt("v"), value);
    }
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("No space left on device"), std::string::npos) << log->errors[0];
    EXPECT_NE(log->errors[0].find(TriesAgain), std::string::npos) << log->errors[0];
    EXPECT_NE(PlayerPrefs::SaveError().find("No space left on device"), std::string::npos) << PlayerPrefs::SaveError();
    // The two good saves left 2 in the main file and 1 in the backup; a failed save must shift
    // neither.
    EXPECT_EQ(Stored("prefs.json"), 2);
    EXPECT_EQ(Stored("prefs.json.bak"), 1);

    // Nothing changed since the last failure, yet the next save still writes what is unsaved.
    disk.Lift();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Stored("prefs.json"), 6);
    // The backup takes the last value that reached the disk, 2, not one of the failed 3 to 5.
    EXPECT_EQ(Stored("prefs.json.bak"), 2);
    EXPECT_EQ(PlayerPrefs::SaveError(), "");
    EXPECT_EQ(Count(SavedAgain + (dir / "prefs.json").string()), 1);

    PlayerPrefs::SetInt("v", 7);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Count(SavedAgain), 1);
    EXPECT_EQ(log->errors.size(), 1u);

    // A later fault is news again.
    TestSupport::FullDisk fullAgain;
    PlayerPrefs::SetInt("v", 8);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log->errors.size(), 2u);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("v"), 7);
}

TEST_F(PlayerPrefsSaveFailure, AFileWhereTheDataFolderWasFailsTheSaveUntilTheFolderCanBeMadeAgain) {
    PlayerPrefs::SetInt("v", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    fs::remove_all(dir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next save.
    std::ofstream(dir) << "not a folder";

    PlayerPrefs::SetInt("v", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    // With no new change this still fails, because the 2 is still unsaved, but it adds no second
    // error line.
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("Not a directory"), std::string::npos) << log->errors[0];
    std::ifstream blocker(dir);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(blocker), {}), "not a folder");
    blocker.close();

    fs::remove(dir);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Stored("prefs.json"), 2);
    EXPECT_EQ(log->errors.size(), 1u);
}

TEST_F(PlayerPrefsSaveFailure, AnotherDataFolderStartsWithoutTheOldFault) {
    PlayerPrefs::SetInt("v", 1);
    {
        TestSupport::FullDisk disk;
        ASSERT_FALSE(PlayerPrefs::Save());
    }
    // Lies inside dir, so TearDown removes it too.
    const fs::path other = dir / "other";
    PlayerPrefs::SetDataDirectory(other.string());
    EXPECT_EQ(PlayerPrefs::SaveError(), "");
    {
        TestSupport::FullDisk disk;
        PlayerPrefs::SetInt("v", 2);
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    // The fault in the new folder is its own, so it is reported as well.
    EXPECT_EQ(log->errors.size(), 2u);
}

} // namespace
