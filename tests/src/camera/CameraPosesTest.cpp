/*
 * Checks the small value types that describe a camera pose: interpolation, reading from and
 * applying to a camera, and offsets with a pitch. CameraData and CameraParameters hold the same
 * three values and must agree at the tested points, so both run through one table. The
 * CameraParameters used here is Tarvo's pose type, not the tuning asset of the same name in
 * Tarvo::Velorun.
 */
#include "src/camera/CameraData.h"
#include "src/camera/CameraOffsetData.h"
#include "src/core/CameraParameters.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::CameraParameters;
using Tarvo::Velorun::CameraData;
using Tarvo::Velorun::CameraOffsetData;

class CameraPosesTest : public TestSupport::HeadlessEngine {};

TEST_F(CameraPosesTest, PosesInterpolateWithTheirClamps) {
    const CameraData a{{0, 0, 0}, Quaternion::Euler(0, 0, 0), 40.0f};
    const CameraData b{{10, 0, 0}, Quaternion::Euler(0, 90, 0), 80.0f};
    struct Case {
        float t;
        float x, yaw, fov;
    };
    // A t outside 0 to 1 is clamped, so -1 gives pose a and 2 gives pose b.
    for (const Case& c : {Case{-1.0f, 0, 0, 40}, Case{0.5f, 5, 45, 60}, Case{2.0f, 10, 90, 80}}) {
        SCOPED_TRACE(c.t);
        const CameraData data = CameraData::Lerp(a, b, c.t);
        EXPECT_NEAR(data.position.x, c.x, 1e-4f);
        EXPECT_LT(Quaternion::Angle(data.rotation, Quaternion::Euler(0, c.yaw, 0)), 0.05f);
        EXPECT_NEAR(data.fieldOfView, c.fov, 1e-4f);
        const CameraParameters p = CameraParameters::Lerp({a.position, a.rotation, a.fieldOfView},
                                                          {b.position, b.rotation, b.fieldOfView}, c.t);
        EXPECT_NEAR(p.position.x, c.x, 1e-4f);
        EXPECT_NEAR(p.fieldOfView, c.fov, 1e-4f);
        // Nlerp meets slerp at the ends and the middle of the arc.
        EXPECT_LT(Quaternion::Angle(p.rotation, Quaternion::Euler(0, c.yaw, 0)), 0.05f);
    }
    // At 1.5 the unclamped form runs past b: 10 x 1.5 = 15 for x, and 40 + 1.5 x 40 = 100 for the
    // field of view.
    const CameraParameters beyond = CameraParameters::LerpUnclamped({a.position, a.rotation, a.fieldOfView},
                                                                    {b.position, b.rotation, b.fieldOfView}, 1.5f);
    EXPECT_NEAR(beyond.position.x, 15.0f, 1e-4f);
    EXPECT_NEAR(beyond.fieldOfView, 100.0f, 1e-4f);
    // Mixing the raw components at 1.5 gives a w of about 0.56 and a length of about 1.2, so w
    // equals its normalized value just when the result was brought back to unit length.
    EXPECT_NEAR(beyond.rotation.normalized().w, beyond.rotation.w, 1e-5f);
}

TEST_F(CameraPosesTest, PosesReadFromAndApplyToACamera) {
    Engine::Camera* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    const CameraParameters pose{{1, 2, 3}, Quaternion::Euler(10, 20, 0), 33.0f};
    pose.Apply(*camera);
    CameraData read;
    read.ReadFrom(*camera);
    EXPECT_EQ(read.position, pose.position);
    // The rotation gets a small tolerance because it is compared as an angle, while position and
    // field of view must come back exactly.
    EXPECT_LT(Quaternion::Angle(read.rotation, pose.rotation), 0.01f);
    EXPECT_EQ(read.fieldOfView, 33.0f);
    EXPECT_EQ(CameraParameters(*camera).fieldOfView, 33.0f);
}

TEST_F(CameraPosesTest, OffsetDataPitchesAndInterpolates) {
    const CameraOffsetData a{{0, 2, -4}, 10.0f}, b{{0, 4, -8}, 30.0f};
    const CameraOffsetData half = CameraOffsetData::Lerp(a, b, 0.5f);
    EXPECT_EQ(half.CameraOffset(), Vector3(0, 3, -6));
    EXPECT_EQ(half.xAngle, 20.0f);
    // The offset's rotation is a pure pitch about the x axis; the offset vector has no part in it.
    EXPECT_LT(Quaternion::Angle(half.Rotation(), Quaternion::AngleAxis(20.0f, Vector3::right())), 0.01f);
}

} // namespace
