/*
 * Checks what a failed file replace leaves behind: the old file and its backup untouched, no
 * temporary files, a reason in the error text and nothing logged as an error. The same test runs
 * once for each entry of a table of folder faults. A fault lasts as long as the object its maker
 * returns, so the test breaks the folder inside a block and, after the block, replaces again to
 * prove that nothing stayed stuck. Each run has a fresh temporary folder.
 */
#include "engine/prefs/DurableFile.h"

#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::DurableFile;

// A fault of the folder that makes a replace fail: how to make it, and the system's reason it gives.
struct FolderFault {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* reason;
    // Returns what lifts the fault again; null when the fault cannot be made here.
    std::function<std::shared_ptr<void>(const fs::path& folder)> make;
};

// GoogleTest finds this by argument lookup; without it, a failing parameter would be printed as
// raw bytes.
void PrintTo(const FolderFault& fault, std::ostream* out) { *out << fault.name; }

// A folder, not empty, standing where a file is to be written.
class FolderInTheWay {
public:
    explicit FolderInTheWay(fs::path where) : path(std::move(where)) {
        fs::create_directory(path);
        // The content keeps a plain remove from clearing the folder away, which is also why the
        // destructor needs remove_all.
        std::ofstream(path / "blocker") << "x";
    }
    ~FolderInTheWay() { fs::remove_all(path); }
    // A copy would delete the folder when it dies and so lift the fault too early.
    FolderInTheWay(const FolderInTheWay&) = delete;
    FolderInTheWay& operator=(const FolderInTheWay&) = delete;

private:
    fs::path path;
};

const FolderFault folderFaults[] = {
    {"FullDisk", "No space left on device",
     [](const fs::path&) { return std::make_shared<TestSupport::FullDisk>(5); }},
    {"ReadOnlyFolder", "Permission denied",
     [](const fs::path& folder) -> std::shared_ptr<void> {
         auto readOnly = std::make_shared<TestSupport::ReadOnlyFolder>(folder);
         // Some users, root for one, write despite the permission bits. Null then makes the test
         // skip instead of fail.
         return readOnly->StopsWrites() ? readOnly : nullptr;
     }},
    {"FolderWhereTheNewFileGoes", "Is a directory",
     [](const fs::path& folder) { return std::make_shared<FolderInTheWay>(folder / "prefs.json.tmp"); }},
    {"FolderWhereTheBackupGoes", "Is a directory",
     [](const fs::path& folder) { return std::make_shared<FolderInTheWay>(folder / "prefs.json.bak.tmp"); }},
};

class DurableFileFault : public ::testing::TestWithParam<FolderFault> {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "velorun_durable_XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so pattern holds the folder's path
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "prefs.json";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Text(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool Replace(const std::string& text) { return DurableFile::Replace(file, text, true, error); }

    // Neither the new file nor the backup's copy is left lying about.
    void ExpectNoTemporaryFiles() const {
        // Asks for a regular file rather than for existence, because two of the faults put a
        // folder at these very paths.
        EXPECT_FALSE(fs::is_regular_file(DurableFile::TempPath(file)));
        EXPECT_FALSE(fs::is_regular_file(DurableFile::TempPath(DurableFile::BackupPath(file))));
    }

    fs::path folder;
    fs::path file;
    std::string error;
};

TEST_P(DurableFileFault, AFailedReplaceKeepsTheFileAndItsBackupAndTheNextOneWorks) {
    ASSERT_TRUE(Replace("first"));
    // The second replace moves "first" into the backup, so file and backup differ and a mix-up
    // would show.
    ASSERT_TRUE(Replace("second"));
    TestSupport::LogCapture log;
    {
        const std::shared_ptr<void> fault = GetParam().make(folder);
        if (!fault) GTEST_SKIP() << "this user writes through a read-only folder";
        EXPECT_FALSE(Replace("third, longer than what fits"));
        // rfind from position 0 only matches at the start, so this tests the prefix.
        EXPECT_EQ(error.rfind("Could not ", 0), 0u) << error;
        EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
        EXPECT_EQ(Text(file), "second");
        EXPECT_EQ(Text(DurableFile::BackupPath(file)), "first");
        ExpectNoTemporaryFiles();
    }
    // The caller decides how often a lasting fault is reported.
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);

    EXPECT_TRUE(Replace("third"));
    EXPECT_EQ(Text(file), "third");
    // The backup goes straight from "first" to "second": the failed attempt took no turn in the
    // rotation.
    EXPECT_EQ(Text(DurableFile::BackupPath(file)), "second");
    ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(DurableFile, DurableFileFault, ::testing::ValuesIn(folderFaults),
                         [](const ::testing::TestParamInfo<FolderFault>& fault) { return std::string(fault.param.name); });

} // namespace
