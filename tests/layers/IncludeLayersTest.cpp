/*
 * Holds the shipped source tree to its layer rules and tests the rule checker on small inputs. The
 * shipped-tree test runs the whole chain on real files: read the rules, scan the includes, compare
 * the two. The others take one step at a time, with rules passed as strings through Rules and a
 * scan of a temporary tree. Expected messages are compared in full, so a change of wording in the
 * checker has to be repeated here.
 */
#include "tests/layers/IncludeLayers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Velorun::Layers::CheckIncludes;
using Velorun::Layers::FolderOf;
using Velorun::Layers::IncludeLine;
using Velorun::Layers::LayerRules;
using Velorun::Layers::ReadLayerRules;
using Velorun::Layers::ScanIncludes;

const std::filesystem::path kSourceRoot = VELORUN_SOURCE_ROOT;

// The name given here is the prefix that the expected rule errors carry.
LayerRules Rules(const std::string& text) {
    std::istringstream in(text);
    return ReadLayerRules(in, "layers.txt");
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The whole shipped tree: every include follows docs/layers.txt.
TEST(IncludeLayers, ShippedCodeIncludesOnlyDownTheLayers) {
    std::ifstream file(kSourceRoot / "docs/layers.txt");
    // Without the file there would be no rules, and every scanned folder would be reported as
    // undeclared, so the test stops here.
    ASSERT_TRUE(file) << "cannot read " << (kSourceRoot / "docs/layers.txt");
    const LayerRules rules = ReadLayerRules(file, "docs/layers.txt");
    // A rule error does not end the test, so faults in the rules and in the includes show up in
    // one run.
    EXPECT_TRUE(rules.errors.empty()) << Joined(rules.errors);

    const std::vector<IncludeLine> includes = ScanIncludes(kSourceRoot);
    // A wrong root would make the check pass on nothing.
    ASSERT_GT(includes.size(), 1000u);
    const std::vector<std::string> faults = CheckIncludes(rules, includes, "docs/layers.txt");
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(IncludeLayers, FolderOfMapsPathsToTheirLayer) {
    // Deeper folders fold into the second level, and app has no second level. The last three are
    // empty for different reasons: a tree that is not checked, no folder at all, and a file
    // directly under src.
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"src/cars/CarActor.h", "src/cars"},
        {"src/camera/data/CameraParameters.h", "src/camera"},
        {"engine/core/Object.h", "engine/core"},
        {"content/levels/LevelPrefabs.cpp", "content/levels"},
        {"tools/trackgen/main.cpp", "tools/trackgen"},
        {"app/GameSession.h", "app"},
        {"tests/support/GameFixture.h", ""},
        {"CarActor.h", ""},
        {"src/CarActor.h", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
}

// The rules form one chain from app down to engine/core, with a blank first line, comments and
// uneven spacing for the parser to skip. src/level and src/ui have no line, and two of the cases
// below depend on that.
const char* const kSmallRules = R"(
# comment line
engine/core:
src/core:      engine/core   # trailing comment
src/track:     src/core
src/cars:      src/track
app:           src/cars
)";

TEST(IncludeLayers, IncludesAreCheckedAgainstTheClosureOfTheRules) {
    const LayerRules rules = Rules(kSmallRules);
    ASSERT_TRUE(rules.errors.empty()) << Joined(rules.errors);
    // The allowed cases cover the own folder, a direct edge and edges reached through other
    // folders: app gets to engine/core by way of cars, track and core. Only the including folder
    // needs a line of its own, so an include of src/level is reported as not allowed, while one
    // from src/ui is reported as undeclared.
    const struct {
        IncludeLine include;
        const char* fault; // empty when allowed
    } cases[] = {
        {{"src/cars/CarActor.cpp", 3, "src/cars/CarActor.h"}, ""},
        {{"src/cars/CarActor.cpp", 4, "src/track/RoadSlice.h"}, ""},
        {{"src/cars/CarActor.cpp", 5, "engine/core/Object.h"}, ""},
        {{"app/main.cpp", 2, "engine/core/Object.h"}, ""},
        {{"src/core/The.cpp", 7, "src/cars/PlayerCarActor.h"},
         "src/core/The.cpp:7: src/core may not include src/cars (#include \"src/cars/PlayerCarActor.h\"); "
         "layers.txt lets it include engine/core and what those may include"},
        {{"engine/core/Object.cpp", 9, "src/core/The.h"},
         "engine/core/Object.cpp:9: engine/core may not include src/core (#include \"src/core/The.h\"); "
         "layers.txt lets it include nothing"},
        {{"src/track/Road.cpp", 2, "src/level/Level.h"},
         "src/track/Road.cpp:2: src/track may not include src/level (#include \"src/level/Level.h\"); "
         "layers.txt lets it include src/core and what those may include"},
        {{"src/cars/CarActor.cpp", 6, "tests/support/GameFixture.h"},
         "src/cars/CarActor.cpp:6: #include \"tests/support/GameFixture.h\" does not start at engine/, src/, "
         "content/, app/ or tools/"},
        {{"src/ui/Button.cpp", 1, "src/core/The.h"}, "src/ui/Button.cpp:1: folder src/ui has no line in layers.txt"},
    };
    for (const auto& c : cases) {
        // Each include is checked alone, so a message can only come from its own case.
        const std::vector<std::string> faults = CheckIncludes(rules, {c.include}, "layers.txt");
        if (*c.fault) {
            ASSERT_EQ(faults.size(), 1u) << c.include.file << ":" << c.include.line;
            EXPECT_EQ(faults[0], c.fault);
        } else {
            EXPECT_TRUE(faults.empty()) << Joined(faults);
        }
    }
}

TEST(IncludeLayers, BrokenRulesAreReportedWithTheirLine) {
    // Folders are visited in sorted order, so the cycle is told from src/cars although src/core
    // comes first in the text. It spans several lines and so carries no line number.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"src/core: src/cars\nsrc/cars: src/track\nsrc/track: src/core\n",
         "layers.txt: the layers form a cycle: src/cars -> src/track -> src/core -> src/cars"},
        {"src/core:\nsrc/cars: src/core\nsrc/cars: src/core\n", "layers.txt:3: src/cars is already declared on line 2"},
        {"src/core:\nsrc/cars: src/core src/trak\n", "layers.txt:2: src/trak has no line of its own"},
        {"src/core\n", "layers.txt:1: expected \"folder: folders it may include\", got \"src/core\""},
        {"tests/core:\n", "layers.txt:1: expected \"folder: folders it may include\", got \"tests/core:\""},
    };
    for (const auto& c : cases) {
        const LayerRules rules = Rules(c.text);
        // Exactly one error is expected, which also shows that a rejected line causes no further
        // messages.
        ASSERT_EQ(rules.errors.size(), 1u) << c.text << Joined(rules.errors);
        EXPECT_EQ(rules.errors[0], c.error);
    }
}

