#include "src/cars/AIParameters.h"

#include "src/core/The.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tarvo::Velorun::AIParameters;

class AIParametersTest : public TestSupport::GameFixture {};

TEST_F(AIParametersTest, ShippedAssetLoadsWithoutErrors) {
    const AIParameters& parameters = Tarvo::The::AIParameters();
    EXPECT_TRUE(log->errors.empty()) << (log->errors.empty() ? "" : log->errors.front());
    EXPECT_FLOAT_EQ(parameters.OtherCarsDetectionDistance, 12.0f);
    EXPECT_FLOAT_EQ(parameters.SpeedTuningWhileBehindPlayerStartingParameters.DistanceToPlayerCarRange.min, 10.0f);
    EXPECT_LT(parameters.ObstaclesDetectionDistanceRangeOverCarSpeed.min, parameters.ObstaclesDetectionDistanceRangeOverCarSpeed.max);
    EXPECT_EQ(&parameters, &Tarvo::The::AIParameters());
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
