/*
 * Checks how DataAssetInstance::Get finds, keeps and reports a JSON-backed asset. LapTable is the
 * sample asset: its document goes through JsonRecord into the described fields, and what goes
 * wrong ends up in the fixture's error log. The tests write and delete files under a temporary
 * resource root, then compare the addresses Get returns to tell a kept object from a new one.
 */
#include "src/core/DataAssetInstance.h"

#include "engine/json/JsonRecord.h"
#include "tests/engine/ui/TempResourceRoot.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarvo {
namespace {

class LapTable : public Engine::DataAsset {
public:
    // The default differs from the values the documents below give (7, 4 and 5), so a result shows
    // whether the file was read.
    int laps = 3;
    std::vector<float> times{1.0f};

    template <class F>
    void DescribeFields(F& f) {
        f("laps", laps);
        f("times", times);
    }
    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override {
        Engine::JsonRecord::FromJson(document, *this, errors);
    }
};

struct OtherPathTag {};

constexpr const char* TablePath = "Parameters/LapTable";

class DataAssetInstanceTest : public TestSupport::GameFixture {
protected:
    UiTest::TempResourceRoot resources;
};

// While the resource cannot be read each access tries again, quietly after the first report; once it
// reads, that asset is kept.
TEST_F(DataAssetInstanceTest, AnAssetThatCannotBeLoadedIsTriedAgainAndReportedOnce) {
    const struct {
        const char* name;
        const char* document;  // null: no file at all
        const char* reported;
    } cases[] = {
        {"absent", nullptr, "not found"},
        {"not JSON", R"({"laps": )", "not valid JSON"},
        {"number beyond double range", R"({"laps": 1e400})", "number overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets are needed for independent cases: an asset that has loaded is kept even when
        // its file is gone, so the previous case's table would otherwise be returned.
        SingletonRegistry::ResetAllForTests();
        Engine::Resources::UnloadAll();
        std::filesystem::remove(resources.path() / (std::string(TablePath) + ".json"));
        if (c.document) resources.WriteText(std::string(TablePath) + ".json", c.document);
        log->errors.clear();

        LapTable& standIn = DataAssetInstance<LapTable>::Get(TablePath);
        EXPECT_EQ(standIn.laps, 3);
        ASSERT_EQ(log->errors.size(), 1u) << testing::PrintToString(log->errors);
        EXPECT_NE(log->errors[0].find(std::string("'") + TablePath + "'"), std::string::npos) << log->errors[0];
        EXPECT_NE(log->errors[0].find(c.reported), std::string::npos) << log->errors[0];
        for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(&DataAssetInstance<LapTable>::Get(TablePath), &standIn);
        EXPECT_EQ(log->errors.size(), 1u);

        resources.WriteText(std::string(TablePath) + ".json", R"({"laps": 7})");
        LapTable& loaded = DataAssetInstance<LapTable>::Get(TablePath);
        EXPECT_NE(&loaded, &standIn);
        EXPECT_EQ(loaded.laps, 7);
        EXPECT_EQ(standIn.laps, 3);  // a reference taken earlier still reads

        // With the file deleted, Get still returns the loaded object, so it does not depend on the
        // file any more.
        std::filesystem::remove(resources.path() / (std::string(TablePath) + ".json"));
        EXPECT_EQ(&DataAssetInstance<LapTable>::Get(TablePath), &loaded);
        EXPECT_EQ(log->errors.size(), 1u);
    }
}

// A document that parses but holds wrong kinds is read once: the bad fields keep their defaults, each named.
TEST_F(DataAssetInstanceTest, AWronglyTypedFieldKeepsItsDefaultAndIsNamed) {
    resources.WriteText(std::string(TablePath) + ".json", R"({"laps": "many", "times": {"first": 2}})");
    LapTable& table = DataAssetInstance<LapTable>::Get(TablePath);
    EXPECT_EQ(table.laps, 3);
    EXPECT_EQ(table.times, std::vector<float>{1.0f});
    EXPECT_EQ(log->errors, (std::vector<std::string>{"Resource 'Parameters/LapTable': laps: expected int, got string",
                                                     "Resource 'Parameters/LapTable': times: expected list, got object"}));
    // Unlike an unreadable file, this one counts as loaded: the second access gives the same
    // object and adds no third error.
    EXPECT_EQ(&DataAssetInstance<LapTable>::Get(TablePath), &table);
    EXPECT_EQ(log->errors.size(), 2u);
}

TEST_F(DataAssetInstanceTest, OneTypeUnderTwoPathsKeepsTwoInstances) {
    resources.WriteText(std::string(TablePath) + ".json", R"({"laps": 4})");
    resources.WriteText("Parameters/OtherLapTable.json", R"({"laps": 5})");
    EXPECT_EQ(DataAssetInstance<LapTable>::Get(TablePath).laps, 4);
    // The tag makes this a class of its own, apart from DataAssetInstance<LapTable>, so each has
    // its own asset. The extra parentheses keep the macro from splitting its arguments at the
    // template's comma.
    EXPECT_EQ((DataAssetInstance<LapTable, OtherPathTag>::Get("Parameters/OtherLapTable").laps), 5);
    EXPECT_EQ(DataAssetInstance<LapTable>::Get(TablePath).laps, 4);
}

} // namespace
} // namespace Tarvo
