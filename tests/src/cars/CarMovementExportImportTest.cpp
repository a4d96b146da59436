/*
 * Checks the JSON export and import of car movement tuning against a temporary resources folder.
 * SetUp writes one player asset, three bot assets and an index that names them by path, then the
 * tests feed texts built by Document into the shared asset instance and compare speeds and torque
 * ranges. Imports change the loaded assets in place, so their effects last from one import to the
 * next within a test.
 */
#include "src/cars/CarMovementExportImport.h"

#include "tests/support/GameFixture.h"

#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace CarTests {
namespace {

using Tarvo::FloatRange;
using Tarvo::Velorun::CarMovementExportImport;
using Tarvo::Velorun::CarMovementParameters;
using json = nlohmann::ordered_json;

class CarMovementExportImportTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        previousRoot = Engine::Resources::Root();
        root = dataDir / "resources";
        Engine::Resources::SetRoot(root);
        // Loaded assets are shared in memory along with any imported changes, so they are dropped
        // before the new files are read.
        Engine::Resources::UnloadAll();
        Write("Parameters/Player", Movement(160.0f, 100.0f, 800.0f));
        json bots = json::array();
        for (int i = 0; i < 3; ++i) {
            const std::string path = "Parameters/Bot" + std::to_string(i);
            Write(path, Movement(120.0f + 10.0f * static_cast<float>(i), 50.0f, 500.0f));
            bots.push_back(path);
        }
        Write(CarMovementExportImport::Path, {{"Player", "Parameters/Player"}, {"BotVariants", bots}});
    }
    void TearDown() override {
        // The resource root is global, so it is put back for the tests that follow, once the
        // assets loaded from this folder are dropped.
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(previousRoot);
        GameFixture::TearDown();
    }

    static json Movement(float maxSpeed, float torqueMin, float torqueMax) {
        return {{"MaxSpeedKMPerHour", maxSpeed}, {"MotorTorqueRange", {{"min", torqueMin}, {"max", torqueMax}}}};
    }
    void Write(const std::string& path, const json& document) {
        const auto file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything loads it.
        std::ofstream(file) << document.dump();
    }
    static std::string Document(float playerSpeed, float playerMultiplier, const std::vector<float>& botSpeeds) {
        CarMovementExportImport::CarMoveDataAll all;
        all.Player = {playerSpeed, playerMultiplier};
        for (float speed : botSpeeds) all.BotVariants.push_back({speed, 1.0f});
        return Engine::JsonRecord::ToText(all);
    }

    std::filesystem::path previousRoot;
    std::filesystem::path root;
};

TEST_F(CarMovementExportImportTest, LoadsTheMovementAssetsTheCarsShare) {
    CarMovementExportImport& asset = CarMovementExportImport::Instance();
    ASSERT_NE(asset.Player, nullptr);
    ASSERT_EQ(asset.BotVariants.size(), 3u);
    EXPECT_EQ(asset.Player, Engine::Resources::Load<CarMovementParameters>("Parameters/Player"));
    EXPECT_FLOAT_EQ(asset.BotVariants[2]->MaxSpeedKMPerHour, 140.0f);
}

TEST_F(CarMovementExportImportTest, ExportWritesEveryTopSpeed) {
    CarMovementExportImport::CarMoveDataAll exported;
    Engine::JsonReadErrors errors;
    ASSERT_TRUE(Engine::JsonRecord::FromText(CarMovementExportImport::Instance().ExportToJson(), exported, errors));
    EXPECT_FLOAT_EQ(exported.Player.MaxSpeed, 160.0f);
    EXPECT_FLOAT_EQ(exported.Player.SpeedRangeMultiplier, 1.0f);
    ASSERT_EQ(exported.BotVariants.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(exported.BotVariants[i].MaxSpeed, 120.0f + 10.0f * static_cast<float>(i));
}

TEST_F(CarMovementExportImportTest, ImportChangesOnlyTheVariantsTheJsonHolds) {
    struct Case {
        std::vector<float> given;
        std::vector<float> expected;
    };
    // The cases build on one another. The first list changes bot 0 and leaves 130 and 140 from the
    // files; the second has four entries for three bots and the extra one is ignored; the third is
    // empty and keeps 201, 202 and 203 from the second.
    for (const Case& c : {Case{{200.0f}, {200.0f, 130.0f, 140.0f}}, Case{{201.0f, 202.0f, 203.0f, 204.0f}, {201.0f, 202.0f, 203.0f}},
                          Case{{}, {201.0f, 202.0f, 203.0f}}}) {
        CarMovementExportImport& asset = CarMovementExportImport::Instance();
        asset.ImportFromJson(Document(180.0f, 1.0f, c.given));
        EXPECT_FLOAT_EQ(asset.Player->MaxSpeedKMPerHour, 180.0f);
        ASSERT_EQ(asset.BotVariants.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ(asset.BotVariants[i]->MaxSpeedKMPerHour, c.expected[i]) << c.given.size() << " given, bot " << i;
    }
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(CarMovementExportImportTest, EmptyJsonIsRefusedWithAnError) {
    CarMovementExportImport& asset = CarMovementExportImport::Instance();
    for (const char* text : {"", "  \n\t"}) {
        // Cleared on each pass so that the message found below comes from this text and not from
        // the one before.
        log->errors.clear();
        asset.ImportFromJson(text);
        EXPECT_TRUE(log->Contains("Json is empty!")) << '"' << text << '"';
        EXPECT_FLOAT_EQ(asset.Player->MaxSpeedKMPerHour, 160.0f);
    }
}

TEST_F(CarMovementExportImportTest, SpeedMultiplierScalesTheTorqueRangeFromTheDocumentWithoutStacking) {
    CarMovementExportImport& asset = CarMovementExportImport::Instance();
    for (float multiplier : {1.5f, 1.5f, 0.5f, 1.0f}) {
        // The range is worked out from the loaded 100 to 800 each time: the second 1.5 gives 150
        // to 1200 again, where scaling the already scaled range would give 225 to 1800.
        asset.ImportFromJson(Document(160.0f, multiplier, {}));
        EXPECT_FLOAT_EQ(asset.Player->SpeedRangeMultiplier(), multiplier);
        EXPECT_FLOAT_EQ(asset.Player->MotorTorqueRange.min, 100.0f * multiplier) << multiplier;
        EXPECT_FLOAT_EQ(asset.Player->MotorTorqueRange.max, 800.0f * multiplier) << multiplier;
    }
}

TEST_F(CarMovementExportImportTest, ExportAfterImportGivesTheSameTuningBack) {
    CarMovementExportImport& asset = CarMovementExportImport::Instance();
    asset.ImportFromJson(Document(175.0f, 1.25f, {150.0f}));
    const std::string exported = asset.ExportToJson();
    asset.ImportFromJson(exported);
    // 800 * 1.25 = 1000; applying the exported multiplier on top of the scaled range would give
    // 1250.
    EXPECT_FLOAT_EQ(asset.Player->MotorTorqueRange.max, 1000.0f);
    EXPECT_EQ(asset.ExportToJson(), exported);
}

} // namespace
} // namespace CarTests
