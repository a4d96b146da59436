/*
 * Checks how a body moved in fixed steps is drawn between them. Step plays the part of the
 * physics: it sets the transform, then records that pose, and the drawn pose for an alpha from 0
 * to 1 is blended from the last two records. The transform itself is read as well, since drawing
 * must not disturb it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderInterpolation.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using MathTest::Near;

// Bears the same name as the engine's component, so the component is written with its namespace
// throughout.
class RenderInterpolation : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        // Four frames to a fixed step, so the alpha moves by a quarter each frame.
        frameDelta = 0.005f;
        HeadlessEngine::SetUp();
        body = Engine::GameObject::Create("Body");
        interpolation = body->AddComponent<Engine::RenderInterpolation>();
    }

    // One fixed step that moves the body to the pose.
    void Step(Vector3 position, Quaternion rotation = Quaternion::identity()) {
        body->transform()->SetPositionAndRotation(position, rotation);
        interpolation->RecordFixedStep();
    }

    Engine::GameObject* body = nullptr;
    Engine::RenderInterpolation* interpolation = nullptr;
};

TEST_F(RenderInterpolation, FixedStepAlphaIsTheShareOfTheNextStepAlreadyElapsed) {
    // Steps of 0.02 s, frames of 0.005 s.
    for (float expected : {0.25f, 0.5f, 0.75f, 0.0f, 0.25f}) {
        RunFrames(1);
        EXPECT_NEAR(Engine::Time::fixedStepAlpha(), expected, 1e-3f);
    }
}

TEST_F(RenderInterpolation, DrawnPoseBlendsTheLastTwoSteps) {
    Step({0, 0, 0});
    Step({2, 0, 0}, Quaternion::Euler(0, 90, 0));
    struct Case {
        float alpha;
        Vector3 position;
        float yaw;
    };
    for (const Case& c : {Case{0.0f, {0, 0, 0}, 0.0f}, Case{0.5f, {1, 0, 0}, 45.0f}, Case{1.0f, {2, 0, 0}, 90.0f}}) {
        EXPECT_TRUE(Near(interpolation->RenderPosition(c.alpha), c.position, 1e-4f)) << c.alpha;
        EXPECT_NEAR(interpolation->RenderRotation(c.alpha).eulerAngles().y, c.yaw, 1e-2f) << c.alpha;
    }
    // The transform itself keeps the physics pose.
    EXPECT_TRUE(Near(body->transform()->position(), {2, 0, 0}));
}

TEST_F(RenderInterpolation, OffsetCarriesChildrenAlong) {
    Engine::GameObject* wheel = Engine::GameObject::Create("Wheel");
    wheel->transform()->SetParent(body->transform(), false);
    wheel->transform()->SetLocalPosition({0, 0, 1});
    Step({0, 0, 0});
    Step({4, 0, 0});
    // The body is at x = 4 but drawn at 1, so the offset moves things by -3. Applied on the left,
    // in world space, it takes the wheel from (4, 0, 1) to (1, 0, 1).
    const Engine::Matrix4x4 drawn = interpolation->RenderOffset(0.25f) * wheel->transform()->localToWorldMatrix();
    EXPECT_TRUE(Near(drawn.MultiplyPoint3x4(Vector3::zero()), {1, 0, 1}, 1e-4f));
}

TEST_F(RenderInterpolation, PoseSetOutsideTheStepsIsDrawnAsItIs) {
    Step({0, 0, 0});
    Step({2, 0, 0});
    // Moved without recording a step, so the transform no longer matches the last record.
    body->transform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(Near(interpolation->RenderPosition(0.5f), {10, 0, 0}));
    // And the next step starts from there instead of sliding back.
    Step({12, 0, 0});
    EXPECT_TRUE(Near(interpolation->RenderPosition(0.5f), {11, 0, 0}, 1e-4f));
}

TEST_F(RenderInterpolation, TeleportDropsThePreviousPose) {
    Step({0, 0, 0});
    Step({2, 0, 0});
    interpolation->Teleport();
    // Alpha 0 would give the older pose at the origin if it were still kept.
    EXPECT_TRUE(Near(interpolation->RenderPosition(0.0f), {2, 0, 0}));
}

} // namespace
