/*
 * Checks camera results against values worked out by hand: projection to the screen and back, clip
 * depth, frustum and layer culling, and the choice of the main camera. The fixture sets a 200 by
 * 100 screen and a 90 degree field of view and puts the camera at (0, 1, -5) looking along +z, and
 * the numbers in the tests follow from that. Screen size is global state, so TearDown sets it
 * again for whatever runs next.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using MathTest::Near;

// Pure camera maths: no GL context needed.
class Camera : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        Engine::Screen::SetSize(200, 100);
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(90.0f);
        camera->transform()->SetPosition({0, 1, -5});
    }
    void TearDown() override {
        Engine::Screen::SetSize(1080, 1920);
        HeadlessEngine::TearDown();
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(Camera, AspectComesFromTheScreenOrTheTargetUnlessSet) {
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    Engine::RenderTexture target(30, 60);
    camera->SetTargetTexture(&target);
    // 30 / 60 gives 0.5, so the target texture replaces the screen as the source. A set aspect
    // overrides both until ResetAspect.
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    EXPECT_EQ(camera->pixelWidth(), 30);
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST_F(Camera, WorldToScreenPointIsLeftHandedWithDepthAlongForward) {
    // Depth is counted from the camera's z of -5. For (10, 1, 5) it is 10, so half the width spans
    // 20 units, and 10 of those move x by half of 100 pixels, to 150. For (-5, -4, 0) the depth is
    // 5, and 5 units down reach the bottom edge, y = 0.
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // Half the screen height spans tan(45) = 1 unit per unit of depth; the width twice that.
    for (const Case& c : {Case{{0, 1, 5}, {100, 50, 10}}, Case{{10, 1, 5}, {150, 50, 10}}, Case{{0, 6, 5}, {100, 75, 10}},
                          Case{{-5, -4, 0}, {50, 0, 5}}}) {
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f)) << testing::PrintToString(c.world);
    }
}

TEST_F(Camera, TurnedCameraSeesWhatIsInFrontOfIt) {
    camera->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // Yawing right by 90 degrees looks along +x.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({10, 1, -5}), {100, 50, 10}, 1e-3f));
}

TEST_F(Camera, ScreenPointToRayStartsOnTheNearPlaneAndHitsWhatWasProjected) {
    const Vector3 target{3, 2, 7};
    const Vector3 screen = camera->WorldToScreenPoint(target);
    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    // The near distance is measured along forward, not along the ray, which is slanted for a point
    // off the centre.
    EXPECT_NEAR(Vector3::Dot(ray.origin - camera->transform()->position(), Vector3::forward()), camera->nearClipPlane(), 1e-3f);
    // Gives the spot on the ray closest to the target, which equals the target only if the ray
    // passes through it.
    const float along = Vector3::Dot(target - ray.origin, ray.direction);
    EXPECT_TRUE(Near(ray.GetPoint(along), target, 1e-3f));
    EXPECT_TRUE(Near(camera->ScreenPointToRay({100, 50, 0}).direction, Vector3::forward(), 1e-5f));
}

TEST_F(Camera, ProjectionMapsTheClipPlanesToGlDepth) {
    // At the origin, a point's world z is its depth.
    camera->transform()->SetPosition(Vector3::zero());
    const Engine::Matrix4x4 worldToClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    EXPECT_NEAR(worldToClip.MultiplyPoint({0, 0, camera->nearClipPlane()}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(worldToClip.MultiplyPoint({0, 0, camera->farClipPlane()}).z, 1.0f, 1e-3f);
}

TEST_F(Camera, FrustumKeepsBoxesInViewAndDropsTheRest) {
    const Engine::Frustum frustum = camera->frustum();
    struct Case {
        Vector3 center;
        bool inside;
    };
    // The last box has its centre outside, as half the width at depth 5 is 10, but part of it
    // reaches into view and so it is kept. The box at z = 2000 is straight ahead, so only the far
    // plane can drop it.
    for (const Case& c : {Case{{0, 1, 5}, true}, Case{{0, 1, -10}, false}, Case{{30, 1, 5}, false},
                          Case{{0, 1, 2000}, false}, Case{{10.5f, 1, 0}, true}}) {
        EXPECT_EQ(frustum.Intersects(Engine::Bounds(c.center, Vector3::one())), c.inside) << testing::PrintToString(c.center);
    }
}

TEST_F(Camera, LayerCullingUsesTheMaskAndTheLayerDistance) {
    // Entries left at zero set no limit: layer 0 passes below.
    std::array<float, Engine::LayerMask::LayerCount> distances{};
    distances[3] = 20.0f;
    camera->SetLayerCullDistances(distances);
    camera->SetCullingMask(Engine::LayerMask(~(1u << 4)));
    const Engine::Bounds offAxis({15, 1, 10}, Vector3::one()); // 15 ahead, 15 aside: about 21 away
    struct Case {
        int layer;
        bool spherical;
        bool passes;
    };
    // Layer 4 is masked out. Layer 3 has a limit of 20, which the depth of 15 meets, while the
    // straight distance of about 21 does not.
    for (const Case& c : {Case{0, false, true}, Case{4, false, false}, Case{3, false, true}, Case{3, true, false}}) {
        camera->SetLayerCullSpherical(c.spherical);
        EXPECT_EQ(camera->PassesLayerCulling(offAxis, c.layer), c.passes) << c.layer << " " << c.spherical;
    }
}

TEST_F(Camera, MainIsTheActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Engine::Camera::main(), nullptr);
    camera->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Engine::Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::main(), nullptr);
}

} // namespace
