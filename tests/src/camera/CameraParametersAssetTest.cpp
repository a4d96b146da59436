/*
 * Checks the two shipped sets of camera tuning, the start screen's field of view and the JSON
 * round trip. The shipped sets are compared with each other more than with fixed numbers, so they
 * can be retuned as long as their relations hold. The JSON test works on local objects and leaves
 * the shared instances alone.
 */
#include "src/camera/data/CameraParameters.h"

#include "tests/support/GameFixture.h"

#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::Velorun::CameraParameters;
using Tarvo::Velorun::ECameraRotationMethodType;

class CameraParametersAssetTest : public TestSupport::GameFixture {};

TEST_F(CameraParametersAssetTest, BothShippedAssetsLoadIntoTheirOwnCaches) {
    CameraParameters& third = CameraParameters::Instance();
    CameraParameters& first = CameraParameters::FirstPersonInstance();
    EXPECT_NE(&third, &first);
    EXPECT_EQ(&third, &CameraParameters::Instance());
    EXPECT_TRUE(third.Data.MotionBlur);
    EXPECT_FALSE(first.Data.MotionBlur);
    EXPECT_EQ(first.Data.CameraRotationMethodType, ECameraRotationMethodType::KeepWorldYAxis);
    EXPECT_LT(first.Data.OffsetFromCarAtMinSpeed.y, third.Data.OffsetFromCarAtMinSpeed.y);
    EXPECT_LT(third.Data.StartScreenParameters.offset.z, 0.0f);
    // Calling front() on an empty list is no risk here, as gtest evaluates the streamed message
    // just when the check fails.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(CameraParametersAssetTest, StartScreenFovFollowsTheScreenShape) {
    CameraParameters& asset = CameraParameters::Instance();
    asset.Data.m_StartScreenFov = 50.0f;
    struct Case {
        int width, height;
        float fov;
    };
    // The expected angle is the base scaled by height / width over 1.7777778: 1920 / 1080 leaves
    // it at 50, and 1900 / 900 = 2.111 raises it to about 59.4.
    for (const Case& c : {Case{1080, 1920, 50.0f}, Case{900, 1900, 50.0f * (1900.0f / 900.0f) / 1.7777778f}}) {
        Engine::Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(asset.Data.StartScreenFov(), c.fov, 1e-3f);
    }
    // The screen size is global state, so it is set back to the 1080 x 1920 of the first case.
    Engine::Screen::SetSize(1080, 1920);
}

TEST_F(CameraParametersAssetTest, ExportAndImportRoundTripAndBlankTextKeepsTheBlock) {
    CameraParameters asset;
    asset.Data.CameraFovSmoothingTime = 0.75f;
    asset.Data.StartScreenParameters.xAngle = 17.0f;
    const std::string json = asset.ExportToJson();
    CameraParameters other;
    other.ImportFromJson(json);
    EXPECT_EQ(other.Data.CameraFovSmoothingTime, 0.75f);
    EXPECT_EQ(other.Data.StartScreenParameters.xAngle, 17.0f);
    // Text of nothing but whitespace counts as empty: it is logged and the values of the earlier
    // import stay.
    other.ImportFromJson("  \n");
    EXPECT_TRUE(log->Contains("Json is empty!"));
    EXPECT_EQ(other.Data.CameraFovSmoothingTime, 0.75f);
}

} // namespace
