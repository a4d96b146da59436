/*
 * Checks that a prop is switched off once the main camera is more than a set z distance past it,
 * and stays off when the camera returns. Each pass creates a tagged camera before the component
 * that looks it up, then runs frames so the component can act.
 */
#include "src/obstacles/DisableObjectByZDistanceBehindCamera.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace ObstacleTests {
namespace {

using Tarvo::Velorun::DisableObjectByZDistanceBehindCamera;

class DisableObjectByZDistanceBehindCameraTest : public ObstacleTestFixture {
protected:
    Engine::Transform* MainCamera() {
        auto* object = Engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->AddComponent<Engine::Camera>();
        return object->transform();
    }
};

// The limit itself still counts as on: 60 - 50 = 10 keeps the prop, 10.5 does not. The camera at
// (300, 90, 59) is far off sideways and up, but only 9 m past in z.
TEST_F(DisableObjectByZDistanceBehindCameraTest, OnlyWorldZPastTheLimitSwitchesOffForGood) {
    struct Case {
        Engine::Vector3 camera;
        bool off;
    };
    // The object stands at z = 50 and goes off 10 m behind the camera.
    for (const Case c : {Case{{0, 0, 55}, false}, Case{{0, 0, 60}, false}, Case{{0, 0, 60.5f}, true},
                         Case{{300, 90, 59}, false}, Case{{0, 0, 10}, false}}) {
        SCOPED_TRACE(c.camera.z);
        Engine::Transform* camera = MainCamera();
        camera->SetPosition(c.camera);
        auto* object = Engine::GameObject::Create("Prop");
        object->transform()->SetPosition({0, 0, 50});
        auto* cutOff = object->AddComponent<DisableObjectByZDistanceBehindCamera>();
        cutOff->zDistanceToDisable = 10.0f;
        ASSERT_EQ(cutOff->MainCameraTransform(), camera);
        RunFrames(2);
        EXPECT_EQ(!object->activeSelf(), c.off);
        // Once off it stays off, even with the camera back beside it.
        camera->SetPosition({0, 0, 50});
        RunFrames(2);
        EXPECT_EQ(!object->activeSelf(), c.off);
        // Removed so that the next pass has just one main camera to find.
        Engine::World::DestroyImmediate(camera->gameObject());
    }
}

} // namespace
} // namespace ObstacleTests
