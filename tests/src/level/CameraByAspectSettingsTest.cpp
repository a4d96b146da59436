/*
 * Checks that the camera pose is blended linearly between the entries for two aspects, held at the
 * nearer entry outside them, and left at its default when there are no entries.
 */
#include "src/level/CameraByAspectSettings.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Tarvo::Velorun::CameraByAspectSettings;

TEST(CameraByAspectSettingsTest, PoseByAspectBetweenSixteenAndNineteenByNine) {
    CameraByAspectSettings settings;
    settings.entries.push_back({CameraByAspectSettings::Aspect_9x16, {0, 4, -10}, Quaternion::Euler(10, 0, 0), 50.0f});
    settings.entries.push_back({CameraByAspectSettings::Aspect_9x19, {0, 6, -14}, Quaternion::Euler(20, 0, 0), 60.0f});
    struct Case {
        float aspect;
        float y, fov;
    };
    const float halfway = (CameraByAspectSettings::Aspect_9x16 + CameraByAspectSettings::Aspect_9x19) * 0.5f;
    // Aspect is width over height, so taller screens have smaller values. 0.75 is wider than the
    // 9:16 entry and keeps its 4 and 50; 0.4 is narrower than 9:19 and keeps 6 and 60. Halfway, at
    // about 0.518, both values are the means, 5 and 55.
    for (const Case& c : {Case{0.75f, 4, 50}, Case{0.5625f, 4, 50}, Case{halfway, 5, 55}, Case{0.47368422f, 6, 60},
                          Case{0.4f, 6, 60}}) {
        SCOPED_TRACE(c.aspect);
        const Tarvo::CameraParameters pose = settings.GetCameraParametersByAspect(c.aspect);
        EXPECT_NEAR(pose.position.y, c.y, 1e-3f);
        EXPECT_NEAR(pose.fieldOfView, c.fov, 1e-3f);
    }
}

TEST(CameraByAspectSettingsTest, NoEntriesGiveTheDefaultPose) {
    const Tarvo::CameraParameters pose = CameraByAspectSettings{}.GetCameraParametersByAspect(0.5f);
    EXPECT_EQ(pose.fieldOfView, Tarvo::CameraParameters{}.fieldOfView);
}

} // namespace