TEST(IncludeLayers, ScanFindsQuotedIncludesWithTheirLines) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "include_layers_scan";
    // Files left by an interrupted run would change the number of includes found.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "src/cars/sub");
    std::filesystem::create_directories(root / "tests/cars");
    std::ofstream(root / "src/cars/sub/A.cpp") << "// A\n#include \"src/cars/A.h\"\n  #  include \"engine/core/Object.h\"\n"
                                                  "#include <vector>\n";
    // This file has the wrong extension and the next lies outside the checked trees, so neither
    // may add to the two includes expected.
    std::ofstream(root / "src/cars/A.txt") << "#include \"src/core/The.h\"\n";
    std::ofstream(root / "tests/cars/ATest.cpp") << "#include \"src/cars/A.h\"\n";

    const std::vector<IncludeLine> includes = ScanIncludes(root);
    // The count has to hold before the entries are indexed.
    ASSERT_EQ(includes.size(), 2u);
    EXPECT_EQ(includes[0].file, "src/cars/sub/A.cpp");
    EXPECT_EQ(includes[0].line, 2);
    EXPECT_EQ(includes[0].path, "src/cars/A.h");
    EXPECT_EQ(includes[1].line, 3);
    EXPECT_EQ(includes[1].path, "engine/core/Object.h");
    std::filesystem::remove_all(root);
}

} // namespace
