#include "src/cars/AIParameters.h"

#include "src/core/The.h"
#include "tests/support/GameFixture.h"

#include "engine/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Tarvo::Velorun::AIParameters;

class AIParametersTest : public TestSupport::GameFixture {};

// Reading ignores unknown keys, so a misspelt key in the shipped file would quietly leave its field at
// the default: every key of the file must be a field, and every plain number in it must arrive.
TEST_F(AIParametersTest, ShippedAssetLoadsWithoutErrorsAndEveryKeyOfItIsRead) {
    const AIParameters& parameters = Tarvo::The::AIParameters();
    EXPECT_TRUE(log->errors.empty()) << (log->errors.empty() ? "" : log->errors.front());
    EXPECT_LT(parameters.ObstaclesDetectionDistanceRangeOverCarSpeed.min, parameters.ObstaclesDetectionDistanceRangeOverCarSpeed.max);
    EXPECT_EQ(&parameters, &Tarvo::The::AIParameters());
    std::ifstream file(std::string(VELORUN_SOURCE_RESOURCES) + "/" + AIParameters::ResourcePath + ".json");
    const auto shipped = nlohmann::ordered_json::parse(file, nullptr, false);
    ASSERT_TRUE(shipped.is_object());
    // The bot profiles are read apart from the plain fields.
    EXPECT_NE(parameters.DefaultAICarProfile, nullptr);
    EXPECT_EQ(parameters.AICarProfiles.size(), shipped.value("AICarProfiles", nlohmann::ordered_json::array()).size());
    const Engine::Json loaded = Engine::JsonRecord::ToJson(parameters);
    for (const auto& [key, value] : shipped.items()) {
        if (key == "DefaultAICarProfile" || key == "AICarProfiles") continue;
        ASSERT_TRUE(loaded.contains(key)) << key << " is not a field";
        if (value.is_number()) {
            EXPECT_FLOAT_EQ(loaded[key].get<float>(), value.get<float>()) << key;
        }
    }
}

TEST_F(AIParametersTest, WrongTypedFieldIsReportedAndKeepsItsDefault) {
    AIParameters parameters;
    std::vector<std::string> errors;
    parameters.ReadJson(nlohmann::ordered_json::parse(R"({"OtherCarsDetectionDistance": "far", "ObstaclesDetectionTimeInterval": 0.5})"),
                        errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("OtherCarsDetectionDistance"), std::string::npos);
    EXPECT_FLOAT_EQ(parameters.OtherCarsDetectionDistance, AIParameters().OtherCarsDetectionDistance);
    EXPECT_FLOAT_EQ(parameters.ObstaclesDetectionTimeInterval, 0.5f);
}

} // namespace
