/*
 * Replays stored fuzz inputs as ordinary tests and checks that the seed folders and the target
 * list agree. InputsUnder turns each file into one test parameter, and the parameterized test
 * finds the target by name and runs it on the file's bytes, where an empty result means that no
 * property broke. The folders are read when the test program starts, so a new file becomes a test
 * without a code change.
 */
#include "fuzz/entries/FuzzTarget.h"

#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Velorun::Fuzz::FuzzTarget;

struct ReplayedInput {
    std::string target;
    std::filesystem::path file;
};

// Every file of <folder>/<target>/ for every target: the regression inputs the fuzzers found and the
// seed corpora (shipped data, which must keep the properties too).
std::vector<ReplayedInput> InputsUnder(const std::filesystem::path& folder) {
    std::vector<ReplayedInput> inputs;
    for (const FuzzTarget& target : FuzzTarget::All()) {
        // With an error code, a missing folder yields an empty range instead of an exception, so a
        // target without inputs adds nothing.
        std::error_code missing;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder / target.name, missing))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // Directory order is unspecified; sorting keeps the test order the same from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) inputs.push_back({target.name, file});
    }
    return inputs;
}

// GoogleTest finds this overload by the argument's type and uses it to print the parameter in test
// output.
void PrintTo(const ReplayedInput& input, std::ostream* out) { *out << input.target << "/" << input.file.filename().string(); }

std::string Contents(const std::filesystem::path& file) {
    // Binary mode keeps line ends and other bytes exactly as they were stored.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FuzzInputReplay : public TestSupport::GameFixture, public ::testing::WithParamInterface<ReplayedInput> {};

TEST_P(FuzzInputReplay, LoadsWithoutBreakingAProperty) {
    const ReplayedInput& input = GetParam();
    const std::string id = input.target + "/" + input.file.filename().string();
    const FuzzTarget* target = FuzzTarget::Find(input.target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->run(Contents(input.file)), "") << id;
}

// GoogleTest accepts only letters, digits and underscores here, so target "level" with file
// "a-1.bin" becomes "level_a_1". Names must be unique within an instantiation, so files of one
// target have to differ in more than extension or punctuation.
std::string NameOf(const ::testing::TestParamInfo<ReplayedInput>& info) {
    std::string name = info.param.target + "_" + info.param.file.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// scripts/fuzz.sh runs one target per seed folder, and this test replays only the folders of known
// targets: a target without seeds would never be fuzzed, a folder without a target never replayed.
TEST(FuzzCorpus, SeedFoldersMatchTheTargets) {
    const std::filesystem::path corpus = std::filesystem::path(VELORUN_SOURCE_ROOT) / "fuzz/corpus";
    for (const FuzzTarget& target : FuzzTarget::All()) {
        std::error_code missing;
        // is_empty runs first and sets the error code, so both an empty folder and a missing one
        // fail.
        EXPECT_FALSE(std::filesystem::is_empty(corpus / target.name, missing) || missing) << target.name << " has no seeds";
    }
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        EXPECT_NE(FuzzTarget::Find(entry.path().filename().string()), nullptr) << entry.path() << " names no target";
}

INSTANTIATE_TEST_SUITE_P(Found, FuzzInputReplay,
                         ::testing::ValuesIn(InputsUnder(std::filesystem::path(VELORUN_SOURCE_ROOT) / "tests/data/fuzz")), NameOf);
INSTANTIATE_TEST_SUITE_P(Seeds, FuzzInputReplay,
                         ::testing::ValuesIn(InputsUnder(std::filesystem::path(VELORUN_SOURCE_ROOT) / "fuzz/corpus")), NameOf);
// GoogleTest otherwise reports a failure when no instantiation yields a parameter, as when neither
// folder holds a file.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzInputReplay);

} // namespace
